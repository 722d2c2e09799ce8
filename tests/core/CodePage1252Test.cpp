// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>

#include <gtest/gtest.h>

#include "core/CodePage1252.h"

namespace quorvane {
namespace {

// A repeated character makes insert return false, so the set proves that no two bytes share one,
// while the reverse lookup proves that each character leads back to its byte.
TEST(CodePage1252Test, MapsEveryByteToItsOwnCharacterAndBack) {
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        const char32_t c = ByteToUnicode(std::uint8_t(b));
        EXPECT_TRUE(seen.insert(c).second) << "byte " << b << " shares U+" << std::hex << unsigned(c);
        EXPECT_EQ(UnicodeToByte(c), std::uint8_t(b)) << b;
    }
    // Any one-to-one mapping would pass the loop above, so these pairs pin actual values. Byte
    // 0x80 must give U+20AC, while 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their own numbers.
    struct Case { std::uint8_t byte; char32_t code; };
    for (const Case c : {Case{0x00, 0x0000}, Case{0x41, 0x0041}, Case{0x7F, 0x007F}, Case{0x80, 0x20AC},
                         Case{0x81, 0x0081}, Case{0x8D, 0x008D}, Case{0x8F, 0x008F}, Case{0x90, 0x0090},
                         Case{0x9D, 0x009D}, Case{0x8A, 0x0160}, Case{0x99, 0x2122}, Case{0x9F, 0x0178},
                         Case{0xA0, 0x00A0}, Case{0xE9, 0x00E9}, Case{0xFF, 0x00FF}})
        EXPECT_EQ(ByteToUnicode(c.byte), c.code) << std::hex << int(c.byte);
    // Characters outside the code page, including the C1 controls it does not use.
    for (char32_t c : {char32_t(0x80), char32_t(0x9F), char32_t(0x100), char32_t(0x20AD), char32_t(0x1F600)})
        EXPECT_FALSE(UnicodeToByte(c).has_value()) << std::hex << unsigned(c);
}

TEST(CodePage1252Test, Utf8RoundTripsAllBytes) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    const std::string utf8 = BytesToUtf8(all);
    // The three bytes grow to one, three and two bytes of UTF-8, so a conversion that kept the
    // length would fail here.
    EXPECT_EQ(BytesToUtf8("A\x80\xE9"), "A\xE2\x82\xAC\xC3\xA9");
    EXPECT_EQ(Utf8ToBytes(utf8), all);
    EXPECT_EQ(Utf8ToBytes(""), std::string());
}

TEST(CodePage1252Test, RefusesBadOrUnmappableUtf8AtItsIndex) {
    struct Case { std::string text; std::size_t bad; };
    for (const Case& c : {Case{"ab\xC3", 2},               // cut-off sequence
                          Case{"a\xE2\x82", 1},            // cut-off three-byte sequence
                          Case{"\x80", 0},                 // stray continuation byte
                          Case{"ok\xC0\x80", 2},           // overlong NUL
                          Case{"\xED\xA0\x80", 0},         // surrogate
                          Case{"x\xF0\x9F\x98\x80", 1},    // valid, but not in the code page
                          Case{"\xC4\x80", 0},             // U+0100
                          Case{"\xC2\x80", 0},             // U+0080, unused C1 control
                          Case{"\xF8\x88\x80\x80\x80", 0}, // five-byte form
                          Case{"\xC3\x28", 0}}) {          // continuation missing
        // No case expects 99, so an index that was never written shows up. The index is where the
        // faulty sequence starts, not where it breaks: "\xC3\x28" gives 0, although the wrong byte
        // is at 1.
        std::size_t bad = 99;
        EXPECT_FALSE(Utf8ToBytes(c.text, &bad).has_value());
        EXPECT_EQ(bad, c.bad);
    }
}

}  // namespace
}  // namespace quorvane
