// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CodePage1252.h"

#include <array>

namespace quorvane {

namespace {

// 0x80..0x9F; every other byte stands for the code point of the same number.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// There is no four-byte form here, so c must be below 0x10000; the byte table and the composed
// letters stay well under that. 0x20AC takes the last branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

// The caller must pass i < s.size(), since s[i] is read unchecked. i moves only on success, so
// after a failure it still marks the start of the bad sequence.
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t c;
    if (lead < 0x80) { ++i; return lead; }
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; }
    else return std::nullopt;
    // The last continuation byte sits at i + extra, so a character cut off by the end of the text
    // is refused before the loop reads it.
    if (i + extra >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(s[i + k]);
        if ((cont & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (cont & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past Unicode's end. C0 80, for example,
    // decodes to 0 with one extra byte, which is below 0x80.
    if (c < Smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += std::size_t(extra) + 1;
    return c;
}

char32_t ByteToUnicode(std::uint8_t byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? High[byte - 0x80] : char32_t(byte);
}

std::optional<std::uint8_t> UnicodeToByte(char32_t c) {
    // Code points 0x80..0x9F are left to the table search, because only some of them are held:
    // 0x81 is found at index 1, while 0x80 is not found and gives none.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return std::uint8_t(c);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == c) return std::uint8_t(0x80 + i);
    return std::nullopt;
}

std::string BytesToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // A byte can grow to as many as three, so the reserved size is only a lower bound.
    for (char b : bytes) AppendUtf8(out, ByteToUnicode(static_cast<std::uint8_t>(b)));
    return out;
}

std::optional<std::string> Utf8ToBytes(std::string_view utf8, std::size_t* badIndex) {
    std::string out;
    out.reserve(utf8.size());
    // The step is left to NextUtf8, which moves i past each character; a failure returns at once,
    // so the loop cannot stall.
    for (std::size_t i = 0; i < utf8.size();) {
        // Kept because NextUtf8 has already moved i on when a well-formed character turns out to
        // have no byte.
        const std::size_t start = i;
        const auto c = NextUtf8(utf8, i);
        const auto byte = c ? UnicodeToByte(*c) : std::nullopt;
        if (!byte) {
            if (badIndex) *badIndex = start;
            return std::nullopt;
        }
        out += char(*byte);
    }
    return out;
}

namespace {

// The accented capitals of Latin-1 by their letter and combining accent;
// each small letter is its capital's code point + 0x20.
struct TComposition {
    char32_t Composed;
    char Base;
    char32_t Mark;
};
constexpr TComposition Capitals[] = {
    {0xC0, 'A', 0x300}, {0xC1, 'A', 0x301}, {0xC2, 'A', 0x302}, {0xC3, 'A', 0x303}, {0xC4, 'A', 0x308},
    {0xC5, 'A', 0x30A}, {0xC7, 'C', 0x327}, {0xC8, 'E', 0x300}, {0xC9, 'E', 0x301}, {0xCA, 'E', 0x302},
    {0xCB, 'E', 0x308}, {0xCC, 'I', 0x300}, {0xCD, 'I', 0x301}, {0xCE, 'I', 0x302}, {0xCF, 'I', 0x308},
    {0xD1, 'N', 0x303}, {0xD2, 'O', 0x300}, {0xD3, 'O', 0x301}, {0xD4, 'O', 0x302}, {0xD5, 'O', 0x303},
    {0xD6, 'O', 0x308}, {0xD9, 'U', 0x300}, {0xDA, 'U', 0x301}, {0xDB, 'U', 0x302}, {0xDC, 'U', 0x308},
    {0xDD, 'Y', 0x301},
};
// The code page's other accented letters.
constexpr TComposition Others[] = {
    {0xFF, 'y', 0x308},  {0x178, 'Y', 0x308}, {0x160, 'S', 0x30C},
    {0x161, 's', 0x30C}, {0x17D, 'Z', 0x30C}, {0x17E, 'z', 0x30C},
};

std::optional<char32_t> Composed(char32_t base, char32_t mark) {
    for (const TComposition& c : Capitals) {
        if (c.Mark != mark) continue;
        if (base == char32_t(c.Base)) return c.Composed;
        // 'e' with 0x301 matches the row for 'E': 0xC9 + 0x20 gives 0xE9. The rows of Others need
        // an exact match instead, since 0x178 and 0xFF are not 0x20 apart.
        if (base == char32_t(c.Base) + 0x20) return c.Composed + 0x20;
    }
    for (const TComposition& c : Others)
        if (c.Mark == mark && base == char32_t(c.Base)) return c.Composed;
    return std::nullopt;
}

}  // namespace

std::string ComposeAccents(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t lastAt = 0;  // where the last character begins in `out`
    char32_t last = 0;       // 0 after a byte that is no UTF-8
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t from = i;
        const auto c = NextUtf8(utf8, i);
        if (!c) {
            // NextUtf8 left i in place, so step over one byte only; the byte after it gets its own
            // try as the start of a character.
            i = from + 1;
            out += utf8[from];
            // Keeps an accent that follows the stray byte from joining the letter before it.
            last = 0;
            continue;
        }
        if (const auto composed = last ? Composed(last, *c) : std::nullopt) {
            // Cuts off the plain letter already written. lastAt stays valid, as the composed
            // letter begins at the same place.
            out.resize(lastAt);
            AppendUtf8(out, *composed);
            last = *composed;
            continue;
        }
        lastAt = out.size();
        // Copies the source bytes rather than encoding again, so four-byte characters pass through
        // unchanged.
        out += utf8.substr(from, i - from);
        last = *c;
    }
    return out;
}

}  // namespace quorvane
