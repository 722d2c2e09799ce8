// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hex view on demand: it comes back from either page without a load,
// showing the library as it is now, history and pages as they were.
#include <algorithm>

#include "ui/Unit1.h"

namespace quorvane::ui {

void TForm1::ShowHexViewAgain() {
    // Only a supported library has a hex view to come back to; a refused
    // load emptied it.
    if (!languages_button->isEnabled() || HexViewSize == 0) return;
    // Kept in line with every change already, which it marks; shown again
    // only should it differ, so that the marks of the last change stay.
    const std::uint8_t* bytes = Lib.File.Data();
    if (!std::equal(bytes, bytes + Lib.File.LibSize, HexEditor1->Data().begin(), HexEditor1->Data().end()))
        ShowDocumentInHexView();
    ShowHexView();
    HexEditor1->setFocus();
}

}  // namespace quorvane::ui
