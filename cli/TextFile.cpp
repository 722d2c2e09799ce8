// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TextFile.h"

#include <cstdio>

#include "core/CodePage1252.h"

namespace quorvane::cli {

namespace {

// Bytes from 0x80 up do not count, whatever the code page makes of them. Writing and reading share
// this test: what EscapeLine turns into an escape is what UnescapeLine refuses to take raw, tabs
// included.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// Gives -1 for any other character, which callers test with `< 0`. Uppercase digits are read too,
// though HexByte writes lowercase ones.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 1-based character column of byte `index` of the UTF-8 `line`.
std::size_t ColumnOf(std::string_view line, std::size_t index) {
    std::size_t column = 1;
    // UTF-8 continuation bytes (10xxxxxx) do not advance the column: in "é\q" the backslash is
    // byte 2, but column 2 rather than 3.
    for (std::size_t i = 0; i < index && i < line.size(); ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    return column;
}

std::string HexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

// One line of the escaped form back to bytes; an empty `error` when it is good.
std::string UnescapeLine(std::string_view line, int lineWidth, std::string& error) {
    // An empty return value also stands for a good empty line, so the caller must look at `error`
    // to tell the two apart.
    std::string bytes;
    std::size_t i = 0;
    while (i < line.size()) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == '\\') {
            const std::string where = "column " + std::to_string(ColumnOf(line, i)) + ": ";
            // Taking both backslashes at once keeps the second from starting an escape: "\\x41" is
            // a backslash and the text "x41", not "A".
            if (i + 1 < line.size() && line[i + 1] == '\\') {
                bytes += '\\';
                i += 2;
                continue;
            }
            if (i + 1 < line.size() && line[i + 1] == 'x') {
                // A digit past the end of the line counts as a bad one, so "\x4" at the end is
                // refused without reading out of range.
                const int high = i + 2 < line.size() ? HexDigit(line[i + 2]) : -1;
                const int low = i + 3 < line.size() ? HexDigit(line[i + 3]) : -1;
                if (high < 0 || low < 0) {
                    error = where + "\\x must be followed by two hex digits";
                    return {};
                }
                if (high == 0 && low == 0) {
                    error = where + "a line cannot hold a NUL byte (\\x00)";
                    return {};
                }
                // Exactly two digits are used, so "\x414" is "A" (4 * 16 + 1 = 65) and then "4".
                // The value is a code page byte and goes in without the UTF-8 conversion.
                bytes += static_cast<char>(high * 16 + low);
                i += 4;
                continue;
            }
            error = where + "unknown escape (write a backslash as \\\\ and a byte as \\xHH)";
            return {};
        }
        if (IsControl(c)) {
            error = "column " + std::to_string(ColumnOf(line, i)) + ": control character " +
                    HexByte(c).substr(1) + " must be written as " + HexByte(c);
            return {};
        }
        // A run of plain characters up to the next backslash or control byte.
        std::size_t end = i;
        while (end < line.size() && line[end] != '\\' && !IsControl(static_cast<unsigned char>(line[end])))
            ++end;
        // `bad` is an offset into the run as it stands in the line. The retry on composed text
        // does not pass it, since offsets there would no longer match the column reported below.
        std::size_t bad = 0;
        auto run = Utf8ToBytes(line.substr(i, end - i), &bad);
        // Accents written apart from their letters, as macOS writes them (NFC).
        if (!run) run = Utf8ToBytes(ComposeAccents(line.substr(i, end - i)));
        if (!run) {
            error = "column " + std::to_string(ColumnOf(line, i + bad)) +
                    ": not valid UTF-8, or a character outside the Windows-1252 code page";
            return {};
        }
        bytes += *run;
        i = end;
    }
    // The width is measured on the bytes to be stored, not on the escaped form: "é" and "\xe9"
    // take one byte each.
    if (bytes.size() > std::size_t(lineWidth)) {
        error = std::to_string(bytes.size()) + " bytes, longer than the line width of " +
                std::to_string(lineWidth);
        return {};
    }
    return bytes;
}

}  // namespace

std::string EscapeLine(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char b : bytes) {
        const unsigned char byte = static_cast<unsigned char>(b);
        // Without the doubling, a text that really holds "\x41" would come back as "A".
        if (byte == '\\') out += "\\\\";
        else if (IsControl(byte)) out += HexByte(byte);
        else out += BytesToUtf8(std::string_view(&b, 1));
    }
    return out;
}

std::string FormatTextsFile(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += EscapeLine(line);
        out += '\n';
    }
    return out;
}

TTextsParseResult ParseTextsFile(std::string_view text, int lineCount, int lineWidth) {
    TTextsParseResult result;
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // The mark goes before the test for emptiness, so a file with nothing else in it has no lines.
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(ByteOrderMark.size());
    // An empty text has no lines; "\n" alone is one empty line.
    const bool hasLines = !text.empty();
    // Just one newline is dropped: "a\n\n" still gives "a" and an empty line.
    if (hasLines && text.back() == '\n') text.remove_suffix(1);  // the optional final newline
    const auto fail = [&](int line, std::string why, bool inLineText = false) {
        // Lines read before the fault are dropped, so a failed result never carries part of a
        // file.
        result.Lines.clear();
        result.ErrorLine = line;
        result.InLineText = inLineText;
        result.Error = std::move(why);
        return result;
    };

    int number = 0;
    std::size_t start = 0;
    // `<=` lets an empty last line be read, where `start` equals the size; after the last line
    // `start` is one past it and the loop ends.
    while (hasLines && start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        // Tested before the line is unescaped, so a surplus line is reported as such even if its
        // text is also bad.
        if (number > lineCount)
            return fail(number, "more lines than the " + std::to_string(lineCount) + " the language has");
        std::string error;
        std::string bytes = UnescapeLine(line, lineWidth, error);
        if (!error.empty()) return fail(number, error, true);
        result.Lines.push_back(std::move(bytes));
        start = end + 1;
    }
    if (number < lineCount)
        return fail(number + 1, "the file ends after " + std::to_string(number) + " lines; the language has " +
                                    std::to_string(lineCount));
    return result;
}

}  // namespace quorvane::cli
