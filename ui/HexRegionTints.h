// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tints the hex view lays behind the bytes of each kind of region. The
// hues are Okabe and Ito's, chosen to stay apart for the common kinds of
// colour blindness; each is laid thinly over the view's background, so that
// text stays readable on light and dark themes alike.
#pragma once

#include <QColor>

#include "core/LibraryMap.h"

namespace quorvane::ui {

// The tint for a region of `kind` over `background`; `alternate` (every
// other picture, every other line) is lighter still, so that neighbours of
// one kind can be told apart. Invalid (no tint) for unclaimed and unknown
// bytes.
QColor RegionTint(TRegionKind kind, bool alternate, const QColor& background);

// True for every other region of its kind: odd pictures and odd lines.
bool AlternateTint(const TRegion& region);

}  // namespace quorvane::ui
