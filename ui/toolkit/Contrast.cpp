// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/Contrast.h"

#include <algorithm>
#include <cmath>

namespace quorvane::ui {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

// Some margin over the guideline's ratio: the edges of painted letters are
// blended with the background, and only their inner pixels carry the colour.
constexpr double ContrastAimedAt = ReadableContrast + 1.0;

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QColor& background) { return background.lightness() < 128; }

QColor ReadableOn(const QColor& colour, const QColor& background) {
    if (!IsDark(background)) return colour;
    QColor lighter = colour.toHsl();
    for (int lightness = lighter.lightness(); ContrastRatio(lighter, background) < ContrastAimedAt && lightness < 255;) {
        lightness = std::min(255, lightness + 8);
        lighter.setHsl(lighter.hslHue(), lighter.hslSaturation(), lightness);
    }
    return lighter.toRgb();
}

}  // namespace quorvane::ui
