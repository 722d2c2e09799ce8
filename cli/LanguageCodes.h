// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages' codes (ISO 639-1 and 639-2) and english names: those a
// library can hold and the common others, so that a PO file's Language
// header ("pt_BR.UTF-8", "fra", "French") is known for what it names.
#pragma once

#include <optional>
#include <string_view>

namespace quorvane::cli {

// "en" for "english" and so on (ISO 639-1); none for a language not known here.
std::optional<std::string_view> LanguageCode(std::string_view name);

// "english" for "en", "eng" or "English"; none for any other word.
std::optional<std::string_view> LanguageForCode(std::string_view code);

// The language a locale names: its code or name before any region,
// encoding or modifier ("pt" of "pt_BR.UTF-8@euro", "spanish" of
// "Spanish (Spain)"); none when it is no language known here.
std::optional<std::string_view> LanguageOfLocale(std::string_view locale);

}  // namespace quorvane::cli
