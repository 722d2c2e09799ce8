// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory that runs out on purpose: while a TFailingAllocations lives, every
// allocation of at least `from` bytes throws std::bad_alloc, as it would on a
// machine (or in a browser tab) without room for another copy of a library.
#pragma once

#include <cstddef>

namespace quorvane::testing {

class TFailingAllocations {
public:
    explicit TFailingAllocations(std::size_t from);
    ~TFailingAllocations();
    TFailingAllocations(const TFailingAllocations&) = delete;
    TFailingAllocations& operator=(const TFailingAllocations&) = delete;
    // Allocations refused since this one began.
    static std::size_t Refused();
};

}  // namespace quorvane::testing
