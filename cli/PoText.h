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

// A NUL byte inside a string, raw or written as an escape ("\0", "\x00", and
// those whose value wraps to 0 as gettext reads them: "\400", "\x100").
struct TPoNul {
    std::size_t Line = 0;
    std::string Keyword;  // the keyword whose string holds it: "msgstr", "msgid", ...
};

// Where one entry that is not obsolete stands, header included.
struct TPoTextEntry {
    std::size_t MsgidLine = 0;   // of its msgid keyword
    std::size_t MsgstrLine = 0;  // of its msgstr (or msgstr[0])
    std::string Domain;          // the "domain" directive it follows, "messages" before any
};

struct TPoTextFacts {
    std::vector<TPoTextEntry> Entries;  // in file order
    std::vector<TPoNul> Nuls;
};

// Reads the lines of a PO file lexically, in one pass, whatever stands on
// one line: one keyword, several, a directive.
TPoTextFacts ScanPoText(std::string_view text);

}  // namespace quorvane::cli
