// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HexRegionTints.h"

namespace quorvane::ui {

namespace {

// Okabe and Ito's colour-blind-safe hues.
constexpr QRgb Vermillion = 0xD55E00;
constexpr QRgb Yellow = 0xF0E442;
constexpr QRgb Blue = 0x0072B2;
constexpr QRgb SkyBlue = 0x56B4E9;
constexpr QRgb Orange = 0xE69F00;
constexpr QRgb BluishGreen = 0x009E73;
constexpr QRgb ReddishPurple = 0xCC79A7;

// How much of the hue goes over the background.
constexpr double Strength = 0.34;
constexpr double AlternateStrength = 0.20;

QColor Mixed(QRgb hue, const QColor& background, double strength) {
    const auto channel = [&](int h, int b) { return int(h * strength + b * (1 - strength) + 0.5); };
    return QColor(channel(qRed(hue), background.red()), channel(qGreen(hue), background.green()),
                  channel(qBlue(hue), background.blue()));
}

}  // namespace

QColor RegionTint(TRegionKind kind, bool alternate, const QColor& background) {
    QRgb hue = 0;
    switch (kind) {
        case TRegionKind::Model:
        case TRegionKind::Version: hue = Vermillion; break;
        case TRegionKind::Header: hue = Yellow; break;
        case TRegionKind::PictureHeader: hue = Blue; break;
        case TRegionKind::Pixels: hue = SkyBlue; break;
        case TRegionKind::Line: hue = Orange; break;
        case TRegionKind::DfuSuffix: hue = BluishGreen; break;
        case TRegionKind::Checksum: hue = ReddishPurple; break;
        case TRegionKind::Unclaimed:
        case TRegionKind::Unknown: return {};
    }
    return Mixed(hue, background, alternate ? AlternateStrength : Strength);
}

bool AlternateTint(const TRegion& region) {
    if (region.Kind == TRegionKind::Line) return region.Line % 2 == 1;
    if (region.Kind == TRegionKind::Pixels || region.Kind == TRegionKind::PictureHeader)
        return region.Picture % 2 == 0;
    return false;
}

}  // namespace quorvane::ui
