// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tints both hex views (the window's and the page's) lay behind the
// bytes of each kind of region, from one table. The hues are Okabe and
// Ito's, chosen to stay apart for the common kinds of colour blindness; each
// is laid thinly over the view's background, so that text stays readable on
// light and dark themes alike.
#pragma once

#include <cstdint>
#include <optional>

#include "core/LibraryMap.h"

namespace quorvane {

struct TRgb {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const TRgb&) const = default;
};

// The full hue of a kind; none for unclaimed and unknown bytes, which keep
// the background.
std::optional<TRgb> RegionHue(TRegionKind kind);

// The tint for a region of `kind` over `background`; `alternate` (every
// other picture, every other line) is lighter still, so that neighbours of
// one kind can be told apart. None for unclaimed and unknown bytes.
std::optional<TRgb> RegionTintOver(TRegionKind kind, bool alternate, TRgb background);

// True for every other region of its kind: even pictures and odd lines.
bool AlternateTint(const TRegion& region);

}  // namespace quorvane
