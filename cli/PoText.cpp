// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PoText.h"

#include <algorithm>

namespace quorvane::cli {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsOctal(char c) { return c >= '0' && c <= '7'; }
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether the string that starts after the quote at `at` holds a NUL byte
// once read as gettext reads it: an escape's value is cut to its low byte,
// so "\400" and "\x100" are NUL too. `at` is left after its closing quote
// (or at the line's end); the string's raw text goes to `raw`.
bool StringHoldsNul(std::string_view line, std::size_t& at, std::string& raw) {
    bool nul = false;
    const std::size_t from = at;
    while (at < line.size() && line[at] != '"') {
        const char c = line[at++];
        if (c == '\0') nul = true;
        if (c != '\\' || at >= line.size()) continue;
        // gettext's escapes: up to three octal digits, or "x" and hex digits.
        unsigned value = 1;
        if (IsOctal(line[at])) {
            value = 0;
            for (int digits = 0; digits < 3 && at < line.size() && IsOctal(line[at]); ++digits)
                value = value * 8 + unsigned(line[at++] - '0');
        } else if (line[at] == 'x' && at + 1 < line.size() && HexValue(line[at + 1]) >= 0) {
            ++at;
            value = 0;
            while (at < line.size() && HexValue(line[at]) >= 0)
                value = (value * 16 + unsigned(HexValue(line[at++]))) & 0xFF;
        } else {
            ++at;
        }
        nul |= (value & 0xFF) == 0;
    }
    raw.assign(line.substr(from, at - from));
    if (at < line.size()) ++at;
    return nul;
}

// Whether what follows a "msgstr" makes it the entry's first: plain, or [0]
// of an entry with plural forms.
bool IsFirstMsgstr(std::string_view rest) {
    std::size_t at = 0;
    const auto skipSpace = [&] {
        while (at < rest.size() && IsSpace(rest[at])) ++at;
    };
    skipSpace();
    if (at >= rest.size() || rest[at] != '[') return true;
    ++at;
    skipSpace();
    if (at >= rest.size() || rest[at] != '0') return false;
    ++at;
    skipSpace();
    return at < rest.size() && rest[at] == ']';
}

}  // namespace

TPoTextFacts ScanPoText(std::string_view text) {
    TPoTextFacts facts;
    std::string keyword;  // the last one read: its strings follow it
    std::string domain = "messages";
    std::size_t msgidLine = 0;
    std::string raw;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::size_t at = 0;
        while (at < line.size() && IsSpace(line[at])) ++at;
        // Comments, obsolete entries ("#~") among them, hold nothing that is read.
        if (at < line.size() && line[at] == '#') continue;
        while (at < line.size()) {
            const char c = line[at];
            if (c == '"') {
                ++at;
                if (StringHoldsNul(line, at, raw)) facts.Nuls.push_back({lineNumber, keyword});
                if (keyword == "domain") domain = raw;
            } else if (c == '\0') {
                facts.Nuls.push_back({lineNumber, keyword});
                ++at;
            } else if (IsLetter(c)) {
                const std::size_t from = at;
                while (at < line.size() && IsLetter(line[at])) ++at;
                keyword = std::string(line.substr(from, at - from));
                if (keyword == "msgid") msgidLine = lineNumber;
                if (keyword == "msgstr" && IsFirstMsgstr(line.substr(at)))
                    facts.Entries.push_back({msgidLine, lineNumber, domain});
            } else {
                ++at;
            }
        }
    }
    return facts;
}

}  // namespace quorvane::cli
