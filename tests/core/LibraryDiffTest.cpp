// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two libraries: one byte changed inside any region names that
// region and nothing else; pictures by pixel count and box, lines old → new.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/LibraryDiff.h"
#include "samples/SampleLibrary.h"

namespace quorvane::testing {
namespace {

// Gives one sentence per line, in the order found. It is streamed into an ASSERT, which evaluates
// it on failure alone, so passing cases don't pay for it.
std::string Listed(const TLibDocument& a, const TLibDocument& b, const std::vector<TDifference>& differences) {
    std::string text;
    for (const TDifference& d : differences) text += DescribeDifference(a, b, d) + "\n";
    return text;
}

// The bytes the layout itself is read from: changing them moves or ends
// other parts (the model, the version digit, a header's marker, width and
// height), so they are left to the tests below.
bool ShapesTheLayout(const TRegion& r, std::int64_t offset) {
    // The width sits at byte 2 of a header, as the widening test below uses it. The first byte
    // past the marker, width and height is byte 6, which is the one the loop below picks for
    // headers.
    return r.Kind == TRegionKind::Model || r.Kind == TRegionKind::Version ||
           (r.Kind == TRegionKind::PictureHeader && offset - r.Offset < 6);
}

TEST(LibraryDiff, OneByteChangedInsideARegionNamesThatRegionAlone) {
    for (const int variant : {10, 15}) {
        const Bytes whole = samples::MakeSampleLibrary(variant);
        const TLibDocument before = DocumentOf(whole);
        const TLibraryMap map = BuildLibraryMap(before);
        for (const TRegion& r : map.Regions) {
            // Every region of the small library; of the large one each picture's
            // and every 50th line (each case copies 7.7 MB).
            if (variant == 15 && r.Kind == TRegionKind::Line && r.Line % 50 != 0) continue;
            // The middle byte stands for the whole region. In a line it may fall inside the text
            // or after its end; either way the difference must be of kind Line.
            std::int64_t offset = r.Offset + r.Size / 2;
            if (r.Kind == TRegionKind::PictureHeader) offset = r.Offset + 6;
            if (ShapesTheLayout(r, offset)) continue;
            SCOPED_TRACE("variant " + std::to_string(variant) + ": " + DescribeRegion(before, r));
            // The checksum at the end is left as it was. Storing a new one would add a second
            // difference and break the count of one below.
            Bytes changed = whole;
            // XOR with a value other than zero changes the byte whatever it held, so each case
            // does have a difference.
            changed[std::size_t(offset)] ^= 0x5A;
            const TLibDocument after = DocumentOf(changed);
            const std::vector<TDifference> differences = CompareLibraries(before, after);
            ASSERT_EQ(differences.size(), 1u) << Listed(before, after, differences);
            const TDifference& d = differences[0];
            // The difference carries the whole region it lies in, not just the byte that changed.
            EXPECT_EQ(d.Old, r);
            switch (r.Kind) {
                case TRegionKind::Pixels: {
                    // A byte offset becomes a pixel number, then a column and a row. Byte 4096 of
                    // a picture 64 wide with two bytes per pixel is pixel 2048: column 0, row 32.
                    const std::int64_t pixel = (offset - r.Offset) / BytesPerPixel(before);
                    const int width = before.ImageTable[r.Picture].Width;
                    EXPECT_EQ(d.Kind, TDifferenceKind::Pixels);
                    EXPECT_EQ(d.Count, 1);
                    EXPECT_EQ(std::pair(d.Left, d.Top), std::pair(int(pixel % width), int(pixel / width)));
                    // The box includes its edges, so for a single pixel right equals left and
                    // bottom equals top.
                    EXPECT_EQ(std::pair(d.Right, d.Bottom), std::pair(d.Left, d.Top));
                    break;
                }
                case TRegionKind::Line: EXPECT_EQ(d.Kind, TDifferenceKind::Line); break;
                case TRegionKind::Checksum: EXPECT_EQ(d.Kind, TDifferenceKind::Checksum); break;
                // The other regions have no finer reading and are told by bytes. First and Last
                // are offsets in the file, not in the region, and both belong to the range.
                default:
                    EXPECT_EQ(d.Kind, TDifferenceKind::Bytes);
                    EXPECT_EQ(d.Count, 1);
                    EXPECT_EQ(d.First, offset);
                    EXPECT_EQ(d.Last, offset);
            }
        }
    }
}

TEST(LibraryDiff, ALibraryEqualsItself) {
    for (const int variant : samples::AllVariantNumbers()) {
        const TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(variant));
        EXPECT_TRUE(CompareLibraries(doc, doc).empty()) << variant;
        // No reason means that the two can be compared; otherwise WhyNotComparable returns the
        // words to show.
        EXPECT_EQ(WhyNotComparable(doc, doc), std::nullopt);
    }
}

TEST(LibraryDiff, OnlyLibrariesOfOneModelAndVariantAreComparable) {
    const TLibDocument six1 = DocumentOf(samples::MakeSampleLibrary(1));
    const TLibDocument six2 = DocumentOf(samples::MakeSampleLibrary(2));
    const TLibDocument twelve16 = DocumentOf(samples::MakeSampleLibrary(16));
    const TLibDocument twelve17 = DocumentOf(samples::MakeSampleLibrary(17));  // the same layout as 16
    EXPECT_EQ(WhyNotComparable(six1, six2), "model \"6 \" variant 1 and model \"6 \" variant 2");
    // The same layout is not enough: the variant numbers have to match too. The first argument is
    // named first in the sentence.
    EXPECT_EQ(WhyNotComparable(twelve16, twelve17), "model \"12\" variant 16 and model \"12\" variant 17");
    EXPECT_EQ(WhyNotComparable(six1, twelve16), "model \"6 \" variant 1 and model \"12\" variant 16");
    // These 600 bytes carry a model but match no variant, and the reason says so instead of giving
    // a number.
    EXPECT_EQ(WhyNotComparable(DocumentOf(MakeBytes(600, Model6, '9')), six1),
              "model \"6 \" without a variant and model \"6 \" variant 1");
}

TEST(LibraryDiff, PicturesAreComparedByPixelsAndLinesByText) {
    const Bytes whole = samples::MakeSampleLibrary(10);
    const TLibDocument before = DocumentOf(whole);
    // Picture 2 is 64 x 64 in this sample: two pixels at opposite corners of a
    // box, and german line 20 retyped.
    Bytes changed = whole;
    const std::int64_t pixels = PixelAreaOffset(before, 2);
    // The offsets below have the width 64 written into them, so a sample of another width must
    // stop the test here.
    ASSERT_EQ(before.ImageTable[2].Width, 64);
    // A pixel starts at (row * width + column) * 2: column 40 of row 10 is byte (640 + 40) * 2 =
    // 1360 of the picture.
    changed[std::size_t(pixels + (10 * 64 + 40) * 2)] ^= 1;
    // The + 1 changes the second byte of its pixel, where the line above changed the first. A
    // change in either byte makes the pixel differ, and the pixel counts once.
    changed[std::size_t(pixels + (50 * 64 + 60) * 2 + 1)] ^= 1;
    const std::string retyped = "Bildhelligkeit";
    const std::int64_t line = LineOffset(before, 3, 20);
    // The field is cleared before the shorter text goes in. Without that, the end of "german 020:
    // Battery" would stay behind the new 14 characters and the line would read
    // "Bildhelligkeitttery".
    std::fill(changed.begin() + line, changed.begin() + line + 32, 0);
    std::copy(retyped.begin(), retyped.end(), changed.begin() + line);
    const TLibDocument after = DocumentOf(changed);

    std::vector<std::string> lines;
    for (const TDifference& d : CompareLibraries(before, after)) lines.push_back(DescribeDifference(before, after, d));
    // The escapes are the UTF-8 bytes of a dash and an arrow. The literal is split before 60
    // because a hex escape takes in all the hex digits that follow it. The box runs from the
    // smallest column and row to the largest.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "picture 2: 2 pixels differ in 40,10\xE2\x80\x93" "60,50",
                         "german line 20: \"german 020: Battery\" \xE2\x86\x92 \"Bildhelligkeit\"",
                     }));

    // A header's new width changes the picture's size, said before all else
    // the moved chain changes.
    Bytes wider = whole;
    // One more column adds 64 * 2 = 128 bytes to the picture's pixels, so what follows is looked
    // for elsewhere. That is why the test checks the first difference and leaves the rest open.
    PutU16(wider, std::size_t(before.ImageTable[2].HeaderOffset + 2), 65);
    const TLibDocument widened = DocumentOf(wider);
    const std::vector<TDifference> differences = CompareLibraries(before, widened);
    ASSERT_FALSE(differences.empty());
    EXPECT_EQ(DescribeDifference(before, widened, differences[0]), "picture 2: 64 \xC3\x97 64 \xE2\x86\x92 65 \xC3\x97 64");
}

TEST(LibraryDiff, LinesThatDifferOnlyAfterTheirTextAreSaidTogether) {
    const int variant = 10;
    const Bytes whole = samples::MakeSampleLibrary(variant);
    const TLibDocument before = DocumentOf(whole);
    // The sample leaves bytes after the NUL of every line 4, 14, 24, ...
    ASSERT_TRUE(samples::SampleLineHasBytesAfterNul(variant, 3, 4));
    // Zeroes what stands after the text in the numbered german lines, retypes one more line unless
    // the number is negative, and returns the sentences for the result. Each call starts from a
    // new copy of the sample, so the cases don't affect each other.
    const auto cleared = [&](std::vector<int> numbers, int retyped) {
        Bytes bytes = whole;
        for (const int line : numbers) {
            const std::int64_t field = LineOffset(before, 3, line);
            // The length of the text is also the place of its NUL. For "german 004: Volume" that
            // is 18, so bytes 18 to 31 are cleared and the text stays as it was.
            const std::size_t text = samples::SampleLineText(variant, 3, line).size();
            std::fill(bytes.begin() + field + std::int64_t(text), bytes.begin() + field + 32, 0);
        }
        if (retyped >= 0) bytes[std::size_t(LineOffset(before, 3, retyped))] = 'G';
        const TLibDocument after = DocumentOf(bytes);
        return DescribeDifferences(before, after, CompareLibraries(before, after));
    };
    // A single line is still named with its text; the joint sentence below comes from three.
    EXPECT_EQ(cleared({4}, -1),
              std::vector<std::string>{"german line 4: \"german 004: Volume\", bytes after its end differ"});
    EXPECT_EQ(cleared({4, 14, 24}, 20),
              (std::vector<std::string>{"german: only the bytes after the text differ in 3 lines: 4, 14, 24",
                                        "german line 20: \"german 020: Battery\" \xE2\x86\x92 \"German 020: Battery\""}));
}

TEST(LibraryDiff, AShorterFileSaysSoFirstAndListsWhatOnlyTheLongerHolds) {
    const Bytes whole = samples::MakeSampleLibrary(10);
    const TLibDocument before = DocumentOf(whole);
    // The cut takes 100 bytes off the end and leaves the start, with the pictures, alone.
    const TLibDocument after = DocumentOf(Bytes(whole.begin(), whole.end() - 100));
    const std::vector<TDifference> differences = CompareLibraries(before, after);
    ASSERT_GE(differences.size(), 2u);
    EXPECT_EQ(DescribeDifference(before, after, differences[0]),
              "size: " + GroupedNumber(before.File.LibSize) + " \xE2\x86\x92 " + GroupedNumber(after.File.LibSize) +
                  " bytes");
    int onlyInOld = 0;
    // The comparison adds 1 when true and 0 when false, so this counts the parts that the old
    // library alone holds.
    for (const TDifference& d : differences) onlyInOld += d.Kind == TDifferenceKind::OnlyInOld;
    EXPECT_GE(onlyInOld, 3);  // spanish lines, the DFU suffix and the checksum no longer there
}

TEST(LibraryDiff, SideBySideShowsBothPicturesAndMarksTheDifferences) {
    const Bytes whole = samples::MakeSampleLibrary(10);
    const TLibDocument before = DocumentOf(whole);
    Bytes changed = whole;
    const std::int64_t pixels = PixelAreaOffset(before, 2);
    // Column 5 of row 3 starts at byte (192 + 5) * 2 = 394; the second byte of that pixel has its
    // top bit flipped.
    changed[std::size_t(pixels + (3 * 64 + 5) * 2 + 1)] ^= 0x80;
    const TLibDocument after = DocumentOf(changed);
    const std::vector<TDifference> differences = CompareLibraries(before, after);
    ASSERT_EQ(differences.size(), 1u);
    const TColorRaster sheet = SideBySide(before, after, differences[0]);
    const TColorRaster old = DecodeImage(before, 2), now = DecodeImage(after, 2);
    // Three panels of 64 with two gaps of 4 make 200 columns. The panels start at columns 0, 68
    // and 136: old picture, new picture, then the marked differences.
    ASSERT_EQ(sheet.Width, 3 * 64 + 8);
    ASSERT_EQ(sheet.Height, 64);
    EXPECT_EQ(sheet.At(5, 3), old.At(5, 3));
    EXPECT_EQ(sheet.At(68 + 5, 3), now.At(5, 3));
    // If the flipped bit did not change the decoded colour, the two checks above could not tell
    // the old panel from the new one.
    EXPECT_NE(old.At(5, 3), now.At(5, 3));
    EXPECT_EQ(sheet.At(2 * 68 + 5, 3), MakeColor(255, 0, 0));
    // The neighbour did not change, so a panel painted red all over would fail here.
    EXPECT_NE(sheet.At(2 * 68 + 6, 3), MakeColor(255, 0, 0));
}

// A line's text is put into its sentence once: a "%1" or "%2" of its own
// is the library's text, not a place for another part.
TEST(LibraryDiff, ALineHoldingPlaceholdersIsSaidAsItIs) {
    const Bytes whole = samples::MakeSampleLibrary(10);
    Bytes retyped = whole;
    // The markers stand out of order and next to one that is no number, so text that was read as a
    // pattern again would come out changed.
    const std::string text = "%3 %2 %1 %n";
    const std::int64_t line = LineOffset(DocumentOf(whole), 3, 20);
    std::fill(retyped.begin() + line, retyped.begin() + line + 32, 0);
    std::copy(text.begin(), text.end(), retyped.begin() + line);
    // The changed library is the old side here. If the sentence were filled one part at a time, a
    // later part could land on a marker inside this text.
    const TLibDocument before = DocumentOf(retyped), after = DocumentOf(whole);
    EXPECT_EQ(DescribeDifferences(before, after, CompareLibraries(before, after)),
              std::vector<std::string>{"german line 20: \"%3 %2 %1 %n\" \xE2\x86\x92 \"german 020: Battery\""});
}

TEST(LibraryDiff, GroupedNumbers) {
    // Groups of three count from the right: 999 needs no comma, 1000 keeps its three zeros after
    // one, and 7678517 takes two. The minus sign is not part of a group, so -1204 is grouped like
    // 1204.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1204, "1,204"}, {7678517, "7,678,517"}, {-1204, "-1,204"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GroupedNumber(value), text);
}

}  // namespace
}  // namespace quorvane::testing
