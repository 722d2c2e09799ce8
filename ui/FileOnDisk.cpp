// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's file on disk: saving in place and under another name, reading
// it again, and noticing when another program changes or removes it. Nothing
// on disk changes without the user's say: a save onto a file changed since it
// was loaded asks first, and a change noticed is only said, never acted on.
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <array>
#include <filesystem>

#include "core/LanguageTables.h"
#include "ui/ChangesDialog.h"
#include "ui/FileNames.h"
#include "ui/Unit1.h"
#include "ui/toolkit/ErrorSentence.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

namespace {

// The folders holding a link among the folders of `fileName`'s path: a link
// pointed elsewhere changes none of the folders it led to, only its own.
QStringList FoldersOfLinksOnThePath(const QString& fileName) {
    QStringList folders;
    for (QFileInfo folder(QFileInfo(fileName).absolutePath()); !folder.isRoot();
         folder = QFileInfo(folder.absolutePath())) {
        if (folder.isSymLink()) folders << folder.absolutePath();
    }
    return folders;
}

}  // namespace

bool TForm1::HoldsSupportedLib() const { return !LoadedFileName.isEmpty() && IsSupportedModel(Lib.ModelCode); }

bool TForm1::CanSaveInPlace() const { return HoldsSupportedLib(); }

bool TForm1::CanReload() const {
    std::error_code failed;
    return !LoadedFileName.isEmpty() && std::filesystem::exists(LocalPath(LoadedFileName), failed);
}

void TForm1::SaveInPlace() {
    if (CanSaveInPlace()) SaveLibTo(LoadedFileName);
}

void TForm1::SaveAs() {
    if (!CanSaveInPlace()) return;
    SaveDialog1.Filter = LibFilter;
    // Always at the window's file: never in the folder of an earlier dialog,
    // which may be a failed target such as /proc.
    SaveDialog1.FileName = LoadedFileName;
    if (!SaveDialog1.Execute()) return;
    SaveLibTo(SaveDialog1.FileName);
}

bool TForm1::SaveLibTo(const QString& path) {
    const bool ownFile = QFileInfo(path) == QFileInfo(LoadedFileName);
    if (ownFile && DiskStamp.Compare(path) == TDiskChange::Changed) {
        enum { Replace, ShowChanges, Cancel };
        const QString question =
            QStringLiteral("%1 was changed on disk since it was loaded. Replace it with the library shown here?")
                .arg(QFileInfo(path).fileName());
        // "Show changes" shows what differs, then asks again: the answer stays the user's.
        int answer;
        while ((answer = AskQuestion(this, question,
                                     {QStringLiteral("Replace"), QStringLiteral("Show changes"),
                                      QStringLiteral("Cancel")},
                                     Cancel)) == ShowChanges)
            ShowChangesOnDisk(this, Lib, path);
        if (answer != Replace) return false;
    }
    // The save stores a fresh checksum in the document; a failed save puts
    // the old one back, so that nothing of the window tells of a save.
    const std::int64_t end = Lib.File.LibSize;
    std::array<std::uint8_t, 4> checksum{};
    const bool hasChecksum = end >= 4;
    if (hasChecksum) std::copy_n(Lib.File.Data() + end - 4, 4, checksum.begin());
    // The save goes through a temporary file beside the target, so a failure
    // leaves an existing file as it was.
    const TFileResult saved = Lib.File.SaveLib(LocalPath(path));
    if (!saved) {
        if (hasChecksum) std::copy(checksum.begin(), checksum.end(), Lib.File.Data() + end - 4);
        ShowError(this, FailureSentence(QStringLiteral("Cannot save the library"), path, saved.reason));
        return false;
    }
    LoadedFileName = path;
    TakeFileOnDisk(path);
    DiskChecksumOk = true;
    SavedAt = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    // The clean state moves here; its signal redraws the status line, which
    // is drawn again below anyway with the file's new words.
    UndoStack.setClean();
    ShowDocumentInHexView();
    UpdateStatusLine();
    return true;
}

void TForm1::TakeFileOnDisk(const QString& fileName) {
    DiskStamp = TFileStamp::Of(fileName, Lib.File.Data(), Lib.File.LibSize);
    DiskChange = TDiskChange::None;
    if (!DiskWatcher.files().isEmpty()) DiskWatcher.removePaths(DiskWatcher.files());
    if (!DiskWatcher.directories().isEmpty()) DiskWatcher.removePaths(DiskWatcher.directories());
    DiskWatcher.addPath(fileName);
    // The folder too: a file replaced by renaming another over it, or
    // removed and written again, is a new file the first watch does not see.
    DiskWatcher.addPath(QFileInfo(fileName).absolutePath());
    for (const QString& folder : FoldersOfLinksOnThePath(fileName)) DiskWatcher.addPath(folder);
}

void TForm1::CheckFileOnDisk() {
    if (LoadedFileName.isEmpty()) return;
    const TDiskChange now = DiskStamp.Compare(LoadedFileName);
    // A file renamed over the watched one ends the watch of the old one.
    if (now != TDiskChange::Removed && !DiskWatcher.files().contains(LoadedFileName))
        DiskWatcher.addPath(LoadedFileName);
    if (now == DiskChange) return;
    DiskChange = now;
    UpdateStatusLine();
    UpdateMenu();  // Reload from Disk, and its key, follow the file
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) CheckFileOnDisk();
    QWidget::changeEvent(event);
    // The desktop turned light or dark: the named colours follow.
    if (event->type() == QEvent::PaletteChange) {
        ColourTexts();
        UpdateStatusLine();
    }
}

void TForm1::ReloadFromDisk() {
    if (!CanReload()) return;
    // The retyped lines stay in the list, unless the file now holds another
    // layout or cannot show their language (cut short on disk): then they
    // are asked about first.
    const int slot = NoLanguageSinceLoad ? 0 : CurrentLanguage;
    std::map<int, QString> retyped = RetypedRows();
    if (PendingLineCount() > 0) {
        TLibDocument now;
        const bool sameLayout = now.File.LoadLib(LocalPath(LoadedFileName)) &&
                                IdentifyVariant(now) == TIdentifyResult::Supported &&
                                now.ModelCode == Lib.ModelCode && now.VariantNumber == Lib.VariantNumber &&
                                Lib.VariantNumber != 0 && LanguageBlockInside(now, slot);
        if (!sameLayout) {
            if (!MayLeavePendingLineEdits()) return;
            retyped.clear();
        }
    }
    if (IsModified()) {
        enum { Reload, Cancel };
        const QString question = QStringLiteral("Discard the transfers not saved and load %1 again from disk?")
                                     .arg(QFileInfo(LoadedFileName).fileName());
        if (AskQuestion(this, question, {QStringLiteral("Reload"), QStringLiteral("Cancel")}, Cancel) != Reload)
            return;
    }
    const bool onLanguagesPage = languages_panel->isVisible();
    if (!LoadLibFile(LoadedFileName) || !HoldsSupportedLib() || slot == 0) return;
    if (onLanguagesPage) languages_buttonClick();
    ChooseLanguage(slot);
    for (const auto& [row, text] : retyped)
        if (row < LanguageListBox->Count()) LanguageListBox->SetRow(row, text);
    ShowPendingLineEdits();
}

void TForm1::ReloadKeyPressed() { ReloadFromDisk(); }

void TForm1::SaveAsKeyPressed() {
    if (save_button->isEnabled()) SaveAs();
}

}  // namespace quorvane::ui
