// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the contract every command shares: exit statuses, the one
// "error: " line, --help, refusing unsupported or unreadable libraries, and
// make-sample.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliTestSupport.h"
#include "core/Variant.h"
#include "samples/SampleLibrary.h"

namespace quorvane::clitest {
namespace {

// Checks what the tool's commands have in common by running it with good and bad command lines and
// comparing status, output and error text. Status 0 goes with help and finished work, 1 with a
// file that cannot be used, and 2 with a command line that is itself wrong. The list of names here
// drives the help tests, so a command missing from it goes unchecked there. Tests that could write
// also confirm that the library kept its bytes and that no output file appeared.
const std::vector<std::string> CommandNames = {"info",   "images",    "export",       "import",     "texts",
                                               "set-texts", "verify", "fix-checksum", "make-sample",
                                               "map", "diff"};

TEST(CliHelp, ToolHelpListsEveryCommand) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}}) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        // The two blanks before the name and the one after it keep "set-texts" from passing for
        // "texts".
        for (const std::string& name : CommandNames) EXPECT_NE(run.Out.find("  " + name + " "), std::string::npos) << name;
    }
}

TEST(CliHelp, EveryCommandHasItsOwnHelpEvenAmongOtherArguments) {
    for (const std::string& name : CommandNames) {
        // Help wins over everything else on the line: the missing file is not reported, nor is the
        // unknown option that comes before --help.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{name, "--help"}, {name, "no-such.dfu", "--bogus", "--help"}}) {
            const TRun run = RunCli(args);
            EXPECT_EQ(run.Status, 0) << name;
            EXPECT_EQ(run.Err, "") << name;
            // Checks a prefix only, with the blank after the name included so that a longer
            // command name cannot match.
            EXPECT_EQ(run.Out.rfind("usage: quorvane-cli " + name + " ", 0), 0u) << run.Out;
        }
    }
}

TEST(CliUsage, MalformedCommandLinesExitTwoWithOneErrorLine) {
    const std::string lib = SampleCopy(1);
    const std::string out = FreshPath(".dfu");
    // The rows cover missing and surplus arguments, unknown and repeated options, values that are
    // no number, and a destination that is absent, empty or given twice. Variant 4 is refused just
    // like "x", so being a number is not enough. Several rows name picture or text files that no
    // test creates; status 2 there means the command line is judged before such files are opened.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"info"},
        {"info", lib, "extra"},
        {"info", lib, "--bogus"},
        {"images", lib, "--json", "--json"},
        {"export", lib, "1"},
        {"export", lib, "one", out + ".bmp"},
        {"export", lib, "-1", out + ".bmp"},
        {"export", lib, "--all"},
        {"export", lib, "1", out + ".bmp", "--force"},
        {"import", lib, "1", "picture.bmp"},
        {"import", lib, "1", "picture.bmp", "-o", out, "--in-place"},
        {"import", lib, "1", "picture.bmp", "-o"},
        {"texts", lib},
        {"set-texts", lib, "english", "lines.txt"},
        {"fix-checksum", lib},
        {"fix-checksum", lib, "-o", ""},
        {"make-sample", out},
        {"make-sample", "--variant", "4", out},
        {"make-sample", "--variant", "x", out},
        {"make-sample", "--variant", "15"},
    };
    // Some rows name --in-place or a real library beside an output path, so the library is
    // compared with these bytes after all of them have run.
    const std::vector<std::uint8_t> before = ReadBytes(lib);
    for (const auto& args : cases) {
        // Joins the arguments for the failure message only; it is empty for the row without
        // arguments.
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Status, 2) << shown;
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << shown << "-> " << run.Err;
        EXPECT_EQ(run.Out, "") << shown;
    }
    EXPECT_EQ(ReadBytes(lib), before);
    EXPECT_FALSE(Exists(out));
}

TEST(CliRefused, MissingOrUnreadableLibraryExitsOne) {
    const std::string missing = FreshPath(".dfu");
    // These command lines are well formed, hence status 1 and not 2. The last one names a folder,
    // which exists but must be refused with the same "cannot open" as a missing file.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", missing}, {"verify", missing}, {"info", TempDir()}}) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Status, 1) << args[1];
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
        EXPECT_NE(run.Err.find("cannot open"), std::string::npos) << run.Err;
    }
}

TEST(CliRefused, UnsupportedModelIsRefusedByEveryCommandThatReadsALibrary) {
    const std::string lib = SampleCopy(1);
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    // Changes one byte of a good sample, so the model bytes are the only reason to refuse it.
    bytes[ModelOffset + 1] = 0;  // "6" and a NUL instead of the blank
    WriteBytes(lib, bytes);
    const std::string text = FreshPath(".txt");
    // An empty file is neither a picture nor a full set of texts. Since import and set-texts must
    // still give the model error below, they have to check the library before this file.
    WriteText(text, "");
    const std::string out = FreshPath(".out");
    const std::vector<std::vector<std::string>> cases = {
        {"info", lib},
        {"info", lib, "--json"},
        {"images", lib},
        {"export", lib, "1", out},
        {"export", lib, "--all", out},
        {"import", lib, "1", text, "--in-place"},
        {"texts", lib, "english"},
        {"set-texts", lib, "1", text, "-o", out},
        {"verify", lib},
        {"fix-checksum", lib, "--in-place"},
    };
    for (const auto& args : cases) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Status, 1) << args[0];
        // The whole line is compared, so every command must use the same wording. The NUL is shown
        // as a dot in the quoted text and exactly in the hex pair.
        EXPECT_EQ(run.Err, "error: " + lib +
                               ": Sorry, this lib is not supported: model bytes \"6.\" (0x36 0x00) are none of "
                               "the four known models\n")
            << args[0];
    }
    EXPECT_EQ(ReadBytes(lib), bytes);
    // `out` also stood for the folder of export --all, so not even an empty folder may be left
    // behind.
    EXPECT_FALSE(Exists(out));
}

TEST(CliRefused, RefusalNamesTheFileAndTheReason) {
    const std::vector<std::uint8_t> model13 = [] {
        // 100 bytes are enough to reach the model bytes, so the refusal is about their value and
        // not about the length.
        std::vector<std::uint8_t> bytes(100, 0);
        bytes[ModelOffset] = '1';
        bytes[ModelOffset + 1] = '3';
        return bytes;
    }();
    // Only the beginning of a PNG file, without any pixel data. The tool must know it by its first
    // bytes and say so, instead of complaining about model bytes.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H',
                                           'D',  'R', 0,   0,   0,    1,    0,    0,    0, 1, 8, 2,  0,   0, 0, 0};
    // Each row pairs a file's content with the reason expected after the fixed part of the
    // message. The 12-byte row needs round brackets: they make twelve copies of '1', where braces
    // would make a list of two bytes.
    const struct {
        std::vector<std::uint8_t> bytes;
        std::string reason;
    } cases[] = {
        {{}, "the file is empty"},
        {std::vector<std::uint8_t>(12, '1'), "the file is 12 bytes, too short for model bytes"},
        {model13, "model bytes \"13\" (0x31 0x33) are none of the four known models"},
        {png, "the file is a PNG picture, not a library"},
    };
    for (const auto& c : cases) {
        const std::string lib = FreshPath(".dfu");
        WriteBytes(lib, c.bytes);
        const TRun run = RunCli({"info", lib});
        EXPECT_EQ(run.Status, 1) << c.reason;
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, "error: " + lib + ": Sorry, this lib is not supported: " + c.reason + "\n");
    }
}

TEST(CliMakeSample, WritesTheGeneratorsLibraryForEveryVariant) {
    // The generator is called in this process for the expected bytes, so the test also needs it to
    // give the same result each time for the same variant.
    for (int variant : samples::AllVariantNumbers()) {
        const std::string out = FreshPath(".dfu");
        const TRun run = RunCli({"make-sample", "--variant", std::to_string(variant), out});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(ReadBytes(out), samples::MakeSampleLibrary(variant)) << variant;
        // Keeps no more than one sample on disk as the loop goes through the variants.
        std::filesystem::remove(out);
    }
}

TEST(CliMakeSample, UnwritablePathExitsOne) {
    // The folders in between do not exist, and the tool is expected to fail and not create them.
    // The variant is valid, so the status is 1 for the file and not 2 for the command line.
    const TRun run = RunCli({"make-sample", "--variant", "1", TempDir() + "/no/such/folder/s.dfu"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
}

}  // namespace
}  // namespace quorvane::clitest
