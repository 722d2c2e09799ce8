// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single-byte code page in which line texts and the hex view's character
// column are shown: Windows-1252, made lossless for all 256 byte values by
// mapping its five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the C1
// control characters of the same number. One mapping for the whole program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The Unicode code point that shows `byte`.
char32_t ByteToUnicode(std::uint8_t byte);

// The byte shown as `codePoint`, or none when the code page cannot hold it.
std::optional<std::uint8_t> UnicodeToByte(char32_t codePoint);

// Decodes the UTF-8 character at byte `i` of `utf8` and moves `i` past it;
// none when the bytes there are not a well-formed character.
std::optional<char32_t> NextUtf8(std::string_view utf8, std::size_t& i);

// A byte string as UTF-8 text, one character per byte.
std::string BytesToUtf8(std::string_view bytes);

// UTF-8 text back to bytes; none when it is not valid UTF-8 or holds a
// character that the code page cannot hold. `badIndex`, when given, receives
// the byte index in `utf8` of the first character that failed.
std::optional<std::string> Utf8ToBytes(std::string_view utf8, std::size_t* badIndex = nullptr);

// `utf8` with each letter and the combining accent after it (as macOS writes
// "e" U+0301 for "\u00e9") composed into the one character, as Unicode's NFC
// does, wherever the code page holds the composed letter; everything else,
// bytes that are no UTF-8 among them, is left as it is.
std::string ComposeAccents(std::string_view utf8);

}  // namespace quorvane
