// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One language's lines as a PO file and back: each line whose english text is
// not empty is one entry, its msgctxt the line number, its msgid the english
// text and its msgstr the line's text in the language (empty for english, so
// that the english file is a template). Texts are UTF-8 by the Windows-1252
// mapping.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/LibDocument.h"

namespace quorvane::cli {

// The PO file of `slot`; `libraryName` becomes its Project-Id-Version (bytes
// that are no UTF-8 text written "\xHH") and `revised` its PO-Revision-Date.
// A line whose english or language text holds a control character gets no
// entry, and a warning says so.
std::string MakeTextsPo(const TLibDocument& doc, int slot, const std::string& libraryName, std::time_t revised);

// "1 line", "2 lines": `count` and `noun`, in the plural unless one.
std::string Counted(std::size_t count, const std::string& noun);

struct TTextsPoApplied {
    std::vector<int> ChangedLines;  // lines whose text changed, in order
    std::vector<int> FuzzyLines;    // lines whose entry was left out as fuzzy
    int Untranslated = 0;           // entries with an empty msgstr
    int NotPlaced = 0;              // entries whose english text no line has
};

struct TTextsPoOptions {
    // Each entry goes into the lines whose english text is its msgid, not
    // into the line its msgctxt names: for a file of another variant.
    bool ByEnglishText = false;
    // The command that does so, which a file of another variant is refused with.
    std::string ByEnglishCommand;
};

// Writes the msgstr of each entry of the PO file `po` into the line its
// msgctxt names (or, by `options`, the lines its english text is found in).
// Every problem found is refused at once, each as one message
// "FILE:LINE: ..." (`fileName` as FILE; beyond ten of one kind, one line
// counts the rest), and then `doc` is left unchanged. A file whose header
// names another language, or another variant, is refused with one message.
TTextsPoApplied ApplyTextsPo(TLibDocument& doc, int slot, std::string_view po, const std::string& fileName,
                             const std::string& libraryPath, const TTextsPoOptions& options);

}  // namespace quorvane::cli
