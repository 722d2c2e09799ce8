// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer entry point of every target: each is this file compiled with
// QUORVANE_FUZZ_RUN naming its function of the shared harness.
#include <cstdio>
#include <cstdlib>

#include "fuzz/harness/FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = quorvane::fuzz::QUORVANE_FUZZ_RUN(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", QUORVANE_FUZZ_NAME, fault.c_str());
        std::abort();
    }
    return 0;
}
