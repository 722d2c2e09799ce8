// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Strings in the JSON the commands print.
#pragma once

#include <string>
#include <string_view>

namespace quorvane::cli {

// A JSON string of UTF-8 text: quote and backslash escaped, the C0 and C1
// control characters and DEL as \u00NN.
std::string JsonUtf8(std::string_view utf8);

// A JSON string of library bytes, read by the Windows-1252 mapping.
std::string JsonString(std::string_view bytes);

}  // namespace quorvane::cli
