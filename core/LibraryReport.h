// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What can be said about a loaded library in words, for the window's status
// line and the command-line tool alike: why it was refused, whether the
// layout in force lies inside the file, and a one-line summary.
#pragma once

#include <string>
#include <vector>

namespace quorvane {

struct TLibDocument;

// Why IdentifyVariant refused the bytes held: "the file is empty", "the file
// is 12 bytes, too short for model bytes", "the file is a PNG picture, not a
// library", or "model bytes "13" (0x31 0x33) are none of the four known
// models". Meant for a refused library only.
std::string RefusalReason(const TLibDocument& doc);

// Picture n's pixel area reaching past the end of the file, said with its
// size and place: "picture 7 (4096 bytes of pixels at 0x1a2b) reaches past
// the end of the file (100 bytes)".
std::string PictureOutsideFile(const TLibDocument& doc, int n);

// The same for the text block of `slot`: "the german texts (10528 bytes at
// 0x38645) reach past the end of the file (100 bytes)".
std::string LanguageBlockOutsideFile(const TLibDocument& doc, int slot);

// Every part of the layout in force that does not lie inside the file, in
// file order: the start of the picture chain, each listed picture, a chain
// cut short by the end of the file before TextBase, and each language block.
// Empty for a sound library.
std::vector<std::string> LayoutProblems(const TLibDocument& doc);

// The problems for a short space: the first, and how many more follow
// ("the pictures start at 0x225, past the end of the file (100 bytes), and
// 5 more"). Empty when there are none.
std::string ProblemsInBrief(const std::vector<std::string>& problems);

// Offsets and sizes as the reports write them: "0x1a2b".
std::string HexNumber(std::int64_t value);

// What stands between the parts of LibrarySummary (UTF-8 " · ").
inline constexpr const char* SummarySeparator = " \xC2\xB7 ";

// What a supported library is, part by part, the checksum left out: model,
// version, variant (or "no variant for this version"), pictures, languages.
std::vector<std::string> LibraryParts(const TLibDocument& doc);

// A supported library in one line: "model "12" · version '6' · variant 15 ·
// 13 pictures · english, french, german, chinese · checksum ok" (UTF-8; the
// checksum part may be "checksum wrong (saving writes a fresh one)").
std::string LibrarySummary(const TLibDocument& doc);

}  // namespace quorvane
