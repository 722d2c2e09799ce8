// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture shown in an area smaller than itself: the size it is shown at,
// and the shrinking itself, which keeps every row and column of the picture
// (a line one pixel wide stays seen, fainter, rather than dropped).
#pragma once

#include "core/PixelFormats.h"

namespace quorvane {

struct TPictureFit {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // The shown size in percent of the picture's, rounded down; 100 when the
    // picture fits its area as it is.
    int Percent = 100;
    bool Scaled() const { return Percent < 100; }
};

// The largest size with the picture's proportions that fits an area of
// areaWidth x areaHeight; the picture's own size when it fits already (a
// picture is never enlarged). Each side is at least one pixel.
TPictureFit FitPicture(std::int32_t width, std::int32_t height, std::int32_t areaWidth, std::int32_t areaHeight);

// `raster` shrunk to width x height by area averaging: each pixel shown is
// the mean of the part of the picture it covers, weighted by how much of
// each pixel it covers. The sizes must not exceed the raster's.
TColorRaster ScaledDown(const TColorRaster& raster, std::int32_t width, std::int32_t height);

}  // namespace quorvane
