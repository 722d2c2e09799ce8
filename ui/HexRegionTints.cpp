// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HexRegionTints.h"

#include "core/RegionTints.h"

namespace quorvane::ui {

QColor RegionTint(TRegionKind kind, bool alternate, const QColor& background) {
    // The braces reject an implicit int to uint8_t narrowing, hence the casts; QColor's components
    // are 0 to 255, so no value changes. Alpha is dropped.
    const TRgb over{std::uint8_t(background.red()), std::uint8_t(background.green()), std::uint8_t(background.blue())};
    const std::optional<TRgb> tint = RegionTintOver(kind, alternate, over);
    // A default QColor is invalid, which ShowHexLegend tests with isValid() to paint the plain
    // background instead.
    return tint ? QColor(tint->R, tint->G, tint->B) : QColor();
}

}  // namespace quorvane::ui
