// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's status line and the command-line tool say about a
// library: the reason for a refusal, the parts of the layout that lie outside
// the file, and the one-line summary.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/LibraryReport.h"
#include "samples/SampleLibrary.h"
#include "tests/core/CoreTestSupport.h"

namespace quorvane {
namespace {

using testing::Bytes;
using testing::DocumentOf;
using testing::MakeBytes;

// name is only the label printed when a case fails. reason is compared as a whole string, so a
// change of wording in RefusalReason must be repeated here.
struct TRefusalCase {
    const char* name;
    Bytes bytes;
    const char* reason;
};

// Pads the signature with zero bytes up to size. Those zeros also cover the place of the model
// bytes, so a padded picture never carries a known model. A size below the prefix length would cut
// the prefix.
Bytes WithPrefix(Bytes prefix, std::size_t size) {
    prefix.resize(size, 0);
    return prefix;
}

TEST(LibraryReportTest, RefusalNamesItsReason) {
    // The high byte of the code comes first in the file: 0x3600 is stored as 0x36 0x00, the
    // character 6 followed by a NUL. The message prints a dot for a byte that has no printable
    // character, which is why the hex values stand beside it.
    Bytes nulModel = MakeBytes(64, 0x3600);
    const TRefusalCase cases[] = {
        {"empty", {}, "the file is empty"},
        {"one byte", {0x31}, "the file is 1 byte, too short for model bytes"},
        {"one byte short of the model", Bytes(28, 0x31), "the file is 28 bytes, too short for model bytes"},
        {"png", WithPrefix({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, 200),
         "the file is a PNG picture, not a library"},
        {"short png", WithPrefix({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, 12),
         "the file is a PNG picture, not a library"},
        {"bitmap", WithPrefix({'B', 'M'}, 200), "the file is a BMP picture, not a library"},
        {"model 13", MakeBytes(100, 0x3133), "model bytes \"13\" (0x31 0x33) are none of the four known models"},
        {"6 and a NUL", nulModel, "model bytes \"6.\" (0x36 0x00) are none of the four known models"},
        {"high bytes", MakeBytes(100, 0x80FF), "model bytes \"..\" (0x80 0xff) are none of the four known models"},
    };
    // The cases also fix the order of the checks. The 12-byte PNG is too short for model bytes and
    // still has to be named as a picture, so the signature is tested before the length. 28 bytes
    // is the longest length that is too short, because the second model byte sits at offset 28.
    for (const TRefusalCase& c : cases) {
        const TLibDocument doc = DocumentOf(c.bytes);
        ASSERT_EQ(doc.ImageCount, 0) << c.name;
        EXPECT_EQ(RefusalReason(doc), c.reason) << c.name;
    }
}

// Comparing with an empty list, rather than testing empty(), makes a failure print the problems
// themselves.
TEST(LibraryReportTest, EverySampleLiesInsideItsFile) {
    for (int variant : samples::AllVariantNumbers()) {
        const TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(variant));
        EXPECT_EQ(LayoutProblems(doc), std::vector<std::string>()) << "variant " << variant;
    }
}

TEST(LibraryReportTest, TruncatedLibrarySaysWhatReachesPastTheEnd) {
    // A library cut to 100 bytes that still carries the model bytes of "10".
    Bytes bytes = samples::MakeSampleLibrary(10);
    // 100 bytes keep the model bytes at 27 and 28 and the version digit at 37, so the variant and
    // its offsets are still known, while the pictures at 0x225 (549) are gone.
    bytes.resize(100);
    const TLibDocument doc = DocumentOf(bytes);
    // The whole list is compared, so the order counts too: pictures first, then the texts in block
    // order. The offsets step by one block: 329 lines of 32 bytes are 10528, or 0x2920, and
    // 0x35d25 + 0x2920 = 0x38645.
    EXPECT_EQ(LayoutProblems(doc),
              (std::vector<std::string>{
                  "the pictures start at 0x225, past the end of the file (100 bytes)",
                  "the english texts (10528 bytes at 0x35d25) reach past the end of the file (100 bytes)",
                  "the chinese texts (10528 bytes at 0x38645) reach past the end of the file (100 bytes)",
                  "the german texts (10528 bytes at 0x3af65) reach past the end of the file (100 bytes)",
                  "the french texts (10528 bytes at 0x3d885) reach past the end of the file (100 bytes)",
                  "the spanish texts (10528 bytes at 0x401a5) reach past the end of the file (100 bytes)",
              }));
}

TEST(LibraryReportTest, CutsInsideThePicturesAndTheTexts) {
    const int variant = 15;  // 32-bit pixels, four languages
    const Bytes whole = samples::MakeSampleLibrary(variant);
    // The uncut document supplies the offsets at which the copies below are cut, so the cuts
    // follow the sample's layout instead of fixed numbers.
    const TLibDocument sound = DocumentOf(whole);
    ASSERT_GE(sound.ImageCount, 3);
    const std::int64_t block = sound.CurrentVariant.LanguageBlockSize;

    // Inside the last language block: only that block is outside.
    {
        Bytes bytes = whole;
        // Keeps all but the last byte of block 4, the smallest cut that puts this block outside.
        // Blocks 1 to 3 end before it and must not be reported.
        bytes.resize(std::size_t(LanguageBlockOffset(sound, 4) + block - 1));
        const TLibDocument doc = DocumentOf(bytes);
        const auto problems = LayoutProblems(doc);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], LanguageBlockOutsideFile(doc, 4));
        EXPECT_NE(problems[0].find("the chinese texts"), std::string::npos);
    }
    // Inside the pixels of picture 3: that picture reaches past the end, the
    // chain is cut behind it, and every block is outside.
    {
        Bytes bytes = whole;
        // Ten bytes are two and a half pixels of four bytes, so the header of picture 3 is
        // complete and the picture still counts, but its pixels are not all there.
        bytes.resize(std::size_t(PixelAreaOffset(sound, 3) + 10));
        const TLibDocument doc = DocumentOf(bytes);
        ASSERT_EQ(doc.ImageCount, 3);
        const auto problems = LayoutProblems(doc);
        // One entry for the picture, one for the cut chain and one for each of the four language
        // blocks.
        ASSERT_EQ(problems.size(), 2u + 4u);
        EXPECT_EQ(problems[0], PictureOutsideFile(doc, 3));
        char offset[24];
        // 24 characters are enough for the longest result: 0x, sixteen hex digits and the closing
        // NUL make 19.
        std::snprintf(offset, sizeof offset, "0x%llx", static_cast<long long>(PixelAreaOffset(doc, 3)));
        EXPECT_EQ(problems[0], "picture 3 (" + std::to_string(PixelAreaSize(doc, 3)) + " bytes of pixels at " +
                                   offset + ") reaches past the end of the file (" + std::to_string(bytes.size()) +
                                   " bytes)");
        // rfind with position 0 can match only at the start of the string, so this is a
        // starts-with test. It leaves the offset at the end of the message open.
        EXPECT_EQ(problems[1].rfind("the picture chain is cut: the header after picture 3 would lie at ", 0), 0u)
            << problems[1];
    }
    // Right behind picture 2's pixels: the chain is cut, no picture reaches out.
    {
        Bytes bytes = whole;
        // Three bytes are less than the 8-byte header of picture 3, so the scan has to stop at two
        // pictures. Picture 2 itself is complete, and the first problem must therefore be the
        // chain, not a picture.
        bytes.resize(std::size_t(PixelAreaOffset(sound, 2) + PixelAreaSize(sound, 2) + 3));
        const TLibDocument doc = DocumentOf(bytes);
        ASSERT_EQ(doc.ImageCount, 2);
        const auto problems = LayoutProblems(doc);
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].rfind("the picture chain is cut: the header after picture 2", 0), 0u) << problems[0];
    }
}

// Goes from a sound library to one with a damaged byte and then to version bytes that have no row,
// checking the part of the summary that each change affects.
TEST(LibraryReportTest, SummaryOfASupportedLibrary) {
    Bytes bytes = samples::MakeSampleLibrary(15);
    const std::string pictures = std::to_string(samples::SamplePictureSizes(15).size());
    TLibDocument doc = DocumentOf(bytes);
    EXPECT_EQ(LibrarySummary(doc), "model \"12\" \u00B7 version '6' \u00B7 variant 15 \u00B7 " + pictures +
                                       " pictures \u00B7 english, french, german, chinese \u00B7 checksum ok");
    // Flipping one byte behind the header fields breaks the checksum but leaves model, version and
    // layout as they were.
    doc.File.LibBytes[600] ^= 0xFF;
    EXPECT_EQ(LibrarySummary(doc).substr(LibrarySummary(doc).rfind("checksum")),
              "checksum wrong (saving writes a fresh one)");

    // A version digit without a row in a fresh document: no layout at all.
    bytes[39] = '5';
    // A new document is needed here. Identification keeps the previous layout when a digit has no
    // row, so reusing doc would still show the values of variant 15.
    const TLibDocument noRow = DocumentOf(bytes);
    EXPECT_EQ(LibrarySummary(noRow).substr(0, LibrarySummary(noRow).find(" \u00B7 checksum")),
              "model \"12\" \u00B7 version '5' \u00B7 no variant for this version \u00B7 1 picture \u00B7 no texts");
    // A version byte that is not printable has to appear as a hex number instead of a quoted
    // character.
    bytes[39] = 0x05;
    EXPECT_NE(LibrarySummary(DocumentOf(bytes)).find("version 0x05"), std::string::npos);
}

}  // namespace
}  // namespace quorvane
