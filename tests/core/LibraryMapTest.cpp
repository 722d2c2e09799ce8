// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map of a library's bytes: on every sample and on libraries cut short
// at every place where one region ends, the regions cover the file once, in
// order, and the pictures' and lines' regions hold what the sample generator
// drew there and what DecodeImage and ReadLanguageLines read.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CoreTestSupport.h"
#include "core/LibraryMap.h"
#include "core/LibraryReport.h"
#include "samples/SampleLibrary.h"

namespace quorvane::testing {
namespace {

std::string Where(const TRegion& r) {
    return std::string(RegionKindName(r.Kind)) + " at " + std::to_string(r.Offset) + " size " +
           std::to_string(r.Size);
}

// Every byte exactly once, in file order, no empty region.
void ExpectCoversTheFile(const TLibDocument& doc, const TLibraryMap& map) {
    std::int64_t next = 0;
    for (const TRegion& r : map.Regions) {
        ASSERT_EQ(r.Offset, next) << Where(r);
        ASSERT_GT(r.Size, 0) << Where(r);
        next = r.End();
    }
    EXPECT_EQ(next, doc.File.LibSize);
}

// The stored pixels of a region, decoded one by one in file order.
std::vector<TColor> DecodedRegion(const TLibDocument& doc, const TRegion& r) {
    std::vector<TColor> colours;
    const std::uint8_t* p = doc.File.Data() + r.Offset;
    const std::int64_t bpp = BytesPerPixel(doc);
    for (std::int64_t i = 0; i + bpp <= r.Size; i += bpp, p += bpp)
        colours.push_back(bpp == 4 ? DecodeRgb32({p[0], p[1], p[2], p[3]})
                                   : DecodeRgb565(static_cast<std::uint16_t>(p[0] | (p[1] << 8))));
    return colours;
}

std::string RegionBytes(const TLibDocument& doc, const TRegion& r) {
    return std::string(reinterpret_cast<const char*>(doc.File.Data() + r.Offset), std::size_t(r.Size));
}

// Each whole picture and each line of a block inside the file has one whole
// region holding exactly the bytes export and texts read; nothing else is a
// picture's or a line's.
void ExpectPartsReadAsTheirRegions(const TLibDocument& doc, const TLibraryMap& map) {
    std::map<int, const TRegion*> pixels;
    std::map<std::pair<int, int>, const TRegion*> lines;
    for (const TRegion& r : map.Regions) {
        if (r.Kind == TRegionKind::Pixels) {
            EXPECT_TRUE(pixels.emplace(r.Picture, &r).second) << Where(r);
        } else if (r.Kind == TRegionKind::Line) {
            EXPECT_TRUE(lines.emplace(std::pair(r.Slot, r.Line), &r).second) << Where(r);
        }
    }
    for (int n = 1; n <= doc.ImageCount; ++n) {
        if (!PixelAreaInside(doc, n) || PixelAreaSize(doc, n) == 0) continue;
        ASSERT_TRUE(pixels.count(n)) << "picture " << n;
        const TRegion& r = *pixels[n];
        EXPECT_TRUE(r.Whole()) << "picture " << n;
        EXPECT_EQ(DecodedRegion(doc, r), DecodeImage(doc, n).Pixels) << "picture " << n;
    }
    for (const auto& [n, r] : pixels) EXPECT_LE(n, doc.ImageCount);
    if (doc.VariantNumber == 0) {
        EXPECT_TRUE(lines.empty());
    }
    for (int slot = 1; doc.VariantNumber && slot <= LanguageCount(doc.CurrentVariant.LanguageSet); ++slot) {
        if (!LanguageBlockInside(doc, slot)) continue;
        const std::vector<std::string> texts = ReadLanguageLines(doc, slot);
        for (int line = 0; line < int(texts.size()); ++line) {
            ASSERT_TRUE(lines.count({slot, line})) << slot << " " << line;
            const TRegion& r = *lines[{slot, line}];
            ASSERT_TRUE(r.Whole());
            ASSERT_EQ(r.Size, doc.CurrentVariant.LineWidth);
            const std::string bytes = RegionBytes(doc, r);
            // The text, then a NUL unless it fills the field.
            ASSERT_EQ(bytes.substr(0, texts[line].size()), texts[line]);
            if (texts[line].size() < bytes.size()) {
                ASSERT_EQ(bytes[texts[line].size()], '\0');
            }
        }
    }
}

void ExpectQueriesFindEveryRegion(const TLibraryMap& map, std::int64_t size) {
    for (std::size_t i = 0; i < map.Regions.size(); ++i) {
        const TRegion& r = map.Regions[i];
        ASSERT_EQ(map.IndexAt(r.Offset), i);
        ASSERT_EQ(map.At(r.End() - 1), &r);
    }
    EXPECT_EQ(map.At(-1), nullptr);
    EXPECT_EQ(map.At(size), nullptr);
}

class EverySample : public ::testing::TestWithParam<int> {};

TEST_P(EverySample, MapsEveryByteOnceAndEachPartWhereTheGeneratorPutIt) {
    const int variant = GetParam();
    const TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(variant));
    const TLibraryMap map = BuildLibraryMap(doc);
    ExpectCoversTheFile(doc, map);
    ExpectPartsReadAsTheirRegions(doc, map);
    ExpectQueriesFindEveryRegion(map, doc.File.LibSize);
    EXPECT_TRUE(map.Problems.empty());
    for (const TRegion& r : map.Regions) EXPECT_TRUE(r.Whole()) << Where(r);

    // The pictures are the generator's, in chain order, each header right
    // before its pixels; the pixels are the colours it drew.
    const std::vector<samples::TPictureSize> sizes = samples::SamplePictureSizes(variant);
    std::size_t headers = 0, areas = 0, drawnAreas = 0;
    for (const TRegion& r : map.Regions) {
        headers += r.Kind == TRegionKind::PictureHeader;
        areas += r.Kind == TRegionKind::Pixels;
    }
    for (const samples::TPictureSize s : sizes) drawnAreas += s.Width * s.Height > 0;  // 0 x 16 has no pixels
    EXPECT_EQ(headers, sizes.size());
    EXPECT_EQ(areas, drawnAreas);
    for (const TRegion& r : map.Regions) {
        if (r.Kind != TRegionKind::Pixels) continue;
        const samples::TPictureSize s = sizes[std::size_t(r.Picture - 1)];
        ASSERT_EQ(map.Regions[map.IndexAt(r.Offset - 1)].Kind, TRegionKind::PictureHeader);
        const std::vector<TColor> colours = DecodedRegion(doc, r);
        ASSERT_EQ(colours.size(), std::size_t(s.Width) * s.Height);
        for (int y = 0; y < s.Height; ++y)
            for (int x = 0; x < s.Width; ++x) {
                const TColor drawn = samples::SamplePixel(r.Picture, x, y);
                const TColor stored = BytesPerPixel(doc) == 4 ? DecodeRgb32(EncodeRgb32(drawn))
                                                              : DecodeRgb565(EncodeRgb565(drawn));
                ASSERT_EQ(colours[std::size_t(y) * s.Width + x], stored) << r.Picture << " " << x << "," << y;
            }
    }
    // The lines are the generator's texts, slot by slot, line by line.
    int lines = 0;
    for (const TRegion& r : map.Regions) {
        if (r.Kind != TRegionKind::Line) continue;
        ASSERT_EQ(std::string(FieldText(doc.File.Data() + r.Offset, std::size_t(r.Size))),
                  samples::SampleLineText(variant, r.Slot, r.Line));
        ++lines;
    }
    EXPECT_EQ(lines, LanguageCount(doc.CurrentVariant.LanguageSet) * LineCount(doc));

    // The file ends in the DFU suffix and its checksum.
    ASSERT_GE(map.Regions.size(), 2u);
    const TRegion& checksum = map.Regions.back();
    const TRegion& suffix = map.Regions[map.Regions.size() - 2];
    EXPECT_EQ(checksum.Kind, TRegionKind::Checksum);
    EXPECT_EQ(checksum.Offset, doc.File.LibSize - 4);
    EXPECT_EQ(suffix.Kind, TRegionKind::DfuSuffix);
    EXPECT_EQ(suffix.Offset, doc.File.LibSize - 16);
    EXPECT_EQ(DescribeRegion(doc, suffix),
              "DFU suffix: device 0xffff, product 0x1234, vendor 0x0483, DFU version 0x011a");
    EXPECT_EQ(DescribeRegion(doc, checksum).rfind("CRC-32 of the file 0x", 0), 0u);
    EXPECT_EQ(DescribeRegion(doc, checksum).substr(29), ": ok");
}

INSTANTIATE_TEST_SUITE_P(Variants, EverySample, ::testing::ValuesIn(samples::AllVariantNumbers()));

// The sample cut short at `size` bytes.
TLibDocument CutSample(const Bytes& whole, std::int64_t size) {
    return DocumentOf(Bytes(whole.begin(), whole.begin() + size));
}

// A cut file maps whole: the parts still inside read as their regions, the
// one cut says how far it reaches, and what reaches past the end is listed.
void ExpectCutMapsSoundly(const TLibDocument& doc) {
    const TLibraryMap map = BuildLibraryMap(doc);
    ExpectCoversTheFile(doc, map);
    ExpectPartsReadAsTheirRegions(doc, map);
    for (const TRegion& r : map.Regions)
        if (!r.Whole()) {
            EXPECT_GT(r.ClaimedOffset + r.ClaimedSize, doc.File.LibSize) << Where(r);
        }
    const std::vector<std::string> problems = LayoutProblems(doc);
    for (const std::string& p : problems)
        EXPECT_NE(std::find(map.Problems.begin(), map.Problems.end(), p), map.Problems.end()) << p;
}

TEST(LibraryMapCut, ShortAtEveryRegionBoundaryAndOneByteBefore) {
    // A 16-bit library whole; the 32-bit one at its pictures' and blocks'
    // boundaries and every 97th line (its 1,700 lines each copy 7.7 MB).
    for (const int variant : {10, 15}) {
        const Bytes whole = samples::MakeSampleLibrary(variant);
        const TLibDocument doc = DocumentOf(whole);
        const TLibraryMap map = BuildLibraryMap(doc);
        std::set<std::int64_t> cuts;
        for (const TRegion& r : map.Regions) {
            if (variant == 15 && r.Kind == TRegionKind::Line && r.Line % 97 != 0) continue;
            cuts.insert(r.Offset);
            cuts.insert(r.End());
            if (r.End() > 0) cuts.insert(r.End() - 1);
        }
        for (const std::int64_t size : cuts) {
            SCOPED_TRACE("variant " + std::to_string(variant) + " cut at " + std::to_string(size));
            ExpectCutMapsSoundly(CutSample(whole, size));
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

TEST(LibraryMapCut, APictureCutShortSaysHowFarItReaches) {
    const Bytes whole = samples::MakeSampleLibrary(10);
    const TLibDocument full = DocumentOf(whole);
    const TRegion pixels = *BuildLibraryMap(full).At(PixelAreaOffset(full, 2) + 10);
    ASSERT_EQ(pixels.Kind, TRegionKind::Pixels);
    const TLibDocument doc = CutSample(whole, pixels.Offset + 100);
    const TLibraryMap map = BuildLibraryMap(doc);
    const TRegion& last = map.Regions.back();
    EXPECT_EQ(last.Kind, TRegionKind::Pixels);
    EXPECT_EQ(last.Size, 100);
    EXPECT_EQ(last.ClaimedSize, pixels.Size);
    EXPECT_EQ(DescribeRegion(doc, last), "picture 2 pixels 64 \xC3\x97 64 rgb565, reaches past the end of the file: " +
                                             std::to_string(pixels.Size) + " bytes at " + HexNumber(pixels.Offset));
    // The end of the file would be the checksum; here the picture holds it.
    EXPECT_NE(std::find_if(map.Problems.begin(), map.Problems.end(),
                           [](const std::string& p) { return p.find("checksum's place") != std::string::npos; }),
              map.Problems.end());
}

TEST(LibraryMapDamaged, PartsUnderOtherPartsKeepOnlyTheBytesAfterThem) {
    // A 32-bit first picture promising more than its 0x80000-byte slot: the
    // second header lies inside its pixels.
    Bytes bytes = MakeBytes(ImageStart + FirstSlotSize + 64, Model12, '6');
    PutHeader(bytes, ImageStart, Marker32Bit, 400, 400);
    PutHeader(bytes, ImageStart + FirstSlotSize, Marker32Bit, 2, 2);
    const TLibDocument doc = DocumentOf(bytes);
    ASSERT_EQ(doc.ImageCount, 2);
    const TLibraryMap map = BuildLibraryMap(doc);
    ExpectCoversTheFile(doc, map);
    const TRegion* first = map.At(ImageStart + 8);
    ASSERT_EQ(first->Kind, TRegionKind::Pixels);
    EXPECT_EQ(first->End(), doc.File.LibSize);  // reaches past the end, and over the second picture
    EXPECT_NE(std::find_if(map.Problems.begin(), map.Problems.end(),
                           [](const std::string& p) { return p.rfind("picture 2 header", 0) == 0; }),
              map.Problems.end());
}

TEST(LibraryMapDamaged, RefusedAndTinyFilesMapOnlyWhatCanBeSaid) {
    struct TCase {
        const char* Name;
        Bytes Library;
        std::vector<std::pair<TRegionKind, std::int64_t>> Expected;  // kind, size
    };
    Bytes foreign = MakeBytes(100, 0x3133);
    const std::vector<TCase> cases = {
        {"empty", {}, {}},
        {"too short for the model", Bytes(20, 'x'), {{TRegionKind::Unknown, 20}}},
        {"model bytes only", MakeBytes(29, 0x3133),
         {{TRegionKind::Unknown, 27}, {TRegionKind::Model, 2}}},
        {"unknown model", foreign, {{TRegionKind::Unknown, 27}, {TRegionKind::Model, 2}, {TRegionKind::Unknown, 71}}},
        {"known model, no version digit yet", MakeBytes(37, Model8),
         {{TRegionKind::Header, 27}, {TRegionKind::Model, 2}, {TRegionKind::Header, 8}}},
        {"known model, digit without a row",
         MakeBytes(600, Model6, '9'),
         {{TRegionKind::Header, 27}, {TRegionKind::Model, 2}, {TRegionKind::Header, 7}, {TRegionKind::Version, 1},
          {TRegionKind::Header, 512}, {TRegionKind::Unclaimed, 47}, {TRegionKind::Checksum, 4}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLibDocument doc = DocumentOf(c.Library);
        const TLibraryMap map = BuildLibraryMap(doc);
        ExpectCoversTheFile(doc, map);
        std::vector<std::pair<TRegionKind, std::int64_t>> got;
        for (const TRegion& r : map.Regions) got.emplace_back(r.Kind, r.Size);
        EXPECT_EQ(got, c.Expected);
    }
    EXPECT_EQ(DescribeRegion(DocumentOf(foreign), BuildLibraryMap(DocumentOf(foreign)).Regions[1]),
              "model \"13\"");
}

TEST(LibraryMapWords, RegionsDescribeThemselves) {
    const TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(15));
    const TLibraryMap map = BuildLibraryMap(doc);
    const auto describeAt = [&](std::int64_t offset) { return DescribeRegion(doc, *map.At(offset)); };
    EXPECT_EQ(describeAt(27), "model \"12\"");
    EXPECT_EQ(describeAt(39), "version '6' (variant 15)");
    EXPECT_EQ(describeAt(0), "header");
    EXPECT_EQ(describeAt(ImageStart), "picture 1 header 480 \xC3\x97 272");
    EXPECT_EQ(describeAt(ImageStart + 8), "picture 1 pixels 480 \xC3\x97 272 rgb32");
    EXPECT_EQ(describeAt(ImageStart + FirstSlotSize - 1), "unclaimed");  // the rest of the first slot
    // german is slot 3 of set 3; line 3 carries é ü ß and the euro sign.
    EXPECT_EQ(describeAt(LineOffset(doc, 3, 3)), "german line 3 \"german 003: Boot picture \xC3\xA9\xC3\xBC\xC3\x9F \xE2\x82\xAC\"");
    EXPECT_EQ(describeAt(LineOffset(doc, 3, 9) + 5), "german line 9 \"\"");
}

TEST(LibraryMapWords, PlacesInsideRegionsSayWhatIsThere) {
    for (const int variant : {10, 15}) {
        SCOPED_TRACE(variant);
        const TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(variant));
        const TLibraryMap map = BuildLibraryMap(doc);
        const auto placeAt = [&](std::int64_t offset) { return DescribePlace(doc, *map.At(offset), offset); };
        const std::int64_t bpp = BytesPerPixel(doc);
        const TColor drawn = samples::SamplePixel(1, 40, 12);
        char value[32];
        if (bpp == 4) {
            const TColor c = DecodeRgb32(EncodeRgb32(drawn));
            std::snprintf(value, sizeof value, "rgb32 #%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
        } else {
            std::snprintf(value, sizeof value, "rgb565 0x%04X", unsigned(EncodeRgb565(drawn)));
        }
        const std::int64_t pixel = ImageStart + 8 + (12 * doc.ImageTable[1].Width + 40) * bpp;
        EXPECT_EQ(placeAt(pixel + bpp - 1), "picture 1, row 12, x 40: " + std::string(value));
        EXPECT_EQ(placeAt(ImageStart + 3), "picture 1 header, bytes 2-3: width " + std::to_string(doc.ImageTable[1].Width));
        EXPECT_EQ(placeAt(ImageStart + 7), "picture 1 header, byte 7, not read");
        EXPECT_EQ(placeAt(5), "header, byte 5 of 27");
        EXPECT_EQ(placeAt(doc.File.LibSize - 1), "CRC-32 of the file: ok");
        const int german = LanguageSlot(doc.CurrentVariant.LanguageSet, "german");
        EXPECT_EQ(placeAt(LineOffset(doc, german, 3) + 4), "german line 3, character 4 'a'");
        EXPECT_EQ(placeAt(LineOffset(doc, german, 9) + 31), "german line 9, byte 31, after the text");
    }
    Bytes bytes = samples::MakeSampleLibrary(10);
    bytes.back() ^= 1;
    const TLibDocument wrong = DocumentOf(bytes);
    EXPECT_EQ(DescribePlace(wrong, BuildLibraryMap(wrong).Regions.back(), wrong.File.LibSize - 1),
              "CRC-32 of the file: wrong, saving writes a fresh one");
}

TEST(LibraryMapWords, QuotedTextIsSafeToPrint) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Einstellungen", "\"Einstellungen\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {std::string("a\nb\x1b[31m\x7f", 9), "\"a\\x0ab\\x1b[31m\\x7f\""},
        {"\x81\x9d", "\"\\x81\\x9d\""},                         // undefined in the code page: C1 controls
        {"\x80\xe9", "\"\xE2\x82\xAC\xC3\xA9\""},               // the euro sign and é
    };
    for (const auto& [bytes, quoted] : cases) EXPECT_EQ(QuotedText(bytes), quoted);
}

}  // namespace
}  // namespace quorvane::testing
