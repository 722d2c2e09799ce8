// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Libraries built to mislead the document: every one goes through the fuzz
// target's whole round (scan, every picture decoded and encoded, every
// language read and written, checksum, each in a fresh document and after
// earlier samples), which fails on any byte touched outside what the
// operations may change; under AddressSanitizer also on any access past the
// document's last byte. The documented results are checked beside it.
#include <functional>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "fuzz/harness/FuzzHarness.h"
#include "samples/SampleLibrary.h"

namespace quorvane::hardening {
namespace {

using namespace quorvane::testing;

constexpr std::size_t TwelvesChain = ImageStart + FirstSlotSize;

struct TCase {
    const char* name;
    std::function<Bytes()> make;
    std::function<void(const TLibDocument&)> check;  // on the library loaded into a fresh document
};

Bytes WidestHeaders(std::uint16_t model) {
    const bool twelve = model == Model12;
    Bytes bytes = MakeBytes((twelve ? TwelvesChain : ImageStart) + 64, model, twelve ? '7' : '2');
    PutHeader(bytes, ImageStart, twelve ? 0 : Marker16Bit, 65535, 65535);
    if (twelve) PutHeader(bytes, TwelvesChain, Marker32Bit, 65535, 65535);
    return bytes;
}

// Pictures of 4 x 4, the last of which loses its final byte to the end of the file.
Bytes ChainPastTheEnd() {
    Bytes bytes = MakeBytes(ImageStart + 3 * (8 + 32) - 1, Model8, '4');
    for (int i = 0; i < 3; ++i) PutHeader(bytes, ImageStart + 40 * i, Marker16Bit, 4, 4);
    return bytes;
}

Bytes ManyPictures(std::size_t count) {
    Bytes bytes = MakeBytes(ImageStart + 10 * count + 16, Model6, '1');
    for (std::size_t i = 0; i < count; ++i) PutHeader(bytes, ImageStart + 10 * i, Marker16Bit, 1, 1);
    return bytes;
}

// The model "10" sample cut in the middle of its second language block.
Bytes LanguagesPastTheEnd() {
    Bytes bytes = samples::MakeSampleLibrary(10);
    bytes.resize(std::size_t(VariantTable[10]->TextBase) + 32 * 329 * 3 / 2);
    return bytes;
}

const TCase Cases[] = {
    {"widest 16-bit picture", [] { return WidestHeaders(Model6); },
     [](const TLibDocument& doc) {
         EXPECT_EQ(doc.ImageCount, 1);
         EXPECT_EQ(doc.ImageTable[1], (TImageEntry{ImageStart, 65535, 65535}));
         EXPECT_EQ(DecodeImage(doc, 1), TColorRaster{});
     }},
    {"widest 32-bit pictures", [] { return WidestHeaders(Model12); },
     [](const TLibDocument& doc) {
         EXPECT_EQ(doc.ImageCount, 2);
         EXPECT_EQ(doc.ImageTable[2], (TImageEntry{int(TwelvesChain), 65535, 65535}));
         EXPECT_FALSE(PixelAreaInside(doc, 1));
         EXPECT_FALSE(PixelAreaInside(doc, 2));
     }},
    {"chain reaching past the end", ChainPastTheEnd,
     [](const TLibDocument& doc) {
         EXPECT_EQ(doc.ImageCount, 3);
         EXPECT_EQ(DecodeImage(doc, 2).Pixels.size(), 16u);
         EXPECT_EQ(DecodeImage(doc, 3), TColorRaster{});
     }},
    {"260 pictures", [] { return ManyPictures(260); },
     [](const TLibDocument& doc) {
         EXPECT_EQ(doc.ImageCount, MaxImages);
         EXPECT_EQ(doc.ImageTable[MaxImages].HeaderOffset, ImageStart + 10 * (MaxImages - 1));
         EXPECT_EQ(DecodeImage(doc, MaxImages).Pixels.size(), 1u);
     }},
    {"language blocks past the end", LanguagesPastTheEnd,
     [](const TLibDocument& doc) {
         EXPECT_EQ(ReadLanguageLines(doc, 1).size(), 329u);
         for (int slot = 2; slot <= 5; ++slot) EXPECT_TRUE(ReadLanguageLines(doc, slot).empty()) << slot;
     }},
    // Loaded after a model "12" sample, its digit chooses no row: the
    // earlier TextBase lies 7 MiB beyond this short file.
    {"short library under an earlier variant", [] {
         Bytes bytes = MakeBytes(ImageStart + 2 * 12, Model6, '9');
         PutHeader(bytes, ImageStart, Marker16Bit, 2, 1);
         PutHeader(bytes, ImageStart + 12, Marker16Bit, 2, 1);
         return bytes;
     },
     [](const TLibDocument& doc) {
         TLibDocument later;
         later.File.Assign(samples::MakeSampleLibrary(15));
         Interpret(later);
         later.File = doc.File;
         EXPECT_EQ(Interpret(later), TIdentifyResult::Supported);
         EXPECT_EQ(later.CurrentVariant.TextBase, VariantTable[15]->TextBase);
         EXPECT_EQ(later.ImageCount, 2);
         for (int slot = 1; slot <= MaxLanguages; ++slot) EXPECT_TRUE(ReadLanguageLines(later, slot).empty());
     }},
};

TEST(AdversarialLibraryTest, NothingIsTouchedOutsideTheDocumentAndResultsAreAsDocumented) {
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = c.make();
        EXPECT_EQ(fuzz::RunLibraryInput(bytes.data(), bytes.size()), "");
        c.check(DocumentOf(bytes));
    }
}

}  // namespace
}  // namespace quorvane::hardening
