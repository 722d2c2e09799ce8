// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two-letter codes (ISO 639-1) that stand for the languages' names on
// the command line and in PO files.
#pragma once

#include <optional>
#include <string_view>

namespace quorvane::cli {

// "en" for "english" and so on; none for a language without a code here.
std::optional<std::string_view> LanguageCode(std::string_view name);

// "english" for "en" and so on; none for any other word.
std::optional<std::string_view> LanguageForCode(std::string_view code);

}  // namespace quorvane::cli
