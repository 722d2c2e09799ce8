// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/LibDocument.h"
#include "samples/SampleLibrary.h"

namespace quorvane {
namespace {

using namespace quorvane::testing;

// Pins both formats to values worked out by hand. A colour holds red in its lowest byte, then
// green, then blue. The 16-bit word has red in its top five bits, green in the middle six and blue
// in the low five, so bytes 00 F8 form 0xF800, pure red, and decode to 0x000000F8.
TEST(PixelTest, WorkedValues) {
    struct Case { std::uint8_t lo, hi; TColor color; };
    for (const Case c : {Case{0x00, 0xF8, 0x000000F8}, Case{0xE0, 0x07, 0x0000FC00}, Case{0x1F, 0x00, 0x00F80000},
                         Case{0x10, 0x84, 0x00808080}, Case{0xFF, 0xFF, 0x00F8FCF8}, Case{0x00, 0x00, 0}}) {
        EXPECT_EQ(DecodeRgb565(std::uint16_t(c.lo | c.hi << 8)), c.color) << std::hex << int(c.hi) << int(c.lo);
    }
    // Red 0x11 >> 3 = 2, green 0x22 >> 2 = 8 and blue 0x33 >> 3 = 6, which gives 2 << 11 | 8 << 5
    // | 6 = 0x1106. Decoding shifts back and gets 0x10, 0x20 and 0x30, because the dropped bits
    // return as zeros.
    EXPECT_EQ(EncodeRgb565(0x00332211), 0x1106);
    EXPECT_EQ(DecodeRgb565(0x1106), 0x00302010u);
    // The four bytes are red, an unused one, blue and green, in that order. The second value
    // differs only in the unused byte and must decode to the same colour.
    EXPECT_EQ(DecodeRgb32({0x11, 0x00, 0x33, 0x22}), 0x00332211u);
    EXPECT_EQ(DecodeRgb32({0x11, 0xEE, 0x33, 0x22}), 0x00332211u);
    EXPECT_EQ(EncodeRgb32(0x00332211), (std::array<std::uint8_t, 4>{0x11, 0x00, 0x33, 0x22}));
    // The top byte of a Colour is not part of it.
    EXPECT_EQ(EncodeRgb565(0xFF332211), 0x1106);
    EXPECT_EQ(EncodeRgb32(0xFF332211), (std::array<std::uint8_t, 4>{0x11, 0x00, 0x33, 0x22}));
}

TEST(PixelTest, EveryRgb565WordRoundTrips) {
    // The counter is wider than 16 bits on purpose: a 16-bit one would wrap from 0xFFFF to 0 and
    // the loop would never end.
    for (std::uint32_t w = 0; w <= 0xFFFF; ++w) {
        const TColor c = DecodeRgb565(std::uint16_t(w));
        // The mask covers the low three bits of red and blue, the low two of green and the unused
        // top byte.
        ASSERT_EQ(c & 0xFF070307u, 0u) << std::hex << w;  // low bits zero, top byte zero
        ASSERT_EQ(EncodeRgb565(c), w) << std::hex << w;
    }
}

// Encoding has to cut off low bits, not round to the nearest level. A grey of 7 becomes
// 0x00000400: red and blue fall to 0 and green keeps 4.
TEST(PixelTest, EncodingDropsTheLowBitsWithoutRounding) {
    for (int v = 0; v < 256; ++v) {
        const auto b = std::uint8_t(v);
        const TColor grey = MakeColor(b, b, b);
        ASSERT_EQ(DecodeRgb565(EncodeRgb565(grey)), grey & 0x00F8FCF8u) << v;
        ASSERT_EQ(DecodeRgb565(EncodeRgb565(MakeColor(b, 0, 0))), TColor(b & 0xF8)) << v;
        // The three channel values differ from one another for any b, so two swapped channels
        // cannot go unnoticed.
        ASSERT_EQ(DecodeRgb32(EncodeRgb32(MakeColor(b, std::uint8_t(255 - b), std::uint8_t(b ^ 0x5A)))),
                  MakeColor(b, std::uint8_t(255 - b), std::uint8_t(b ^ 0x5A)));
    }
}

// A 16-bit or 32-bit library whose chain is: 3 x 2, an empty 0 x 5, 2 x 2,
// scanned; picture n is the 3 x 2 one.
struct SmallChain {
    // The bytes as they were before the test acts on doc, kept as the reference for comparisons.
    Bytes bytes;
    // Offset of the header of the 3 x 2 picture; its pixels begin 8 bytes later.
    std::size_t first;
    int n;
    TLibDocument doc;
};
// Builds the file by hand and scans it without IdentifyVariant, so a test depends on neither the
// variant table nor the sample generator. In the 32-bit model picture 1 owns the fixed first slot,
// so the chain starts behind that slot and the 3 x 2 picture is number 2.
SmallChain MakeSmallChain(std::uint16_t model) {
    const bool rgb32 = model == Model12;
    const std::size_t bpp = rgb32 ? 4 : 2;
    const std::size_t first = rgb32 ? ImageStart + FirstSlotSize : ImageStart;
    Bytes bytes = MakeBytes(first + 200, model);
    const std::uint16_t marker = rgb32 ? Marker32Bit : Marker16Bit;
    PutHeader(bytes, first, marker, 3, 2);
    // The 3 x 2 picture takes 8 header bytes and 6 pixels. The empty picture has no pixels, so the
    // third header follows just 8 bytes later.
    PutHeader(bytes, first + 8 + 6 * bpp, marker, 0, 5);
    PutHeader(bytes, first + 16 + 6 * bpp, marker, 2, 2);
    // Fills only the pixels of the 3 x 2 picture, with a pattern in which neighbouring bytes
    // differ, so a shifted or swapped read shows.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (i >= first + 8 && i < first + 8 + 6 * bpp) bytes[i] = static_cast<std::uint8_t>(i * 7);
    SmallChain chain{bytes, first, rgb32 ? 2 : 1, {}};
    chain.doc.File.Assign(bytes);
    chain.doc.ModelCode = model;
    // Identification would set this from the variant's row. Here it is put far behind the buffer,
    // so that no text area begins among the pictures.
    chain.doc.CurrentVariant.TextBase = 0x7FFFFFFF;
    ScanImages(chain.doc);
    return chain;
}

TColorRaster Filled(std::int32_t width, std::int32_t height, TColor color) {
    TColorRaster r(width, height);
    std::fill(r.Pixels.begin(), r.Pixels.end(), color);
    return r;
}

// The expected colours are computed from the raw bytes at index y * 3 + x, so a decoder that flips
// the rows or swaps x and y fails.
TEST(ImagePixelsTest, DecodesRowsTopFirstInTheModelsFormat) {
    for (std::uint16_t model : {Model8, Model12}) {
        SmallChain chain = MakeSmallChain(model);
        TLibDocument& doc = chain.doc;
        const int n = chain.n;
        ASSERT_EQ(doc.ImageTable[n].Width, 3);
        const TColorRaster r = DecodeImage(doc, n);
        ASSERT_EQ(r.Width, 3);
        ASSERT_EQ(r.Height, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const std::uint8_t* p = chain.bytes.data() + chain.first + 8;
                if (model == Model12) {
                    p += (y * 3 + x) * 4;
                    EXPECT_EQ(r.At(x, y), MakeColor(p[0], p[3], p[2]));
                } else {
                    p += (y * 3 + x) * 2;
                    EXPECT_EQ(r.At(x, y), DecodeRgb565(std::uint16_t(p[0] | p[1] << 8)));
                }
            }
    }
}

TEST(ImagePixelsTest, EncodeWritesExactlyThePixelArea) {
    for (std::uint16_t model : {Model10, Model12}) {
        SmallChain chain = MakeSmallChain(model);
        TLibDocument& doc = chain.doc;
        const int n = chain.n;
        const std::size_t bpp = model == Model12 ? 4 : 2;
        // Picture n, the empty one and the 2 x 2 one: the scan must step over the empty picture
        // and not stop at it.
        ASSERT_EQ(doc.ImageCount, n + 2);

        // The top byte 0xAA is not part of the colour and must not reach the file, so the checks
        // below expect 0x123456.
        ASSERT_TRUE(EncodeImage(doc, n, Filled(3, 2, 0xAA123456)));
        const Bytes after = HeldBytes(doc.File);
        const std::size_t begin = chain.first + 8, end = begin + 6 * bpp;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (i < begin || i >= end) {
                ASSERT_EQ(after[i], chain.bytes[i]) << "byte " << i << " outside the area changed";
            }
        }
        for (std::size_t i = begin; i < end; i += bpp) {
            if (bpp == 2) {
                EXPECT_EQ(after[i] | after[i + 1] << 8, EncodeRgb565(0x123456));
            } else {
                // 0x123456 has red 0x56, green 0x34 and blue 0x12, stored as red, zero, blue,
                // green.
                EXPECT_EQ((Bytes{after.begin() + i, after.begin() + i + 4}), (Bytes{0x56, 0x00, 0x12, 0x34}));
            }
        }
        // In 16 bits the colour comes back as 0x103450, since blue 0x12 and red 0x56 lose their
        // low bits.
        EXPECT_EQ(DecodeImage(doc, n), Filled(3, 2, model == Model12 ? 0x123456 : DecodeRgb565(EncodeRgb565(0x123456))));

        // The empty picture decodes to no pixels and encoding writes nothing.
        const TColorRaster empty = DecodeImage(doc, n + 1);
        // An empty picture keeps the size given in its header, here 0 x 5. A blank 0 x 0 raster is
        // what a refused number returns.
        EXPECT_EQ(empty.Width, 0);
        EXPECT_EQ(empty.Height, 5);
        EXPECT_TRUE(empty.Pixels.empty());
        EXPECT_TRUE(EncodeImage(doc, n + 1, empty));
        EXPECT_EQ(HeldBytes(doc.File), after);
    }
}

// A raster must match the picture in width, in height and in its number of pixels. The one with
// swapped sides has the right pixel count, and malformed has the right sides but one pixel too
// few, so checking only one of these would let a raster through.
TEST(ImagePixelsTest, RefusesAWrongSizeOrNumberAndWritesNothing) {
    TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(2));
    const Bytes before = HeldBytes(doc.File);
    const TImageEntry e = doc.ImageTable[1];
    TColorRaster malformed(e.Width, e.Height);
    malformed.Pixels.pop_back();
    for (const TColorRaster& r : {Filled(e.Height, e.Width, 0), Filled(e.Width + 1, e.Height, 0),
                                  Filled(e.Width, e.Height - 1, 0), TColorRaster{}, malformed})
        EXPECT_FALSE(EncodeImage(doc, 1, r));
    // Pictures are numbered from 1, so 0 is refused like the numbers behind the last picture.
    // MaxImages + 1 tests the bound of the table itself.
    for (int n : {0, -1, doc.ImageCount + 1, MaxImages + 1}) {
        EXPECT_FALSE(EncodeImage(doc, n, Filled(e.Width, e.Height, 0))) << n;
        EXPECT_EQ(DecodeImage(doc, n), TColorRaster{}) << n;
    }
    EXPECT_EQ(HeldBytes(doc.File), before);
}

// Variant 3 has 16-bit pixels and variant 16 has 32-bit ones. The bytes stay equal in the second
// case only because the sample stores zero in the unused byte, which is what encoding writes.
TEST(ImagePixelsTest, DecodingThenEncodingKeepsEveryByte) {
    for (int variant : {3, 16}) {
        TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(variant));
        const Bytes before = HeldBytes(doc.File);
        for (int n = 1; n <= doc.ImageCount; ++n) ASSERT_TRUE(EncodeImage(doc, n, DecodeImage(doc, n))) << n;
        EXPECT_EQ(HeldBytes(doc.File), before) << variant;

        // Sample pixels come back as drawn, reduced to the format.
        const TColorRaster r = DecodeImage(doc, 2);
        for (int y = 0; y < r.Height; y += 7)
            for (int x = 0; x < r.Width; x += 5) {
                const TColor drawn = samples::SamplePixel(2, x, y);
                ASSERT_EQ(r.At(x, y), variant == 16 ? drawn : drawn & 0x00F8FCF8u);
            }
    }
}

TEST(ImagePixelsTest, TheColourlessByteIsIgnoredAndWrittenAsZero) {
    TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(17));
    const std::int64_t area = PixelAreaOffset(doc, 3);
    const TColorRaster clean = DecodeImage(doc, 3);
    // The unused byte is the second of each four, hence the step of 4 and the + 1.
    for (std::int64_t i = 0; i < PixelAreaSize(doc, 3); i += 4) doc.File.LibBytes[area + i + 1] = 0x77;
    EXPECT_EQ(DecodeImage(doc, 3), clean);
    ASSERT_TRUE(EncodeImage(doc, 3, clean));
    for (std::int64_t i = 0; i < PixelAreaSize(doc, 3); i += 4) ASSERT_EQ(doc.File.LibBytes[area + i + 1], 0);
}

TEST(ImagePixelsTest, APictureCutOffByTheFileEndIsNeitherDecodedNorEncoded) {
    // The last picture's header is in the file, its pixels only in part.
    for (int variant : {6, 15}) {
        Bytes sample = samples::MakeSampleLibrary(variant);
        TLibDocument full = DocumentOf(sample);
        const int last = full.ImageCount;
        const std::int64_t end = PixelAreaOffset(full, last) + PixelAreaSize(full, last);
        // One byte short of the end of the last picture, the smallest cut that matters. The texts
        // go with it, but the header stays, so the picture is still counted.
        sample.resize(std::size_t(end - 1));
        TLibDocument doc = DocumentOf(sample);
        ASSERT_EQ(doc.ImageCount, last);
        EXPECT_FALSE(PixelAreaInside(doc, last));
        EXPECT_TRUE(PixelAreaInside(doc, last - 1));
        EXPECT_EQ(DecodeImage(doc, last), TColorRaster{});
        const TImageEntry e = doc.ImageTable[last];
        EXPECT_FALSE(EncodeImage(doc, last, Filled(e.Width, e.Height, 0x00FFFFFF)));
        EXPECT_EQ(HeldBytes(doc.File), sample);

        // One byte more and the picture fits exactly.
        sample = samples::MakeSampleLibrary(variant);
        sample.resize(std::size_t(end));
        doc = DocumentOf(sample);
        EXPECT_TRUE(PixelAreaInside(doc, last));
        EXPECT_TRUE(EncodeImage(doc, last, DecodeImage(doc, last)));
    }
}

TEST(ImagePixelsTest, TheTwelvesFirstPictureIs32BitWhateverItsMarker) {
    Bytes sample = samples::MakeSampleLibrary(15);
    // The marker is the first field of the header. Changing it to the 16-bit one must make no
    // difference, because the model decides the format.
    PutU16(sample, ImageStart, Marker16Bit);
    const TLibDocument doc = DocumentOf(sample);
    EXPECT_EQ(ImageFormatOf(doc), TImageFormat::ifRgb32);
    const TColorRaster r = DecodeImage(doc, 1);
    ASSERT_EQ(r.Width, samples::SamplePictureSizes(15)[0].Width);
    for (int y = 0; y < r.Height; y += 11)
        for (int x = 0; x < r.Width; x += 13) ASSERT_EQ(r.At(x, y), samples::SamplePixel(1, x, y));
}

// The 32-bit model's first picture owns a fixed slot of 0x80000 bytes, header
// included, whatever its header promises: it is still read whole, but written
// only when its pixels end before the next picture's header.
TEST(ImagePixelsTest, TheFirstSlotsPictureIsWrittenOnlyWhenItFitsItsSlot) {
    // The slot leaves 0x80000 - 8 = 524280 bytes for pixels. 510 x 257 pixels of four bytes are
    // exactly 524280; 511 x 257 would need 1028 more and run into the next header.
    const struct {
        int width, height;
        bool fits;
    } cases[] = {
        {480, 272, true},   // the sample's own
        {510, 257, true},   // 131070 pixels: exactly up to the next header
        {511, 257, false},  // 257 pixels too many
        {480, 300, false},
    };
    const std::size_t nextHeader = ImageStart + FirstSlotSize;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Bytes sample = samples::MakeSampleLibrary(15);
        // Only the header's width and height change. The file keeps its length and picture 2 its
        // place, as the slot does not grow with the picture.
        PutU16(sample, ImageStart + 2, std::uint16_t(c.width));
        PutU16(sample, ImageStart + 4, std::uint16_t(c.height));
        TLibDocument doc = DocumentOf(sample);
        ASSERT_GT(doc.ImageCount, 2);
        EXPECT_EQ(NextHeaderOffset(doc, 1), std::int64_t(nextHeader));
        EXPECT_EQ(WritableSize(doc, 1), std::int64_t(FirstSlotSize - ImageHeaderSize));
        EXPECT_EQ(PixelAreaFitsSlot(doc, 1), c.fits);

        const TColorRaster shown = DecodeImage(doc, 1);  // reading is not limited by the slot
        ASSERT_EQ(shown.Width, c.width);
        ASSERT_EQ(shown.Height, c.height);
        EXPECT_EQ(EncodeImage(doc, 1, Filled(c.width, c.height, 0x00FFFFFF)), c.fits);
        const Bytes after = HeldBytes(doc.File);
        // Nothing from the next header on may change, whether the write was done or refused.
        EXPECT_TRUE(std::equal(after.begin() + std::ptrdiff_t(nextHeader), after.end(),
                               sample.begin() + std::ptrdiff_t(nextHeader)));
        if (!c.fits) {
            EXPECT_EQ(after, sample);
        }
        // Loading the result again shows that the chain behind the slot can still be walked to its
        // end.
        EXPECT_EQ(DocumentOf(after).ImageCount, doc.ImageCount);
    }

    // A chained picture may write exactly its pixels: its area ends where the
    // next header begins.
    for (int variant : {1, 15}) {
        const TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(variant));
        // Picture 1 of variant 15 is left out because its writable size is the slot's, not its own
        // area. The last picture is left out because the loop reads the entry after n.
        for (int n = variant == 15 ? 2 : 1; n < doc.ImageCount; ++n) {
            EXPECT_EQ(NextHeaderOffset(doc, n), doc.ImageTable[n + 1].HeaderOffset) << n;
            EXPECT_EQ(WritableSize(doc, n), PixelAreaSize(doc, n)) << n;
            EXPECT_TRUE(PixelAreaFitsSlot(doc, n)) << n;
        }
    }
}

}  // namespace
}  // namespace quorvane
