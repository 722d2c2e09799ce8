// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's words and which give way in a narrow place, measured
// here in bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/StatusLine.h"

namespace quorvane {
namespace {

const std::string Dot = " \xC2\xB7 ";
const std::string Ellipsis = "\xE2\x80\xA6";

int Bytes(const std::string& text) { return int(text.size()); }

TStatusFacts DamagedWithAWrongChecksum() {
    TStatusFacts facts;
    facts.Loaded = facts.Supported = true;
    facts.Summary = {"model \"10\"", "version '1'", "variant 10", "0 pictures", "english"};
    facts.ChecksumOk = false;
    facts.Problems = {"the pictures start at 0x225, past the end of the file (100 bytes)", "another"};
    facts.ProblemsBrief = "the pictures start at 0x225, past the end of the file (100 bytes), and 1 more";
    facts.Modified = true;
    return facts;
}

TEST(StatusLine, ShortenedPartByPart) {
    const std::vector<TStatusPart> parts = StatusParts(DamagedWithAWrongChecksum());
    const std::string whole = WholeStatusLine(parts);
    EXPECT_EQ(FittedStatusLine(parts, Bytes(whole), Bytes), whole);
    const struct {
        int width;
        std::string line;
    } cases[] = {
        // The later of equals gives way first.
        {Bytes(whole) - 1, "model \"10\"" + Dot + "version '1'" + Dot + "variant 10" + Dot + "0 pictures" + Dot +
                               Ellipsis + Dot + std::string(ChecksumWrongWords) + Dot + "damaged: " +
                               DamagedWithAWrongChecksum().ProblemsBrief + Dot + "modified"},
        // The long parts shortened, the summary back in full beside them.
        {120, "model \"10\"" + Dot + "version '1'" + Dot + "variant 10" + Dot + "0 pictures" + Dot + "english" + Dot +
                  "the file's checksum is wrong" + Dot + "damaged" + Dot + "modified"},
        {60, Ellipsis + Dot + "the file's checksum is wrong" + Dot + "damaged" + Dot + "modified"},
        {40, Ellipsis + Dot + "the file's checksum is wrong" + Dot + Ellipsis},
        {10, Ellipsis + Dot + "the file's checksum is wrong" + Dot + Ellipsis},  // too wide still
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(FittedStatusLine(parts, c.width, Bytes), c.line);
    }
}

// In every width: the checksum words stay while "damaged" does.
TEST(StatusLine, ChecksumWordsNeverGoBeforeTheDamage) {
    const std::vector<TStatusPart> parts = StatusParts(DamagedWithAWrongChecksum());
    for (int width = 0; width <= Bytes(WholeStatusLine(parts)); ++width) {
        const std::string line = FittedStatusLine(parts, width, Bytes);
        SCOPED_TRACE(line);
        if (line.find("damaged") != std::string::npos) EXPECT_NE(line.find(ChecksumWrongShort), std::string::npos);
        EXPECT_TRUE(Bytes(line) <= width || line == Ellipsis + Dot + std::string(ChecksumWrongShort) + Dot + Ellipsis);
    }
}

}  // namespace
}  // namespace quorvane
