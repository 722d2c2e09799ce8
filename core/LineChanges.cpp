// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LineChanges.h"

#include <algorithm>
#include <cstring>

namespace quorvane {

namespace {

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The text of a line: its bytes up to the first NUL.
std::string_view TextOf(const std::uint8_t* line, std::size_t width) {
    const auto* bytes = reinterpret_cast<const char*>(line);
    // Without a NUL, find returns the end and the text is the full width, so the read never leaves
    // the line.
    return {bytes, static_cast<std::size_t>(std::find(bytes, bytes + width, '\0') - bytes)};
}

}  // namespace

int RetypedLineCount(const std::vector<std::string>& listed, const std::vector<std::string>& held) {
    const std::size_t rows = std::min(listed.size(), held.size());
    int retyped = 0;
    for (std::size_t i = 0; i < rows; ++i)
        if (listed[i] != held[i]) ++retyped;
    return retyped;
}

std::string TransferBeforeSavingQuestion(int retyped, std::string_view language) {
    const std::string lines = retyped == 1 ? "the retyped line" : "the " + std::to_string(retyped) + " retyped lines";
    return "Transfer " + lines + " to " + std::string(language) + " before saving?";
}

TLineChanges CompareLines(const std::uint8_t* before, const std::uint8_t* after, std::size_t size, int width) {
    TLineChanges changes;
    // A width of 0 would also keep the loop below from ever advancing.
    if (width <= 0) return changes;
    const std::size_t w = std::size_t(width);
    for (std::size_t at = 0, line = 0; at + w <= size; at += w, ++line) {
        // Equal fields are passed over first, so a line with equal texts below must differ after
        // its NUL. "Ja", NUL, "x" against "Ja", NUL, NUL is tidied; "Ja" against "Nein" is
        // retyped.
        if (std::memcmp(before + at, after + at, w) == 0) continue;
        (TextOf(before + at, w) != TextOf(after + at, w) ? changes.Retyped : changes.Tidied).push_back(int(line));
    }
    return changes;
}

std::string LineChangesWords(const TLineChanges& changes) {
    const std::size_t total = changes.Retyped.size() + changes.Tidied.size();
    if (total == 0) return "no line";
    std::string words = Count(total, "line", "lines") + ":";
    // A count of zero is left out, and the comma appears only after a retyped count: three tidied
    // lines alone give "3 lines: 3 tidied".
    if (!changes.Retyped.empty()) words += " " + std::to_string(changes.Retyped.size()) + " retyped";
    if (!changes.Tidied.empty())
        words += std::string(changes.Retyped.empty() ? " " : ", ") + std::to_string(changes.Tidied.size()) + " tidied";
    return words;
}

}  // namespace quorvane
