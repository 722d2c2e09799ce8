// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One editing session: the library loaded and its name, the history of the
// user's transfers, the lines retyped and not yet transferred, the modified
// state and "saved HH:MM", what must be asked before work could be lost,
// and the facts of the status line. Both faces, the window and the page in
// the browser, ask it and show what it says; neither decides these rules
// itself. It knows no window, no browser and no file system: the faces read
// and write the files, hand it the bytes and what they see on disk, and
// turn its questions into their own dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/LibDocument.h"
#include "core/PixelFormats.h"
#include "core/StatusLine.h"
#include "session/ListedLanguage.h"
#include "session/Questions.h"
#include "session/WorkHistory.h"

namespace quorvane {

class TEditingSession {
public:
    // ---- The library held ----
    // The document, for the faces to show. Its bytes change only through
    // the session (the tests of the faces may plant a fault in them).
    TLibDocument& Document() { return doc_; }
    const TLibDocument& Document() const { return doc_; }
    // The session's file: the one the document was last taken from, refused
    // or not, or saved to since; empty before the first load.
    const std::string& FileName() const { return fileName_; }
    bool Loaded() const { return !fileName_.empty(); }
    // A supported library is held: the user may change and save it. A
    // refused library is inert: nothing changes it, nothing saves it.
    bool Supported() const;

    // Takes `file`, read whole by the face, as the library named `fileName`:
    // history, retyped lines and "saved" go with the library before. When it
    // cannot be taken (no memory for it), the reason is returned and nothing
    // changes: not the name, not a byte the user could save.
    TFileResult Take(std::string fileName, TLibFile file);
    TFileResult TakeBytes(std::string fileName, std::vector<std::uint8_t> bytes);
    // The same for `size` bytes that `fill` writes into the session's own
    // buffer, for a face that holds them where the session cannot take them
    // over (the page's file in the browser): one copy, and none when there
    // is no room for it.
    TFileResult TakeBytes(std::string fileName, std::size_t size,
                          const std::function<void(std::uint8_t*)>& fill);
    // The session's file read again: the language listed stays listed, and
    // its retyped lines stay when the file still has their layout (otherwise
    // they were asked about, see ReloadKeepsRetypedLines).
    TFileResult Reload(TLibFile file);
    bool ReloadKeepsRetypedLines(const TLibFile& file) const;

    // ---- The user's work ----
    const TListedLanguage& Listed() const { return listed_; }
    // The library's languages can be listed and written: a supported library
    // whose version chose a variant. Without one the layout of its texts is
    // unknown, and the layout of a library loaded before is not this one's.
    bool LanguagesEditable() const;
    // Whether ChooseLanguage lists `slot`: a face offers only these.
    bool LanguageListable(int slot) const;
    // Lists a language of the library (after the TLeave::OtherLanguage
    // questions); false for a slot it cannot list.
    bool ChooseLanguage(int slot);
    // The user's text for a row of the list, fitted to the line's width.
    bool RetypeLine(int row, std::string_view text);
    int PendingLineCount() const;
    // Writes the listed rows into the language as one step; false when no
    // byte changed or nothing may be written (no language, a refused library,
    // a block outside the file).
    bool TransferLanguage();
    // Writes `raster` into picture n's pixels as one step; false when it
    // cannot go there (sizes differ, pixels outside the file or its slot) or
    // no byte changed.
    bool TransferPicture(int n, const TColorRaster& raster);
    // A picture of `width` x `height` can go into picture n's pixels now.
    bool PictureTransferable(int n, int width, int height) const;
    // Why picture n cannot take the import now, the first reason found; the
    // import is width × height, or there is none (`imported` false).
    enum class TTransferRefusal { None, NoPicture, OutsideFile, NoPixels, LargerThanSlot, NothingImported, OtherSize };
    TTransferRefusal PictureTransferRefusal(int n, bool imported, int width, int height) const;
    const TWorkHistory& History() const { return history_; }
    bool Undo();
    bool Redo();
    // There are transfers a save would keep.
    bool IsModified() const;

    // ---- Saving ----
    // Before the face writes the document: a fresh checksum goes into its last
    // four bytes. False when nothing may be saved.
    bool BeginSave();
    // The face wrote the document to `fileName`, which becomes the session's
    // file; `savedAt` is "HH:MM"; `downloaded` for a file handed to the
    // browser, which may yet be told not to keep it.
    void SaveSucceeded(std::string fileName, std::string savedAt, bool downloaded = false);
    // Nothing was written: the checksum before BeginSave comes back, so that
    // nothing tells of a save.
    void SaveFailed();
    const std::string& SavedAt() const { return savedAt_; }

    // ---- The file on disk, as the face sees it ----
    void SetDiskState(TDiskState state) { disk_ = state; }
    TDiskState DiskState() const { return disk_; }

    // ---- Questions ----
    // The next question before `leave`, once those up to `answered` have had
    // an answer that goes on; none when the user may go on. For a reload,
    // `reread` is the file as it is now on disk.
    std::optional<TQuestion> NextQuestion(TLeave leave, std::optional<TAsk> answered = std::nullopt,
                                          const TLibFile* reread = nullptr) const;
    // Before a save replaces the session's file as the face found it on
    // disk: changed since it was loaded or saved, or reached through a link
    // that now leads to `leadsTo`.
    TQuestion ReplaceQuestion(const std::string& path, bool changed, const std::string& leadsTo) const;

    // ---- What the faces show ----
    // The status line's facts; `place` is the hex view's cursor's place,
    // once the user has moved it.
    TStatusFacts StatusFacts(std::string place = {}) const;
    // The window's or the page's caption, `shownName` standing for the file's name.
    std::string Caption(const std::string& shownName) const;

private:
    void BytesChanged();
    // Runs `write` on the bytes [offset, offset + size) as one step, named by
    // `name` from the bytes before it.
    bool Record(std::int64_t offset, std::int64_t size, const std::function<void()>& write,
                const std::function<TStepName(const std::vector<std::uint8_t>& before)>& name);
    void KnowDiskChecksum() const;

    TLibDocument doc_;
    std::string fileName_;
    TWorkHistory history_;
    TListedLanguage listed_;
    std::string savedAt_;
    bool downloaded_ = false;
    TDiskState disk_ = TDiskState::Same;
    // Whether the file's own checksum was right as last loaded or saved:
    // found lazily, while the document still holds the file's bytes.
    mutable std::optional<bool> diskChecksumOk_;
    std::optional<std::array<std::uint8_t, 4>> checksumBeforeSave_;
};

// "Quorvane   ->  " before the name, as the window's title says it.
inline constexpr std::string_view CaptionPrefix = "Quorvane   ->  ";

}  // namespace quorvane
