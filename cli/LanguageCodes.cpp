// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LanguageCodes.h"

#include <array>
#include <string>

namespace quorvane::cli {

namespace {

struct TLanguage {
    std::string_view Name;       // as the libraries name their languages, in lower case
    std::string_view Code;       // ISO 639-1
    std::string_view Terminology;  // ISO 639-2/T
    std::string_view Bibliographic;  // ISO 639-2/B where it differs, else empty
};

// The libraries' five first, then the languages translators commonly name.
constexpr std::array<TLanguage, 47> Languages = {{
    {"english", "en", "eng", ""},    {"german", "de", "deu", "ger"},   {"french", "fr", "fra", "fre"},
    {"spanish", "es", "spa", ""},    {"chinese", "zh", "zho", "chi"},  {"italian", "it", "ita", ""},
    {"dutch", "nl", "nld", "dut"},   {"portuguese", "pt", "por", ""},  {"russian", "ru", "rus", ""},
    {"polish", "pl", "pol", ""},     {"japanese", "ja", "jpn", ""},    {"korean", "ko", "kor", ""},
    {"swedish", "sv", "swe", ""},    {"danish", "da", "dan", ""},      {"finnish", "fi", "fin", ""},
    {"norwegian", "no", "nor", ""},  {"bokmal", "nb", "nob", ""},      {"nynorsk", "nn", "nno", ""},
    {"czech", "cs", "ces", "cze"},   {"slovak", "sk", "slk", "slo"},   {"hungarian", "hu", "hun", ""},
    {"romanian", "ro", "ron", "rum"}, {"turkish", "tr", "tur", ""},    {"greek", "el", "ell", "gre"},
    {"hebrew", "he", "heb", ""},     {"arabic", "ar", "ara", ""},      {"hindi", "hi", "hin", ""},
    {"thai", "th", "tha", ""},       {"vietnamese", "vi", "vie", ""},  {"indonesian", "id", "ind", ""},
    {"malay", "ms", "msa", "may"},   {"ukrainian", "uk", "ukr", ""},   {"bulgarian", "bg", "bul", ""},
    {"croatian", "hr", "hrv", ""},   {"serbian", "sr", "srp", ""},     {"slovenian", "sl", "slv", ""},
    {"estonian", "et", "est", ""},   {"latvian", "lv", "lav", ""},     {"lithuanian", "lt", "lit", ""},
    {"catalan", "ca", "cat", ""},    {"basque", "eu", "eus", "baq"},   {"galician", "gl", "glg", ""},
    {"irish", "ga", "gle", ""},      {"welsh", "cy", "cym", "wel"},    {"icelandic", "is", "isl", "ice"},
    {"persian", "fa", "fas", "per"}, {"afrikaans", "af", "afr", ""},
}};

std::string Lower(std::string_view word) {
    std::string lower(word);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::optional<std::string_view> LanguageCode(std::string_view name) {
    for (const TLanguage& l : Languages)
        if (l.Name == name) return l.Code;
    return std::nullopt;
}

std::optional<std::string_view> LanguageForCode(std::string_view code) {
    const std::string word = Lower(code);
    for (const TLanguage& l : Languages)
        if (word == l.Code || word == l.Terminology || (!l.Bibliographic.empty() && word == l.Bibliographic) ||
            word == l.Name)
            return l.Name;
    return std::nullopt;
}

std::optional<std::string_view> LanguageOfLocale(std::string_view locale) {
    // "ll_CC.charset@modifier", "ll-CC", or a name such as "French (Belgium)".
    const std::size_t end = locale.find_first_of("_-.@ (");
    return LanguageForCode(locale.substr(0, end));
}

}  // namespace quorvane::cli
