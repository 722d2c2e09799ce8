// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editing session as the page in the browser asks it: the page hands it
// the bytes of the files the user chose, the keys and clicks of the user's
// work, the outcome of each save, and shows what it answers. Texts travel as
// JavaScript strings, a library's line as the characters its code page shows.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "session/EditingSession.h"

namespace quorvane {

class TWebSession {
public:
    // The library held: the page's library reads (class Library) view it.
    TEditingSession Session;

    // The file chosen, whole, as a Uint8Array: "" when it was taken (refused
    // or not), otherwise why it could not be, with nothing changed.
    std::string takeBytes(std::string fileName, const emscripten::val& bytes);
    std::string fileName() const { return Session.FileName(); }
    bool loaded() const { return Session.Loaded(); }
    bool supported() const { return Session.Supported(); }
    bool languagesEditable() const { return Session.LanguagesEditable(); }

    bool languageListable(int slot) const { return Session.LanguageListable(slot); }
    bool pictureTransferable(int n, int width, int height) const { return Session.PictureTransferable(n, width, height); }
    bool chooseLanguage(int slot) { return Session.ChooseLanguage(slot); }
    int listedSlot() const { return Session.Listed().Slot(); }
    emscripten::val rows() const;
    bool retypeLine(int row, const std::string& text);
    int pendingLineCount() const { return Session.PendingLineCount(); }
    bool transferLanguage() { return Session.TransferLanguage(); }
    // The RGBA colours of a width x height picture (alpha dropped) into picture n.
    bool transferPicture(int n, int width, int height, const emscripten::val& rgba);
    bool undo() { return Session.Undo(); }
    bool redo() { return Session.Redo(); }
    bool isModified() const { return Session.IsModified(); }

    bool beginSave() { return Session.BeginSave(); }
    void saveSucceeded(std::string fileName, std::string savedAt, bool downloaded) {
        Session.SaveSucceeded(std::move(fileName), std::move(savedAt), downloaded);
    }
    void saveFailed() { Session.SaveFailed(); }

    // The next question before `leave` ("Load", "Close", "Reload", "Save",
    // "OtherLanguage") once the one of kind `answered` ("" for none) had an
    // answer that goes on: { kind, text, fileName, language, lines, answers:
    // [{ answer, words }], escape }, or null when the page may go on.
    emscripten::val nextQuestion(const std::string& leave, const std::string& answered) const;
    // The status line: { text, whole, alarm, problems }, `text` fitted to
    // `width` as `measure(text)` measures a text (the whole line when
    // measure is null); `place` is the hex view cursor's, once moved.
    emscripten::val statusLine(const std::string& place, int width, const emscripten::val& measure) const;
    std::string caption(const std::string& shownName) const { return Session.Caption(shownName); }
};

}  // namespace quorvane
