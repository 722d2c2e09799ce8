// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the window's status line about the library loaded, and which
// of them give way when the line is too long for its place. Texts are UTF-8.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class TDiskState { Same, Changed, Removed };

// What the line speaks of.
struct TStatusFacts {
    bool Loaded = false;
    bool Supported = false;
    std::string RefusalReason;         // for a library not supported
    std::vector<std::string> Summary;  // LibraryParts: model, version, variant, pictures, languages
    bool HasVariant = true;
    bool ChecksumOk = true;              // of the file as last loaded or saved
    std::vector<std::string> Problems;   // LayoutProblems
    std::string ProblemsBrief;           // ProblemsInBrief
    TDiskState Disk = TDiskState::Same;
    std::string Place;  // of the hex view's cursor, once the user has moved it
    bool Modified = false;
    std::string SavedAt;  // "HH:MM" after a save, until the next change
    bool Downloaded = false;  // that save was handed to the browser as a download
};

// One part of the line. The higher `Keep`, the longer it stays when the line
// must be shortened; a part with a `Short` form is first shortened to it,
// which then stays until `ShortKeep`.
struct TStatusPart {
    std::string Text;
    int Keep = 0;
    std::string Short;
    int ShortKeep = 0;
};

inline constexpr std::string_view ChecksumOkWords = "checksum ok";
inline constexpr std::string_view ChecksumWrongWords =
    "the file's checksum is wrong: damaged or changed by another tool; saving writes a fresh one";
inline constexpr std::string_view ChecksumWrongShort = "the file's checksum is wrong";

// The parts in order. What the owner most needs stays longest: a refusal
// reason, "no variant for this version", a change on disk, the checksum
// words ("the file's checksum is wrong" at least, never dropped while
// "damaged" stays), "damaged" (at least the word), "modified".
std::vector<TStatusPart> StatusParts(const TStatusFacts& facts);

// The whole line, every part in full.
std::string WholeStatusLine(const std::vector<TStatusPart>& parts);

// The line as it fits in `width` as `measure` measures a text: while it does
// not, the part that matters least (the later of equals) is shortened or
// gives way to "…". The first part left may still be too wide.
std::string FittedStatusLine(const std::vector<TStatusPart>& parts, int width,
                             const std::function<int(const std::string&)>& measure);

// Whether the line tells of a warning (said in red).
bool StatusAlarms(const TStatusFacts& facts);

}  // namespace quorvane
