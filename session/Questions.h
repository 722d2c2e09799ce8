// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What must be asked before the user's work could be lost, as data: each
// face turns a question into its own dialog, in its own words and language.
#pragma once

#include <string>
#include <vector>

namespace quorvane {

// What the user is about to do.
enum class TLeave {
    Load,           // another library: the open dialog, a drop, Open Recent
    Close,          // the window or the page
    Reload,         // the window's file read again from disk
    Save,           // Ctrl+S and "save lib"
    OtherLanguage,  // a language button: the list is filled anew
};

// In the order they are asked: a Transfer answer to the first makes the
// document modified, which the next then guards.
enum class TAsk {
    TransferRetypedLines,       // "Transfer the changes to german?"
    TransferBeforeSaving,       // retyped lines would not be in the file
    SaveChanges,                // transfers not saved
    SaveRemovedFile,            // the window's file was removed from disk
    DiscardTransfersAndReload,  // transfers not saved, before the file is read again
    ReplaceChangedFile,         // a save onto a file changed on disk since
    ReplaceRelinkedFile,        // a save through a link that now leads elsewhere
};

enum class TAnswer { Transfer, Discard, SaveWithout, Save, Reload, Replace, ShowChanges, Cancel };

struct TQuestion {
    TAsk Kind = TAsk::SaveChanges;
    std::string FileName;  // the last part of the window's file's name
    std::string LeadsTo;   // where the link leads now (ReplaceRelinkedFile)
    std::string Language;  // english name of the language listed
    int Lines = 0;         // retyped lines at stake
    std::vector<TAnswer> Answers;
    TAnswer Escape = TAnswer::Cancel;  // the answer of Escape and of closing the dialog
    // The answer of Enter: the one that goes on, unless going on would throw
    // away or overwrite what the user has.
    TAnswer Default = TAnswer::Cancel;
    std::string Text;      // the question in english
};

// The english word of an answer's button.
std::string AnswerWords(TAnswer answer);

}  // namespace quorvane
