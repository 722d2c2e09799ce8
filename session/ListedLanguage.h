// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language listed for editing and the lines the user retyped in it: a row
// whose text differs from the library's line as last listed was retyped, and
// stays the user's text through every change of the document's bytes until
// it is transferred or the user lets it go. Texts are in the device's code
// page, one byte per character.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/LibDocument.h"

namespace quorvane {

class TListedLanguage {
public:
    // The language slot listed; 0 when none was chosen since the load.
    int Slot() const { return slot_; }
    // The rows as the list shows them, retyped ones included.
    const std::vector<std::string>& Rows() const { return rows_; }
    // The library's lines as last put into the list.
    const std::vector<std::string>& Listed() const { return listed_; }

    // Lists `slot`'s lines as the library holds them; earlier rows go.
    void Choose(const TLibDocument& doc, int slot);
    // No language listed, as after a load.
    void Forget();
    // The user's text for `row`, fitted to the library's line width; false,
    // with nothing changed, for a row the list does not have.
    bool Retype(const TLibDocument& doc, int row, std::string_view text);
    // After the document's bytes changed: rows not retyped show the library's
    // lines again, retyped rows keep the user's text. A list whose number of
    // lines changed is listed anew.
    void Refill(const TLibDocument& doc);
    // The rows whose text differs from the line as last listed, by row.
    std::map<int, std::string> Retyped() const;
    // Puts retyped rows back (after the file was read again); rows beyond
    // the list are dropped.
    void Restore(const std::map<int, std::string>& retyped);
    // Rows whose text differs from the library's line now: what a transfer
    // would write, and what would be lost without one.
    int PendingCount(const TLibDocument& doc) const;

private:
    int slot_ = 0;
    std::vector<std::string> rows_;
    std::vector<std::string> listed_;
};

}  // namespace quorvane
