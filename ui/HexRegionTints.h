// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tints the hex view lays behind the bytes of each kind of region, as
// Qt colours: the table is core's, shared with the page in the browser.
#pragma once

#include <QColor>

#include "core/LibraryMap.h"
#include "core/RegionTints.h"

namespace quorvane::ui {

// The tint for a region of `kind` over `background`; `alternate` (every
// other picture, every other line) is lighter still, so that neighbours of
// one kind can be told apart. Invalid (no tint) for unclaimed and unknown
// bytes.
QColor RegionTint(TRegionKind kind, bool alternate, const QColor& background);

using quorvane::AlternateTint;

}  // namespace quorvane::ui
