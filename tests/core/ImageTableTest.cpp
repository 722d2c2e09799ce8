// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/LibDocument.h"
#include "samples/SampleLibrary.h"

namespace quorvane {
namespace {

using namespace quorvane::testing;

constexpr std::size_t SecondSlot = ImageStart + FirstSlotSize;

// A document of model `model` holding `bytes`, scanned with `textBase` in
// force, whatever row the bytes would choose.
TLibDocument Scanned(const Bytes& bytes, std::uint16_t model, std::int32_t textBase) {
    TLibDocument doc;
    doc.File.Assign(bytes);
    doc.ModelCode = model;
    doc.CurrentVariant.TextBase = textBase;
    ScanImages(doc);
    return doc;
}

std::vector<TImageEntry> Entries(const TLibDocument& doc) {
    return {doc.ImageTable.begin() + 1, doc.ImageTable.begin() + 1 + doc.ImageCount};
}

TEST(ScanImagesTest, WalksTheChainUntilAForeignMarker) {
    Bytes bytes = MakeBytes(2000, Model6);
    PutHeader(bytes, 549, Marker16Bit, 10, 10);
    PutHeader(bytes, 757, Marker16Bit, 20, 5);
    PutU16(bytes, 965, 0x1001);
    const TLibDocument doc = Scanned(bytes, Model6, 1000);
    EXPECT_EQ(Entries(doc), (std::vector<TImageEntry>{{549, 10, 10}, {757, 20, 5}}));
}

TEST(ScanImagesTest, OnlyTheModelsOwnMarkerGoesOn) {
    struct Case { std::uint16_t model; std::uint16_t marker549; std::int32_t count; };
    for (const Case c : {Case{Model6, Marker16Bit, 1}, Case{Model8, Marker32Bit, 0}, Case{Model10, 0x0010, 0},
                         Case{Model10, 0, 0}}) {
        Bytes bytes = MakeBytes(1000, c.model);
        PutHeader(bytes, 549, c.marker549, 2, 2);
        EXPECT_EQ(Scanned(bytes, c.model, 1000).ImageCount, c.count) << std::hex << c.marker549;
    }
    // In the 32-bit chain a 16-bit marker ends the walk like any other value.
    Bytes bytes = MakeBytes(SecondSlot + 100, Model12);
    PutHeader(bytes, SecondSlot, Marker16Bit, 1, 1);
    EXPECT_EQ(Scanned(bytes, Model12, 0x7FFFFFFF).ImageCount, 1);
}

TEST(ScanImagesTest, TheTwelvesFirstPictureIsAlwaysTakenAndOwnsAFixedSlot) {
    // No marker at 549, a small first picture, TextBase not above 549: the
    // first picture is still recorded and the chain still starts after the slot.
    Bytes bytes = MakeBytes(SecondSlot + 200, Model12);
    PutHeader(bytes, 549, 0x1234, 3, 2);
    PutHeader(bytes, SecondSlot, Marker32Bit, 4, 4);
    PutHeader(bytes, SecondSlot + 8 + 64, Marker32Bit, 0, 7);
    TLibDocument doc = Scanned(bytes, Model12, std::int32_t(SecondSlot + 100));
    EXPECT_EQ(Entries(doc), (std::vector<TImageEntry>{
                                {549, 3, 2}, {int(SecondSlot), 4, 4}, {int(SecondSlot + 72), 0, 7}}));

    EXPECT_EQ(Scanned(bytes, Model12, 0).ImageCount, 1);
    EXPECT_EQ(Scanned(bytes, Model12, 549).ImageCount, 1);
    EXPECT_EQ(Scanned(bytes, Model6, 0).ImageCount, 0);

    bytes[SecondSlot + 1] = 0;  // no marker after the slot
    EXPECT_EQ(Scanned(bytes, Model12, 0x7FFFFFFF).ImageCount, 1);
}

TEST(ScanImagesTest, AHeaderIsTakenOnlyWhenItStartsBelowTextBase) {
    Bytes bytes = MakeBytes(1000, Model8);
    PutHeader(bytes, 549, Marker16Bit, 0, 0);
    PutHeader(bytes, 557, Marker16Bit, 1, 3);  // its pixels run past TextBase 558
    PutHeader(bytes, 571, Marker16Bit, 1, 1);
    EXPECT_EQ(Scanned(bytes, Model8, 557).ImageCount, 1);
    EXPECT_EQ(Scanned(bytes, Model8, 558).ImageCount, 2);
    EXPECT_EQ(Scanned(bytes, Model8, 571).ImageCount, 2);
    EXPECT_EQ(Scanned(bytes, Model8, 572).ImageCount, 3);
}

TEST(ScanImagesTest, EmptyPicturesAreRecordedAndStepOnlyTheirHeader) {
    Bytes bytes = MakeBytes(1000, Model10);
    PutHeader(bytes, 549, Marker16Bit, 0, 300);
    PutHeader(bytes, 557, Marker16Bit, 300, 0);
    PutHeader(bytes, 565, Marker16Bit, 2, 1);
    EXPECT_EQ(Entries(Scanned(bytes, Model10, 1000)),
              (std::vector<TImageEntry>{{549, 0, 300}, {557, 300, 0}, {565, 2, 1}}));
}

TEST(ScanImagesTest, StopsAtTheLastSlotOfTheTable) {
    // 260 empty pictures back to back: only 249 have a slot.
    for (std::uint16_t model : {Model6, Model12}) {
        const std::size_t first = model == Model12 ? SecondSlot : ImageStart;
        Bytes bytes = MakeBytes(first + 8 * 270, model);
        for (int i = 0; i < 260; ++i) PutHeader(bytes, first + 8 * i, model == Model12 ? Marker32Bit : Marker16Bit, 0, 0);
        const TLibDocument doc = Scanned(bytes, model, 0x7FFFFFFF);
        EXPECT_EQ(doc.ImageCount, MaxImages);
        const std::size_t lastInChain = model == Model12 ? 247 : 248;
        EXPECT_EQ(doc.ImageTable[MaxImages].HeaderOffset, int(first + 8 * lastInChain));
    }
}

TEST(ScanImagesTest, HeadersReachingPastTheFileEndTheWalk) {
    // A header whose six interpreted bytes end exactly at the end is taken;
    // one byte less and it is not. TextBase lies far beyond the file.
    for (std::size_t size : {563, 562, 557}) {
        Bytes bytes = MakeBytes(size, Model6);
        PutHeader(bytes, 549, Marker16Bit, 0, 0);
        if (size >= 559) bytes[558] = 0x10;
        if (size == 563) { bytes[559] = 5; bytes[561] = 5; }
        const TLibDocument doc = Scanned(bytes, Model6, 0x7FFFFFFF);
        EXPECT_EQ(doc.ImageCount, size == 563 ? 2 : 1) << size;
    }
    // The 32-bit model's first header must lie in the file too.
    for (std::size_t size : {554, 555}) {
        const TLibDocument doc = Scanned(MakeBytes(size, Model12), Model12, 0x7FFFFFFF);
        EXPECT_EQ(doc.ImageCount, size == 555 ? 1 : 0) << size;
    }
}

TEST(ScanImagesTest, TheLargestHeadersStepWithoutOverflow) {
    // 8 + 65535 * 65535 * BytesPerPixel does not fit 32 bits; the walk must
    // step past the file's end (and stop) rather than wrap round. Wrapped to
    // 32 bits, the 32-bit model's step would lead back to offset 561.
    for (std::uint16_t model : {Model10, Model12}) {
        const std::size_t first = model == Model12 ? SecondSlot : ImageStart;
        Bytes bytes = MakeBytes(first + 64, model);
        const std::uint16_t marker = model == Model12 ? Marker32Bit : Marker16Bit;
        PutHeader(bytes, first, marker, 65535, 65535);
        // Headers where a wrapped 32-bit step would land.
        for (std::size_t at = first + 8; at + 8 <= bytes.size(); at += 8) PutHeader(bytes, at, marker, 0, 0);
        PutHeader(bytes, 561, marker, 0, 0);
        const TLibDocument doc = Scanned(bytes, model, 0x7FFFFFFF);
        EXPECT_EQ(doc.ImageCount, model == Model12 ? 2 : 1);
        EXPECT_EQ(doc.ImageTable[doc.ImageCount], (TImageEntry{int(first), 65535, 65535}));
    }
}

TEST(ScanImagesTest, AnEarlierVariantsTextBaseBeyondAShortFileIsHarmless) {
    TLibDocument doc;
    doc.File.Assign(samples::MakeSampleLibrary(15));
    Interpret(doc);
    ASSERT_GT(doc.ImageCount, 3);

    // A short model "6" library whose digit has no row: TextBase 0x73E325
    // stays in force. Its chain fills the file to the last byte.
    Bytes bytes = MakeBytes(549 + 3 * 12, Model6, '9');
    for (int i = 0; i < 3; ++i) PutHeader(bytes, 549 + 12 * i, Marker16Bit, 2, 1);
    doc.File.Assign(bytes);
    EXPECT_EQ(Interpret(doc), TIdentifyResult::Supported);
    EXPECT_EQ(doc.CurrentVariant.TextBase, 0x73E325);
    EXPECT_EQ(Entries(doc), (std::vector<TImageEntry>{{549, 2, 1}, {561, 2, 1}, {573, 2, 1}}));
}

TEST(ScanImagesTest, FindsEverySamplePicture) {
    for (int variant : samples::AllVariantNumbers()) {
        const TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(variant));
        const auto sizes = samples::SamplePictureSizes(variant);
        ASSERT_EQ(doc.ImageCount, std::int32_t(sizes.size())) << variant;
        const std::int64_t bpp = variant >= 15 ? 4 : 2;
        std::int64_t p = ImageStart;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_EQ(doc.ImageTable[i + 1], (TImageEntry{std::int32_t(p), sizes[i].Width, sizes[i].Height}));
            p += 8 + sizes[i].Width * sizes[i].Height * bpp;
            if (variant >= 15 && i == 0) p = SecondSlot;
        }
    }
}

TEST(ScanImagesTest, ALaterSmallerLibraryShowsOnlyItsOwnPictures) {
    TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(1));
    ASSERT_GT(doc.ImageCount, 2);
    const TImageEntry third = doc.ImageTable[3];
    Bytes bytes = MakeBytes(1000, Model6, '1');
    PutHeader(bytes, 549, Marker16Bit, 1, 1);
    doc.File.Assign(bytes);
    Interpret(doc);
    EXPECT_EQ(doc.ImageCount, 1);
    EXPECT_EQ(doc.ImageTable[1], (TImageEntry{549, 1, 1}));
    EXPECT_EQ(doc.ImageTable[3], third);  // kept, but beyond ImageCount
}

}  // namespace
}  // namespace quorvane
