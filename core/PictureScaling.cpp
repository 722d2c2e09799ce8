// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureScaling.h"

#include <algorithm>
#include <array>

namespace quorvane {

namespace {

// One channel sum per colour channel; doubles hold the weighted sums of even
// the largest picture without overflow.
using TSums = std::array<double, 3>;

// How much of source cell j (of `to` units) shown cell i (of `from` units)
// covers, both measured in units of 1 / (from * to) of the whole length.
std::int64_t Overlap(std::int64_t i, std::int64_t j, std::int64_t from, std::int64_t to) {
    const std::int64_t start = std::max(i * from, j * to);
    const std::int64_t end = std::min((i + 1) * from, (j + 1) * to);
    return std::max<std::int64_t>(0, end - start);
}

// The sums of `count` source cells shrunk to `shown` cells along one line:
// `read(j)` gives source cell j's channels, `write(i, sums, total)` takes shown
// cell i's weighted sums and the weight they add up to.
template <typename Read, typename Write>
void ShrinkLine(std::int32_t count, std::int32_t shown, Read read, Write write) {
    for (std::int32_t i = 0; i < shown; ++i) {
        TSums sums{};
        // The source cells shown cell i covers, from its first to its last.
        const std::int32_t first = std::int32_t(std::int64_t(i) * count / shown);
        const std::int32_t last = std::int32_t(std::min<std::int64_t>(count - 1, ((std::int64_t(i) + 1) * count - 1) / shown));
        for (std::int32_t j = first; j <= last; ++j) {
            const double weight = double(Overlap(i, j, count, shown));
            const TSums c = read(j);
            for (int k = 0; k < 3; ++k) sums[k] += weight * c[k];
        }
        write(i, sums, double(count));
    }
}

}  // namespace

TPictureFit FitPicture(std::int32_t width, std::int32_t height, std::int32_t areaWidth, std::int32_t areaHeight) {
    if (width <= 0 || height <= 0) return {std::max(width, 0), std::max(height, 0), 100};
    if (width <= areaWidth && height <= areaHeight) return {width, height, 100};
    areaWidth = std::max(areaWidth, 1);
    areaHeight = std::max(areaHeight, 1);
    // The side that meets its edge of the area first decides the factor.
    if (std::int64_t(areaWidth) * height <= std::int64_t(areaHeight) * width) {
        const auto shownHeight = std::int32_t(std::max<std::int64_t>(1, std::int64_t(height) * areaWidth / width));
        return {areaWidth, shownHeight, int(std::int64_t(areaWidth) * 100 / width)};
    }
    const auto shownWidth = std::int32_t(std::max<std::int64_t>(1, std::int64_t(width) * areaHeight / height));
    return {shownWidth, areaHeight, int(std::int64_t(areaHeight) * 100 / height)};
}

TColorRaster ScaledDown(const TColorRaster& raster, std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0 || raster.Width <= 0 || raster.Height <= 0) return {};
    // Rows first, each shrunk to `width`; then each column of the result.
    std::vector<TSums> narrowed(std::size_t(width) * std::size_t(raster.Height));
    for (std::int32_t y = 0; y < raster.Height; ++y)
        ShrinkLine(
            raster.Width, width,
            [&](std::int32_t x) {
                const TColor c = raster.At(x, y);
                return TSums{double(RedOf(c)), double(GreenOf(c)), double(BlueOf(c))};
            },
            [&](std::int32_t x, const TSums& sums, double total) {
                TSums& to = narrowed[std::size_t(y) * std::size_t(width) + std::size_t(x)];
                for (int k = 0; k < 3; ++k) to[k] = sums[k] / total;
            });
    TColorRaster shown(width, height);
    for (std::int32_t x = 0; x < width; ++x)
        ShrinkLine(
            raster.Height, height, [&](std::int32_t y) { return narrowed[std::size_t(y) * std::size_t(width) + std::size_t(x)]; },
            [&](std::int32_t y, const TSums& sums, double total) {
                auto channel = [&](int k) { return std::uint8_t(std::clamp(sums[k] / total + 0.5, 0.0, 255.0)); };
                shown.At(x, y) = MakeColor(channel(0), channel(1), channel(2));
            });
    return shown;
}

}  // namespace quorvane
