// PNG files through libpng.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "imagefiles/ImageFiles.h"

namespace quorvane {

// Any PNG that libpng reads (every bit depth, palette, grey, interlaced);
// 16-bit channels keep their high byte, transparency is dropped.
TImageReadResult DecodePng(const std::uint8_t* data, std::size_t size);

// An 8-bit RGB PNG with the same chunks the window has always written
// (IHDR, pHYs at 100 dots per inch, IDAT, IEND); nothing when libpng fails.
std::optional<std::vector<std::uint8_t>> EncodePng(const TColorRaster& raster);

}  // namespace quorvane
