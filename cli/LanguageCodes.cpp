// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LanguageCodes.h"

#include <array>
#include <utility>

namespace quorvane::cli {

namespace {

// Chinese has no code here: its block is multi-byte text that none of the
// forms that use the codes can carry.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Codes = {{
    {"english", "en"},
    {"german", "de"},
    {"french", "fr"},
    {"spanish", "es"},
}};

}  // namespace

std::optional<std::string_view> LanguageCode(std::string_view name) {
    for (const auto& [n, code] : Codes)
        if (n == name) return code;
    return std::nullopt;
}

std::optional<std::string_view> LanguageForCode(std::string_view code) {
    for (const auto& [name, c] : Codes)
        if (c == code) return name;
    return std::nullopt;
}

}  // namespace quorvane::cli
