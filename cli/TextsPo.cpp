// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TextsPo.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Charset.h"
#include "cli/CliFailure.h"
#include "cli/LanguageCodes.h"
#include "cli/PoFile.h"
#include "core/CodePage1252.h"

namespace quorvane::cli {

namespace {

// Turns one language's lines into PO entries and writes edited entries back into the document.
// Going out, MakeTextsPo pairs the english lines with those of the chosen slot, leaves out empty
// english lines and texts with control characters, and hands the rest to FormatPoFile. Coming
// back, ApplyTextsPo parses the file, checks its header, collects problems and new texts entry by
// entry, and touches the document once the whole file has passed. The line index, counted from 0,
// travels as the msgctxt and ties an entry to its line; the msgid serves to notice a changed
// english text.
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
    // The english text is checked too, since it becomes the msgid. It goes first, so when both
    // texts hold a control character the reason names the english one. For slot 1 both pairs are
    // the same language.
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

// Why the character at byte `index` of `utf8` cannot be stored, with a hint
// where one helps; `charset` is the one the file's header names.
std::string WhyNotInCodePage(std::string_view utf8, std::size_t index, const std::optional<std::string>& charset) {
    std::size_t end = index;
    const auto c = NextUtf8(utf8, end);
    if (!c) return "msgstr is not valid UTF-8";
    std::string why = "msgstr holds \"" + std::string(utf8.substr(index, end - index)) + "\" (" + CodePoint(*c) +
                      "), which Windows-1252 cannot hold";
    if (*c == 0x202F) why += "; write U+00A0 (a no-break space) instead";
    // Windows-1252's own characters at 0x80 to 0x9F read as Latin-1 become
    // these C1 controls: the header is the likely fault.
    if (*c >= 0x80 && *c <= 0x9F && charset && IsLatin1Charset(*charset))
        why += "; the file is likely in Windows-1252 though its header says " + *charset +
               ": fix its Content-Type header (charset=CP1252)";
    return why;
}

// Why a msgstr cannot be written into its line.
struct TLineProblem {
    std::string Text;
    std::string Kind;
};

// The bytes of msgstr for a line, or the problems that keep it out.
std::optional<std::string> LineBytes(std::string_view str, int lineWidth, const std::optional<std::string>& charset,
                                     std::vector<TLineProblem>& problems) {
    // Accents written apart from their letters are composed first (NFC).
    const std::string composed = ComposeAccents(str);
    std::size_t bad = 0;
    const auto bytes = Utf8ToBytes(composed, &bad);
    if (!bytes) {
        problems.push_back({WhyNotInCodePage(composed, bad, charset), "code page"});
        return std::nullopt;
    }
    bool good = true;
    if (const auto control = FirstControl(*bytes)) {
        problems.push_back({"msgstr holds the control character " + CodePoint(*control), "control"});
        good = false;
    }
    if (bytes->size() > std::size_t(lineWidth)) {
        problems.push_back({"msgstr is " + std::to_string(bytes->size()) +
                                " bytes in Windows-1252, longer than the line width of " + std::to_string(lineWidth),
                            "too long"});
        good = false;
    }
    if (!good) return std::nullopt;
    return bytes;
}


}  // namespace

namespace {

// A file name as a header value: UTF-8 as it is, any other byte and every
// control character (a newline would end the header line) as "\xHH".
std::string HeaderSafeName(std::string_view name) {
    std::string safe;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t from = i;
        const auto c = NextUtf8(name, i);
        if (c && *c >= 0x20 && *c != 0x7F && !(*c >= 0x80 && *c < 0xA0)) {
            safe += name.substr(from, i - from);
            continue;
        }
        // NextUtf8 may have moved i past a character that is refused here, so i goes back to one
        // byte after from and the character is escaped byte by byte: U+0085 (C2 85) becomes
        // \xc2\x85, the 85 failing on its own as a stray continuation byte.
        i = from + 1;
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(name[from]));
        safe += hex;
    }
    return safe;
}

// A time as PO headers give it: "2026-12-15 18:40+0000".
std::string PoDate(std::time_t time) {
    // UTC is needed because the format below writes the offset +0000 as fixed text.
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M+0000", &utc);
    return text;
}

}  // namespace

std::string Counted(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string MakeTextsPo(const TLibDocument& doc, int slot, const std::string& libraryName, std::time_t revised) {
    const int width = doc.CurrentVariant.LineWidth;
    const std::string language = LanguageWord(doc, slot);
    const std::vector<std::string> english = ReadLanguageLines(doc, 1);
    const std::vector<std::string> texts = ReadLanguageLines(doc, slot);
    std::vector<TPoOutEntry> entries;
    for (std::size_t i = 0; i < english.size() && i < texts.size(); ++i) {
        if (english[i].empty()) continue;  // PO has no empty msgid besides the header's
        if (const auto why = WhyNoEntry(doc, slot, english[i], texts[i])) {
            Warn("library line " + std::to_string(i) + ": " + *why + "; the line has no entry");
            continue;
        }
        entries.push_back({std::to_string(i), BytesToUtf8(english[i]), slot == 1 ? "" : BytesToUtf8(texts[i]),
                           "at most " + std::to_string(width) + " bytes"});
    }
    return FormatPoFile(
        {
            {"Project-Id-Version", HeaderSafeName(libraryName)},
            // As msginit writes them, so that msgfmt --check has nothing to say.
            {"PO-Revision-Date", PoDate(revised)},
            {"Last-Translator", "Automatically generated"},
            {"Language-Team", "none"},
            {"Language", std::string(LanguageCode(language).value_or(language))},
            {"MIME-Version", "1.0"},
            {"Content-Type", "text/plain; charset=UTF-8"},
            {"Content-Transfer-Encoding", "8bit"},
            {"X-Quorvane-Line-Width", std::to_string(width)},
            {"X-Quorvane-Variant", std::to_string(doc.VariantNumber)},
        },
        entries);
}

namespace {

// A problem of the file: its "FILE:LINE: ..." message and its kind.
struct TFileProblem {
    std::string Message;
    std::string Kind;
};

// The problems as error messages; beyond the first ten of one kind, one line
// says how many more there are, so that a flood does not bury the others.
std::vector<std::string> WithoutFloods(const std::vector<TFileProblem>& problems, const std::string& fileName) {
    constexpr int Shown = 10;
    std::map<std::string, int> total, seen;
    for (const TFileProblem& p : problems) ++total[p.Kind];
    std::vector<std::string> messages;
    for (const TFileProblem& p : problems) {
        const int n = ++seen[p.Kind];
        if (n <= Shown) messages.push_back(p.Message);
        if (n == Shown && total[p.Kind] > Shown)
            messages.push_back(fileName + ": ... and " + Counted(total[p.Kind] - Shown, "more line") +
                               " with the same problem");
    }
    return messages;
}

// A Language header that names another language than LANG's refuses the
// file; one that names no language known here is said in a warning.
std::optional<std::string> CheckLanguageHeader(const TLibDocument& doc, int slot, const TPoFileContents& file,
                                               const std::string& fileName) {
    if (!file.Language || file.Language->empty()) return std::nullopt;
    const std::string target = LanguageWord(doc, slot);
    const auto named = LanguageOfLocale(*file.Language);
    if (!named)
        return fileName + ":" + (file.HeaderLine ? std::to_string(file.HeaderLine) + ":" : std::string()) +
               " the Language header \"" + *file.Language + "\" names no language known here; the file is read as " +
               target;
    if (*named != target)
        ThrowRefused(fileName + ": this PO file is for " + std::string(*named) + " (Language: " + *file.Language +
                     "), not " + target);
    return std::nullopt;
}

// A file made for another variant is refused as a whole:
// its entries would say nothing useful one by one.
void RequireFileForThisVariant(const TLibDocument& doc, const TPoFileContents& file, const std::string& fileName,
                               const std::string& libraryPath, const std::string& byEnglishCommand) {
    if (file.Variant && !file.Variant->empty() && *file.Variant != std::to_string(doc.VariantNumber))
        ThrowRefused(fileName + ": this PO file was made for a library of variant " + *file.Variant + ", and " +
                     libraryPath + " is variant " + std::to_string(doc.VariantNumber) +
                     ", whose lines are numbered otherwise; place its translations by their english text with \"" +
                     byEnglishCommand + "\"");
}

}  // namespace

TTextsPoApplied ApplyTextsPo(TLibDocument& doc, int slot, std::string_view po, const std::string& fileName,
                             const std::string& libraryPath, const TTextsPoOptions& options) {
    if (po.empty()) ThrowRefused(fileName + ": empty file");
    const TPoFileContents file = ParsePoFile(po);
    const auto at = [&](std::size_t line) {
        return fileName + ":" + (line ? std::to_string(line) + ":" : std::string()) + " ";
    };
    // "de.po:7 (library line 0): ", the file's line and the library's.
    const auto atLine = [&](std::size_t poLine, int line) {
        const std::string library = "library line " + std::to_string(line);
        return fileName + ":" + (poLine ? std::to_string(poLine) + " (" + library + "): " : " " + library + ": ");
    };
    const std::optional<std::string> languageWarning = CheckLanguageHeader(doc, slot, file, fileName);
    if (!options.ByEnglishText) RequireFileForThisVariant(doc, file, fileName, libraryPath, options.ByEnglishCommand);
    // The file's own problems and those of its entries are refused together.
    std::vector<TFileProblem> errors;
    for (const TPoProblem& p : file.Errors) errors.push_back({at(p.Line) + p.Text, p.Kind});

    const int lineCount = LineCount(doc);
    const int width = doc.CurrentVariant.LineWidth;
    const std::vector<std::string> english = ReadLanguageLines(doc, 1);
    std::vector<std::string> lines = ReadLanguageLines(doc, slot);
    if (english.size() != std::size_t(lineCount) || lines.size() != std::size_t(lineCount))
        ThrowRefused(libraryPath + ": the texts cannot be read");
    std::vector<TFileProblem> warnings;
    if (languageWarning) warnings.push_back({*languageWarning, "language"});
    for (const TPoProblem& p : file.Warnings) warnings.push_back({at(p.Line) + p.Text, p.Kind});
    std::vector<std::optional<std::size_t>> entryOfLine(static_cast<std::size_t>(lineCount));  // line -> PO line of its entry
    // By their english text, an entry goes into every line that has it.
    std::map<std::string, std::vector<int>> linesOfEnglish;
    if (options.ByEnglishText)
        for (int line = 0; line < lineCount; ++line)
            if (!english[std::size_t(line)].empty()) linesOfEnglish[english[std::size_t(line)]].push_back(line);
    std::map<int, std::string> newTexts;
    TTextsPoApplied applied;
    for (const TPoInEntry& e : file.Entries) {
        const std::string where = at(e.Line);
        if (e.Plural) {
            errors.push_back({where + "an entry with plural forms (msgid_plural) cannot be written into a line",
                              "plural"});
            continue;
        }
        std::vector<int> targets;
        if (options.ByEnglishText) {
            const auto found = linesOfEnglish.find(Utf8ToBytes(e.Id).value_or(std::string()));
            if (found == linesOfEnglish.end()) {
                ++applied.NotPlaced;
                warnings.push_back({where + "msgid \"" + e.Id + "\" is the english text of no line of " +
                                        libraryPath + "; not placed",
                                    "not placed"});
                continue;
            }
            targets = found->second;
        } else {
            const auto number = e.Context ? ParseWholeNumber(*e.Context) : std::nullopt;
            if (!number || *number >= lineCount) {
                const std::string what = e.Context ? "msgctxt \"" + *e.Context + "\" is not"
                                                   : "the entry has no msgctxt, which must be";
                errors.push_back({where + what + " a line number of this library (0 to " +
                                      std::to_string(lineCount - 1) + ")",
                                  "msgctxt"});
                continue;
            }
            targets = {static_cast<int>(*number)};
        }
        // The lines this entry is the first for; by english text, a second
        // entry with the same text (another variant had it twice) keeps the first.
        std::vector<int> claimed;
        for (const int line : targets) {
            std::optional<std::size_t>& first = entryOfLine[std::size_t(line)];
            if (!first) {
                first = e.Line;
                claimed.push_back(line);
            } else if (!options.ByEnglishText) {
                errors.push_back({atLine(e.Line, line) + "a second entry for this line (the first is at " + fileName +
                                      ":" + std::to_string(*first) + ")",
                                  "second entry"});
            }
        }
        if (claimed.empty()) continue;
        if (e.Str.empty()) {
            ++applied.Untranslated;
            continue;
        }
        if (e.Fuzzy) {
            applied.FuzzyLines.insert(applied.FuzzyLines.end(), claimed.begin(), claimed.end());
            continue;
        }
        std::vector<TLineProblem> problems;
        const auto bytes = LineBytes(e.Str, width, file.Charset, problems);
        for (const TLineProblem& p : problems)
            errors.push_back({atLine(e.Line, claimed.front()) + p.Text, p.Kind});
        if (!bytes) continue;
        for (const int line : claimed) {
            if (Utf8ToBytes(e.Id) != english[std::size_t(line)])
                warnings.push_back({atLine(e.Line, line) + "the english text has changed since the file was made",
                                    "english changed"});
            newTexts[line] = *bytes;
        }
    }
    if (!errors.empty()) ThrowRefused(WithoutFloods(errors, fileName));

    for (const auto& [line, text] : newTexts) {
        if (lines[std::size_t(line)] != text) applied.ChangedLines.push_back(line);
        lines[std::size_t(line)] = text;
    }
    std::sort(applied.FuzzyLines.begin(), applied.FuzzyLines.end());
    if (!WriteLanguageLines(doc, slot, lines)) ThrowRefused(libraryPath + ": the texts cannot be written");
    for (const std::string& w : WithoutFloods(warnings, fileName)) Warn(w);
    return applied;
}

}  // namespace quorvane::cli
