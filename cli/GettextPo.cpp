// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/GettextPo.h"

#include <string>

#include "cli/CliFailure.h"

namespace quorvane::cli {

namespace {

// The library whose ABI <gettext-po.h> describes; the build names it.
constexpr const char* LibraryName = QUORVANE_GETTEXTPO_SONAME;

TGettextPo Open() {
    TOnDemandLibrary library(LibraryName);
    TGettextPo po;
#define QUORVANE_FIND_GETTEXTPO(name) QUORVANE_FIND_FUNCTION(library, po, name)
    QUORVANE_GETTEXTPO_FUNCTIONS(QUORVANE_FIND_GETTEXTPO)
#undef QUORVANE_FIND_GETTEXTPO
    if (!library.Problem().empty())
        ThrowRefused(std::string("PO files need ") + LibraryName + ", which cannot be used: " + library.Problem());
    return po;
}

}  // namespace

const TGettextPo& GettextPo() {
    static const TGettextPo po = Open();
    return po;
}

}  // namespace quorvane::cli
