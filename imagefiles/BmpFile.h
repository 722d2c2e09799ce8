// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows bitmap files, read and written without any window toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "imagefiles/ImageFiles.h"

namespace quorvane {

// Reads the bitmaps users meet: the 12-byte core header and the 40, 52, 56,
// 108 and 124-byte info headers; 1, 4, 8, 16, 24 and 32 bits per pixel;
// colour masks; rows stored bottom-up or top-down; RLE8 and RLE4. Anything
// else, and any damage, is refused with a reason (the caller adds the name);
// a picture of another size than `required`, once its header is read.
TImageReadResult DecodeBmp(const std::uint8_t* data, std::size_t size,
                           std::optional<TImageSize> required = std::nullopt);

// Why a picture whose pixel (x, y) names colour `index` of a palette of
// `paletteSize` is refused; the PNG reader says the same.
std::string PaletteIndexRefusal(std::int64_t x, std::int64_t y, unsigned index, std::size_t paletteSize);

// Why a picture of `found` pixels is refused where `required` ones are asked
// for; the PNG reader says the same.
std::string OtherSizeRefusal(TImageSize found, TImageSize required);

// An uncompressed 24-bit bitmap with a 40-byte info header, rows bottom-up.
std::vector<std::uint8_t> EncodeBmp(const TColorRaster& raster);

}  // namespace quorvane
