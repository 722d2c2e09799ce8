// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's size from a file's header alone, as the decoder would find
// it: for every layout, stored sizes past what could ever be decoded, and
// headers that end too soon.
#include <gtest/gtest.h>

#include "imagefiles/ImageFiles.h"
#include "imagefiles/PictureSize.h"
#include "tests/support/BmpFixtures.h"

namespace quorvane::cli {
namespace {

using testing::MakeBmp;
using testing::TBmpLayout;

// A PNG's signature and IHDR for a picture of width x height; nothing after.
std::vector<std::uint8_t> PngHead(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
    out.insert(out.end(), {8, 2, 0, 0, 0});
    return out;
}

TEST(PictureSizeInHeader, GivesTheSizeTheDecoderReadsWithoutDecoding) {
    const struct {
        const char* Name;
        std::vector<std::uint8_t> File;
        std::int64_t Width, Height;
    } cases[] = {
        {"PNG", PngHead(3, 2), 3, 2},
        {"PNG of 16000 x 16000", PngHead(16000, 16000), 16000, 16000},
        {"PNG of the largest size its header holds", PngHead(0xFFFFFFFF, 0x80000000), 0xFFFFFFFF, 0x80000000},
        {"BMP, info header, bottom-up", MakeBmp({.Width = 5, .Height = 7}), 5, 7},
        {"BMP, info header, top-down", MakeBmp({.Width = 5, .Height = -7}), 5, 7},
        {"BMP, 124-byte header", MakeBmp({.InfoSize = 124, .Width = 40000, .Height = 30000}), 40000, 30000},
        {"BMP, core header", MakeBmp({.InfoSize = 12, .Width = 65535, .Height = 300}), 65535, 300},
        {"BMP of no pixels", MakeBmp({.Width = 0, .Height = 16}), 0, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto size = PictureSizeInHeader(c.File.data(), c.File.size());
        ASSERT_TRUE(size);
        EXPECT_EQ(size->Width, c.Width);
        EXPECT_EQ(size->Height, c.Height);
    }
    // The decoder agrees on every size it reads.
    TBmpLayout small{.Width = 2, .Height = -3, .Pixels = std::vector<std::uint8_t>(24, 0x40)};
    const std::vector<std::uint8_t> bmp = MakeBmp(small);
    const auto decoded = DecodeImageFile(bmp.data(), bmp.size());
    ASSERT_TRUE(decoded.Raster) << decoded.Error;
    const auto size = PictureSizeInHeader(bmp.data(), bmp.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->Width, decoded.Raster->Width);
    EXPECT_EQ(size->Height, decoded.Raster->Height);
}

TEST(PictureSizeInHeader, NoneWhenTheHeaderEndsBeforeTheSizeOrIsNoPicture) {
    const std::vector<std::uint8_t> png = PngHead(3, 2);
    const std::vector<std::uint8_t> bmp = MakeBmp({.Width = 5, .Height = 7});
    const std::vector<std::uint8_t> core = MakeBmp({.InfoSize = 12, .Width = 5, .Height = 7});
    for (std::size_t cut = 0; cut < 24; ++cut) EXPECT_FALSE(PictureSizeInHeader(png.data(), cut)) << "PNG cut at " << cut;
    for (std::size_t cut = 0; cut < 26; ++cut) EXPECT_FALSE(PictureSizeInHeader(bmp.data(), cut)) << "BMP cut at " << cut;
    for (std::size_t cut = 0; cut < 22; ++cut) EXPECT_FALSE(PictureSizeInHeader(core.data(), cut)) << "core cut at " << cut;
    std::vector<std::uint8_t> otherChunk = png;
    otherChunk[12] = 'i';  // the first chunk must be IHDR
    EXPECT_FALSE(PictureSizeInHeader(otherChunk.data(), otherChunk.size()));
    const std::string gif = "GIF89a\x10\x00\x10\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00";
    EXPECT_FALSE(PictureSizeInHeader(reinterpret_cast<const std::uint8_t*>(gif.data()), gif.size()));
}

}  // namespace
}  // namespace quorvane::cli
