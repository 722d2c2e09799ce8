// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The legend of the map's kinds of region: what each tint of a hex view
// stands for, in the order the kinds come in a library.
#pragma once

#include <string_view>
#include <vector>

#include "core/LibraryMap.h"

namespace quorvane {

struct TLegendEntry {
    TRegionKind Kind;       // the kind whose tint the entry shows
    std::string_view Words; // "picture pixels"
    // Every other region of the kind (pictures, lines) comes in a lighter shade.
    bool Alternates;
};

// One entry per tint: model and version share one, and unclaimed and
// unknown bytes, which have none, close the list.
const std::vector<TLegendEntry>& RegionLegend();

}  // namespace quorvane
