// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PO files (the gettext translation format) written and read through
// libgettextpo, so that every form the gettext tools accept is read the way
// they read it: wrapped strings, escapes, comments, obsolete entries.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane::cli {

// One entry to write; the texts are UTF-8.
struct TPoOutEntry {
    std::string Context;           // msgctxt
    std::string Id;                // msgid, not empty
    std::string Str;               // msgstr, empty for an untranslated entry
    std::string ExtractedComment;  // the "#." comment, one line
};

// The header fields ("Language", "en") in order, then the entries, as the
// bytes of a PO file laid out by libgettextpo.
std::string FormatPoFile(const std::vector<std::pair<std::string, std::string>>& header,
                         const std::vector<TPoOutEntry>& entries);

// A problem found while reading, at `Line` of the file (0 when none is
// named). Problems of one `Kind` are alike but for their place: a long list
// of them can be cut short.
struct TPoProblem {
    std::size_t Line = 0;
    std::string Text;
    std::string Kind;
};

// One entry read, neither the header nor obsolete.
struct TPoInEntry {
    std::optional<std::string> Context;  // none without a msgctxt
    std::string Id;
    std::string Str;  // msgstr, or msgstr[0] of an entry with plural forms
    bool Fuzzy = false;
    bool Plural = false;
    std::size_t Line = 0;  // the line of its msgstr in the file
};

struct TPoFileContents {
    std::vector<TPoInEntry> Entries;  // in file order, their texts in UTF-8
    std::optional<std::string> Charset;  // of the header's Content-Type, when given
    std::optional<std::string> Language;  // the header's fields, when given
    std::optional<std::string> Variant;   // X-Quorvane-Variant
    std::size_t HeaderLine = 0;
    std::vector<TPoProblem> Errors;    // the file does not parse when not empty
    std::vector<TPoProblem> Warnings;
};

// Reads the PO file held in `bytes` as gettext's own tools do, its texts
// turned into UTF-8 from the charset its header names; a UTF-8 byte order
// mark at the start is passed over. A text that cannot be converted, or that
// holds a NUL byte (which a C string would cut it at), is an error at its line.
TPoFileContents ParsePoFile(std::string_view bytes);

}  // namespace quorvane::cli
