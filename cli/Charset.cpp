// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Charset.h"

#include <iconv.h>

#include <cerrno>

#include "core/CodePage1252.h"

namespace quorvane::cli {

namespace {

// Recognises charset names by their spelling and turns text into UTF-8 through iconv. The three
// name checks share one canonical form, so case, hyphens and underscores make no difference to
// them. A TToUtf8 owns one iconv descriptor from construction to destruction. Known has to be
// asked before Convert, which hands the descriptor to iconv without testing it for the failure
// value of iconv_open held here.
const iconv_t Closed = reinterpret_cast<iconv_t>(-1);

// Other characters stay, so "ANSI_X3.4-1968" becomes "ANSIX3.41968" and "iso_8859-1:1987" becomes
// "ISO88591:1987", the forms the checks below list.
std::string Canonical(std::string_view charset) {
    std::string name;
    for (char c : charset) {
        if (c == '-' || c == '_') continue;
        name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return name;
}

}  // namespace

bool IsUtf8Charset(std::string_view charset) {
    const std::string name = Canonical(charset);
    return name == "UTF8" || name == "ASCII" || name == "USASCII" || name == "ANSIX3.41968" || name == "CHARSET";
}

bool IsSingleByteCharset(std::string_view charset) {
    const std::string name = Canonical(charset);
    for (std::string_view family : {"ISO8859", "LATIN", "CP125", "WINDOWS125", "KOI8", "CP437", "CP850", "CP852",
                                    "CP866", "IBM", "MAC", "L1", "CP819"})
        if (name.starts_with(family)) return true;
    return false;
}

bool IsLatin1Charset(std::string_view charset) {
    const std::string name = Canonical(charset);
    return name == "ISO88591" || name == "ISO88591:1987" || name == "LATIN1" || name == "L1" || name == "CP819" ||
           name == "IBM819" || name == "ISOIR100";
}

bool LooksLikeMultiByteUtf8(std::string_view text) {
    bool multiByte = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        if (!NextUtf8(text, i)) return false;
        // The distance i moved is the length of the character in bytes. Empty and pure ASCII text
        // never set the flag and give false.
        multiByte |= i - from > 1;
    }
    return multiByte;
}

TToUtf8::TToUtf8(const std::string& charset) : Descriptor(::iconv_open("UTF-8", charset.c_str())) {}

TToUtf8::~TToUtf8() {
    if (Descriptor != Closed) ::iconv_close(static_cast<iconv_t>(Descriptor));
}

bool TToUtf8::Known() const { return Descriptor != Closed; }

std::optional<std::string> TToUtf8::Convert(std::string_view text) const {
    const iconv_t cd = static_cast<iconv_t>(Descriptor);
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);  // the initial shift state
    std::string out;
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        // iconv moves `in` forward and lowers inLeft as it reads, so E2BIG only means that the
        // buffer is full: the next round goes on from there with the buffer empty again.
        const std::size_t done = ::iconv(cd, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        // EILSEQ and EINVAL: bytes that are no text of the charset.
        if (done == std::size_t(-1) && errno != E2BIG) return std::nullopt;
    }
    // A stateful charset ends back in its initial shift state.
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    if (::iconv(cd, nullptr, nullptr, &to, &toLeft) == std::size_t(-1)) return std::nullopt;
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    return out;
}

}  // namespace quorvane::cli
