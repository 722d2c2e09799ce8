// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of PNG file an image editor saves, each built here with libpng
// from known colours, and the RLE escapes that leave pixels undrawn.
#include <gtest/gtest.h>

#include <png.h>

#include <csetjmp>

#include "imagefiles/ImageFiles.h"
#include "tests/support/BmpFixtures.h"

namespace quorvane::cli {
namespace {

struct TPngKind {
    const char* Name;
    int Width;
    int Height;
    int ColorType;
    int BitDepth;
    bool Interlaced = false;
    std::vector<std::vector<std::uint8_t>> Rows;       // packed, as PNG stores them
    std::vector<png_color> Palette = {};
    std::vector<std::uint8_t> Transparency = {};       // tRNS of a palette
    std::vector<TColor> Expected = {};                 // top row first
};

void AppendToVector(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

std::vector<std::uint8_t> MakePng(const TPngKind& kind) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << kind.Name << ": libpng refused to write the file";
        return {};
    }
    png_set_write_fn(png, &out, AppendToVector, nullptr);
    // The writer takes indices past the palette, so that the reader's
    // refusal of them can be tried.
    png_set_check_for_invalid_index(png, 0);
    png_set_IHDR(png, info, png_uint_32(kind.Width), png_uint_32(kind.Height), kind.BitDepth, kind.ColorType,
                 kind.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!kind.Palette.empty()) png_set_PLTE(png, info, kind.Palette.data(), int(kind.Palette.size()));
    if (!kind.Transparency.empty())
        png_set_tRNS(png, info, kind.Transparency.data(), int(kind.Transparency.size()), nullptr);
    png_write_info(png, info);
    std::vector<std::vector<std::uint8_t>> rows = kind.Rows;
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

constexpr TColor K = MakeColor(0, 0, 0), W = MakeColor(255, 255, 255), R = MakeColor(255, 0, 0),
                 G = MakeColor(0, 255, 0), B = MakeColor(0, 0, 255), Y = MakeColor(10, 200, 30);

// Sixteen distinct colours for the palette cases.
std::vector<png_color> Palette16() {
    std::vector<png_color> palette;
    for (int i = 0; i < 16; ++i)
        palette.push_back({png_byte(i * 16), png_byte(255 - i * 16), png_byte(i * 5)});
    return palette;
}
TColor P16(int i) { return MakeColor(std::uint8_t(i * 16), std::uint8_t(255 - i * 16), std::uint8_t(i * 5)); }

std::vector<TPngKind> PngKinds() {
    // An interlaced 5 x 5 picture, every pixel its own colour.
    TPngKind interlaced{"RGB, 8 bits, interlaced (Adam7)", 5, 5, PNG_COLOR_TYPE_RGB, 8, true};
    for (int y = 0; y < 5; ++y) {
        std::vector<std::uint8_t> row;
        for (int x = 0; x < 5; ++x) {
            const std::uint8_t r = std::uint8_t(x * 50), g = std::uint8_t(y * 50), b = std::uint8_t(x * 10 + y);
            row.insert(row.end(), {r, g, b});
            interlaced.Expected.push_back(MakeColor(r, g, b));
        }
        interlaced.Rows.push_back(row);
    }
    return {
        // Indices 1 0 1 / 0 1 1, eight to a byte, the leftmost in the high bit.
        {"palette, 1 bit", 3, 2, PNG_COLOR_TYPE_PALETTE, 1, false, {{0xA0}, {0x60}},
         {{10, 200, 30}, {0, 0, 255}}, {}, {B, Y, B, Y, B, B}},
        // Indices 0 1 2 3 / 3 2 1 0, four to a byte.
        {"palette, 2 bits", 4, 2, PNG_COLOR_TYPE_PALETTE, 2, false, {{0x1B}, {0xE4}},
         {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, {}, {K, R, G, B, B, G, R, K}},
        {"palette, 4 bits", 3, 1, PNG_COLOR_TYPE_PALETTE, 4, false, {{0xF7, 0x10}}, Palette16(), {},
         {P16(15), P16(7), P16(1)}},
        {"palette, 8 bits", 3, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {{2, 0, 1}},
         {{255, 0, 0}, {0, 255, 0}, {10, 200, 30}}, {}, {Y, R, G}},
        // Transparency is dropped, the colour underneath kept.
        {"palette with tRNS", 2, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {{0, 1}}, {{10, 200, 30}, {0, 0, 255}},
         {0, 128}, {Y, B}},
        {"grey, 1 bit", 3, 1, PNG_COLOR_TYPE_GRAY, 1, false, {{0xA0}}, {}, {}, {W, K, W}},
        {"grey, 8 bits", 3, 1, PNG_COLOR_TYPE_GRAY, 8, false, {{0, 77, 255}}, {}, {},
         {K, MakeColor(77, 77, 77), W}},
        {"grey with alpha", 2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {{200, 0, 30, 255}}, {}, {},
         {MakeColor(200, 200, 200), MakeColor(30, 30, 30)}},
        // 16-bit channels are rounded, round(v / 257): 0x01FF (1.99) is 2 and
        // 0xFE00 (253.0) is 253, where cutting to the high byte gives 1 and 254.
        {"RGB, 16 bits", 2, 1, PNG_COLOR_TYPE_RGB, 16, false,
         {{0x01, 0xFF, 0xFE, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x40, 0x80, 0x7F, 0x80}}, {}, {},
         {MakeColor(2, 253, 255), MakeColor(0, 64, 127)}},
        {"grey, 16 bits", 1, 1, PNG_COLOR_TYPE_GRAY, 16, false, {{0x01, 0xFF}}, {}, {}, {MakeColor(2, 2, 2)}},
        interlaced,
    };
}

TEST(DecodePng, EveryKindOfFileGivesItsKnownColours) {
    for (const TPngKind& kind : PngKinds()) {
        SCOPED_TRACE(kind.Name);
        const std::vector<std::uint8_t> file = MakePng(kind);
        const auto r = DecodeImageFile(file.data(), file.size(), TImageFileType::ftPng);
        ASSERT_TRUE(r.Raster) << r.Error;
        EXPECT_EQ(r.Raster->Width, kind.Width);
        EXPECT_EQ(r.Raster->Height, kind.Height);
        EXPECT_EQ(r.Raster->Pixels, kind.Expected);
    }
}

TEST(DecodePng, AnIndexPastThePaletteIsRefusedAsInABitmap) {
    const struct {
        TPngKind Kind;
        const char* Reason;
    } cases[] = {
        // Indices 0 1 / 2 1 into two colours, two bits each.
        {{"palette, 2 bits", 2, 2, PNG_COLOR_TYPE_PALETTE, 2, false, {{0x10}, {0x90}}, {{1, 2, 3}, {4, 5, 6}}},
         "pixel (0, 1) names colour 2 of a palette of 2"},
        {{"palette, 8 bits", 3, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {{0, 1, 255}}, {{1, 2, 3}, {4, 5, 6}}},
         "pixel (2, 0) names colour 255 of a palette of 2"},
        {{"palette, 4 bits, interlaced", 3, 3, PNG_COLOR_TYPE_PALETTE, 4, true, {{0x00, 0x00}, {0x00, 0x00}, {0x01, 0x50}},
          {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
         "pixel (2, 2) names colour 5 of a palette of 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind.Name);
        const std::vector<std::uint8_t> file = MakePng(c.Kind);
        const auto r = DecodeImageFile(file.data(), file.size(), TImageFileType::ftPng);
        EXPECT_FALSE(r.Raster);
        EXPECT_EQ(r.Error, c.Reason);
    }
}

// Pixels that no run reaches take palette entry 0, here not black.
constexpr TColor P0 = MakeColor(10, 20, 30);
const std::vector<std::array<std::uint8_t, 3>> PaletteP0rgb = {{10, 20, 30}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

TEST(DecodeBmp, RleEscapesLeavePaletteEntryZeroWhereNoRunDraws) {
    const struct {
        const char* Name;
        testing::TBmpLayout Layout;
        std::vector<TColor> Expected;  // top row first
    } cases[] = {
        // Bottom row: two red, then a jump right 1 and up 1 from x = 2, so
        // that the blue lands at (3, row 1); the end of that row, then a
        // literal of three green and the end of the row before its last pixel.
        {"RLE8 delta after pixels drawn on the row",
         {.Width = 4, .Height = 3, .Bits = 8, .Compression = 1, .Palette = PaletteP0rgb,
          .Pixels = {2, 1, 0, 2, 1, 1, 1, 3, 0, 0, 0, 3, 2, 2, 2, 0, 0, 0, 0, 1}},
         {G, G, G, P0, P0, P0, P0, B, R, R, P0, P0}},
        {"RLE4 delta after pixels drawn on the row",
         {.Width = 4, .Height = 3, .Bits = 4, .Compression = 2, .Palette = PaletteP0rgb,
          .Pixels = {2, 0x11, 0, 2, 1, 1, 1, 0x30, 0, 0, 0, 3, 0x22, 0x20, 0, 0, 0, 1}},
         {G, G, G, P0, P0, P0, P0, B, R, R, P0, P0}},
        // A picture that ends early leaves the rows above it.
        {"RLE8 end of picture in the first row",
         {.Width = 2, .Height = 2, .Bits = 8, .Compression = 1, .Palette = PaletteP0rgb, .Pixels = {1, 2, 0, 1}},
         {P0, P0, G, P0}},
        // Runs far past a row one pixel wide are cut at its end.
        {"RLE8 runs past a narrow row",
         {.Width = 1, .Height = 2, .Bits = 8, .Compression = 1, .Palette = PaletteP0rgb,
          .Pixels = {255, 2, 255, 1, 0, 5, 3, 3, 3, 3, 3, 0, 0, 0, 1, 1, 0, 1}},
         {R, G}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::uint8_t> file = testing::MakeBmp(c.Layout);
        const auto r = DecodeImageFile(file.data(), file.size(), TImageFileType::ftBmp);
        ASSERT_TRUE(r.Raster) << r.Error;
        EXPECT_EQ(r.Raster->Pixels, c.Expected);
    }
}

}  // namespace
}  // namespace quorvane::cli
