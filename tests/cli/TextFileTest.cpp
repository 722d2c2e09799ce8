// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text form's parser, in process: the cases an editor produces that the
// end-to-end tests do not reach.
#include <gtest/gtest.h>

#include "cli/TextFile.h"

namespace quorvane::cli {
namespace {

TEST(ParseTextsFile, LineEndsAndByteOrderMark) {
    struct TCase {
        std::string Text;
        int LineCount;
        std::vector<std::string> Lines;
    };
    const std::vector<TCase> cases = {
        {"\n", 1, {""}},
        {"a\n\n", 2, {"a", ""}},
        {"a\n", 1, {"a"}},
        {"a\r\nb", 2, {"a", "b"}},
        {"\xEF\xBB\xBF" "a\nb\n", 2, {"a", "b"}},
    };
    for (const TCase& c : cases) {
        const TTextsParseResult r = ParseTextsFile(c.Text, c.LineCount, 32);
        EXPECT_TRUE(r.ok()) << c.Text << ": line " << r.ErrorLine << ": " << r.Error;
        EXPECT_EQ(r.Lines, c.Lines) << c.Text;
    }
    // "a\n" is one line, so it cannot stand for two.
    EXPECT_EQ(ParseTextsFile("a\n", 2, 32).ErrorLine, 2);
}

TEST(ParseTextsFile, EscapesTakeEitherCaseOfHexAndAnyByte) {
    const TTextsParseResult r = ParseTextsFile("\\xFF\\xfe\\x5c\\\\\\x0A\n", 1, 32);
    ASSERT_TRUE(r.ok()) << r.Error;
    EXPECT_EQ(r.Lines, std::vector<std::string>{"\xFF\xFE\\\\\n"});
}

TEST(ParseTextsFile, ErrorNamesTheColumnOfTheFault) {
    const TTextsParseResult r = ParseTextsFile("ok\n\xC3\xA9t\xC3\xA9 \\y\n", 2, 32);
    EXPECT_EQ(r.ErrorLine, 2);
    EXPECT_NE(r.Error.find("column 5"), std::string::npos) << r.Error;
    EXPECT_TRUE(r.Lines.empty());
}

TEST(ParseTextsFile, AccentsWrittenApartFromTheirLettersAreComposed) {
    // As macOS writes them: the letter, then the combining accent.
    const struct {
        std::string Text;
        std::string Stored;  // empty: refused
    } cases[] = {
        {"Cafe\xCC\x81", "Caf\xE9"},
        {"A\xCC\x8A \xC3\xA9", "\xC5 \xE9"},
        {"s\xCC\x8C Y\xCC\x88 y\xCC\x88", "\x9A \x9F \xFF"},
        {"e\xCC\x81\xCC\x81", ""},  // a second accent has no letter of its own
        {"q\xCC\x81", ""},
        {"\xCC\x81", ""},
    };
    for (const auto& c : cases) {
        const TTextsParseResult r = ParseTextsFile(c.Text + "\n", 1, 32);
        EXPECT_EQ(r.ok(), !c.Stored.empty()) << c.Text << ": " << r.Error;
        if (r.ok()) {
            EXPECT_EQ(r.Lines.at(0), c.Stored) << c.Text;
        }
    }
}

TEST(EscapeLine, IsTheInverseOfTheParserForEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += char(b);
    const std::string escaped = EscapeLine(all);
    EXPECT_EQ(escaped.find('\n'), std::string::npos);
    const TTextsParseResult r = ParseTextsFile(escaped, 1, 255);
    ASSERT_TRUE(r.ok()) << r.Error;
    EXPECT_EQ(r.Lines.at(0), all);
    EXPECT_EQ(FormatTextsFile({"a\\", ""}), "a\\\\\n\n");
}

}  // namespace
}  // namespace quorvane::cli
