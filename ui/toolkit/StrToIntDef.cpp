// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/StrToIntDef.h"

#include <cstdint>

namespace quorvane::ui {

// Reads the text once from left to right: the index passes blanks, sign and base prefix, then the
// loop builds the magnitude in 64 bits and the sign is applied last. A character that is no digit
// of the base, even a trailing blank, gives the fallback.
int StrToIntDef(const QString& text, int fallback) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i < text.size() && (text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // No digits are left, as after "-", "$" or "0x".
    if (i == text.size()) return fallback;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = QChar(text[i]).isDigit() && text[i].unicode() < 128
                              ? text[i].unicode() - '0'
                              : (base == 16 && QString(QStringLiteral("abcdefABCDEF")).contains(text[i]))
                                    ? text[i].toLower().unicode() - 'a' + 10
                                    : -1;
        if (digit < 0) return fallback;
        value = value * base + digit;
        // One above INT32_MAX still passes, so that "-2147483648" reaches the sign step; leaving
        // here also keeps long digit runs from overflowing 64 bits.
        if (value > std::int64_t(INT32_MAX) + 1) return fallback;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return fallback;
    return static_cast<int>(value);
}

}  // namespace quorvane::ui
