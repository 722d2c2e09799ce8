// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts in a named character set turned into UTF-8, through the C library's
// iconv, as gettext's own tools read a PO file in its header's charset.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane::cli {

// Whether `charset` is UTF-8 or ASCII (a subset of it) in any spelling:
// "UTF-8", "utf8", "US-ASCII", or the template's placeholder "CHARSET".
bool IsUtf8Charset(std::string_view charset);

// Whether `charset` gives every character one byte: the ISO-8859 and
// Windows code pages, KOI8, the DOS and Mac ones, in any spelling.
bool IsSingleByteCharset(std::string_view charset);

// Whether `charset` is ISO-8859-1 (Latin-1) in any of its names.
bool IsLatin1Charset(std::string_view charset);

// Whether `text` is valid UTF-8 that holds at least one character of more
// than one byte: what a single-byte charset's text almost never is.
bool LooksLikeMultiByteUtf8(std::string_view text);

class TToUtf8 {
public:
    explicit TToUtf8(const std::string& charset);
    ~TToUtf8();
    TToUtf8(const TToUtf8&) = delete;
    TToUtf8& operator=(const TToUtf8&) = delete;

    // False when iconv knows no such charset.
    bool Known() const;
    // `text` in UTF-8, or none when it is not text of the charset.
    std::optional<std::string> Convert(std::string_view text) const;

private:
    void* Descriptor;  // an iconv_t
};

}  // namespace quorvane::cli
