// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// While one lives, LeakSanitizer ignores what is allocated. For the one place
// where that is Qt's and not ours: an exception that unwinds through Qt's
// event delivery skips Qt's clean-up of the event's points, so each such
// click leaves a few hundred bytes of Qt's behind. Without AddressSanitizer
// it does nothing.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace quorvane::ui::testing {

class TLeaksIgnored {
public:
    TLeaksIgnored() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~TLeaksIgnored() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    TLeaksIgnored(const TLeaksIgnored&) = delete;
    TLeaksIgnored& operator=(const TLeaksIgnored&) = delete;
};

}  // namespace quorvane::ui::testing
