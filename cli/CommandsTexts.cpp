// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// texts and set-texts: one language's lines out as text or a PO file and back.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "cli/CliFailure.h"
#include "cli/Commands.h"
#include "cli/InputOutput.h"
#include "cli/Library.h"
#include "cli/Output.h"
#include "cli/TextFile.h"
#include "cli/TextsPo.h"
#include "core/LineChanges.h"

namespace quorvane::cli {

namespace {

// A text file of a language is a few tens of kilobytes; this is generous.
constexpr std::int64_t MaxTextsFileSize = 64LL << 20;

// Selects the PO form in both commands; without it they use the plain text form.
constexpr TKnownOption PoOption{"--po", false};
// The third field is the long spelling. RunSetTexts asks only by Name, the short one.
constexpr TKnownOption VerboseOption{"-v", false, "--verbose"};
// Means something only together with --po; RunSetTexts refuses it alone.
constexpr TKnownOption FromVariantOption{"--from-variant", false};

// The slot of LANG; the PO form refuses chinese, whose block is multi-byte
// text that no trip through Windows-1252 can carry.
int RequireTextsLanguage(const TLibDocument& doc, const std::string& path, const std::string& word, bool po) {
    // The word may be a slot number, a name or a code, so the test for chinese looks at the name
    // of the slot found and not at the word typed.
    const int slot = RequireLanguage(doc, path, word);
    if (po && LanguageName(doc.CurrentVariant.LanguageSet, slot) == "chinese")
        ThrowRefused(path + ": the chinese texts are multi-byte text that a PO file in Windows-1252 cannot carry; "
                     "use texts and set-texts without --po for them");
    return slot;
}

// When the file was last changed: the texts' revision date in a PO file.
std::time_t ModificationTime(const std::string& path) {
    // The word struct is needed because the function stat has the same name and would hide the
    // type.
    struct stat st {};
    // When the file cannot be queried the current time stands in, so a failed lookup does not stop
    // the export.
    return ::stat(path.c_str(), &st) == 0 ? st.st_mtime : std::time(nullptr);
}

// The whole text is made in memory before WriteOutput is called, so a refusal while reading or
// converting leaves an existing output file as it was.
int RunTexts(const TArguments& args, TOutput& out) {
    RequirePositionals(args, 2);
    const bool po = args.Has(PoOption.Name);
    const std::string& path = args.Positionals[0];
    // Without -o the output is the stream name that WriteOutput is given for standard output, so
    // both cases take the same path below.
    const std::string output = args.Value(OutputOption.Name).value_or(std::string(StandardStream));
    // Checked before anything is opened: writing the texts over the library they come from would
    // destroy it.
    RequireOutputIsNotInput(output, path, "library");
    TLibDocument doc;
    OpenSupportedLibrary(doc, path);
    const int slot = RequireTextsLanguage(doc, path, args.Positionals[1], po);
    // The PO header names the library and its date, so this form needs both. Only the last part of
    // the path is passed on, which keeps the user's directories out of the file.
    const std::string text = po ? MakeTextsPo(doc, slot, std::filesystem::path(path).filename().string(),
                                              ModificationTime(path))
                                : FormatTextsFile(ReadLanguageLines(doc, slot));
    WriteOutput(output, text, out);
    return ExitOk;
}

// "lines 3, 4, 7".
std::string LineList(const std::vector<int>& lines) {
    // Expects at least one line; an empty list would give "lines " with nothing behind it, so each
    // caller tests for that first. The numbers are printed as they come, counted from 0.
    std::string list = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < lines.size(); ++i) list += (i ? ", " : "") + std::to_string(lines[i]);
    return list;
}

// The lines whose text differs between `before` and `after`.
std::vector<int> ChangedLines(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    // The position in the vector is the library's line number, from 0. The comparison ends with
    // the shorter list, so lines that only one side has are not reported.
    std::vector<int> changed;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) changed.push_back(static_cast<int>(i));
    return changed;
}

// A word as the shell takes it back: quoted when it holds anything but
// letters, digits and "-_./=+,:@%".
std::string ShellWord(const std::string& word) {
    // An empty word needs its own test: find_first_not_of finds nothing in it and would call it
    // plain, yet unquoted it would vanish from the command.
    const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                               "0123456789-_./=+,:@%") == std::string::npos;
    if (plain) return word;
    std::string quoted = "'";
    // Inside single quotes the shell treats only the single quote itself specially. It is written
    // as a closing quote, an escaped quote and a new opening quote, so it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// This set-texts command again with --from-variant, as one to type: FILE
// "-" stays "-", standard input again.
std::string FromVariantCommand(const TArguments& args) {
    // The positionals keep their order, LIB, LANG and FILE. The options are put together anew, and
    // -v is not carried over.
    std::string command = "quorvane-cli set-texts";
    for (const std::string& word : args.Positionals) command += " " + ShellWord(word);
    command += " --po --from-variant";
    // The command takes either -o or --in-place, so a missing -o stands for the other.
    if (const auto output = args.Value(OutputOption.Name)) command += " -o " + ShellWord(*output);
    else command += " --in-place";
    return command;
}

// Works on the library in memory and saves as the very last step. Every refusal above that step
// throws, so the file on disk is still untouched then. The order inside matters too: the old block
// is copied first, then the texts are written, then both are compared.
int RunSetTexts(const TArguments& args, TOutput& out) {
    RequirePositionals(args, 3);
    const bool po = args.Has(PoOption.Name);
    const bool verbose = args.Has(VerboseOption.Name);
    // A usage error, so it is settled before any file is read.
    if (args.Has(FromVariantOption.Name) && !po) ThrowUsage("--from-variant goes with --po");
    const std::string& input = args.Positionals[0];
    const std::string& textPath = args.Positionals[2];
    const std::string output = OutputPath(args, input);
    // Saving the library over the file its texts come from would lose the translator's work. The
    // last argument only sets the word used in the message.
    RequireOutputIsNotInput(output, textPath, po ? "PO file" : "text file");
    TLibDocument doc;
    OpenSupportedLibrary(doc, input);
    const int slot = RequireTextsLanguage(doc, input, args.Positionals[1], po);
    // The slot was checked by RequireTextsLanguage just above, so the name exists here. It opens
    // the summary line, also when the user typed a number or a code.
    const std::string language(*LanguageName(doc.CurrentVariant.LanguageSet, slot));

    std::vector<std::uint8_t> bytes;
    ReadInput(textPath, MaxTextsFileSize, bytes);
    // A view into bytes, not a copy: the buffer must stay unchanged until the texts have been
    // applied.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The block as it was, to tell every line whose bytes the write changes.
    const std::uint8_t* block = doc.File.Data() + LanguageBlockOffset(doc, slot);
    // Has to be a copy taken before the write, since block points into the document and will show
    // the new bytes afterwards. When the block does not lie wholly inside the file the copy is
    // empty, so nothing past the end is read.
    const std::vector<std::uint8_t> before(
        block, block + (LanguageBlockInside(doc, slot) ? doc.CurrentVariant.LanguageBlockSize : 0));
    // Filled by both branches with the lines whose text differs, for the summary that they share.
    std::vector<int> changed;
    std::string rest;  // of the summary line
    std::string fuzzy;
    if (po) {
        const bool fromVariant = args.Has(FromVariantOption.Name);
        // This one call reads the PO file and writes the block; the plain form below does it in
        // separate steps. The suggested command is built each time, whether or not --from-variant
        // was given.
        const TTextsPoApplied applied =
            ApplyTextsPo(doc, slot, text, InputName(textPath), input, {fromVariant, FromVariantCommand(args)});
        changed = applied.ChangedLines;
        rest = ", " + std::to_string(applied.FuzzyLines.size()) + " fuzzy skipped, " +
               std::to_string(applied.Untranslated) + " untranslated";
        // Entries are placed by their english text only with --from-variant, so the count is left
        // out otherwise.
        if (fromVariant) rest += ", " + std::to_string(applied.NotPlaced) + " not placed";
        if (!applied.FuzzyLines.empty()) fuzzy = "fuzzy, not written: " + LineList(applied.FuzzyLines) + "\n";
    } else {
        // The number of lines and the line width are passed in so that a file that does not fit is
        // refused before any line is written.
        const TTextsParseResult parsed = ParseTextsFile(text, LineCount(doc), doc.CurrentVariant.LineWidth);
        if (!parsed.ok())
            ThrowRefused(InputName(textPath) + ":" + std::to_string(parsed.ErrorLine) +
                         (parsed.InLineText ? " (library line " + std::to_string(parsed.ErrorLine - 1) + ")" : "") +
                         ": " + parsed.Error);
        // Must run before WriteLanguageLines: it reads the old lines from the document, and after
        // the write both sides would be equal.
        changed = ChangedLines(ReadLanguageLines(doc, slot), parsed.Lines);
        if (!WriteLanguageLines(doc, slot, parsed.Lines)) ThrowRefused(input + ": the texts cannot be written");
    }
    // Fuzzy lines are listed even without -v, because their translations were left out. A PO run
    // may print "german: 2 lines changed, 1 fuzzy skipped, 0 untranslated"; in the plain form the
    // line ends after "changed".
    std::string summary = language + ": " + Counted(changed.size(), "line") + " changed" + rest + "\n" + fuzzy;
    if (verbose && !changed.empty()) summary += "changed: " + LineList(changed) + "\n";
    // By now block shows the bytes after the write. The comparison is of bytes, not texts, so it
    // also finds lines that read the same but had stale bytes behind their end; these are the
    // tidied ones, missing from changed. An empty copy leaves nothing to compare.
    const TLineChanges written = CompareLines(before.data(), block, before.size(), doc.CurrentVariant.LineWidth);
    if (verbose) summary += "bytes written: " + LineChangesWords(written) + "\n";
    if (verbose && !written.Tidied.empty()) summary += "tidied: " + LineList(written.Tidied) + "\n";
    // The summary goes out before the library is saved, so when standard output fails the file is
    // not written.
    PrintThenSaveLibrary(doc, output, summary, out);
    return ExitOk;
}

}  // namespace

// The help states rules that the functions above carry out, such as the refusal of chinese with
// --po, the line numbers in messages and the wording of the summary. A change to one of these has
// to be made in the help as well. Backslashes are doubled there so that the user sees \xHH as
// typed text.
std::vector<TCommand> TextCommands() {
    return {
        {"texts", "LIB LANG [--po] [-o OUT]", "Print the lines of one language, as text lines or a PO file.",
         "LANG is a slot number, a language name (english, german, ...) or its code (en,\n"
         "de, fr, es). OUT is written instead of standard output (\"-\" is standard\n"
         "output); it may not be LIB itself.\n"
         "\n"
         "Without --po, one output line per text line. Bytes are shown by the\n"
         "Windows-1252 code page as UTF-8 (its five undefined bytes as the control\n"
         "characters U+0081, U+008D, U+008F, U+0090, U+009D); a backslash is written\n"
         "\\\\ and every byte below 0x20 and 0x7F as \\xHH (lowercase hex).\n"
         "\n"
         "With --po, a PO file for translators (Poedit, Lokalize, Weblate, msgmerge):\n"
         "one entry per line whose english text is not empty, in line order, with\n"
         "msgctxt the line number (\"0\", \"1\", ...), msgid the english text, msgstr the\n"
         "line's text in LANG (empty for english: a template) and the comment\n"
         "\"#. at most W bytes\" with the line width W. The header gives Language,\n"
         "Project-Id-Version (the library's file name, bytes that are not UTF-8 as\n"
         "\\xHH), PO-Revision-Date (when the library was last changed),\n"
         "Last-Translator and Language-Team as msginit writes them,\n"
         "X-Quorvane-Line-Width and X-Quorvane-Variant; the file is UTF-8 and passes\n"
         "msgfmt --check without a warning. A line whose text holds a control\n"
         "character (byte 0x04 cannot be carried by PO at all) gets no entry, and a\n"
         "warning says so. chinese is refused with --po.\n",
         {PoOption, OutputOption}, RunTexts},
        {"set-texts", "LIB LANG FILE [--po [--from-variant]] [-v] (-o OUT | --in-place)",
         "Replace the lines of one language by a text file or a PO file.",
         "FILE \"-\" is standard input. Nothing is written when anything is refused,\n"
         "and OUT may not be FILE itself. Prints \"LANG: N lines changed\" before the\n"
         "library is written (when standard output cannot take it, nothing is written);\n"
         "-v (--verbose) adds \"changed: lines 3, 7\" with the line numbers, and every\n"
         "line whose bytes the write changes: \"bytes written: 2 lines: 1 retyped,\n"
         "1 tidied\" (a tidied line keeps its text; the stale bytes after its end are\n"
         "zeroed, as every line is written whole) and \"tidied: line 9\".\n"
         "\n"
         "Without --po, FILE is in the form that texts prints and holds exactly as many\n"
         "lines as the language (the final newline is optional). A line longer than the\n"
         "line width, a character outside the code page, a malformed escape or a wrong\n"
         "number of lines is refused with its line number: \"FILE:13 (library line 12):\"\n"
         "(the library's lines count from 0). Accents written apart from their letters\n"
         "are composed first (NFC).\n"
         "\n"
         "With --po, FILE is a PO file (any that the gettext tools accept), read in the\n"
         "charset its header names (a UTF-8 byte order mark is passed over). The\n"
         "msgstr of each entry is written into the line its msgctxt names; an entry\n"
         "with an empty msgstr, a fuzzy entry and an obsolete entry change nothing, and\n"
         "lines without an entry keep their text. An entry whose msgid is no longer the\n"
         "line's english text is applied with a warning. Accents written apart from\n"
         "their letters are composed first (NFC). A file whose Language header names\n"
         "another language (an ISO 639 code or name, with any region or encoding), or\n"
         "whose X-Quorvane-Variant is another variant, is refused in one line; a\n"
         "Language that names no language known is a warning. A UTF-8 file whose\n"
         "header names a single-byte charset is refused, and so is an empty file.\n"
         "Refused, each with an \"error: FILE:LINE (library line N):\" line (LINE is the\n"
         "line of the entry's msgstr in FILE, N the library's line, from 0), all in one\n"
         "run: a msgstr longer than the line width in Windows-1252 bytes, a character\n"
         "Windows-1252 cannot hold, a control character (a NUL byte too, however it is\n"
         "escaped), a text not in the header's charset, a msgctxt that is not a line\n"
         "number of the library, two entries for one line, plural forms and a file that\n"
         "does not parse; beyond ten lines of one problem (warnings alike), one line\n"
         "counts the rest. Prints \"LANG: N lines changed, F fuzzy skipped, U\n"
         "untranslated\", and \"fuzzy, not written: lines 20, 35\" when there are fuzzy\n"
         "entries (line numbers of the library, as in msgctxt). chinese is refused with\n"
         "--po.\n"
         "\n"
         "--from-variant places each entry by its english text instead: its msgstr goes\n"
         "into every line whose english text is its msgid, whatever its msgctxt and\n"
         "X-Quorvane-Variant say (for a file made from a library of another variant).\n"
         "Each entry whose msgid no line has is a warning, and the summary adds\n"
         "\", K not placed\".\n",
         {PoOption, FromVariantOption, OutputOption, InPlaceOption, VerboseOption}, RunSetTexts},
    };
}

}  // namespace quorvane::cli
