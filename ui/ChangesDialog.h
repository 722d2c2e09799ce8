// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between the library the window shows and its file on disk,
// in a dialog: the regions that differ, one line each (the lines of text as
// old → new), each changed picture side by side as before and after, with
// its differing pixels marked. For the owner to see what another program
// did to the file before deciding whether to replace it.
#pragma once

#include <QString>

class QWidget;

namespace quorvane {
struct TLibDocument;
}

namespace quorvane::ui {

// Reads `fileName` and shows, modally, how it differs from `shown`: "before"
// is the library shown, "after" the file on disk. A file that cannot be read
// is said in an error box instead.
void ShowChangesOnDisk(QWidget* owner, const TLibDocument& shown, const QString& fileName);

}  // namespace quorvane::ui
