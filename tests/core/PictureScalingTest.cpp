// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/PictureScaling.h"

namespace quorvane {
namespace {

TEST(PictureScalingTest, FitKeepsTheProportionsAndNeverEnlarges) {
    struct Case { std::int32_t w, h, areaW, areaH, shownW, shownH; int percent; };
    for (const Case c : {Case{320, 240, 320, 240, 320, 240, 100}, Case{64, 64, 320, 240, 64, 64, 100},
                         Case{480, 272, 320, 240, 320, 181, 66}, Case{640, 480, 320, 240, 320, 240, 50},
                         Case{512, 200, 320, 240, 320, 125, 62}, Case{200, 960, 320, 240, 50, 240, 25},
                         // A sliver keeps one pixel of its narrow side.
                         Case{1, 10000, 320, 240, 1, 240, 2}, Case{10000, 1, 320, 240, 320, 1, 3}}) {
        const TPictureFit fit = FitPicture(c.w, c.h, c.areaW, c.areaH);
        EXPECT_EQ(fit.Width, c.shownW) << c.w << "x" << c.h;
        EXPECT_EQ(fit.Height, c.shownH) << c.w << "x" << c.h;
        EXPECT_EQ(fit.Percent, c.percent) << c.w << "x" << c.h;
        EXPECT_EQ(fit.Scaled(), c.percent < 100);
    }
}

// Each shown pixel is the mean of what it covers, part pixels weighted.
TEST(PictureScalingTest, AreaAveragingWeighsWhatEachPixelCovers) {
    TColorRaster line(3, 1);
    line.At(0, 0) = MakeColor(0, 0, 0);
    line.At(1, 0) = MakeColor(255, 255, 255);
    line.At(2, 0) = MakeColor(90, 0, 30);
    const TColorRaster two = ScaledDown(line, 2, 1);
    // 3 -> 2: the first covers pixel 0 and half of pixel 1, the second the
    // other half and pixel 2.
    EXPECT_EQ(two.At(0, 0), MakeColor(85, 85, 85));
    EXPECT_EQ(two.At(1, 0), MakeColor(145, 85, 105));
    const TColorRaster one = ScaledDown(line, 1, 1);
    EXPECT_EQ(one.At(0, 0), MakeColor(115, 85, 95));

    // A 1-pixel line across a picture halved in both directions: every shown
    // row and column gets its share, none is dropped.
    TColorRaster picture(8, 8);
    for (TColor& c : picture.Pixels) c = MakeColor(255, 255, 255);
    for (int x = 0; x < 8; ++x) picture.At(x, 5) = 0;
    const TColorRaster half = ScaledDown(picture, 4, 4);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(half.At(x, 2), MakeColor(128, 128, 128));
        EXPECT_EQ(half.At(x, 1), MakeColor(255, 255, 255));
    }
    EXPECT_EQ(ScaledDown(picture, 8, 8), picture);
}

TEST(PictureScalingTest, StoredColourIsWhatTheLibraryKeeps) {
    EXPECT_EQ(StoredColor(TImageFormat::ifRgb565, MakeColor(255, 255, 255)), DecodeRgb565(0xFFFF));
    EXPECT_EQ(StoredColor(TImageFormat::ifRgb565, MakeColor(200, 40, 90)), MakeColor(200, 40, 88));
    EXPECT_EQ(StoredColor(TImageFormat::ifRgb32, MakeColor(200, 41, 91)), MakeColor(200, 41, 91));
}

}  // namespace
}  // namespace quorvane
