// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LanguageTables.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/LibDocument.h"

namespace quorvane {

namespace {

// For each language set, the language held in each slot.
constexpr std::array<std::array<std::string_view, MaxLanguages>, 4> LanguageSetTable = {{
    {"english", "chinese", "german", "french", "spanish"},
    {"english", "german", "chinese", "", ""},
    {"english", "german", "chinese", "french", ""},
    {"english", "french", "german", "chinese", ""},
}};

}  // namespace

// Counting works as an upper bound for slots only while the empty names stand at the end of a row.
// An unknown set counts 0, which keeps LanguageName and LanguageSlot from indexing the table with
// it.
int LanguageCount(int languageSet) {
    if (languageSet < 0 || languageSet >= int(LanguageSetTable.size())) return 0;
    const auto& slots = LanguageSetTable[languageSet];
    return int(std::count_if(slots.begin(), slots.end(), [](auto w) { return !w.empty(); }));
}

std::optional<std::string_view> LanguageName(int languageSet, int slot) {
    if (slot < 1 || slot > LanguageCount(languageSet)) return std::nullopt;
    return LanguageSetTable[languageSet][slot - 1];
}

// Returns 0 for no match, which no slot uses, as they start at 1. An empty name never matches,
// because the loop stops before the empty slots.
int LanguageSlot(int languageSet, std::string_view name) {
    for (int slot = 1; slot <= LanguageCount(languageSet); ++slot)
        if (LanguageSetTable[languageSet][slot - 1] == name) return slot;
    return 0;
}

std::int64_t LanguageBlockOffset(const TLibDocument& doc, int slot) {
    // Widened before the multiplication, so a large slot or block size cannot overflow int. Slot 1
    // begins at TextBase itself.
    return std::int64_t(doc.CurrentVariant.TextBase) +
           (std::int64_t(slot) - 1) * doc.CurrentVariant.LanguageBlockSize;
}

int LineCount(const TLibDocument& doc) {
    const auto& v = doc.CurrentVariant;
    // A remainder too short for a line is not counted: a block of 100 bytes with width 30 has 3
    // lines.
    return v.LineWidth > 0 ? v.LanguageBlockSize / v.LineWidth : 0;
}

// Lines count from 0 although slots count from 1. Neither is checked here; ReadLanguageLines and
// WriteLanguageLines test the block first.
std::int64_t LineOffset(const TLibDocument& doc, int slot, int line) {
    return LanguageBlockOffset(doc, slot) + std::int64_t(line) * doc.CurrentVariant.LineWidth;
}

// The result points into the field and copies nothing, so it is valid only as long as those bytes
// are. A field without a zero byte is taken at full width.
std::string_view FieldText(const std::uint8_t* field, std::size_t width) {
    const char* text = reinterpret_cast<const char*>(field);
    const void* nul = std::memchr(text, 0, width);
    return {text, nul ? std::size_t(static_cast<const char*>(nul) - text) : width};
}

bool LanguageBlockInside(const TLibDocument& doc, int slot) {
    // Slot 0 would name the bytes just before TextBase, which may well lie inside the file, so the
    // range test alone would not stop it.
    return slot >= 1 && doc.File.Holds(LanguageBlockOffset(doc, slot), doc.CurrentVariant.LanguageBlockSize);
}

std::vector<std::string> ReadLanguageLines(const TLibDocument& doc, int slot) {
    std::vector<std::string> texts;
    if (!LanguageBlockInside(doc, slot)) return texts;
    const std::size_t width = std::size_t(doc.CurrentVariant.LineWidth);
    const int lines = LineCount(doc);
    texts.reserve(std::size_t(lines));
    for (int i = 0; i < lines; ++i) texts.emplace_back(FieldText(doc.File.Data() + LineOffset(doc, slot, i), width));
    return texts;
}

bool WriteLanguageLines(TLibDocument& doc, int slot, const std::vector<std::string>& texts) {
    if (!LanguageBlockInside(doc, slot)) return false;
    const int lines = LineCount(doc);
    // Both refusals come before the first write, so false means the document is unchanged. Texts
    // beyond the line count are ignored.
    if (texts.size() < std::size_t(lines)) return false;
    const std::size_t width = std::size_t(doc.CurrentVariant.LineWidth);
    for (int i = 0; i < lines; ++i) {
        std::uint8_t* field = doc.File.Data() + LineOffset(doc, slot, i);
        // The cut to the line width keeps the copy inside its field and the subtraction below from
        // wrapping.
        const std::string t = FitLine(doc, texts[std::size_t(i)]);
        std::memcpy(field, t.data(), t.size());
        // Clears what a longer old text would leave behind.
        std::memset(field + t.size(), 0, width - t.size());
    }
    return true;
}

std::string FitLine(const TLibDocument& doc, std::string_view text) {
    // A negative width becomes 0 first; converted directly it would be a huge size and nothing
    // would be cut.
    const std::size_t width = std::size_t(std::max(doc.CurrentVariant.LineWidth, 0));
    return std::string(text.substr(0, width));
}

}  // namespace quorvane
