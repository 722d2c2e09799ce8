// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RegionLegend.h"

namespace quorvane {

// Hands out one shared list, built on the first call and reused afterwards, in display order.
// Version has no entry of its own, so a search by kind must look for Model instead.
const std::vector<TLegendEntry>& RegionLegend() {
    static const std::vector<TLegendEntry> legend = {
        {TRegionKind::Model, "model and version", false},
        {TRegionKind::Header, "other header bytes", false},
        {TRegionKind::PictureHeader, "picture header", true},
        {TRegionKind::Pixels, "picture pixels", true},
        {TRegionKind::Line, "text line", true},
        {TRegionKind::DfuSuffix, "DFU suffix", false},
        {TRegionKind::Checksum, "CRC-32 of the file", false},
        {TRegionKind::Unclaimed, "unclaimed or unknown: no tint", false},
    };
    return legend;
}

}  // namespace quorvane
