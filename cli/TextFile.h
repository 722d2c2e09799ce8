// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of one language's lines, written by `texts` and read back by
// `set-texts`: one output line per text line, UTF-8 by the Windows-1252
// mapping, with a backslash written "\\" and every byte below 0x20 and 0x7F
// written "\xHH" (lowercase hex), so that every byte value survives the trip
// through a text editor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

// One line text in the escaped form, without a line end.
std::string EscapeLine(std::string_view bytes);

// Every line escaped and ended by "\n".
std::string FormatTextsFile(const std::vector<std::string>& lines);

struct TTextsParseResult {
    std::vector<std::string> Lines;  // the line texts as bytes, when ok
    int ErrorLine = 0;               // 1-based line of the first fault, 0 when ok
    std::string Error;               // what is wrong with that line
    bool InLineText = false;         // the fault is in the text of library line ErrorLine - 1

    bool ok() const { return ErrorLine == 0; }
};

// Reads the escaped form back. The text must hold exactly `lineCount` lines
// (the last one may lack its "\n"; "\r\n" line ends and a leading UTF-8 byte
// order mark are accepted). A line is refused when it holds a malformed
// escape, a raw control character, a NUL byte, invalid UTF-8, a character
// the code page cannot hold, or more than `lineWidth` bytes.
TTextsParseResult ParseTextsFile(std::string_view text, int lineCount, int lineWidth);

}  // namespace quorvane::cli
