// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The size of the picture in a BMP or PNG file, read from its header alone:
// a caller can refuse a picture too large for where it would go before one
// pixel is decoded (a few bytes of compressed data can promise gigabytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorvane {

struct TPictureSize {
    std::int64_t Width = 0;
    std::int64_t Height = 0;  // rows, also of a BMP stored top-down
};

// The width and height that the PNG's IHDR or the BMP's info or core header
// gives; none when the bytes are no BMP or PNG or end before the size.
// Nothing else of the header is checked: the decoder does that.
std::optional<TPictureSize> PictureSizeInHeader(const std::uint8_t* data, std::size_t size);

}  // namespace quorvane
