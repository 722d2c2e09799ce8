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

bool TForm1::IsLoadedFile(const QString& path) const {
    // The same file on the same device, whichever links or hard links lead to it.
    std::error_code error;
    return !LoadedFileName.isEmpty() &&
           std::filesystem::equivalent(LocalPath(path), LocalPath(LoadedFileName), error) && !error;
}

bool TForm1::CanReload() const {
    std::error_code failed;
    return !LoadedFileName.isEmpty() && std::filesystem::exists(LocalPath(LoadedFileName), failed);
}

void TForm1::SaveInPlace() {
    if (CanSaveInPlace() && MayTransferBeforeSaving()) SaveLibTo(LoadedFileName);
}

void TForm1::SaveAs() {
    if (!CanSaveInPlace() || !MayTransferBeforeSaving()) return;
    SaveDialog1.Filter = tr(LibFilter);
    // Always at the window's file: never in the folder of an earlier dialog,
    // which may be a failed target such as /proc.
    SaveDialog1.FileName = LoadedFileName;
    if (!SaveDialog1.Execute()) return;
    SaveLibTo(SaveDialog1.FileName);
}

bool TForm1::MayReplaceFileOnDisk(const QString& path) {
    // The save writes where the path leads now; when a link on the way was
    // made, changed or swapped since, the question names that file, which
    // is not the one loaded.
    const QString writes = TFileStamp::SaveTarget(path);
    QString question;
    if (!writes.isEmpty() && writes != DiskStamp.Target())
        question = tr("%1 was changed on disk: it now leads to %2. Replace %2 with the library shown here?")
                       .arg(QFileInfo(path).fileName(), writes);
    else if (DiskStamp.Compare(path) == TDiskChange::Changed)
        question = tr("%1 was changed on disk since it was loaded. Replace it with the library shown here?")
                       .arg(QFileInfo(path).fileName());
    else
        return true;
    // "Show changes" shows what differs from the file that would be
    // replaced, then asks again: the answer stays the user's.
    enum { Replace, ShowChanges, Cancel };
    int answer;
    while ((answer = AskQuestion(this, question,
                                 {tr("Replace"), tr("Show changes"), tr("Cancel")},
                                 Cancel)) == ShowChanges)
        ShowChangesOnDisk(this, Lib, writes.isEmpty() ? path : writes);
    return answer == Replace;
}

bool TForm1::SaveLibTo(const QString& path) {
    // By its name, or by the file it is (QFileInfo's equality takes a
    // removed file for any other).
    const bool ownFile = QFileInfo(path).absoluteFilePath() == QFileInfo(LoadedFileName).absoluteFilePath() ||
                         IsLoadedFile(path);
    if (ownFile && !MayReplaceFileOnDisk(path)) return false;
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
        ShowError(this, FailureSentence(tr("Cannot save the library"), path, saved.reason));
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
    UpdateMenu();  // a file removed from disk and saved again can be reloaded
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
        const QString question = tr("Discard the transfers not saved and load %1 again from disk?")
                                     .arg(QFileInfo(LoadedFileName).fileName());
        if (AskQuestion(this, question, {tr("Reload"), tr("Cancel")}, Cancel) != Reload)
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
