// texts and set-texts: one language's lines out as text and back.
#include <ostream>
#include <vector>

#include "cli/CliFailure.h"
#include "cli/Commands.h"
#include "cli/Library.h"
#include "cli/TextFile.h"
#include "core/FileIo.h"

namespace quorvane::cli {

namespace {

// A text file of a language is a few tens of kilobytes; this is generous.
constexpr std::int64_t MaxTextsFileSize = 64LL << 20;

int RunTexts(const TArguments& args, std::ostream& out) {
    RequirePositionals(args, 2);
    TLibDocument doc;
    OpenSupportedLibrary(doc, args.Positionals[0]);
    const int slot = RequireLanguage(doc, args.Positionals[1]);
    out << FormatTextsFile(ReadLanguageLines(doc, slot));
    return ExitOk;
}

int RunSetTexts(const TArguments& args, std::ostream&) {
    RequirePositionals(args, 3);
    const std::string& input = args.Positionals[0];
    const std::string output = OutputPath(args, input);
    TLibDocument doc;
    OpenSupportedLibrary(doc, input);
    const int slot = RequireLanguage(doc, args.Positionals[1]);

    const std::string& textPath = args.Positionals[2];
    std::vector<std::uint8_t> bytes;
    const TFileResult read = ReadWholeFile(textPath, MaxTextsFileSize, bytes);
    if (!read) ThrowRefused(read.reason);
    const TTextsParseResult parsed =
        ParseTextsFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       LineCount(doc), doc.CurrentVariant.LineWidth);
    if (!parsed.ok()) ThrowRefused(textPath + ": line " + std::to_string(parsed.ErrorLine) + ": " + parsed.Error);
    if (!WriteLanguageLines(doc, slot, parsed.Lines)) ThrowRefused("the texts cannot be written");
    SaveLibrary(doc, output);
    return ExitOk;
}

}  // namespace

std::vector<TCommand> TextCommands() {
    return {
        {"texts", "LIB LANG", "Print the lines of one language, one output line per text line.",
         "LANG is a slot number or a language name (english, german, ...). Bytes are\n"
         "shown by the Windows-1252 code page as UTF-8 (its five undefined bytes as the\n"
         "control characters U+0081, U+008D, U+008F, U+0090, U+009D); a backslash is\n"
         "written \\\\ and every byte below 0x20 and 0x7F as \\xHH (lowercase hex).\n",
         {}, RunTexts},
        {"set-texts", "LIB LANG FILE (-o OUT | --in-place)", "Replace the lines of one language by a text file.",
         "FILE is in the form that texts prints and holds exactly as many lines as the\n"
         "language (the final newline is optional). A line longer than the line width,\n"
         "a character outside the code page, a malformed escape or a wrong number of\n"
         "lines is refused with its line number, and nothing is written.\n",
         {OutputOption, InPlaceOption}, RunSetTexts},
    };
}

}  // namespace quorvane::cli
