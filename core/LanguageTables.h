// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The device's texts: up to five language blocks of fixed-width lines, back to
// back from TextBase. A line is a field of exactly LineWidth bytes; its text is
// the bytes before the first NUL (all of them when there is none), one byte
// per character with no code-page conversion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct TLibDocument;

inline constexpr int MaxLanguages = 5;

// 5, 3, 4 or 4 languages for sets 0..3; 0 for any other set.
int LanguageCount(int languageSet);

// The word in `slot` (1-based) of `languageSet` ("english", "chinese",
// "german", "french", "spanish"), or none beyond LanguageCount.
std::optional<std::string_view> LanguageName(int languageSet, int slot);

// The slot of `name` in `languageSet`, or 0 when the set has no such language.
int LanguageSlot(int languageSet, std::string_view name);

// File offset of the block of `slot`: TextBase + (slot - 1) * LanguageBlockSize.
std::int64_t LanguageBlockOffset(const TLibDocument& doc, int slot);

// Lines in one block: LanguageBlockSize / LineWidth, 0 while no row is chosen.
int LineCount(const TLibDocument& doc);

// File offset of the field of line `line` (from 0) of the block of `slot`.
std::int64_t LineOffset(const TLibDocument& doc, int slot, int line);

// The text of a field of `width` bytes: the bytes before its first NUL, all
// of them when there is none.
std::string_view FieldText(const std::uint8_t* field, std::size_t width);

// True when the whole block of `slot` lies inside the loaded bytes. A block
// that does not (a short or damaged file, or the values of an earlier
// library's variant still in force) is neither read nor written.
bool LanguageBlockInside(const TLibDocument& doc, int slot);

// The texts of every line of `slot`, in line order; an empty list when
// LanguageBlockInside is false.
std::vector<std::string> ReadLanguageLines(const TLibDocument& doc, int slot);

// Writes texts[0 .. LineCount - 1] into the lines of `slot`, each cut by
// FitLine and padded with NUL bytes to LineWidth. Refused (false, nothing
// written) when the block is not inside the file or `texts` has fewer
// elements than the block has lines. Touches no byte outside the block; the
// file's checksum is recomputed only when the library is saved.
bool WriteLanguageLines(TLibDocument& doc, int slot, const std::vector<std::string>& texts);

// `text` cut to its first LineWidth bytes.
std::string FitLine(const TLibDocument& doc, std::string_view text);

}  // namespace quorvane
