// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the text of a PO file says that libgettextpo does not hand out: where
// each entry stands, and the NUL bytes that its C strings would silently cut
// a text at.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

// A NUL byte inside a string, raw or written as an escape ("\0", "\x00").
struct TPoNul {
    std::size_t Line = 0;
    std::string Keyword;  // the keyword whose string holds it: "msgstr", "msgid", ...
};

struct TPoTextFacts {
    // The line of the msgstr (or msgstr[0]) of each entry that is not
    // obsolete, header included, in file order.
    std::vector<std::size_t> MsgstrLines;
    // False when the lines above cannot be matched to the entries one by one:
    // the file has a "domain" directive, or a line with two keywords.
    bool LinesInOrder = true;
    std::vector<TPoNul> Nuls;
};

// Reads the lines of a PO file lexically, in one pass.
TPoTextFacts ScanPoText(std::string_view text);

}  // namespace quorvane::cli
