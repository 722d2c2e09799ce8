// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/session/AllocationFailures.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t> failFrom{std::numeric_limits<std::size_t>::max()};
std::atomic<std::size_t> refused{0};

}  // namespace

namespace quorvane::testing {

TFailingAllocations::TFailingAllocations(std::size_t from) {
    refused = 0;
    failFrom = from;
}

TFailingAllocations::~TFailingAllocations() { failFrom = std::numeric_limits<std::size_t>::max(); }

std::size_t TFailingAllocations::Refused() { return refused; }

}  // namespace quorvane::testing

// The program's own allocation functions, with the refusal above; the other
// forms of new and delete go through these.
void* operator new(std::size_t size) {
    if (size >= failFrom) {
        ++refused;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
