// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading BMP and PNG files, in process: damaged files of every length.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include <QBuffer>
#include <QImage>

#include "CliTestSupport.h"
#include "imagefiles/ImageFiles.h"
#include "tests/support/BmpFixtures.h"

namespace quorvane::cli {
namespace {

// Tests the reading and writing of BMP and PNG pictures by calling the functions directly, without
// starting the tool. Small pictures are written, encoded through Qt or built byte by byte with
// MakeBmp, then decoded and compared pixel by pixel. A decoded result carries either a raster or
// an error text, so the tests check the raster before they look into it. The BMP tests go from
// layouts that must be read, through channel masks of every width, to files that must be refused
// with a given reason.
TColorRaster Pattern(int width, int height) {
    TColorRaster r(width, height);
    // At the largest size used here, 7 x 5, x * 40 reaches 240 and y * 50 reaches 200, so nothing
    // wraps in a byte. All pixels differ, which makes a swapped or shifted row or column show up.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) r.At(x, y) = MakeColor(std::uint8_t(x * 40), std::uint8_t(y * 50), 0x7F);
    return r;
}

// Goes through a real file, so it returns exactly what WriteImageFile leaves on disk. The type is
// passed on explicitly; the suffix only gives the file a fitting name.
std::vector<std::uint8_t> Encoded(const TColorRaster& raster, TImageFileType type) {
    const std::string path = clitest::FreshPath(type == TImageFileType::ftPng ? ".png" : ".bmp");
    EXPECT_TRUE(WriteImageFile(path, raster, type).ok);
    return clitest::ReadBytes(path);
}

TEST(DecodeImageFile, EveryCutOfAValidFileIsRefusedOrReadWhole) {
    const TColorRaster raster = Pattern(5, 3);
    for (TImageFileType type : {TImageFileType::ftBmp, TImageFileType::ftPng}) {
        const std::vector<std::uint8_t> whole = Encoded(raster, type);
        const auto full = DecodeImageFile(whole.data(), whole.size());
        // Fatal, as the next line dereferences the raster.
        ASSERT_TRUE(full.Raster) << full.Error;
        EXPECT_EQ(*full.Raster, raster);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // A vector of exactly `length` bytes, so nothing of the rest lies behind it. At length
            // 0 its data() may be null, and the decoder has to take that together with a size of
            // 0.
            const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + long(length));
            const auto r = DecodeImageFile(cut.data(), cut.size());
            // Refused, or (a PNG cut inside its end marker, after every pixel)
            // read whole: never a picture with made-up rows.
            if (r.Raster) {
                EXPECT_EQ(*r.Raster, raster) << length;
            } else {
                EXPECT_FALSE(r.Error.empty()) << length;
            }
            // Stricter than for PNG: no shortened BMP may be read at all, as the bytes its header
            // promises are then not all there.
            if (type == TImageFileType::ftBmp) {
                EXPECT_FALSE(r.Raster) << length;
            }
        }
    }
}

TEST(DecodeImageFile, AlphaIsDroppedAndOtherFormatsRefused) {
    QImage image(2, 1, QImage::Format_ARGB32);
    // Fully transparent, yet its colour must come back as 10, 20, 30. Blending with a background
    // or multiplying by alpha would lose it.
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(200, 100, 50, 128));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    const auto r = DecodeImageFile(reinterpret_cast<const std::uint8_t*>(png.constData()), std::size_t(png.size()));
    ASSERT_TRUE(r.Raster) << r.Error;
    EXPECT_EQ(r.Raster->At(0, 0), MakeColor(10, 20, 30));
    EXPECT_EQ(r.Raster->At(1, 0), MakeColor(200, 100, 50));

    QByteArray gif = "GIF89a";
    // The padding makes the file longer than its signature, so it is the format that is refused
    // and not a file that is too short.
    gif.append(64, '\0');
    const auto refused = DecodeImageFile(reinterpret_cast<const std::uint8_t*>(gif.constData()), std::size_t(gif.size()));
    EXPECT_FALSE(refused.Raster);
    EXPECT_EQ(refused.Error, "not a BMP or PNG file");
}

TEST(WriteImageFile, WritesTheSameBytesAsTheWindowAlwaysHas) {
    // The window and the tool used to write through QImage; exports stay byte
    // for byte what they were.
    const TColorRaster raster = Pattern(7, 5);
    // A format without alpha, filled pixel by pixel from the same raster, so both encoders start
    // from equal pictures.
    QImage image(raster.Width, raster.Height, QImage::Format_RGB888);
    for (int y = 0; y < raster.Height; ++y)
        for (int x = 0; x < raster.Width; ++x) {
            const TColor c = raster.At(x, y);
            image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    for (TImageFileType type : {TImageFileType::ftBmp, TImageFileType::ftPng}) {
        // Declared inside the loop, so each type starts with an empty buffer.
        QByteArray old;
        QBuffer buffer(&old);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, type == TImageFileType::ftPng ? "PNG" : "BMP"));
        // The expected bytes come from Qt while the test runs and not from a stored file, so they
        // follow the Qt library the test is built with.
        EXPECT_EQ(Encoded(raster, type), std::vector<std::uint8_t>(old.begin(), old.end()))
            << (type == TImageFileType::ftPng ? "PNG" : "BMP");
    }
}

// Palette of the indexed cases: black, red, green, blue.
constexpr TColor K = MakeColor(0, 0, 0), R = MakeColor(255, 0, 0), G = MakeColor(0, 255, 0), B = MakeColor(0, 0, 255);
// Entries are red, green, blue, so indices 0 to 3 in the pixel bytes below must decode to K, R, G
// and B.
const std::vector<std::array<std::uint8_t, 3>> Kgbr = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

// The expected colours are in reading order however the file stores its rows, so a bottom-up
// layout has its first stored row at the end of `expected`.
struct TBmpCase {
    const char* name;
    testing::TBmpLayout layout;
    std::vector<TColor> expected;  // top row first
};

// Puts blue in the lowest byte and leaves the top byte 0: Bgra(1, 2, 3) is 0x00010203, which Le32s
// stores as 03 02 01 00.
std::uint32_t Bgra(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return std::uint32_t(b) | g << 8 | r << 16; }

// Writes each value lowest byte first, whatever the byte order of the machine: 0x0302017F becomes
// 7F 01 02 03.
std::vector<std::uint8_t> Le32s(std::initializer_list<std::uint32_t> values) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t v : values)
        for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
    return out;
}

// In the RLE8 picture, the pair 2, 1 is a run of two red pixels. Next, 0, 3 opens a literal of
// three indices, 2, 3, 0, followed by a padding byte to keep the length even, and 0, 0 ends the
// row. In the second row 0, 2, 2, 0 jumps two pixels to the right; the skipped ones are expected
// in palette colour 0. 0, 1 ends the picture. In RLE4 the run 5, 0x12 alternates between indices 1
// and 2, giving R, G, R, G, R.
const std::vector<TBmpCase>& ReadableBitmaps() {
    // 3 x 2 unless said otherwise; rows are stored bottom row first unless the
    // height is negative, each padded to four bytes.
    static const std::vector<TBmpCase> cases = {
        {"1 bit", {.Width = 3, .Height = 2, .Bits = 1, .Palette = {{0, 0, 0}, {255, 255, 255}},
                   .Pixels = {0x60, 0, 0, 0, 0xA0, 0, 0, 0}},
         {0xFFFFFF, K, 0xFFFFFF, K, 0xFFFFFF, 0xFFFFFF}},
        {"4 bits, core header", {.InfoSize = 12, .Width = 3, .Height = 2, .Bits = 4, .Palette = Kgbr,
                                 .Pixels = {0x03, 0x10, 0, 0, 0x12, 0x30, 0, 0}},
         {R, G, B, K, B, R}},
        {"8 bits, top-down", {.Width = 3, .Height = -2, .Bits = 8, .Palette = Kgbr,
                              .Pixels = {1, 2, 3, 0, 0, 3, 1, 0}},
         {R, G, B, K, B, R}},
        {"24 bits, 108-byte header", {.InfoSize = 108, .Width = 3, .Height = 2, .Bits = 24,
                                      .Pixels = {0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0,
                                                 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0}},
         {R, G, B, K, B, R}},
        {"16 bits, 5-5-5 without masks", {.Width = 3, .Height = 2, .Bits = 16,
                                          .Pixels = {0, 0, 0x1F, 0, 0, 0x7C, 0, 0, 0, 0x7C, 0xE0, 0x03, 0x10, 0x42, 0, 0}},
         {R, G, MakeColor(132, 132, 132), K, B, R}},
        {"16 bits, 5-6-5 masks after a 40-byte header",
         {.Width = 3, .Height = 2, .Bits = 16, .Compression = 3, .Masks = {0xF800, 0x07E0, 0x001F},
          .Pixels = {0, 0, 0x10, 0x84, 0xFF, 0xFF, 0, 0, 0, 0xF8, 0xE0, 0x07, 0x1F, 0, 0, 0}},
         {R, G, B, K, MakeColor(132, 130, 132), 0xFFFFFF}},
        {"32 bits, unusual masks inside a 124-byte header",
         {.InfoSize = 124, .Width = 3, .Height = 2, .Bits = 32, .Compression = 3,
          .Masks = {0x0000FF00, 0x00FF0000, 0xFF000000},
          .Pixels = Le32s({0xFCFBFA7F, 0x0000007F, 0xFFFFFF7F, 0x0302017F, 0x0605047F, 0x0908077F})},
         {MakeColor(1, 2, 3), MakeColor(4, 5, 6), MakeColor(7, 8, 9), MakeColor(250, 251, 252), K, 0xFFFFFF}},
        {"32 bits without compression ignore the masks of a 56-byte header",
         {.InfoSize = 56, .Width = 3, .Height = 1, .Bits = 32, .Masks = {0xFF, 0xFF00, 0xFF0000, 0},
          .Pixels = Le32s({Bgra(1, 2, 3), Bgra(4, 5, 6), 0xFF000000 | Bgra(7, 8, 9)})},
         {MakeColor(1, 2, 3), MakeColor(4, 5, 6), MakeColor(7, 8, 9)}},
        {"32 bits, masks with alpha after a 40-byte header (alpha dropped)",
         {.Width = 2, .Height = 1, .Bits = 32, .Compression = 6, .Masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
          .Pixels = Le32s({Bgra(10, 20, 30), 0x80000000 | Bgra(200, 100, 50)})},
         {MakeColor(10, 20, 30), MakeColor(200, 100, 50)}},
        {"RLE8: runs, a literal, a jump, ends of rows and of the picture (5 x 3)",
         {.Width = 5, .Height = 3, .Bits = 8, .Compression = 1, .Palette = Kgbr,
          .Pixels = {2, 1, 0, 3, 2, 3, 0, 0, 0, 0, 0, 2, 2, 0, 3, 2, 0, 0, 5, 3, 0, 1}},
         {B, B, B, B, B, K, K, G, G, G, R, R, G, B, K}},
        {"RLE8 without the final marker after the last row's end",
         {.Width = 2, .Height = 2, .Bits = 8, .Compression = 1, .Palette = Kgbr,
          .Pixels = {2, 1, 0, 0, 2, 3, 0, 0}},
         {B, B, R, R}},
        {"RLE4: an alternating run and an odd literal (5 x 2)",
         {.Width = 5, .Height = 2, .Bits = 4, .Compression = 2, .Palette = Kgbr,
          .Pixels = {5, 0x12, 0, 0, 0, 5, 0x12, 0x30, 0x10, 0, 0, 1}},
         {R, G, B, K, R, R, G, R, G, R}},
    };
    return cases;
}

TEST(DecodeBmp, ReadsEveryLayoutUsersMeet) {
    for (const TBmpCase& c : ReadableBitmaps()) {
        const std::vector<std::uint8_t> file = testing::MakeBmp(c.layout);
        // The type is given here, so these cases test the BMP reader itself and not the
        // recognition of the format.
        const auto r = DecodeImageFile(file.data(), file.size(), TImageFileType::ftBmp);
        ASSERT_TRUE(r.Raster) << c.name << ": " << r.Error;
        EXPECT_EQ(r.Raster->Width, c.layout.Width) << c.name;
        // A negative height only means that rows are stored from the top; the raster's height is
        // always positive.
        EXPECT_EQ(r.Raster->Height, std::abs(c.layout.Height)) << c.name;
        // In the 1-bit case the first stored byte, 0x60, has the bits 011 in front and so is the
        // bottom row: black, white, white. 0xA0, bits 101, is the top row. With 5-6-5 masks,
        // 0x8410 holds 16 of 31 in red and 32 of 63 in green, which round to 132 and 130.
        EXPECT_EQ(r.Raster->Pixels, c.expected) << c.name;
    }
}

TEST(DecodeBmp, MasksOfEveryWidthScaleToTheFullRange) {
    // Red takes the mask's bits at the top of the word, green at the bottom,
    // blue in the middle; the colours expected are worked out in floating point.
    const std::uint32_t pixels[] = {0xFFFFFFFF, 0, 0x80000000, 0xF8FFFFFF, 0x00000001, 0x5A5A5A5A};
    for (int width = 1; width <= 32; ++width) {
        SCOPED_TRACE(std::to_string(width) + "-bit masks");
        // Width 32 is set apart because shifting a 32-bit value by 32 is undefined in C++.
        const std::uint32_t low = width == 32 ? 0xFFFFFFFF : (std::uint32_t(1) << width) - 1;
        // The division comes before the shift, so blue moves up by half the free bits. At width 5
        // the masks are 0xF8000000, 0x1F and 0x1F << 13. From width 17 on, red and green share
        // bits, so the decoder must accept masks that overlap.
        const std::uint32_t masks[] = {low << (32 - width), low, low << (32 - width) / 2};
        // Takes the channel's value out of the pixel and rounds value * 255 / largest value. With
        // a 5-bit red mask, 0x80000000 gives 16 of 31, which is 131.6 and so 132. The mask is
        // never 0 here, as the width starts at 1, so the shift stays below 32 and the divisor
        // above 0. The conversion comes before the multiplication, which would wrap in 32 bits for
        // wide masks.
        auto scaled = [](std::uint32_t pixel, std::uint32_t mask) {
            const int shift = std::countr_zero(mask);
            const long double max = (long double)(mask >> shift);
            return std::uint8_t(std::lround((long double)((pixel & mask) >> shift) * 255 / max));
        };
        std::vector<TColor> expected;
        for (std::uint32_t p : pixels)
            expected.push_back(MakeColor(scaled(p, masks[0]), scaled(p, masks[1]), scaled(p, masks[2])));
        // The width follows the size of `pixels`, but the words are listed one by one, because an
        // initializer list cannot be made from an array. A new test pixel has to be added to that
        // list as well.
        const std::vector<std::uint8_t> file = testing::MakeBmp(
            {.Width = int(std::size(pixels)), .Height = 1, .Bits = 32, .Compression = 3,
             .Masks = {masks[0], masks[1], masks[2]},
             .Pixels = Le32s({pixels[0], pixels[1], pixels[2], pixels[3], pixels[4], pixels[5]})});
        const auto r = DecodeImageFile(file.data(), file.size(), TImageFileType::ftBmp);
        ASSERT_TRUE(r.Raster) << r.Error;
        EXPECT_EQ(r.Raster->Pixels, expected);
        // Two figures users met: all ones under 32-bit masks is white, and a
        // 25-bit red mask under a top byte of 0xF8 is red 248.
        if (width == 32) {
            EXPECT_EQ(r.Raster->Pixels[0], MakeColor(255, 255, 255));
        }
        // Here the red value is 0x1F1FFFF of at most 0x1FFFFFF, and scaled to 255 that is about
        // 248.03.
        if (width == 25) {
            EXPECT_EQ(RedOf(r.Raster->Pixels[3]), 248);
        }
    }
}

TEST(DecodeBmp, RefusesWhatItCannotReadAndSaysWhy) {
    // The sound file that most cases start from: one pixel of three bytes and one of padding. With
    // its headers it comes to 58 bytes, the number the "cut short" case expects.
    const testing::TBmpLayout rgb{.Width = 1, .Height = 1, .Bits = 24, .Pixels = {1, 2, 3, 0}};
    // Changes a copy of the base layout and builds the file from it, so no case sees another's
    // change.
    auto with = [&](auto change) {
        testing::TBmpLayout s = rgb;
        change(s);
        return testing::MakeBmp(s);
    };
    // Takes bytes off the end after the file is built, so the header still promises the full size.
    // `drop` must not be larger than the file, or the unsigned subtraction wraps.
    auto cut = [](std::vector<std::uint8_t> file, std::size_t drop) {
        file.resize(file.size() - drop);
        return file;
    };
    // Ends in a palette of four entries and four pixel bytes. Cutting 4 + 3 bytes takes all the
    // pixels and part of the last entry, so the file stops inside the palette.
    const std::vector<std::uint8_t> indexed = with([](auto& s) {
        s.Bits = 8, s.Palette = Kgbr, s.Pixels = {3, 0, 0, 0};
    });
    // Each reason is a fragment that the error must contain. The cut RLE case ends after the first
    // of two rows; a readable case above also lacks the end marker, but there every row is
    // complete. The oversized picture would have 10,000,000,000 pixels, more than 32 bits can
    // count, and must be called too large rather than cut short.
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        const char* reason;
    } cases[] = {
        {"JPEG inside", with([](auto& s) { s.Compression = 4; }), "JPEG"},
        {"PNG inside", with([](auto& s) { s.Compression = 5; }), "PNG picture inside"},
        {"unknown compression", with([](auto& s) { s.Compression = 9; }), "compression 9"},
        {"index past the palette", with([](auto& s) { s.Bits = 8, s.Palette = {{1, 2, 3}, {4, 5, 6}}, s.Pixels = {5, 0, 0, 0}; }),
         "names colour 5 of a palette of 2"},
        {"RLE index past the palette",
         with([](auto& s) { s.Bits = 8, s.Compression = 1, s.Palette = {{1, 2, 3}}, s.Pixels = {1, 1, 0, 1}; }),
         "names colour 1 of a palette of 1"},
        {"pixels cut short", cut(testing::MakeBmp(rgb), 1), "cut short (57 bytes; its header promises 58)"},
        {"palette cut short", cut(indexed, 4 + 3), "cut short inside its palette"},
        {"RLE data cut short", with([](auto& s) { s.Bits = 8, s.Compression = 1, s.Palette = Kgbr, s.Height = 2, s.Pixels = {1, 1, 0, 0}; }),
         "cut short inside its compressed pixels"},
        {"header of an unknown size", with([](auto& s) { s.InfoSize = 64; }), "header of 64 bytes"},
        {"2 bits per pixel", with([](auto& s) { s.Bits = 2; }), "2 bits per pixel"},
        {"core header with 16 bits", with([](auto& s) { s.InfoSize = 12, s.Bits = 16; }), "core header"},
        {"RLE8 with 4 bits", with([](auto& s) { s.Bits = 4, s.Compression = 1; }), "RLE8 compression with 4 bits"},
        {"top-down RLE", with([](auto& s) { s.Bits = 8, s.Compression = 1, s.Height = -1; }), "top-down"},
        {"mask with a gap", with([](auto& s) { s.Bits = 16, s.Compression = 3, s.Masks = {0xF00F, 0x0F0, 0x100}; }),
         "red mask 0x0000f00f is not one run of bits"},
        {"masks with 24 bits", with([](auto& s) { s.Compression = 3, s.Masks = {1, 2, 4}; }), "masks with 24 bits"},
        {"no width", with([](auto& s) { s.Width = 0; }), "no pixels"},
        {"more pixels than any picture", with([](auto& s) { s.Width = 100000, s.Height = -100000; }), "too large"},
    };
    for (const auto& c : cases) {
        // No type is given, so each damaged file must still be recognised as a BMP, or the error
        // would be about the format and lack the reason.
        const auto r = DecodeImageFile(c.file.data(), c.file.size());
        EXPECT_FALSE(r.Raster) << c.name;
        EXPECT_NE(r.Error.find(c.reason), std::string::npos) << c.name << ": " << r.Error;
    }
    // The file's own name comes first, as every refusal of a file does.
    const std::string path = clitest::FreshPath(".bmp");
    const std::vector<std::uint8_t> jpeg = with([](auto& s) { s.Compression = 4; });
    clitest::WriteBytes(path, jpeg);
    const auto r = ReadImageFile(path);
    // Compared in full, unlike the fragments above, to pin the path and the colon in front of the
    // reason.
    EXPECT_EQ(r.Error, path + ": it holds a JPEG picture, which is not supported");
}

// Whatever does not end in .png counts as BMP. "png" has no dot and so no suffix, and in
// "a.png.out" only the last suffix counts.
TEST(ImageFileTypeForName, PngOnlyForThePngSuffixInAnyCase) {
    EXPECT_EQ(ImageFileTypeForName("a.png"), TImageFileType::ftPng);
    EXPECT_EQ(ImageFileTypeForName("dir/A.PnG"), TImageFileType::ftPng);
    EXPECT_EQ(ImageFileTypeForName("a.bmp"), TImageFileType::ftBmp);
    EXPECT_EQ(ImageFileTypeForName("png"), TImageFileType::ftBmp);
    EXPECT_EQ(ImageFileTypeForName("a.png.out"), TImageFileType::ftBmp);
}

}  // namespace
}  // namespace quorvane::cli
