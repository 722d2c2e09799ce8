// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TextsPo.h"

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "cli/Arguments.h"
#include "cli/CliFailure.h"
#include "cli/LanguageCodes.h"
#include "cli/PoFile.h"
#include "core/CodePage1252.h"

namespace quorvane::cli {

namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The first control byte of `text`, if any.
std::optional<unsigned char> FirstControl(std::string_view text) {
    for (char c : text)
        if (IsControl(static_cast<unsigned char>(c))) return static_cast<unsigned char>(c);
    return std::nullopt;
}

std::string HexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

std::string CodePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

std::string LanguageWord(const TLibDocument& doc, int slot) {
    return std::string(LanguageName(doc.CurrentVariant.LanguageSet, slot).value_or("?"));
}

// Why a line gets no entry, or none when it gets one.
std::optional<std::string> WhyNoEntry(const TLibDocument& doc, int slot, std::string_view english,
                                      std::string_view text) {
    for (const auto& [language, t] : {std::pair{1, english}, std::pair{slot, text}}) {
        const auto control = FirstControl(t);
        if (!control) continue;
        const std::string whose = "the " + LanguageWord(doc, language) + " text holds ";
        if (*control == 0x04)
            return whose + "byte 0x04, which a PO file cannot carry (gettext separates the context with it)";
        return whose + "the control character " + HexByte(*control) + ", which set-texts --po refuses";
    }
    return std::nullopt;
}

// The character at byte `index` of `utf8` as "X" (U+XXXX), or none when the
// bytes there are not valid UTF-8.
std::optional<std::string> CharacterAt(std::string_view utf8, std::size_t index) {
    std::size_t end = index;
    const auto c = NextUtf8(utf8, end);
    if (!c) return std::nullopt;
    return "\"" + std::string(utf8.substr(index, end - index)) + "\" (" + CodePoint(*c) + ")";
}

// The bytes of msgstr for a line, or the problems that keep it out.
std::optional<std::string> LineBytes(std::string_view str, int lineWidth, std::vector<std::string>& problems) {
    std::size_t bad = 0;
    const auto bytes = Utf8ToBytes(str, &bad);
    if (!bytes) {
        const auto character = CharacterAt(str, bad);
        problems.push_back(character ? "msgstr holds " + *character + ", which Windows-1252 cannot hold"
                                     : "msgstr is not valid UTF-8");
        return std::nullopt;
    }
    bool good = true;
    if (const auto control = FirstControl(*bytes)) {
        problems.push_back("msgstr holds the control character " + CodePoint(*control));
        good = false;
    }
    if (bytes->size() > std::size_t(lineWidth)) {
        problems.push_back("msgstr is " + std::to_string(bytes->size()) +
                           " bytes in Windows-1252, longer than the line width of " + std::to_string(lineWidth));
        good = false;
    }
    if (!good) return std::nullopt;
    return bytes;
}

bool IsUtf8OrAscii(std::string charset) {
    for (char& c : charset)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return charset == "UTF-8" || charset == "UTF8" || charset == "ASCII" || charset == "US-ASCII";
}

}  // namespace

std::string MakeTextsPo(const TLibDocument& doc, int slot, const std::string& libraryName) {
    const int width = doc.CurrentVariant.LineWidth;
    const std::string language = LanguageWord(doc, slot);
    const std::vector<std::string> english = ReadLanguageLines(doc, 1);
    const std::vector<std::string> texts = ReadLanguageLines(doc, slot);
    std::vector<TPoOutEntry> entries;
    for (std::size_t i = 0; i < english.size() && i < texts.size(); ++i) {
        if (english[i].empty()) continue;  // PO has no empty msgid besides the header's
        if (const auto why = WhyNoEntry(doc, slot, english[i], texts[i])) {
            Warn("line " + std::to_string(i) + ": " + *why + "; the line has no entry");
            continue;
        }
        entries.push_back({std::to_string(i), BytesToUtf8(english[i]), slot == 1 ? "" : BytesToUtf8(texts[i]),
                           "at most " + std::to_string(width) + " bytes"});
    }
    return FormatPoFile(
        {
            {"Project-Id-Version", libraryName},
            {"Language", std::string(LanguageCode(language).value_or(language))},
            {"MIME-Version", "1.0"},
            {"Content-Type", "text/plain; charset=UTF-8"},
            {"Content-Transfer-Encoding", "8bit"},
            {"X-Quorvane-Line-Width", std::to_string(width)},
            {"X-Quorvane-Variant", std::to_string(doc.VariantNumber)},
        },
        entries);
}

TTextsPoApplied ApplyTextsPo(TLibDocument& doc, int slot, std::string_view po, const std::string& fileName) {
    const TPoFileContents file = ParsePoFile(po);
    const auto at = [&](std::size_t line) {
        return fileName + ":" + (line ? std::to_string(line) + ":" : std::string()) + " ";
    };
    std::vector<std::string> errors;
    for (const TPoProblem& p : file.Errors) errors.push_back(at(p.Line) + p.Text);
    if (!errors.empty()) ThrowRefused(errors);
    if (file.Charset && !IsUtf8OrAscii(*file.Charset))
        errors.push_back(at(file.HeaderLine) + "the header's charset is " + *file.Charset +
                         "; only UTF-8 and ASCII are read (msgconv --to-code=UTF-8 converts the file)");

    const int lineCount = LineCount(doc);
    const int width = doc.CurrentVariant.LineWidth;
    const std::vector<std::string> english = ReadLanguageLines(doc, 1);
    std::vector<std::string> lines = ReadLanguageLines(doc, slot);
    if (english.size() != std::size_t(lineCount) || lines.size() != std::size_t(lineCount))
        ThrowRefused("the texts cannot be read");
    std::vector<std::string> warnings;
    for (const TPoProblem& p : file.Warnings) warnings.push_back(at(p.Line) + p.Text);
    std::map<int, std::size_t> entryOfLine;  // line number -> PO line of its entry
    std::map<int, std::string> newTexts;
    TTextsPoApplied applied;
    for (const TPoInEntry& e : file.Entries) {
        const std::string where = at(e.Line);
        if (e.Plural) {
            errors.push_back(where + "an entry with plural forms (msgid_plural) cannot be written into a line");
            continue;
        }
        const auto number = e.Context ? ParseWholeNumber(*e.Context) : std::nullopt;
        if (!number || *number >= lineCount) {
            const std::string what = e.Context ? "msgctxt \"" + *e.Context + "\" is not"
                                               : "the entry has no msgctxt, which must be";
            errors.push_back(where + what + " a line number of this library (0 to " + std::to_string(lineCount - 1) +
                             ")");
            continue;
        }
        const int line = static_cast<int>(*number);
        const auto [first, fresh] = entryOfLine.emplace(line, e.Line);
        if (!fresh) {
            errors.push_back(where + "a second entry for line " + std::to_string(line) + " (the first is at line " +
                             std::to_string(first->second) + ")");
            continue;
        }
        if (e.Str.empty()) {
            ++applied.Untranslated;
            continue;
        }
        if (e.Fuzzy) {
            ++applied.Fuzzy;
            continue;
        }
        std::vector<std::string> problems;
        const auto bytes = LineBytes(e.Str, width, problems);
        for (const std::string& p : problems) errors.push_back(where + "line " + std::to_string(line) + ": " + p);
        if (!bytes) continue;
        if (Utf8ToBytes(e.Id) != english[std::size_t(line)])
            warnings.push_back(where + "line " + std::to_string(line) +
                               ": the english text has changed since the file was made");
        newTexts[line] = *bytes;
    }
    if (!errors.empty()) ThrowRefused(errors);

    for (const auto& [line, text] : newTexts) {
        if (lines[std::size_t(line)] != text) ++applied.Changed;
        lines[std::size_t(line)] = text;
    }
    if (!WriteLanguageLines(doc, slot, lines)) ThrowRefused("the texts cannot be written");
    for (const std::string& w : warnings) Warn(w);
    return applied;
}

}  // namespace quorvane::cli
