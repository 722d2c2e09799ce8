// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// info and images: what a library is and which pictures it holds.
#include <cstdio>

#include "cli/CliFailure.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Library.h"
#include "cli/Output.h"
#include "core/LibraryMap.h"
#include "core/LibraryReport.h"

namespace quorvane::cli {

namespace {

// The option takes no value, so both commands only ask whether it was given; the same constant
// stands in their option lists at the end.
constexpr TKnownOption JsonOption{"--json", false};

// The names of the language blocks the library holds, in slot order; none
// without a variant row, since then there are no blocks.
std::vector<std::string> LanguageNames(const TLibDocument& doc) {
    std::vector<std::string> names;
    if (doc.VariantNumber == 0) return names;
    // Slots count from 1 and the count itself is a valid slot, hence <=. The dereference below
    // relies on LanguageName having a name for each slot up to LanguageCount.
    for (int slot = 1; slot <= LanguageCount(doc.CurrentVariant.LanguageSet); ++slot)
        names.emplace_back(*LanguageName(doc.CurrentVariant.LanguageSet, slot));
    return names;
}

// The two arrays are built as strings first, then the whole object goes out in one statement. The
// keys are spelled out again in the help of InfoCommands, so a renamed key has to change in both
// places.
void PrintInfoJson(const TLibDocument& doc, TOutput& out) {
    const TCurrentVariant& v = doc.CurrentVariant;
    // Both arguments are evaluated even when the value is absent, which is why the version byte is
    // passed with value_or(0); that 0 never shows, since null is printed instead.
    const auto optionalInt = [](bool present, long long value) {
        return present ? std::to_string(value) : std::string("null");
    };
    // The string starts as the bracket alone, so a size above 1 means a name is already in it and
    // a comma is due. Without names the result is [].
    std::string languages = "[";
    for (const std::string& name : LanguageNames(doc)) {
        if (languages.size() > 1) languages += ", ";
        languages += JsonString(name);
    }
    languages += "]";
    std::string layoutProblems = "[";
    // Held in a variable because the object needs both the texts and whether there are none, so
    // "ok" and "problems" come from the same list.
    const std::vector<std::string> problems = LayoutProblems(doc);
    for (const std::string& problem : problems) {
        if (layoutProblems.size() > 1) layoutProblems += ", ";
        layoutProblems += JsonString(problem);
    }
    layoutProblems += "]";
    // A mismatch is a finding here, not a failure: it turns checksum_ok to false and leaves the
    // exit code alone.
    const std::uint32_t stored = doc.File.StoredChecksum();
    const std::uint32_t computed = doc.File.ComputedChecksum();
    // Texts pass through JsonString, but the pixel format is quoted by hand, so its name must not
    // hold a character that JSON escapes. Text base, line width and language set come straight
    // from CurrentVariant, even when the variant is null.
    out << "{\n"
        << "  \"size\": " << doc.File.LibSize << ",\n"
        << "  \"model\": " << JsonString(ModelCharacters(doc)) << ",\n"
        << "  \"model_code\": " << doc.ModelCode << ",\n"
        << "  \"version_byte\": " << optionalInt(doc.VersionByte.has_value(), doc.VersionByte.value_or(0)) << ",\n"
        << "  \"variant\": " << optionalInt(doc.VariantNumber != 0, doc.VariantNumber) << ",\n"
        << "  \"text_base\": " << v.TextBase << ",\n"
        << "  \"line_width\": " << v.LineWidth << ",\n"
        << "  \"lines_per_language\": " << LineCount(doc) << ",\n"
        << "  \"language_set\": " << v.LanguageSet << ",\n"
        << "  \"languages\": " << languages << ",\n"
        << "  \"pixel_format\": \"" << PixelFormatName(doc) << "\",\n"
        << "  \"image_count\": " << doc.ImageCount << ",\n"
        << "  \"checksum_stored\": " << stored << ",\n"
        << "  \"checksum_computed\": " << computed << ",\n"
        << "  \"checksum_ok\": " << (stored == computed ? "true" : "false") << ",\n"
        << "  \"layout\": {\"ok\": " << (problems.empty() ? "true" : "false")
        << ", \"problems\": " << layoutProblems << "}\n"
        << "}\n";
}

// Gives the facts of PrintInfoJson with words in place of null. Each label is padded to 20
// characters so that the values line up.
void PrintInfoText(const TLibDocument& doc, TOutput& out) {
    const TCurrentVariant& v = doc.CurrentVariant;
    // "0x", four digits and the closing NUL take 7 bytes; snprintf gets the size and would cut a
    // longer number instead of writing past the array.
    char code[8];
    std::snprintf(code, sizeof code, "0x%04x", doc.ModelCode);
    std::string version = "none (the file is too short)";
    if (doc.VersionByte) {
        char text[32];
        const unsigned byte = *doc.VersionByte;
        std::snprintf(text, sizeof text, "0x%02x", byte);
        version = text;
        // Only printable ASCII is shown as a character too: 0x41 gives "0x41 'A'", while 0x0a
        // stays "0x0a", so no control character reaches the terminal.
        if (byte >= 0x20 && byte < 0x7F) version += std::string(" '") + char(byte) + "'";
    }
    std::string languages;
    // The separator is chosen by whether a name is already there, giving "english, german". An
    // empty result is printed as "none" below.
    for (const std::string& name : LanguageNames(doc)) languages += (languages.empty() ? "" : ", ") + name;
    const std::uint32_t stored = doc.File.StoredChecksum();
    const std::uint32_t computed = doc.File.ComputedChecksum();
    out << "size:               " << doc.File.LibSize << " bytes\n"
        << "model:              \"" << ModelCharacters(doc) << "\" (" << code << ")\n"
        << "version byte:       " << version << '\n'
        << "variant:            "
        << (doc.VariantNumber ? std::to_string(doc.VariantNumber) : std::string("none (no row for this digit)"))
        << '\n'
        << "text base:          " << v.TextBase << '\n'
        << "line width:         " << v.LineWidth << '\n'
        << "lines per language: " << LineCount(doc) << '\n'
        << "language set:       " << v.LanguageSet << '\n'
        << "languages:          " << (languages.empty() ? "none" : languages) << '\n'
        << "pixel format:       " << PixelFormatName(doc) << '\n'
        << "images:             " << doc.ImageCount << '\n'
        << "checksum:           stored " << Hex32(stored) << ", computed " << Hex32(computed)
        << (stored == computed ? " (ok)" : " (mismatch)") << '\n';
    // The problems follow the table as indented lines, so an intact layout ends with the single
    // "layout:" line.
    const std::vector<std::string> problems = LayoutProblems(doc);
    out << "layout:             "
        << (problems.empty() ? "pictures and texts lie inside the file" : "damaged, reaching past the end:") << '\n';
    for (const std::string& problem : problems) out << "  " << problem << '\n';
}

int RunInfo(const TArguments& args, TOutput& out) {
    // Has to come before Positionals[0], which is read without a check of its own.
    RequirePositionals(args, 1);
    TLibDocument doc;
    OpenSupportedLibraryToRead(doc, args.Positionals[0]);
    // Both printers have an answer for a missing version byte, a missing variant row and a damaged
    // layout, so these are reported and the command still returns ExitOk.
    if (args.Has(JsonOption.Name)) PrintInfoJson(doc, out);
    else PrintInfoText(doc, out);
    return ExitOk;
}

int RunImages(const TArguments& args, TOutput& out) {
    RequirePositionals(args, 1);
    TLibDocument doc;
    OpenSupportedLibrary(doc, args.Positionals[0]);
    const bool json = args.Has(JsonOption.Name);
    if (json) out << "[";
    // The picture table is read from entry 1, so n is both the index and the number printed; entry
    // 0 is not listed.
    for (int n = 1; n <= doc.ImageCount; ++n) {
        const TImageEntry& e = doc.ImageTable[n];
        // The separator goes before each object, not after it, because JSON allows no comma behind
        // the last one.
        if (json)
            out << (n > 1 ? ",\n " : "\n ") << "{\"number\": " << n << ", \"offset\": " << e.HeaderOffset
                << ", \"width\": " << e.Width << ", \"height\": " << e.Height << "}";
        else
            out << n << '\t' << e.HeaderOffset << '\t' << e.Width << '\t' << e.Height << '\n';
    }
    // With pictures the closing bracket gets its own line; with none the output is "[]". The plain
    // form prints nothing at all for a library without pictures.
    if (json) out << (doc.ImageCount ? "\n]\n" : "]\n");
    return ExitOk;
}

}  // namespace

// Ties each command's name, usage, summary, help and accepted options to the function that runs
// it. The help describes the output key by key and column by column, so it has to follow any
// change to the printers above.
std::vector<TCommand> InfoCommands() {
    return {
        {"info", "LIB [--json]", "Show the model, version, layout and checksum of a library.",
         "With --json, one object with the keys size, model, model_code, version_byte,\n"
         "variant (null when the version digit has no row), text_base, line_width,\n"
         "lines_per_language, language_set, languages, pixel_format, image_count,\n"
         "checksum_stored, checksum_computed, checksum_ok and layout: {\"ok\": true or\n"
         "false, \"problems\": [...]}, each problem a part of the layout (the start of\n"
         "the pictures, a picture, the picture chain, a language's texts) that reaches\n"
         "past the end of the file.\n",
         {JsonOption}, RunInfo},
        {"images", "LIB [--json]", "List the pictures: number, header offset, width, height.",
         "Without --json one tab-separated row per picture: number, offset, width, height.\n"
         "With --json an array of objects with those four keys.\n",
         {JsonOption}, RunImages},
    };
}

}  // namespace quorvane::cli
