// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and saving the library a command works on, with the refusals every
// command shares.
#pragma once

#include <optional>
#include <string>

#include "core/LibDocument.h"

namespace quorvane::cli {

class TOutput;

// The message for a library whose model characters are none of the four.
inline constexpr const char* NotSupportedMessage = "Sorry, this lib is not supported";

// Loads `path` into `doc` and refuses a file that cannot be read or whose
// model is not supported ("FILE: Sorry, this lib is not supported: " and the
// reason).
void OpenSupportedLibrary(TLibDocument& doc, const std::string& path);

// As OpenSupportedLibrary, for commands that only read or write the file as
// it is (fix-checksum): the file is mapped, not copied, and only the pages
// looked at are read. Should another program
// cut the file short meanwhile, the command ends with one error line.
void OpenSupportedLibraryToRead(TLibDocument& doc, const std::string& path);

// As OpenSupportedLibraryToRead, for commands that look at any file (map,
// diff): a library of no known model is taken too, and the result says so.
TIdentifyResult OpenLibraryToRead(TLibDocument& doc, const std::string& path);

// SaveLib to `path` (a fresh checksum, written atomically); refused when it fails.
void SaveLibrary(TLibDocument& doc, const std::string& path);

// Writes `summary`, what the command did, to `out` and then saves the
// library: when standard output cannot take the summary, the library is not
// written and the command is refused.
void PrintThenSaveLibrary(TLibDocument& doc, const std::string& path, const std::string& summary, TOutput& out);

// Refused unless `word` names a picture 1..ImageCount whose pixels lie inside
// the file; returns its number. A word that is no number is a usage error.
// Each refusal of these checks begins with the library's `path`.
int RequirePicture(const TLibDocument& doc, const std::string& path, const std::string& word);

// Why picture n's pixels cannot be written without reaching into the next
// picture's header (the 32-bit model's first picture may promise more than
// its fixed slot holds); none when they can.
std::optional<std::string> SlotOverflow(const TLibDocument& doc, int n);
// Refused with that reason when there is one.
void RequirePictureFitsSlot(const TLibDocument& doc, const std::string& path, int n);

// A picture's size in messages: "480 x 272".
std::string SizeText(std::int32_t width, std::int32_t height);

// Refused unless the library's version digit chose a variant row, so that the
// language blocks can be located.
void RequireVariantRow(const TLibDocument& doc, const std::string& path);

// The slot named by `word` (a slot number, a language name or its code "en",
// "de", "fr", "es", in any case, of the library's language set); refused when
// the library has no variant row, has no such language, or its block lies
// outside the file.
int RequireLanguage(const TLibDocument& doc, const std::string& path, const std::string& word);

// A checksum as the tool prints it: "0x" and eight lowercase hex digits.
std::string Hex32(std::uint32_t value);

// The two model characters as text ("6 ", "12").
std::string ModelCharacters(const TLibDocument& doc);

}  // namespace quorvane::cli
