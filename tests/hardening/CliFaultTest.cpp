// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-cli on files that are no files, too large, too short, or on
// targets that cannot be replaced: one "error: " line, exit status 1, no
// waiting, and every file as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "HardeningSupport.h"
#include "cli/TextFile.h"
#include "samples/SampleLibrary.h"
#include "tests/cli/CliTestSupport.h"

namespace quorvane::hardening {
namespace {

using namespace quorvane::clitest;

TEST(CliFaultTest, BadFilesAndTargetsGiveOneErrorLineAndChangeNothing) {
    const std::string dir = TempDir() + "/faults";
    std::filesystem::create_directory(dir);
    const std::string lib = dir + "/lib.dfu";
    std::filesystem::copy_file(SampleCopy(10), lib);
    const std::string pipe = dir + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = dir + "/folder";
    std::filesystem::create_directory(folder);
    // export takes only names that end in .bmp or .png.
    const std::string pipeBmp = dir + "/pipe.bmp";
    ASSERT_EQ(::mkfifo(pipeBmp.c_str(), 0600), 0);
    const std::string folderPng = dir + "/folder.png";
    std::filesystem::create_directory(folderPng);
    WriteBytes(dir + "/tiny-28.dfu", std::vector<std::uint8_t>(28, '6'));
    WriteBytes(dir + "/tiny-3.dfu", {1, 2, 3});
    TLibDocument doc;
    ASSERT_TRUE(OpenLibrary(doc, lib).file);
    WriteText(dir + "/english.txt", cli::FormatTextsFile(ReadLanguageLines(doc, 1)));
    // Targets whose permissions say they must not be written (root, too, is
    // held back by a file without any write bit).
    const std::string lockedLib = dir + "/locked.dfu";
    std::filesystem::copy_file(lib, lockedLib);
    const std::string picture = dir + "/picture-1.bmp";
    ASSERT_EQ(RunCli({"export", lib, "1", picture}).Status, 0);
    const std::string lockedBmp = dir + "/locked.bmp";
    std::filesystem::copy_file(picture, lockedBmp);
    for (const std::string& locked : {lockedLib, lockedBmp}) ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    const std::string huge = dir + "/huge.dfu";
    {
        const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const bool sparse = ::ftruncate(fd, off_t(MaxLibSize) + 1) == 0;
        ::close(fd);
        if (!sparse) std::filesystem::remove(huge);
    }

    const struct {
        std::vector<std::string> args;
        std::string why;
    } cases[] = {
        {{"info", pipe}, "not a regular file"},
        {{"info", "/dev/null"}, "not a regular file"},
        {{"info", huge}, "the file is too large"},
        {{"info", dir + "/tiny-3.dfu"}, "Sorry, this lib is not supported"},
        {{"verify", dir + "/tiny-28.dfu"}, "Sorry, this lib is not supported"},
        {{"fix-checksum", lib, "-o", folder}, "it is a folder"},
        {{"fix-checksum", lib, "-o", pipe}, "not a regular file"},
        {{"fix-checksum", lib, "-o", dir + "/lib.dfu/out.dfu"}, "Not a directory"},
        {{"set-texts", lib, "english", pipe, "--in-place"}, "not a regular file"},
        {{"set-texts", lib, "english", dir + "/english.txt", "-o", folder}, "it is a folder"},
        {{"import", lib, "1", pipe, "--in-place"}, "not a regular file"},
        {{"import", lib, "1", folder, "--in-place"}, "it is a folder"},
        {{"export", lib, "1", pipeBmp}, "not a regular file"},
        {{"export", lib, "1", folderPng}, "it is a folder"},
        {{"fix-checksum", lib, "-o", lockedLib}, "the file is read-only"},
        {{"fix-checksum", lockedLib, "--in-place"}, "the file is read-only"},
        {{"import", lockedLib, "1", picture, "--in-place"}, "the file is read-only"},
        {{"set-texts", lockedLib, "english", dir + "/english.txt", "--in-place"}, "the file is read-only"},
        {{"export", lib, "1", lockedBmp}, "the file is read-only"},
    };
    const auto before = FolderState(dir);
    for (const auto& c : cases) {
        if (c.args[1] == huge && !std::filesystem::exists(huge)) continue;  // no sparse files here
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        const TRun run = RunCli(c.args);
        EXPECT_EQ(run.Status, 1) << shown;
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << shown << "-> " << run.Err;
        EXPECT_NE(run.Err.find(c.why), std::string::npos) << shown << "-> " << run.Err;
        EXPECT_EQ(FolderState(dir), before) << shown;
    }
    for (const std::string& locked : {lockedLib, lockedBmp})
        EXPECT_EQ(std::filesystem::status(locked).permissions(), std::filesystem::perms(0444)) << locked;
}

// Output that cannot be written is a failure: a script must not take a
// text, a PO file or a picture cut short on a full disk for the whole.
TEST(CliFaultTest, StandardOutputOnAFullDiskIsAnError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const std::string lib = SampleCopy(15);
    const std::vector<std::vector<std::string>> commands = {
        {"info", lib},          {"info", lib, "--json"},          {"verify", lib},
        {"texts", lib, "english"}, {"texts", lib, "english", "--po"}, {"export", lib, "1", "-"},
        {"--help"},
    };
    for (const auto& args : commands) {
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        const TRun run = RunCliWithStdoutTo(args, "/dev/full");
        EXPECT_EQ(run.Status, 1) << shown;
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << shown << "-> " << run.Err;
        EXPECT_NE(run.Err.find("cannot write standard output: No space left on device"), std::string::npos)
            << shown << "-> " << run.Err;
    }
}

}  // namespace
}  // namespace quorvane::hardening
