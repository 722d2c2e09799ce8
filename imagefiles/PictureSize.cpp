// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefiles/PictureSize.h"

#include <string_view>

#include "imagefiles/ImageFiles.h"

namespace quorvane {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t LittleEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

// The signature (8 bytes), then the first chunk, IHDR: its length (4), its
// name (4), the width and the height (4 each, big-endian).
std::optional<TPictureSize> PngSize(const std::uint8_t* data, std::size_t size) {
    if (size < 24 || std::string_view(reinterpret_cast<const char*>(data + 12), 4) != "IHDR") return std::nullopt;
    return TPictureSize{BigEndian32(data + 16), BigEndian32(data + 20)};
}

// The file header (14 bytes), then the info header's size (4): 12 for the
// core header with 16-bit width and height, else 32-bit ones, a negative
// height for rows stored top-down.
std::optional<TPictureSize> BmpSize(const std::uint8_t* data, std::size_t size) {
    if (size < 18) return std::nullopt;
    const std::uint32_t infoSize = LittleEndian(data + 14, 4);
    if (infoSize == 12) {
        if (size < 22) return std::nullopt;
        return TPictureSize{LittleEndian(data + 18, 2), LittleEndian(data + 20, 2)};
    }
    if (size < 26) return std::nullopt;
    const std::int64_t height = std::int32_t(LittleEndian(data + 22, 4));
    return TPictureSize{std::int32_t(LittleEndian(data + 18, 4)), height < 0 ? -height : height};
}

}  // namespace

std::optional<TPictureSize> PictureSizeInHeader(const std::uint8_t* data, std::size_t size) {
    const std::optional<TImageFileType> type = ImageFileTypeOfContent(data, size);
    if (!type) return std::nullopt;
    return *type == TImageFileType::ftPng ? PngSize(data, size) : BmpSize(data, size);
}

}  // namespace quorvane
