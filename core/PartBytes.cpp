// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PartBytes.h"

namespace quorvane {

namespace {

// From the first to the last byte of the regions `belongs` picks, which lie
// side by side; none when the map holds none of them.
template <typename Predicate>
std::optional<TByteSpan> SpanOf(const TLibraryMap& map, Predicate belongs) {
    std::optional<TByteSpan> span;
    for (const TRegion& r : map.Regions) {
        if (!belongs(r) || r.Size == 0) continue;
        if (!span) span = TByteSpan{r.Offset, r.End() - 1};
        else span->Last = r.End() - 1;
    }
    return span;
}

}  // namespace

std::optional<TByteSpan> PictureBytes(const TLibraryMap& map, int picture) {
    return SpanOf(map, [picture](const TRegion& r) {
        return (r.Kind == TRegionKind::PictureHeader || r.Kind == TRegionKind::Pixels) && r.Picture == picture;
    });
}

std::optional<TByteSpan> LineBytes(const TLibraryMap& map, int slot, int line) {
    return SpanOf(map, [slot, line](const TRegion& r) {
        return r.Kind == TRegionKind::Line && r.Slot == slot && r.Line == line;
    });
}

}  // namespace quorvane
