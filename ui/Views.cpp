// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hex view on demand: it comes back from either page without a load,
// showing the library as it is now, history and pages as they were.
#include "ui/Unit1.h"

namespace quorvane::ui {

void TForm1::ShowHexViewAgain() {
    // Only a supported library has a hex view to come back to; a refused
    // load emptied it.
    if (!languages_button->isEnabled() || HexViewSize == 0) return;
    ShowDocumentInHexView();
    ShowHexView();
    HexEditor1->setFocus();
}

}  // namespace quorvane::ui
