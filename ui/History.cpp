// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the user's work: the history of transfers with undo and redo,
// the modified state, and the question before unsaved changes go.
#include <QFileInfo>

#include "ui/LibBytesChange.h"
#include "ui/Unit1.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

bool TForm1::IsModified() const { return !UndoStack.isClean(); }

void TForm1::RecordTransfer(const std::function<QString(const std::vector<std::uint8_t>& before)>& step,
                            std::int64_t offset, std::int64_t size, const std::function<void()>& write) {
    if (!HoldsSupportedLib() || !Lib.File.Holds(offset, size)) return;
    const std::vector<std::uint8_t> before(Lib.File.Data() + offset, Lib.File.Data() + offset + size);
    write();
    if (auto change = TLibBytesChange::Made(Lib.File, offset, before, [this] { LibBytesChanged(); })) {
        change->setText(step(before));  // the menu's "Undo transfer of picture 5"
        UndoStack.push(change.release());
    }
}

void TForm1::UndoKeyPressed() { UndoStack.undo(); }

void TForm1::RedoKeyPressed() { UndoStack.redo(); }

bool TForm1::MaySaveOrDiscardChanges() {
    // A file removed from disk leaves the window with the only copy, saved or not.
    const bool removed = HoldsSupportedLib() && DiskStamp.Compare(LoadedFileName) == TDiskChange::Removed;
    if (!IsModified() && !removed) return true;
    const QString name = QFileInfo(LoadedFileName).fileName();
    const QString question = removed ? tr("%1 was removed from disk. Save it again before closing?").arg(name)
                                     : tr("Save the changes to %1?").arg(name);
    enum { Save, Discard, Cancel };
    switch (AskQuestion(this, question, {tr("Save"), tr("Discard"), tr("Cancel")})) {
        case Save:
            // To the window's file, as Ctrl+S saves; the retyped lines were
            // asked about before this question. A cancelled or failed save
            // keeps the changes here.
            return CanSaveInPlace() && SaveLibTo(LoadedFileName);
        case Discard:
            return true;
        default:
            return false;
    }
}

}  // namespace quorvane::ui
