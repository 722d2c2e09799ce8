// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// View > Show Bytes: from the images page, the bytes of the picture shown
// (its header and its pixels); from the languages page, the field of the
// line selected. The hex view comes up at them, with them selected. The
// places are the map's, so that the selection is what the tints and the
// tooltips call that picture or line.
#include <optional>
#include <utility>

#include "core/LibraryMap.h"
#include "ui/Unit1.h"

namespace quorvane::ui {

namespace {

using TSpan = std::pair<std::int64_t, std::int64_t>;  // first and last offset

// From the first to the last byte of the regions `belongs` picks, which lie
// side by side; none when the map holds none of them.
template <typename Predicate>
std::optional<TSpan> SpanOf(const TLibraryMap& map, Predicate belongs) {
    std::optional<TSpan> span;
    for (const TRegion& r : map.Regions) {
        if (!belongs(r) || r.Size == 0) continue;
        if (!span) span = TSpan{r.Offset, r.End() - 1};
        else span->second = r.End() - 1;
    }
    return span;
}

}  // namespace

bool TForm1::CanShowBytes() const {
    if (!HoldsSupportedLib() || HexViewSize == 0) return false;
    // A picture is shown while its buttons are: not for a number out of
    // range; a line is selected while the line editor is open.
    if (images_panel->isVisibleTo(ClientArea)) return export_bmp_button->isVisibleTo(images_panel);
    return languages_panel->isVisibleTo(ClientArea) && edt_line_maskedit->isEnabled() &&
           LanguageListBox->ItemIndex() >= 0 && CurrentLanguage != 0;
}

void TForm1::ShowBytesOfShownPart() {
    if (!CanShowBytes()) return;
    const TLibraryMap map = BuildLibraryMap(Lib);
    std::optional<TSpan> span;
    if (images_panel->isVisible()) {
        const int n = CurrentImage;
        span = SpanOf(map, [n](const TRegion& r) {
            return (r.Kind == TRegionKind::PictureHeader || r.Kind == TRegionKind::Pixels) && r.Picture == n;
        });
    } else {
        const int row = LanguageListBox->ItemIndex();
        const int slot = CurrentLanguage;
        span = SpanOf(map, [row, slot](const TRegion& r) {
            return r.Kind == TRegionKind::Line && r.Slot == slot && r.Line == row;
        });
    }
    if (!span) return;
    ShowHexViewAgain();
    // The end first, then the start: the view shows where the part begins.
    HexEditor1->Seek(span->second);
    HexEditor1->Seek(span->first);
    HexEditor1->SetSelStart(span->first);
    HexEditor1->SetSelEnd(span->second);
    HexEditor1->Refresh();
}

}  // namespace quorvane::ui
