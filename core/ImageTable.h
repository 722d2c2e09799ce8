// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chain of picture headers between ImageStart and TextBase. Pictures carry
// no directory: each 8-byte header gives its size and the next header follows
// right behind its pixels.
#pragma once

#include <array>
#include <cstdint>

namespace quorvane {

struct TLibDocument;

inline constexpr std::uint16_t Marker16Bit = 0x1000;
inline constexpr std::uint16_t Marker32Bit = 0x2000;
inline constexpr std::int64_t ImageHeaderSize = 8;
// The 32-bit model's first picture owns a fixed slot; its chain starts after it.
inline constexpr std::int64_t FirstSlotSize = 0x80000;

inline constexpr int MaxImages = 249;

struct TImageEntry {
    std::int32_t HeaderOffset = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    bool operator==(const TImageEntry&) const = default;
};

// Indexed by picture number; slot 0 is never written.
using TImageTable = std::array<TImageEntry, MaxImages + 1>;

// Walks the header chain and fills entries 1..ImageCount and ImageCount.
// The walk ends quietly, keeping the pictures found so far, at the first
// header that is not taken: one at or past TextBase, one whose marker is not
// the model's, one whose six interpreted bytes would reach past the end of
// the file, or a 250th picture, for which the table has no room. For the
// 32-bit model the first picture is recorded without a marker test when its
// header lies inside the file. Header and step arithmetic is 64-bit.
void ScanImages(TLibDocument& doc);

}  // namespace quorvane
