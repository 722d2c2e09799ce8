// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// map: which part of the layout every byte of a library belongs to.
#include <charconv>
#include <cstdio>
#include <optional>

#include "cli/CliFailure.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Library.h"
#include "cli/Output.h"
#include "core/LibraryMap.h"
#include "core/LibraryReport.h"

namespace quorvane::cli {

namespace {

// Only its presence counts; RunMap asks for it with Has.
constexpr TKnownOption JsonOption{"--json", false};
// The true marks an option that is followed by a value, which RunMap fetches with Value.
constexpr TKnownOption AtOption{"--at", true};

// "0x1A2B" or "6699"; a usage error otherwise.
std::int64_t ParseOffset(const std::string& word) {
    // At least one character must follow the prefix. A bare "0x" therefore counts as decimal and
    // is refused below, because the number ends at the x.
    const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    // std::from_chars does not accept a 0x prefix even in base 16, so it is stepped over here.
    const char* begin = word.data() + (hex ? 2 : 0);
    const char* end = word.data() + word.size();
    std::int64_t value = 0;
    // from_chars stops at the first character that is no digit without calling it an error, so
    // "12ab" is caught only by stop != end. It does accept a minus sign, hence the test for a
    // negative value; a number too large for 64 bits comes back in error. "0x1A2B" gives 6699.
    const auto [stop, error] = std::from_chars(begin, end, value, hex ? 16 : 10);
    if (begin == end || error != std::errc() || stop != end || value < 0)
        ThrowUsage("--at takes an offset in decimal or as 0x and hex digits, not '" + word + "'");
    return value;
}

// Eight digits are the minimum, not the limit: 6699 becomes "0x00001a2b", and a larger value
// grows. The longest result, 16 digits with prefix and NUL, is 19 bytes and fits the buffer.
std::string Hex8(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%08llx", static_cast<unsigned long long>(value));
    return text;
}

// Puts the spaces in front, so the text ends at the right edge: "480" at width 9 gets six spaces
// before it. A longer text is returned uncut and pushes its row out of line.
std::string PaddedRight(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// The counterpart of PaddedRight: the spaces go behind the text, which starts at the left edge. It
// does not cut a longer text either.
std::string PaddedLeft(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The kind column is also the gap before the description: "picture_header" has 14 characters and
// leaves one space of the 15. The widths must match the heading in PrintMapText, where 11 for the
// offset is its ten characters plus the space.
void PrintRow(const TLibDocument& doc, const TRegion& r, TOutput& out) {
    out << Hex8(r.Offset) << ' ' << PaddedRight(std::to_string(r.Size), 9) << "  "
        << PaddedLeft(std::string(RegionKindName(r.Kind)), 15) << DescribeRegion(doc, r) << '\n';
}

// With `at`, the place of that offset in the region too.
std::string RegionJson(const TLibDocument& doc, const TRegion& r, std::optional<std::int64_t> at = std::nullopt) {
    std::string json = "{\"offset\": " + std::to_string(r.Offset) + ", \"size\": " + std::to_string(r.Size) +
                       ", \"kind\": \"" + std::string(RegionKindName(r.Kind)) + "\"";
    // Picture is used as an index into the picture table only for these two kinds. The format is
    // the same for every picture, since it belongs to the library.
    if (r.Kind == TRegionKind::PictureHeader || r.Kind == TRegionKind::Pixels) {
        const TImageEntry& e = doc.ImageTable[r.Picture];
        json += ", \"picture\": " + std::to_string(r.Picture) + ", \"width\": " + std::to_string(e.Width) +
                ", \"height\": " + std::to_string(e.Height) + ", \"format\": \"" +
                std::string(PixelFormatName(doc)) + "\"";
    }
    if (r.Kind == TRegionKind::Line) {
        // Reads by Offset and Size, not by the claimed values, so the text of a line that is cut
        // short comes only from the part inside the file.
        const std::string_view text = FieldText(doc.File.Data() + r.Offset, std::size_t(r.Size));
        json += ", \"slot\": " + std::to_string(r.Slot) + ", \"language\": " +
                JsonUtf8(LanguageNameOf(doc, r.Slot)) + ", \"line\": " + std::to_string(r.Line) +
                ", \"text\": " + JsonString(text);
    }
    // For a part cut at the end of the file, the keys above tell what is there and these two what
    // the layout asked for: 200 bytes claimed at 1000 in a file of 1100 give size 100 and
    // claimed_size 200.
    if (!r.Whole())
        json += ", \"claimed_offset\": " + std::to_string(r.ClaimedOffset) +
                ", \"claimed_size\": " + std::to_string(r.ClaimedSize);
    json += ", \"what\": " + JsonUtf8(DescribeRegion(doc, r));
    if (at) json += ", \"place\": " + JsonUtf8(DescribePlace(doc, r, *at));
    return json + "}";
}

// RunMap also lets unsupported models through, so the object says whether the model is a known
// one.
void PrintMapJson(const TLibDocument& doc, const TLibraryMap& map, TOutput& out) {
    out << "{\n  \"size\": " << doc.File.LibSize << ",\n  \"supported\": "
        << (IsSupportedModel(doc.ModelCode) ? "true" : "false") << ",\n  \"problems\": [";
    for (std::size_t i = 0; i < map.Problems.size(); ++i) out << (i ? ", " : "") << JsonUtf8(map.Problems[i]);
    out << "],\n  \"regions\": [";
    for (std::size_t i = 0; i < map.Regions.size(); ++i)
        out << (i ? ",\n    " : "\n    ") << RegionJson(doc, map.Regions[i]);
    out << (map.Regions.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

// The problems come after the last row, each with its own prefix, so they cannot be taken for
// regions.
void PrintMapText(const TLibDocument& doc, const TLibraryMap& map, TOutput& out) {
    out << PaddedLeft("offset", 11) << PaddedRight("size", 9) << "  " << PaddedLeft("kind", 15) << "what\n";
    for (const TRegion& r : map.Regions) PrintRow(doc, r, out);
    for (const std::string& problem : map.Problems) out << "problem: " << problem << '\n';
}

int RunMap(const TArguments& args, TOutput& out) {
    RequirePositionals(args, 1);
    const auto at = args.Value(AtOption.Name);
    // The 0 is only a filler: without --at the function returns before offset is used. A malformed
    // offset is refused here, before the library is opened.
    const std::int64_t offset = at ? ParseOffset(*at) : 0;
    const std::string& path = args.Positionals[0];
    TLibDocument doc;
    OpenLibraryToRead(doc, path);
    const TLibraryMap map = BuildLibraryMap(doc);
    const bool json = args.Has(JsonOption.Name);
    if (!at) {
        if (json) PrintMapJson(doc, map, out);
        else PrintMapText(doc, map, out);
        return ExitOk;
    }
    // The regions cover every byte, so no region means the offset is outside: in a file of 6700
    // bytes 6699 is the last one found, and 6700 is refused.
    const TRegion* region = map.At(offset);
    if (!region)
        ThrowRefused(path + ": offset " + *at + " lies outside the file (" + std::to_string(doc.File.LibSize) +
                     " bytes)");
    // With --at neither form lists the layout's problems, and only the JSON object carries the
    // place within the region.
    if (json) out << RegionJson(doc, *region, offset) << '\n';
    else PrintRow(doc, *region, out);
    return ExitOk;
}

}  // namespace

// In the help, the two hex escapes are the UTF-8 bytes of the multiplication sign. The space after
// them also ends the escape; a hex digit directly behind would be read as part of it.
std::vector<TCommand> MapCommands() {
    return {
        {"map", "LIB [--json] [--at OFFSET]", "Show which part of the library each byte belongs to.",
         "One row per region, in file order, the regions covering every byte once:\n"
         "offset, size, kind and what it is (\"picture 5 pixels 480 \xC3\x97 272 rgb565\",\n"
         "\"german line 20 \"Einstellungen\"\"). The kinds are header, model, version,\n"
         "picture_header, pixels, line, unclaimed (bytes no part of the layout claims),\n"
         "dfu_suffix, checksum, and for a library of no known model unknown. Texts are\n"
         "quoted with \\\", \\\\ and \\xNN for quotes, backslashes and control characters.\n"
         "A damaged library's parts are cut at the end of the file, and \"problem:\"\n"
         "lines after the table say what reaches past it.\n"
         "--at OFFSET (decimal, or hex after 0x) shows only the region holding that byte.\n"
         "With --json one object: size, supported, problems (strings) and regions, each\n"
         "region an object with offset, size, kind and what; pictures' regions add\n"
         "picture, width, height and format, lines add slot, language, line and text,\n"
         "and a region cut short adds claimed_offset and claimed_size. With --at, that\n"
         "region's object alone, with place added: where the byte lies in it and what is\n"
         "there, as the hex views' tooltips say it.\n",
         {JsonOption, AtOption}, RunMap},
    };
}

}  // namespace quorvane::cli
