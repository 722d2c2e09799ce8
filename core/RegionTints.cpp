// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RegionTints.h"

namespace quorvane {

namespace {

// Okabe and Ito's colour-blind-safe hues.
constexpr TRgb Vermillion{0xD5, 0x5E, 0x00};
constexpr TRgb Yellow{0xF0, 0xE4, 0x42};
constexpr TRgb Blue{0x00, 0x72, 0xB2};
constexpr TRgb SkyBlue{0x56, 0xB4, 0xE9};
constexpr TRgb Orange{0xE6, 0x9F, 0x00};
constexpr TRgb BluishGreen{0x00, 0x9E, 0x73};
constexpr TRgb ReddishPurple{0xCC, 0x79, 0xA7};

// How much of the hue goes over the background.
constexpr double Strength = 0.34;
// Must stay below Strength, or alternate regions would no longer be the lighter ones.
constexpr double AlternateStrength = 0.20;

// Weighted mean per channel, with 0.5 added so that the cast rounds to nearest. Sky blue's red,
// 86, over white gives 198 at 0.34 and 221 at 0.20.
TRgb Mixed(TRgb hue, TRgb background, double strength) {
    const auto channel = [&](int h, int b) { return std::uint8_t(int(h * strength + b * (1 - strength) + 0.5)); };
    return {channel(hue.R, background.R), channel(hue.G, background.G), channel(hue.B, background.B)};
}

}  // namespace

std::optional<TRgb> RegionHue(TRegionKind kind) {
    // Without a default, a compiler that warns of unhandled enumerators points here when a kind is
    // added.
    switch (kind) {
        case TRegionKind::Model:
        case TRegionKind::Version: return Vermillion;
        case TRegionKind::Header: return Yellow;
        case TRegionKind::PictureHeader: return Blue;
        case TRegionKind::Pixels: return SkyBlue;
        case TRegionKind::Line: return Orange;
        case TRegionKind::DfuSuffix: return BluishGreen;
        case TRegionKind::Checksum: return ReddishPurple;
        case TRegionKind::Unclaimed:
        case TRegionKind::Unknown: break;
    }
    return std::nullopt;
}

std::optional<TRgb> RegionTintOver(TRegionKind kind, bool alternate, TRgb background) {
    const std::optional<TRgb> hue = RegionHue(kind);
    if (!hue) return std::nullopt;
    return Mixed(*hue, background, alternate ? AlternateStrength : Strength);
}

// Lines count from 0 and pictures from 1, so the first of either gets the stronger tint. A
// picture's header and pixels test the same number and therefore alternate together.
bool AlternateTint(const TRegion& region) {
    if (region.Kind == TRegionKind::Line) return region.Line % 2 == 1;
    if (region.Kind == TRegionKind::Pixels || region.Kind == TRegionKind::PictureHeader)
        return region.Picture % 2 == 0;
    return false;
}

}  // namespace quorvane
