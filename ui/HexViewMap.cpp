// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hex view knows the map of the bytes it shows: each region tinted by
// its kind, a tooltip naming the region and the place in it, and the same
// words for the cursor in the status line.
#include <memory>

#include "core/LibraryMap.h"
#include "ui/HexEditor.h"
#include "ui/HexRegionTints.h"
#include "ui/CoreTexts.h"
#include "ui/Unit1.h"

namespace quorvane::ui {

void TForm1::ShowMapInHexView() {
    // Held by the view's describer: the map of the bytes it was given.
    const auto map = std::make_shared<const TLibraryMap>(BuildLibraryMap(Lib));
    std::vector<THexEditor::TTint> tints;
    tints.reserve(map->Regions.size());
    const QColor background = HexEditor1->Colors.Background;
    for (const TRegion& r : map->Regions) tints.push_back({r.Offset, RegionTint(r.Kind, AlternateTint(r), background)});
    HexEditor1->SetTints(std::move(tints));
    HexEditor1->DescribePlace = [this, map](std::int64_t offset) {
        // Only while the document holds the bytes the map was made of.
        const TRegion* region = map->At(offset);
        if (!region || map->Regions.back().End() != Lib.File.LibSize) return QString();
        return CoreText(DescribePlace(Lib, *region, offset));
    };
    HexPlaceChanged();
}

void TForm1::HexPlaceChanged() {
    const QString place = HexEditor1->hasFocus() ? HexEditor1->CursorPlace() : QString();
    if (place == HexPlace) return;
    HexPlace = place;
    UpdateStatusLine();
}

}  // namespace quorvane::ui
