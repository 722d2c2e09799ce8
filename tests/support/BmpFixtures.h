// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-made Windows bitmaps of every layout the reader takes, for its tests
// and the fuzzer's seeds: the header fields are written as given, so a case
// can also be damaged on purpose.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorvane::testing {

struct TBmpLayout {
    std::uint32_t InfoSize = 40;  // 12 (core), 40, 52, 56, 108 or 124
    std::int32_t Width = 0;
    std::int32_t Height = 0;  // negative: rows stored top-down
    int Bits = 24;
    std::uint32_t Compression = 0;  // 0 none, 1 RLE8, 2 RLE4, 3 masks, 6 masks with alpha
    std::vector<std::uint32_t> Masks = {};  // after a 40-byte header, or inside a longer one
    std::vector<std::array<std::uint8_t, 3>> Palette = {};  // red, green, blue
    std::uint32_t ColorsUsed = 0;
    std::vector<std::uint8_t> Pixels = {};  // exactly as stored, rows padded by the caller
};

inline void PutLe(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

inline std::vector<std::uint8_t> MakeBmp(const TBmpLayout& s) {
    const bool core = s.InfoSize == 12;
    std::vector<std::uint8_t> out(14 + s.InfoSize, 0);
    out[0] = 'B', out[1] = 'M';
    PutLe(out, 14, s.InfoSize, 4);
    if (core) {
        PutLe(out, 18, std::uint32_t(s.Width), 2);
        PutLe(out, 20, std::uint32_t(s.Height), 2);
        PutLe(out, 22, 1, 2);
        PutLe(out, 24, std::uint32_t(s.Bits), 2);
    } else {
        PutLe(out, 18, std::uint32_t(s.Width), 4);
        PutLe(out, 22, std::uint32_t(s.Height), 4);
        PutLe(out, 26, 1, 2);
        PutLe(out, 28, std::uint32_t(s.Bits), 2);
        PutLe(out, 30, s.Compression, 4);
        PutLe(out, 34, std::uint32_t(s.Pixels.size()), 4);
        PutLe(out, 46, s.ColorsUsed, 4);
    }
    for (std::size_t i = 0; i < s.Masks.size(); ++i) {
        if (s.InfoSize == 40) out.resize(out.size() + 4);
        PutLe(out, 14 + 40 + 4 * i, s.Masks[i], 4);
    }
    for (const auto& c : s.Palette) {
        out.push_back(c[2]), out.push_back(c[1]), out.push_back(c[0]);
        if (!core) out.push_back(0);
    }
    PutLe(out, 10, std::uint32_t(out.size()), 4);
    out.insert(out.end(), s.Pixels.begin(), s.Pixels.end());
    PutLe(out, 2, std::uint32_t(out.size()), 4);
    return out;
}

}  // namespace quorvane::testing
