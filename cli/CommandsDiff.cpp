// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// diff: what a theme or a translation changed, region by region. Its exit
// status is diff's: 0 the same, 1 different, 2 trouble.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "cli/CliFailure.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Library.h"
#include "cli/Output.h"
#include "core/LibraryDiff.h"
#include "core/LibraryReport.h"
#include "imagefiles/ImageFiles.h"

namespace quorvane::cli {

namespace {

// Compares two libraries and reports the differences as text lines or JSON, with a PNG for each
// changed picture on request. RunDiff opens both files, checks that they can be compared, and
// hands one list of differences to whichever writers were asked for, so that they all describe the
// same findings. Status 1 means "different" here, so refusals while opening, failed writes and
// exhausted memory are turned into status 2 by ThrowTrouble.
constexpr TKnownOption JsonOption{"--json", false};
constexpr TKnownOption ImagesOption{"--images", true};
// The same number as ExitRefused, which is why an ordinary refusal must not leave this command: a
// script would take it for a difference.
constexpr int ExitDifferent = 1;

// The status is that of a usage error, but with ShowsUsage off the dispatcher does not add the
// synopsis to a message about a file.
[[noreturn]] void ThrowTrouble(const std::string& message) {
    TCliFailure failure(ExitUsage, message);
    failure.ShowsUsage = false;
    throw failure;
}

// Opens a library for comparing: anything that keeps it from being compared
// is trouble, not a difference.
void OpenForComparing(TLibDocument& doc, const std::string& path) {
    try {
        if (OpenLibraryToRead(doc, path) == TIdentifyResult::Refused)
            ThrowTrouble(path + ": " + NotSupportedMessage + ": " + RefusalReason(doc));
    } catch (const TCliFailure& failure) {
        // The trouble thrown inside this try block arrives here too and passes through as it is. A
        // failure with status 1 is thrown anew with its text and status 2.
        if (failure.ExitCode == ExitUsage) throw;
        ThrowTrouble(failure.what());
    }
}

std::string_view KindWord(TDifferenceKind kind) {
    switch (kind) {
        case TDifferenceKind::FileSize: return "size";
        case TDifferenceKind::Bytes: return "bytes";
        case TDifferenceKind::PictureSize: return "picture_size";
        case TDifferenceKind::Pixels: return "pixels";
        case TDifferenceKind::Line: return "line";
        case TDifferenceKind::Checksum: return "checksum";
        case TDifferenceKind::OnlyInOld: return "only_in_first";
        // Leaves the switch for the return below it, so the function has a value on every path.
        // Without a default label, a compiler can still warn when a new kind is not handled.
        case TDifferenceKind::OnlyInNew: break;
    }
    return "only_in_second";
}

// The 64-bit parameter holds both signed values and the full range of a 32-bit checksum:
// 0xFFFFFFFF is printed as 4294967295, not as -1.
std::string Number(std::int64_t value) { return std::to_string(value); }

std::string DifferenceJson(const TLibDocument& a, const TLibDocument& b, const TDifference& d) {
    // The region is read from d.Old for every kind. For OnlyInNew it lies in the second library,
    // so its name has to be looked up in b.
    const TLibDocument& home = d.Kind == TDifferenceKind::OnlyInNew ? b : a;
    std::string json = "{\"kind\": \"" + std::string(KindWord(d.Kind)) + "\"";
    // A difference in file size belongs to no region, so those four keys are left out.
    if (d.Kind != TDifferenceKind::FileSize)
        json += ", \"region\": " + JsonUtf8(RegionName(home, d.Old)) + ", \"region_kind\": \"" +
                std::string(RegionKindName(d.Old.Kind)) + "\", \"offset\": " + Number(d.Old.Offset) +
                ", \"size\": " + Number(d.Old.Size);
    switch (d.Kind) {
        case TDifferenceKind::FileSize:
            json += ", \"old\": " + Number(a.File.LibSize) + ", \"new\": " + Number(b.File.LibSize);
            break;
        case TDifferenceKind::Bytes:
            json += ", \"count\": " + Number(d.Count) + ", \"first\": " + Number(d.First) + ", \"last\": " +
                    Number(d.Last);
            break;
        case TDifferenceKind::PictureSize: {
            // Each side's picture number indexes its own library's table; the "picture" key gives
            // the number in the first.
            const TImageEntry& ea = a.ImageTable[d.Old.Picture];
            const TImageEntry& eb = b.ImageTable[d.New.Picture];
            json += ", \"picture\": " + Number(d.Old.Picture) + ", \"old_width\": " + Number(ea.Width) +
                    ", \"old_height\": " + Number(ea.Height) + ", \"new_width\": " + Number(eb.Width) +
                    ", \"new_height\": " + Number(eb.Height);
            break;
        }
        case TDifferenceKind::Pixels:
            json += ", \"picture\": " + Number(d.Old.Picture) + ", \"count\": " + Number(d.Count) +
                    ", \"left\": " + Number(d.Left) + ", \"top\": " + Number(d.Top) + ", \"right\": " +
                    Number(d.Right) + ", \"bottom\": " + Number(d.Bottom);
            break;
        case TDifferenceKind::Line:
            // Old offsets and sizes apply to the bytes of a, New ones to those of b. Both are
            // needed, as the field is read from each file at its own place.
            json += ", \"language\": " + JsonUtf8(LanguageNameOf(a, d.Old.Slot)) + ", \"slot\": " +
                    Number(d.Old.Slot) + ", \"line\": " + Number(d.Old.Line) + ", \"old\": " +
                    JsonString(FieldText(a.File.Data() + d.Old.Offset, std::size_t(d.Old.Size))) + ", \"new\": " +
                    JsonString(FieldText(b.File.Data() + d.New.Offset, std::size_t(d.New.Size)));
            break;
        case TDifferenceKind::Checksum:
            json += ", \"old\": " + Number(a.File.StoredChecksum()) + ", \"new\": " + Number(b.File.StoredChecksum());
            break;
        // OnlyInOld and OnlyInNew add nothing to the region keys.
        default: break;
    }
    return json + ", \"what\": " + JsonUtf8(DescribeDifference(a, b, d)) + "}";
}

// "ok" compares a file with itself, not with the other library: two equal files that both store a
// wrong checksum give "same" true and "ok" false twice.
std::string ChecksumJson(const TLibDocument& doc) {
    const std::uint32_t stored = doc.File.StoredChecksum();
    return "{\"stored\": " + Number(stored) + ", \"ok\": " +
           (stored == doc.File.ComputedChecksum() ? "true" : "false") + "}";
}

void PrintJson(const TLibDocument& a, const TLibDocument& b, const std::vector<TDifference>& differences,
               TOutput& out) {
    out << "{\n  \"same\": " << (differences.empty() ? "true" : "false") << ",\n  \"differences\": [";
    // Each entry writes its separator ahead of itself, a comma from the second on, so none is left
    // after the last. An empty list is closed on the same line as "[]".
    for (std::size_t i = 0; i < differences.size(); ++i)
        out << (i ? ",\n    " : "\n    ") << DifferenceJson(a, b, differences[i]);
    out << (differences.empty() ? "],\n" : "\n  ],\n") << "  \"checksums\": {\"first\": " << ChecksumJson(a)
        << ", \"second\": " << ChecksumJson(b) << "}\n}\n";
}

// One PNG per picture whose pixels differ: old, new, and the differences.
void WriteSideBySides(const TLibDocument& a, const TLibDocument& b, const std::vector<TDifference>& differences,
                      const std::string& dir) {
    std::error_code error;
    // The error_code form keeps a failure from being thrown as a filesystem_error, which nothing
    // in this command catches. A folder that is already there is no error.
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir))
        ThrowTrouble("cannot make the folder " + dir + (error ? ": " + error.message() : ""));
    for (const TDifference& d : differences) {
        // Other kinds, a changed picture size among them, get no file.
        if (d.Kind != TDifferenceKind::Pixels) continue;
        // Named by the number in the first library: picture 3 goes to picture_3.png in the folder.
        const std::string path =
            (std::filesystem::path(dir) / ("picture_" + std::to_string(d.Old.Picture) + ".png")).string();
        const TFileResult written = WriteImageFile(path, SideBySide(a, b, d), TImageFileType::ftPng);
        if (!written) ThrowTrouble(written.reason);
    }
}

int RunDiff(const TArguments& args, TOutput& out) {
    RequirePositionals(args, 2);
    // Memory running out is caught here because RunCli would report it with status 1, which would
    // read as "different".
    try {
        TLibDocument a, b;
        OpenForComparing(a, args.Positionals[0]);
        OpenForComparing(b, args.Positionals[1]);
        // Has to come before CompareLibraries, so that only a pair of the same model and variant
        // reaches it.
        if (const auto why = WhyNotComparable(a, b))
            ThrowTrouble("cannot compare " + args.Positionals[0] + " and " + args.Positionals[1] + ": " + *why +
                         "; only libraries of the same model and variant are compared");
        const std::vector<TDifference> differences = CompareLibraries(a, b);
        // Done before anything is printed, so a picture that cannot be written ends the run
        // without a report on standard output.
        if (const auto dir = args.Value(ImagesOption.Name)) WriteSideBySides(a, b, differences, *dir);
        if (args.Has(JsonOption.Name)) {
            PrintJson(a, b, differences, out);
        } else {
            for (const std::string& line : DescribeDifferences(a, b, differences)) out << line << '\n';
        }
        // Output that cannot be written is trouble, not a difference.
        if (!out.Flush()) ThrowTrouble("cannot write standard output: " + std::string(std::strerror(errno)));
        // The report has been flushed by now, so 0 or 1 is returned only when it could be written.
        return differences.empty() ? ExitOk : ExitDifferent;
    } catch (const std::bad_alloc&) {
        ThrowTrouble("out of memory");
    }
}

}  // namespace

// In the description, the string literal is closed after each "\x93" that a digit follows, because
// a hex escape takes in all hex digits after it: joined to "0x...", it would be read as "\x930".
std::vector<TCommand> DiffCommands() {
    return {
        {"diff", "A B [--json] [--images DIR]", "Show what differs between two libraries, region by region.",
         "A and B must be of the same model and variant. One line per difference, in\n"
         "file order: the size; bytes of the header, of a picture's header, of the DFU\n"
         "suffix or outside every known region (\"unclaimed at 0x...: N bytes differ in\n"
         "0x...\xE2\x80\x93" "0x...\"); a picture's size; a picture's pixels (\"picture 3: 1,204 pixels\n"
         "differ in 40,10\xE2\x80\x93" "200,90\", the corners of the box around them); a text line\n"
         "(\"german line 20: \"Helligkeit\" \xE2\x86\x92 \"Bildhelligkeit\"\"; lines that differ only after\n"
         "their text, which writing texts clears, in one line per language); the stored\n"
         "checksums.\n"
         "Nothing is printed when the files are equal. --images DIR writes, for each\n"
         "picture whose pixels differ, DIR/picture_<n>.png: the picture in A, in B, and\n"
         "the differing pixels in red over a faded copy. With --json one object: same,\n"
         "differences (each with kind, region, region_kind, offset, size, what, and the\n"
         "kind's own keys) and checksums.\n"
         "Exit status: 0 the same, 1 different, 2 trouble (a library that cannot be\n"
         "read or compared, a usage error).\n",
         {JsonOption, ImagesOption}, RunDiff},
    };
}

}  // namespace quorvane::cli
