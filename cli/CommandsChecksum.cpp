// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// verify, fix-checksum and make-sample: the file as a whole.
#include <cstdio>

#include "cli/CliFailure.h"
#include "cli/Commands.h"
#include "cli/InputOutput.h"
#include "cli/Library.h"
#include "cli/Output.h"
#include "core/FileIo.h"
#include "core/LibraryReport.h"
#include "samples/SampleLibrary.h"

namespace quorvane::cli {

namespace {

constexpr TKnownOption VariantOption{"--variant", true};

// A right checksum says nothing about a library cut short: one line on
// stderr says so, while the status and stdout keep speaking of the checksum.
void WarnIfDamaged(const TLibDocument& doc, const std::string& path) {
    const std::vector<std::string> problems = LayoutProblems(doc);
    if (problems.empty()) return;
    std::string line = path + ": damaged library: ";
    for (std::size_t i = 0; i < problems.size(); ++i) line += (i ? "; " : "") + problems[i];
    Warn(line);
}

int RunVerify(const TArguments& args, TOutput& out) {
    RequirePositionals(args, 1);
    // Mapped, not copied: the checksum reads the file a window at a time and
    // lets go of each window, and the layout check looks at the headers only.
    TLibDocument doc;
    OpenSupportedLibraryToRead(doc, args.Positionals[0]);
    WarnIfDamaged(doc, args.Positionals[0]);
    const std::uint32_t stored = doc.File.StoredChecksum();
    const std::uint32_t computed = doc.File.ComputedChecksum();
    if (stored == computed) {
        out << "checksum ok " << Hex32(stored) << '\n';
        return ExitOk;
    }
    // The verdict is the command's output; the failure is also reported the
    // way every failure is.
    const std::string verdict = "checksum mismatch: stored " + Hex32(stored) + ", computed " + Hex32(computed);
    out << verdict << '\n';
    ThrowRefused(args.Positionals[0] + ": " + verdict);
}

int RunFixChecksum(const TArguments& args, TOutput& out) {
    RequirePositionals(args, 1);
    const std::string& input = args.Positionals[0];
    const std::string output = OutputPath(args, input);
    // Mapped, not copied: the save checksums and writes the file a window at
    // a time straight from the mapping, the fresh checksum last.
    TLibDocument doc;
    OpenSupportedLibraryToRead(doc, input);
    WarnIfDamaged(doc, input);
    const std::uint32_t before = doc.File.StoredChecksum();
    // Computed ahead of the save (which computes it again as it writes) so
    // that the line is out before the library is replaced.
    const std::uint32_t fresh = doc.File.ComputedChecksum();
    PrintThenSaveLibrary(doc, output, "checksum " + Hex32(fresh) + " (was " + Hex32(before) + ")\n", out);
    return ExitOk;
}

int RunMakeSample(const TArguments& args, TOutput&) {
    RequirePositionals(args, 1);
    const auto word = args.Value(VariantOption.Name);
    if (!word) ThrowUsage("give --variant N");
    const auto number = ParseWholeNumber(*word);
    const std::vector<int> variants = samples::AllVariantNumbers();
    if (!number || std::find(variants.begin(), variants.end(), *number) == variants.end()) {
        std::string list;
        for (int v : variants) list += (list.empty() ? "" : ", ") + std::to_string(v);
        ThrowUsage("--variant must be one of " + list + ", not '" + *word + "'");
    }
    RequireOutputIsNotStandardOutput(args.Positionals[0]);
    const std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(static_cast<int>(*number));
    const TFileResult written = WriteWholeFileAtomically(args.Positionals[0], bytes.data(), bytes.size());
    if (!written) ThrowRefused(written.reason);
    return ExitOk;
}

}  // namespace

std::vector<TCommand> ChecksumCommands() {
    return {
        {"verify", "LIB", "Check the checksum in the last four bytes.",
         "Prints \"checksum ok 0x........\" and exits 0 when it is right, otherwise\n"
         "prints \"checksum mismatch: stored 0x........, computed 0x........\" and exits 1\n"
         "(the error line names LIB).\n"
         "A library whose pictures or texts reach past the end of the file gets one\n"
         "\"warning: \" line on stderr; the exit status still speaks of the checksum alone.\n",
         {}, RunVerify},
        {"fix-checksum", "LIB (-o OUT | --in-place)", "Write the library with a correct checksum.",
         "Prints \"checksum 0x........ (was 0x........)\" before the library is written.\n"
         "A library whose pictures or texts reach past the end of the file is written all\n"
         "the same, with one \"warning: \" line on stderr.\n",
         {OutputOption, InPlaceOption}, RunFixChecksum},
        {"make-sample", "--variant N OUT", "Write a sample library of variant N.",
         "N is one of the variant numbers 1, 2, 3, 5, 6, 7, 10, 11, 15, 16, 17. The sample\n"
         "has pictures of several sizes, readable texts in every language and a correct\n"
         "checksum.\n",
         {VariantOption}, RunMakeSample},
    };
}

}  // namespace quorvane::cli
