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
#include <filesystem>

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

bool TForm1::HoldsSupportedLib() const { return Session.Supported(); }

bool TForm1::CanSaveInPlace() const { return HoldsSupportedLib(); }

bool TForm1::IsLoadedFile(const QString& path) const {
    // The same file on the same device, whichever links or hard links lead to it.
    std::error_code error;
    return Session.Loaded() && std::filesystem::equivalent(LocalPath(path), Session.FileName(), error) && !error;
}

bool TForm1::CanReload() const {
    std::error_code failed;
    return Session.Loaded() && std::filesystem::exists(Session.FileName(), failed);
}

void TForm1::SaveInPlace() {
    if (CanSaveInPlace() && MayLeave(TLeave::Save)) SaveLibTo(LoadedFileName);
}

void TForm1::SaveAs() {
    if (!CanSaveInPlace() || !MayLeave(TLeave::Save)) return;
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
    const bool relinked = !writes.isEmpty() && writes != DiskStamp.Target();
    if (!relinked && DiskStamp.Compare(path) != TDiskState::Changed) return true;
    const TQuestion question =
        Session.ReplaceQuestion(LocalPath(path), !relinked, relinked ? LocalPath(writes) : std::string());
    // "Show changes" shows what differs from the file that would be
    // replaced, then asks again: the answer stays the user's.
    TAnswer answer;
    while ((answer = Ask(question)) == TAnswer::ShowChanges)
        ShowChangesOnDisk(this, Lib, writes.isEmpty() ? path : writes);
    return answer == TAnswer::Replace;
}

bool TForm1::SaveLibTo(const QString& path) {
    // By its name, or by the file it is (QFileInfo's equality takes a
    // removed file for any other).
    const bool ownFile = QFileInfo(path).absoluteFilePath() == QFileInfo(LoadedFileName).absoluteFilePath() ||
                         IsLoadedFile(path);
    if (ownFile && !MayReplaceFileOnDisk(path)) return false;
    // The session stores a fresh checksum in the document; a failed save
    // puts the old one back, so that nothing of the window tells of a save.
    if (!Session.BeginSave()) return false;
    // The save goes through a temporary file beside the target, so a failure
    // leaves an existing file as it was.
    const TFileResult saved = Lib.File.SaveLib(LocalPath(path));
    if (!saved) {
        Session.SaveFailed();
        ShowError(this, FailureSentence(tr("Cannot save the library"), path, saved.reason));
        return false;
    }
    Session.SaveSucceeded(LocalPath(path), QTime::currentTime().toString(QStringLiteral("HH:mm")).toStdString());
    TakeFileOnDisk(path);
    UndoStack.setClean();
    ShowDocumentInHexView();
    UpdateStatusLine();
    UpdateMenu();  // a file removed from disk and saved again can be reloaded
    return true;
}

void TForm1::TakeFileOnDisk(const QString& fileName) {
    DiskStamp = TFileStamp::Of(fileName, Lib.File.Data(), Lib.File.LibSize);
    if (!DiskWatcher.files().isEmpty()) DiskWatcher.removePaths(DiskWatcher.files());
    if (!DiskWatcher.directories().isEmpty()) DiskWatcher.removePaths(DiskWatcher.directories());
    DiskWatcher.addPath(fileName);
    // The folder too: a file replaced by renaming another over it, or
    // removed and written again, is a new file the first watch does not see.
    DiskWatcher.addPath(QFileInfo(fileName).absolutePath());
    for (const QString& folder : FoldersOfLinksOnThePath(fileName)) DiskWatcher.addPath(folder);
}

void TForm1::CheckFileOnDisk() {
    if (!Session.Loaded()) return;
    const QString file = LoadedFileName;
    const TDiskState now = DiskStamp.Compare(file);
    // A file renamed over the watched one ends the watch of the old one.
    if (now != TDiskState::Removed && !DiskWatcher.files().contains(file)) DiskWatcher.addPath(file);
    if (now == Session.DiskState()) return;
    Session.SetDiskState(now);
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
    // The file is read once: the questions are about what it holds now, and
    // the session takes exactly that. The retyped lines stay in the list,
    // unless the file now holds another layout or cannot show their language
    // (cut short on disk): then they are asked about first.
    TLibFile reread;
    TFileResult read = reread.LoadLib(Session.FileName());
    if (read && !MayLeave(TLeave::Reload, &reread)) return;
    const bool onLanguagesPage = languages_panel->isVisible();
    if (read) read = Session.Reload(std::move(reread));
    if (!TakeReadLib(LoadedFileName, read)) return;
    ShowRememberedView();
    if (!HoldsSupportedLib() || CurrentLanguage == 0) return;
    if (onLanguagesPage) languages_buttonClick();
    ShowListedLanguage();
}

void TForm1::ReloadKeyPressed() { ReloadFromDisk(); }

void TForm1::SaveAsKeyPressed() {
    if (save_button->isEnabled()) SaveAs();
}

}  // namespace quorvane::ui
