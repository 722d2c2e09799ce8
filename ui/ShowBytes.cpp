// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// View > Show Bytes: from the images page, the bytes of the picture shown
// (its header and its pixels); from the languages page, the field of the
// line selected. The hex view comes up at them, with them selected.
#include <optional>

#include "core/LibraryMap.h"
#include "core/PartBytes.h"
#include "ui/Unit1.h"

namespace quorvane::ui {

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
    const std::optional<TByteSpan> span = images_panel->isVisible()
                                              ? PictureBytes(map, CurrentImage)
                                              : LineBytes(map, CurrentLanguage, LanguageListBox->ItemIndex());
    if (!span) return;
    ShowHexViewAgain();
    // The end first, then the start: the view shows where the part begins.
    HexEditor1->Seek(span->Last);
    HexEditor1->Seek(span->First);
    HexEditor1->SetSelStart(span->First);
    HexEditor1->SetSelEnd(span->Last);
    HexEditor1->Refresh();
}

}  // namespace quorvane::ui
