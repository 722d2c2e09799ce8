// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user's work on a language's lines amounts to, as every face says
// it: the lines retyped in a list and not yet in the library, and the lines
// whose bytes a transfer changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The rows of a list whose text differs from the library's line of the same
// row (`held`): retyped and not transferred. Rows beyond either are not counted.
int RetypedLineCount(const std::vector<std::string>& listed, const std::vector<std::string>& held);

// The question before a save that would leave `retyped` (at least one) such
// rows of `language` out of the file.
std::string TransferBeforeSavingQuestion(int retyped, std::string_view language);

// The lines of `width` bytes whose bytes differ between two copies of a
// block, by line number from 0: retyped when the text (up to its first NUL)
// differs, tidied when only the bytes after it do (a transfer writes every
// line whole, zeroing what an older text left after the end of the new one).
struct TLineChanges {
    std::vector<int> Retyped;
    std::vector<int> Tidied;
};
TLineChanges CompareLines(const std::uint8_t* before, const std::uint8_t* after, std::size_t size, int width);

// "2 lines: 1 retyped, 1 tidied"; "1 line: 1 retyped"; "no line" when none changed.
std::string LineChangesWords(const TLineChanges& changes);

}  // namespace quorvane
