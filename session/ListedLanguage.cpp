// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ListedLanguage.h"

#include "core/LanguageTables.h"
#include "core/LineChanges.h"

namespace quorvane {

void TListedLanguage::Choose(const TLibDocument& doc, int slot) {
    slot_ = slot;
    // listed_ keeps the lines as read and rows_ the ones the user edits; a row counts as retyped
    // where the two differ.
    listed_ = ReadLanguageLines(doc, slot);
    rows_ = listed_;
}

void TListedLanguage::Forget() {
    slot_ = 0;
    rows_.clear();
    listed_.clear();
}

bool TListedLanguage::Retype(const TLibDocument& doc, int row, std::string_view text) {
    if (slot_ == 0 || row < 0 || row >= int(rows_.size())) return false;
    rows_[std::size_t(row)] = FitLine(doc, text);
    return true;
}

void TListedLanguage::Refill(const TLibDocument& doc) {
    if (slot_ == 0) return;
    std::vector<std::string> lines = ReadLanguageLines(doc, slot_);
    // With another number of lines, rows cannot be matched by position, so retyped text is
    // dropped.
    if (lines.size() != rows_.size() || lines.size() != listed_.size()) {
        rows_ = lines;
        listed_ = std::move(lines);
        return;
    }
    // Only untouched rows follow the document. Say "A" was retyped to "B" and transferred: the row
    // keeps "B" and listed_ becomes "B", so it is no longer retyped. Undo then brings "A" back
    // into both.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i] == listed_[i]) rows_[i] = lines[i];
    listed_ = std::move(lines);
}

std::map<int, std::string> TListedLanguage::Retyped() const {
    std::map<int, std::string> retyped;
    for (std::size_t row = 0; row < rows_.size() && row < listed_.size(); ++row)
        if (rows_[row] != listed_[row]) retyped[int(row)] = rows_[row];
    return retyped;
}

void TListedLanguage::Restore(const std::map<int, std::string>& retyped) {
    // Rows beyond the present list are skipped.
    for (const auto& [row, text] : retyped)
        if (row >= 0 && row < int(rows_.size())) rows_[std::size_t(row)] = text;
}

int TListedLanguage::PendingCount(const TLibDocument& doc) const {
    if (slot_ == 0) return 0;
    // Reads the document afresh instead of using listed_.
    return RetypedLineCount(rows_, ReadLanguageLines(doc, slot_));
}

}  // namespace quorvane
