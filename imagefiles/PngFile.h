// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files through libpng, opened the first time one is read or written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "imagefiles/ImageFiles.h"

namespace quorvane {

// Any PNG that libpng reads (every bit depth, palette, grey, interlaced);
// 16-bit channels are rounded to 8 bits, transparency is dropped. A picture of
// another size than `required` is refused once its header is read.
TImageReadResult DecodePng(const std::uint8_t* data, std::size_t size,
                           std::optional<TImageSize> required = std::nullopt);

// An 8-bit RGB PNG with the same chunks the window has always written
// (IHDR, pHYs at 100 dots per inch, IDAT, IEND); nothing when libpng fails.
std::optional<std::vector<std::uint8_t>> EncodePng(const TColorRaster& raster);

// Why PNG files can be neither read nor written (libpng cannot be loaded);
// empty when they can.
const std::string& PngProblem();

}  // namespace quorvane
