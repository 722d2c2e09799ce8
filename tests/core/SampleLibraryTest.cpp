// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/LibDocument.h"
#include "samples/SampleLibrary.h"

namespace quorvane {
namespace {

using namespace quorvane::testing;

// Writes each sample to a scratch directory and opens it through OpenLibrary, so the whole path
// from file to scanned document is covered. The checks then compare the result with the variant's
// row in VariantTable.
TEST(SampleLibraryTest, EveryVariantLoadsAsItself) {
    ScratchDir dir;
    EXPECT_EQ(samples::AllVariantNumbers(), (std::vector<int>{1, 2, 3, 5, 6, 7, 10, 11, 15, 16, 17}));
    for (int variant : samples::AllVariantNumbers()) {
        const std::string path = (dir / ("v" + std::to_string(variant))).string();
        ASSERT_TRUE(samples::WriteSampleLibrary(variant, path));
        TLibDocument doc;
        const TOpenResult opened = OpenLibrary(doc, path);
        ASSERT_TRUE(opened.file) << opened.file.reason;
        EXPECT_EQ(opened.identity, TIdentifyResult::Supported);
        EXPECT_EQ(doc.VariantNumber, variant);

        const TLibVariant& row = *VariantTable[variant];
        // Size of all text blocks: languages times lines times bytes per line. The file must end
        // 16 bytes behind them.
        const std::int64_t blocks = std::int64_t(LanguageCount(row.LanguageSet)) * row.LinesPerLanguage * row.LineWidth;
        EXPECT_EQ(doc.File.LibSize, row.TextBase + blocks + 16) << variant;
        EXPECT_EQ(doc.File.StoredChecksum(), doc.File.ComputedChecksum()) << variant;
        // The three letters sit at offsets 7 to 9 of those 16 closing bytes.
        EXPECT_EQ(std::string(doc.File.LibBytes.end() - 9, doc.File.LibBytes.end() - 6), "UFD");

        // A picture chain with an empty picture, and every area inside the file
        // and below TextBase.
        ASSERT_GT(doc.ImageCount, 2) << variant;
        // Collects over all pictures whether one has a width or height of zero, so that loading a
        // sample also tests stepping over a picture without pixels.
        bool empty = false;
        for (int n = 1; n <= doc.ImageCount; ++n) {
            empty |= doc.ImageTable[n].Width == 0 || doc.ImageTable[n].Height == 0;
            EXPECT_LE(PixelAreaOffset(doc, n) + PixelAreaSize(doc, n), row.TextBase) << variant << " " << n;
        }
        EXPECT_TRUE(empty) << variant;
        if (row.Model == Model12) {
            // In this model picture 2 starts where the fixed slot ends, however small picture 1
            // is.
            EXPECT_EQ(doc.ImageTable[2].HeaderOffset, ImageStart + FirstSlotSize);
        }
    }
}

TEST(SampleLibraryTest, IsTheSameEveryTimeAndRefusesUnknownVariants) {
    EXPECT_EQ(samples::MakeSampleLibrary(7), samples::MakeSampleLibrary(7));
    // Two variants of the same model must still give different files, or a mix-up between them
    // would go unnoticed.
    EXPECT_NE(samples::MakeSampleLibrary(16), samples::MakeSampleLibrary(17));
    // The gaps in the numbering and the values just outside it. They must throw, not return an
    // empty library that a test could take for a sample.
    for (int variant : {0, 4, 8, 9, 12, 13, 14, 18, -1}) {
        EXPECT_THROW(samples::MakeSampleLibrary(variant), std::invalid_argument) << variant;
    }
}

// Makes sure the sample texts contain the awkward fields that text tests rely on: an empty line, a
// line filling its whole width with no room for a NUL, a byte above 0x7F, and bytes left over
// behind the NUL.
TEST(SampleLibraryTest, LinesCoverTheFieldCases) {
    for (int variant : {1, 15}) {
        const int width = VariantTable[variant]->LineWidth;
        bool emptyLine = false, fullLine = false, highByte = false, afterNul = false;
        for (int line = 0; line < 40; ++line) {
            const std::string text = samples::SampleLineText(variant, 1, line);
            ASSERT_LE(int(text.size()), width);
            ASSERT_EQ(text.find('\0'), std::string::npos);
            emptyLine |= text.empty();
            fullLine |= int(text.size()) == width;
            // Testing the bit works whether char is signed or not; a comparison with 0x7F would
            // never be true for a signed char.
            highByte |= std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
            afterNul |= samples::SampleLineHasBytesAfterNul(variant, 1, line);
        }
        // Each kind has to occur at least once within the first 40 lines of language 1.
        EXPECT_TRUE(emptyLine && fullLine && highByte && afterNul) << variant;
    }
}

}  // namespace
}  // namespace quorvane
