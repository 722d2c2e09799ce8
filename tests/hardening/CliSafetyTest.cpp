// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-cli never destroys the files it reads: an output that is one of
// its inputs, standard output that cannot take the summary, a folder where
// one picture cannot be written, a run ended by a signal, a link to a file
// that does not exist yet.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "HardeningSupport.h"
#include "cli/Commands.h"
#include "cli/Interruption.h"
#include "cli/Output.h"
#include "cli/TextFile.h"
#include "core/FileIo.h"
#include "samples/SampleLibrary.h"
#include "tests/cli/CliTestSupport.h"

namespace quorvane::hardening {
namespace {

using namespace quorvane::clitest;
namespace fs = std::filesystem;

// A fresh folder holding a variant-1 library "lib.dfu", its german texts as
// "de.po" and "de.txt", and picture 1 as "p1.bmp".
std::string WorkFolder() {
    const std::string dir = FreshPath("-work");
    fs::create_directory(dir);
    fs::copy_file(SampleCopy(1), dir + "/lib.dfu");
    EXPECT_EQ(RunCli({"texts", dir + "/lib.dfu", "de", "--po", "-o", dir + "/de.po"}).Status, 0);
    EXPECT_EQ(RunCli({"texts", dir + "/lib.dfu", "de", "-o", dir + "/de.txt"}).Status, 0);
    EXPECT_EQ(RunCli({"export", dir + "/lib.dfu", "1", dir + "/p1.bmp"}).Status, 0);
    return dir;
}

std::string Shown(const std::vector<std::string>& args) {
    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    return shown;
}

TEST(CliSafety, AnOutputThatIsAnInputOfAnotherKindIsRefusedThroughLinks) {
    const std::string dir = WorkFolder();
    const std::string lib = dir + "/lib.dfu", po = dir + "/de.po", txt = dir + "/de.txt", bmp = dir + "/p1.bmp";
    // The same files under other names: a symbolic link and a hard link.
    ASSERT_EQ(::symlink("lib.dfu", (dir + "/lib-link.dfu").c_str()), 0);
    ASSERT_EQ(::link(po.c_str(), (dir + "/de-hard.po").c_str()), 0);
    ASSERT_EQ(::symlink("p1.bmp", (dir + "/p1-link.bmp").c_str()), 0);
    // A folder of pictures for import --all, one of them named as the output.
    const std::string pictures = dir + "/pictures";
    ASSERT_EQ(RunCli({"export", lib, "--all", pictures}).Status, 0);
    std::string taken;
    for (const auto& entry : fs::directory_iterator(pictures))
        if (entry.path().filename().string().rfind("image_1_", 0) == 0) taken = entry.path().string();
    ASSERT_FALSE(taken.empty());
    const struct {
        std::vector<std::string> Args;
        std::string Output;  // the name refused
        std::string Role;
    } cases[] = {
        {{"texts", lib, "de", "--po", "-o", lib}, lib, "library"},
        {{"texts", lib, "de", "-o", dir + "/lib-link.dfu"}, dir + "/lib-link.dfu", "library"},
        {{"set-texts", lib, "de", po, "--po", "-o", po}, po, "PO file"},
        {{"set-texts", lib, "de", po, "--po", "-o", dir + "/de-hard.po"}, dir + "/de-hard.po", "PO file"},
        {{"set-texts", lib, "de", txt, "-o", txt}, txt, "text file"},
        {{"import", lib, "1", bmp, "-o", dir + "/p1-link.bmp"}, dir + "/p1-link.bmp", "picture"},
        {{"export", lib, "1", dir + "/lib-link.dfu"}, dir + "/lib-link.dfu", "library"},
        {{"import", lib, "--all", pictures, "-o", taken}, taken, "picture"},
    };
    const auto before = FolderState(dir);
    for (const auto& c : cases) {
        const TRun run = RunCli(c.Args);
        EXPECT_EQ(run.Status, 1) << Shown(c.Args);
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << Shown(c.Args) << "-> " << run.Err;
        EXPECT_EQ(run.Err.rfind("error: " + c.Output + ": this is the " + c.Role + " being read", 0), 0u)
            << Shown(c.Args) << "-> " << run.Err;
        EXPECT_EQ(FolderState(dir), before) << Shown(c.Args);
    }
    // The library itself as -o of a command that writes a library is --in-place.
    const TRun same = RunCli({"set-texts", lib, "de", po, "--po", "-o", dir + "/lib-link.dfu"});
    EXPECT_EQ(same.Status, 0) << same.Err;
    EXPECT_EQ(fs::read_symlink(dir + "/lib-link.dfu"), "lib.dfu");
}

// Two files on different devices may share an inode number (the roots of
// /proc and /sys have inode 1): they are still two files.
TEST(CliSafety, FilesOnTwoDevicesWithOneInodeNumberAreNotTheSame) {
    std::optional<std::pair<std::string, std::string>> pair;
    const std::vector<std::string> roots = {"/proc", "/sys", "/dev", "/dev/pts", "/dev/shm", "/sys/fs/cgroup"};
    for (const std::string& a : roots)
        for (const std::string& b : roots) {
            struct stat sa {}, sb {};
            if (!pair && ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_ino == sb.st_ino &&
                sa.st_dev != sb.st_dev)
                pair.emplace(a, b);
        }
    if (!pair) GTEST_SKIP() << "no two mounted folders here share an inode number";
    const TRun run = RunCli({"texts", pair->first, "de", "-o", pair->second});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "error: cannot open " + pair->first + ": it is a folder\n");
}

// Standard input and standard output are files too: the same refusals hold
// when they are redirected to the files the command reads or writes.
TEST(CliSafety, StandardInputAndOutputAreComparedWithEveryFile) {
    const std::string dir = WorkFolder();
    const std::string lib = dir + "/lib.dfu", po = dir + "/de.po", txt = dir + "/de.txt", bmp = dir + "/p1.bmp";
    const std::string pictures = dir + "/pictures";
    ASSERT_EQ(RunCli({"export", lib, "--all", pictures}).Status, 0);
    const std::string picture = pictures + "/image_1_480x272.bmp";
    ASSERT_TRUE(Exists(picture));
    const struct {
        std::vector<std::string> Args;
        TStart Start;
        std::string Error;  // how the one error line begins
    } cases[] = {
        {{"set-texts", lib, "de", "-", "--po", "-o", po}, {.StdinFile = po},
         po + ": this is the PO file being read (<stdin>)"},
        {{"import", lib, "1", "-", "-o", bmp}, {.StdinFile = bmp}, bmp + ": this is the picture being read (<stdin>)"},
        {{"texts", lib, "de"}, {.StdoutFile = lib}, "standard output is the library being read (" + lib + ")"},
        {{"info", lib}, {.StdoutFile = lib}, "standard output is the library being read (" + lib + ")"},
        {{"set-texts", lib, "de", txt, "-o", dir + "/new.dfu"}, {.StdoutFile = txt},
         "standard output is the text file being read (" + txt + ")"},
        {{"import", lib, "--all", pictures, "-o", dir + "/new.dfu"}, {.StdoutFile = picture},
         "standard output is the picture being read (" + picture + ")"},
        {{"fix-checksum", lib, "-o", txt}, {.StdoutFile = txt}, "standard output is " + txt + ", which this command writes"},
        {{"export", lib, "1", bmp}, {.StdoutFile = bmp}, "standard output is " + bmp + ", which this command writes"},
        {{"export", lib, "--all", pictures}, {.StdoutFile = picture},
         "standard output is " + picture + ", which this command writes"},
    };
    const auto before = FolderState(dir);
    for (const auto& c : cases) {
        const TRun run = RunCliStarted(c.Args, c.Start);
        EXPECT_EQ(run.Status, 1) << Shown(c.Args);
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << Shown(c.Args) << "-> " << run.Err;
        EXPECT_EQ(run.Err.rfind("error: " + c.Error, 0), 0u) << Shown(c.Args) << "-> " << run.Err;
        EXPECT_EQ(FolderState(dir), before) << Shown(c.Args);
    }
}

// --in-place replaces the library by a new file, which gets the owner, group
// and mode of the one it replaces (only root can give a file to another user).
TEST(CliSafety, InPlaceKeepsTheOwnerGroupAndModeOfTheLibrary) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
    const std::string dir = WorkFolder();
    const std::string lib = dir + "/lib.dfu";
    const std::vector<std::vector<std::string>> commands = {
        {"set-texts", lib, "de", dir + "/de.po", "--po", "--in-place"},
        {"fix-checksum", lib, "--in-place"},
        {"import", lib, "1", dir + "/p1.bmp", "--in-place"},
    };
    constexpr uid_t Owner = 4321;
    constexpr gid_t Group = 8765;
    for (const auto& args : commands) {
        ASSERT_EQ(::chown(lib.c_str(), Owner, Group), 0);
        ASSERT_EQ(::chmod(lib.c_str(), 0604), 0);
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Status, 0) << Shown(args) << "-> " << run.Err;
        struct stat st {};
        ASSERT_EQ(::stat(lib.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, Owner) << Shown(args);
        EXPECT_EQ(st.st_gid, Group) << Shown(args);
        EXPECT_EQ(st.st_mode & 07777, 0604u) << Shown(args);
    }
    // Another user may write root's file, but not give a new file to root:
    // refused, and the library stays as it was.
    const std::string shared = FreshPath("-shared");
    fs::create_directory(shared);
    fs::copy_file(lib, shared + "/lib.dfu");
    ASSERT_EQ(::chmod(TempDir().c_str(), 0711), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    ASSERT_EQ(::chmod((shared + "/lib.dfu").c_str(), 0666), 0);
    const auto before = FolderState(shared);
    const TRun other = RunCliStarted({"fix-checksum", shared + "/lib.dfu", "--in-place"}, {.InChild = [] {
                                         if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(125);
                                     }});
    EXPECT_EQ(other.Status, 1) << other.Err;
    EXPECT_EQ(other.Err, "error: cannot save " + shared + "/lib.dfu: it belongs to user 0 and group 0, which this "
                         "user cannot give to the file written in its place\n");
    EXPECT_EQ(FolderState(shared), before);
}

// The summary goes out before the library is replaced: when standard output
// cannot take it, the library stays as it was.
TEST(CliSafety, AFullStandardOutputLeavesTheLibraryUntouched) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const std::string dir = WorkFolder();
    const std::string lib = dir + "/lib.dfu";
    // Every line different, so that set-texts has something to change.
    std::string po = ReadText(dir + "/de.po");
    for (std::size_t at = 0; (at = po.find("msgstr \"german", at)) != std::string::npos;) po.replace(at, 14, "msgstr \"German");
    WriteText(dir + "/de.po", po);
    const std::string pictures = dir + "/pictures";
    ASSERT_EQ(RunCli({"export", lib, "--all", pictures}).Status, 0);
    const std::vector<std::vector<std::string>> commands = {
        {"set-texts", lib, "de", dir + "/de.po", "--po", "--in-place"},
        {"set-texts", lib, "de", dir + "/de.txt", "--in-place"},
        {"fix-checksum", lib, "--in-place"},
        {"import", lib, "--all", pictures, "--in-place"},
    };
    const auto before = FolderState(dir);
    for (const auto& args : commands) {
        const TRun run = RunCliWithStdoutTo(args, "/dev/full");
        EXPECT_EQ(run.Status, 1) << Shown(args);
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << Shown(args) << "-> " << run.Err;
        EXPECT_NE(run.Err.find("cannot write standard output: No space left on device; " + lib + " was not written"),
                  std::string::npos)
            << Shown(args) << "-> " << run.Err;
        EXPECT_EQ(FolderState(dir), before) << Shown(args);
    }
}

// The names export --all writes for the work folder's library, in order.
std::vector<std::string> ExportedNames(const std::string& lib) {
    const TRun run = RunCli({"export", lib, "--all", FreshPath("-names")});
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::vector<std::string> names;
    for (std::size_t at = 0, end; (end = run.Out.find('\n', at)) != std::string::npos; at = end + 1)
        names.push_back(run.Out.substr(at, end - at));
    return names;
}

// A working folder's pictures are not replaced unless --force says so, and
// every target is checked where it really is before the first is written.
TEST(CliSafety, ExportAllReplacesNoFileUnlessForcedAndChecksEveryTargetFirst) {
    const std::string dir = WorkFolder();
    const std::string lib = dir + "/lib.dfu";
    const std::string pictures = dir + "/pictures";
    const TRun first = RunCli({"export", lib, "--all", pictures});
    ASSERT_EQ(first.Status, 0) << first.Err;
    // Picture 6 of the sample has no pixels: said on standard error, and
    // standard output lists only the files written.
    EXPECT_EQ(first.Err, "warning: skipped picture 6: 0 x 16 has no pixels\n");
    EXPECT_EQ(first.Out.find("skipped"), std::string::npos) << first.Out;
    const std::vector<std::string> names = ExportedNames(lib);
    ASSERT_GE(names.size(), 5u);
    const std::string edited = pictures + "/" + names[0];
    WriteText(edited, "edited");
    // An older PNG of a picture, which import --all would take besides its
    // new BMP, is in the way with or without --force.
    const std::string png = pictures + "/" + names[4].substr(0, names[4].size() - 4) + ".PNG";
    WriteText(png, "older");
    const auto before = FolderState(dir);
    for (const bool force : {false, true}) {
        std::vector<std::string> args = {"export", lib, "--all", pictures};
        if (force) args.push_back("--force");
        const TRun again = RunCli(args);
        EXPECT_EQ(again.Status, 1);
        EXPECT_EQ(again.Out, "");
        for (const std::string& name : names)
            EXPECT_EQ(again.Err.find("error: " + pictures + "/" + name + ": already there; --force replaces it\n") !=
                          std::string::npos,
                      !force)
                << name << " in " << again.Err;
        EXPECT_NE(again.Err.find("error: " + png + ": another file for picture 5, which import --all would take "
                                 "besides " + names[4] + "; remove or rename it\n"),
                  std::string::npos)
            << again.Err;
        EXPECT_EQ(FolderState(dir), before);
    }
    fs::remove(png);

    // With --force: a folder under a picture's name, a read-only file and a
    // link into a read-only folder are refused, before anything is written.
    const std::string locked = dir + "/locked";
    fs::create_directory(locked);
    fs::remove(pictures + "/" + names[1]);
    fs::create_directory(pictures + "/" + names[1]);
    ASSERT_EQ(::chmod((pictures + "/" + names[2]).c_str(), 0444), 0);
    fs::remove(pictures + "/" + names[3]);
    ASSERT_EQ(::symlink((locked + "/elsewhere.bmp").c_str(), (pictures + "/" + names[3]).c_str()), 0);
    if (!MakeReadOnly(locked, true)) GTEST_SKIP() << "no way to make a folder read-only for root here";
    const auto refused = FolderState(dir);
    const TRun forced = RunCli({"export", lib, "--all", pictures, "--force"});
    MakeReadOnly(locked, false);
    EXPECT_EQ(forced.Status, 1);
    EXPECT_EQ(forced.Out, "");
    EXPECT_NE(forced.Err.find("error: " + pictures + "/" + names[1] + ": this is a folder, not a picture file\n"),
              std::string::npos)
        << forced.Err;
    EXPECT_NE(forced.Err.find("error: " + pictures + "/" + names[2] + ": the file is read-only\n"), std::string::npos)
        << forced.Err;
    EXPECT_NE(forced.Err.find("error: " + pictures + "/" + names[3] + ": cannot write into the folder " + locked),
              std::string::npos)
        << forced.Err;
    EXPECT_EQ(FolderState(dir), refused);

    fs::remove(pictures + "/" + names[1]);
    fs::remove(pictures + "/" + names[3]);
    ASSERT_EQ(::chmod((pictures + "/" + names[2]).c_str(), 0644), 0);
    const TRun replaced = RunCli({"export", lib, "--all", pictures, "--force"});
    EXPECT_EQ(replaced.Status, 0) << replaced.Err;
    EXPECT_NE(ReadText(edited), "edited");
}

// A folder that cannot take new files is one refusal, not one per picture.
TEST(CliSafety, ExportAllIntoAReadOnlyFolderIsOneRefusal) {
    const std::string dir = WorkFolder();
    const std::string locked = dir + "/locked";
    fs::create_directory(locked);
    if (!MakeReadOnly(locked, true)) GTEST_SKIP() << "no way to make a folder read-only for root here";
    const TRun run = RunCli({"export", dir + "/lib.dfu", "--all", locked});
    MakeReadOnly(locked, false);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "error: cannot write into the folder " + locked + ": " +
                           (::geteuid() == 0 ? "Operation not permitted" : "Permission denied") + "\n");
    EXPECT_TRUE(fs::is_empty(locked));
}

// export --all that fails part-way, at standard output or at a full disk,
// leaves no picture and no folder of its own behind.
TEST(CliSafety, ExportAllThatFailsLeavesNothingOfItsOwn) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const std::string dir = WorkFolder();
    const std::string lib = dir + "/lib.dfu";
    const auto before = FolderState(dir);
    const TRun toFull = RunCliWithStdoutTo({"export", lib, "--all", dir + "/new/pictures"}, "/dev/full");
    EXPECT_EQ(toFull.Status, 1);
    EXPECT_NE(toFull.Err.find("error: cannot write standard output: No space left on device; nothing was written\n"),
              std::string::npos)
        << toFull.Err;
    EXPECT_EQ(FolderState(dir), before);

    // The disk fills up at the fourth picture: into a new folder, and into
    // one that holds a file of the user's.
    fs::create_directory(dir + "/mine");
    WriteText(dir + "/mine/notes.txt", "mine");
    const auto withMine = FolderState(dir);
    for (const std::string& target : {dir + "/new/pictures", dir + "/mine"}) {
        SCOPED_TRACE(target);
        const pid_t pid = ::fork();
        if (pid == 0) {
            int writes = 0;
            SetWriteFunctionForTesting([&](int fd, const void* data, std::size_t count) -> long {
                if (++writes < 4) return ::write(fd, data, count);
                errno = ENOSPC;
                return -1;
            });
            const int null = ::open("/dev/null", O_WRONLY);
            cli::TOutput out(null, cli::TOutput::TBuffering::FullyBuffered);
            cli::TOutput err(null, cli::TOutput::TBuffering::FullyBuffered);
            const std::vector<std::string> args = {"export", lib, "--all", target};
            ::_exit(cli::RunCli(args, out, err));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(FolderState(dir), withMine);
    }
}

// The child's files may grow to `bytes` at most (ulimit -f); a write beyond
// raises SIGXFSZ, or fails with EFBIG when the signal is ignored.
void LimitFileSize(rlim_t bytes, bool ignoreSignal) {
    const struct rlimit limit {bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
}

// A file size limit below the PO file's size cuts neither the file nor its
// target short: the copy that libgettextpo writes is kept in memory, and the
// target, which the limit does stop, stays as it was.
TEST(CliSafety, AFileSizeLimitCutsNoPoFileShort) {
    const std::string dir = WorkFolder();
    const std::string lib = dir + "/lib.dfu", po = dir + "/de.po";
    const std::string whole = ReadText(po);
    constexpr rlim_t Limit = 8192;
    ASSERT_GT(whole.size(), Limit);
    const auto before = FolderState(dir);
    const auto limited = [] { LimitFileSize(Limit, true); };
    // Standard output is a pipe here, which the limit does not stop.
    const TRun toPipe = RunCliStarted({"texts", lib, "de", "--po"}, {.InChild = limited});
    EXPECT_EQ(toPipe.Status, 0) << toPipe.Err;
    EXPECT_EQ(toPipe.Out.size(), whole.size());
    EXPECT_TRUE(toPipe.Out == whole);
    const TRun toFile = RunCliStarted({"texts", lib, "de", "--po", "-o", po}, {.InChild = limited});
    EXPECT_EQ(toFile.Status, 1);
    EXPECT_TRUE(IsOneErrorLine(toFile.Err)) << toFile.Err;
    EXPECT_NE(toFile.Err.find(po + ": the file size limit is reached"), std::string::npos) << toFile.Err;
    EXPECT_EQ(FolderState(dir), before);
}

// -o LINK where LINK names a file that does not exist yet: the file is made
// where the link points, and the link stays a link.
TEST(CliSafety, AnOutputLinkToAFileNotYetThereWritesItsTarget) {
    const std::string dir = WorkFolder();
    fs::create_directory(dir + "/out");
    ASSERT_EQ(::symlink("out/new.dfu", (dir + "/link.dfu").c_str()), 0);
    ASSERT_EQ(::symlink("out/new.po", (dir + "/link.po").c_str()), 0);
    ASSERT_EQ(RunCli({"fix-checksum", dir + "/lib.dfu", "-o", dir + "/link.dfu"}).Status, 0);
    ASSERT_EQ(RunCli({"texts", dir + "/lib.dfu", "de", "--po", "-o", dir + "/link.po"}).Status, 0);
    EXPECT_TRUE(fs::is_symlink(dir + "/link.dfu"));
    EXPECT_TRUE(fs::is_symlink(dir + "/link.po"));
    EXPECT_EQ(ReadBytes(dir + "/out/new.dfu"), ReadBytes(dir + "/lib.dfu"));
    EXPECT_EQ(ReadText(dir + "/out/new.po"), ReadText(dir + "/de.po"));
}

TEST(CliSafety, OutputNamesThatNameNoFileAreUsageErrors) {
    const std::string dir = WorkFolder();
    const std::string lib = dir + "/lib.dfu", po = dir + "/de.po";
    const std::vector<std::vector<std::string>> emptyNames = {
        {"texts", lib, "de", "-o", ""},        {"texts", lib, "de", "--output="},
        {"set-texts", lib, "de", po, "--po", "-o", ""}, {"fix-checksum", lib, "-o", ""},
        {"import", lib, "1", dir + "/p1.bmp", "--output", ""}, {"export", lib, "--all", ""},
    };
    // A library never goes to standard output.
    const std::vector<std::vector<std::string>> toStandardOutput = {
        {"set-texts", lib, "de", po, "--po", "-o", "-"}, {"fix-checksum", lib, "-o", "-"},
        {"import", lib, "1", dir + "/p1.bmp", "--output=-"}, {"import", lib, "--all", dir, "-o", "-"},
    };
    const auto before = FolderState(dir);
    for (const auto& list : {emptyNames, toStandardOutput})
        for (const auto& args : list) {
            const TRun run = RunCli(args);
            EXPECT_EQ(run.Status, 2) << Shown(args) << "-> " << run.Err;
            EXPECT_EQ(run.Out, "") << Shown(args);
            EXPECT_TRUE(IsOneErrorLine(run.Err)) << Shown(args) << "-> " << run.Err;
        }
    EXPECT_EQ(FolderState(dir), before);
}

// A run ended by a signal in the middle of writing: the command runs in a
// child process whose writes raise the signal at the chosen one.
struct TInterrupted {
    std::vector<std::string> Args;  // "LIB", "PO", "TXT" stand for the work files
    int Signal;
    int AtWrite;  // the write that raises it, counted from 1
    bool IgnoredByCaller = false;  // as nohup leaves SIGHUP, sh a background job's SIGINT
};

int InterruptedRun(const TInterrupted& c, const std::string& dir, const std::string& tmp) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("TMPDIR", tmp.c_str(), 1);
        int writes = 0;
        SetWriteFunctionForTesting([&](int fd, const void* data, std::size_t count) -> long {
            if (++writes == c.AtWrite) {
                // Some bytes are out when the signal comes.
                [[maybe_unused]] const long some = ::write(fd, data, count / 2);
                std::raise(c.Signal);
            }
            return ::write(fd, data, count);
        });
        const struct rlimit noCore {0, 0};  // SIGQUIT's default would dump one
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (c.IgnoredByCaller) std::signal(c.Signal, SIG_IGN);
        cli::RemoveTemporaryFilesOnInterrupt();
        std::vector<std::string> args;
        for (const std::string& a : c.Args)
            args.push_back(a == "LIB" ? dir + "/lib.dfu" : a == "PO" ? dir + "/de-new.po" : a == "TXT" ? dir + "/de.txt" : a);
        const int null = ::open("/dev/null", O_WRONLY);
        cli::TOutput out(null, cli::TOutput::TBuffering::FullyBuffered);
        cli::TOutput err(null, cli::TOutput::TBuffering::FullyBuffered);
        ::_exit(cli::RunCli(args, out, err) == 0 ? 100 : 101);  // not reached when the signal ends it
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
}

TEST(CliSafety, ARunEndedBySignalLeavesNoTemporaryFileAndTheTargetAsItWas) {
    const std::string dir = WorkFolder();
    // A translation with changes, so that every run has something to write.
    std::string po = ReadText(dir + "/de.po");
    po.replace(po.find("msgstr \"german"), 14, "msgstr \"German");
    WriteText(dir + "/de-new.po", po);
    const std::vector<TInterrupted> cases = {
        {{"set-texts", "LIB", "de", "PO", "--po", "--in-place"}, SIGTERM, 1},  // the library
        {{"set-texts", "LIB", "de", "TXT", "--in-place"}, SIGHUP, 1},
        {{"fix-checksum", "LIB", "--in-place"}, SIGINT, 1},
        {{"texts", "LIB", "de", "--po", "-o", "PO"}, SIGTERM, 1},
        {{"set-texts", "LIB", "de", "PO", "--po", "--in-place"}, SIGQUIT, 1},
        {{"fix-checksum", "LIB", "--in-place"}, SIGPIPE, 1},
        {{"texts", "LIB", "de", "--po", "-o", "PO"}, SIGUSR1, 1},
        {{"set-texts", "LIB", "de", "TXT", "--in-place"}, SIGUSR2, 1},
        {{"fix-checksum", "LIB", "--in-place"}, SIGALRM, 1},
    };
    for (const TInterrupted& c : cases) {
        SCOPED_TRACE(Shown(c.Args) + strsignal(c.Signal));
        const std::string tmp = FreshPath("-tmp");
        fs::create_directory(tmp);
        const auto before = FolderState(dir);
        EXPECT_EQ(InterruptedRun(c, dir, tmp), c.Signal);
        EXPECT_EQ(FolderState(dir), before);
        EXPECT_TRUE(fs::is_empty(tmp)) << fs::directory_iterator(tmp)->path();
    }
}

// A signal the caller ignores stays ignored: the run goes on to its end.
// SIGKILL cannot be caught, but the PO file's copy was never a file.
TEST(CliSafety, AnIgnoredSignalStaysIgnoredAndAKillLeavesNoCopyOfThePoFile) {
    const std::string dir = WorkFolder();
    WriteText(dir + "/de-new.po", ReadText(dir + "/de.po"));
    const std::vector<TInterrupted> ignored = {
        {{"set-texts", "LIB", "de", "TXT", "--in-place"}, SIGHUP, 1, true},
        {{"fix-checksum", "LIB", "--in-place"}, SIGINT, 1, true},
        {{"set-texts", "LIB", "de", "PO", "--po", "--in-place"}, SIGTERM, 1, true},
    };
    for (const TInterrupted& c : ignored) {
        SCOPED_TRACE(Shown(c.Args) + strsignal(c.Signal));
        const std::string tmp = FreshPath("-tmp");
        fs::create_directory(tmp);
        EXPECT_EQ(InterruptedRun(c, dir, tmp), -100);  // finished, with success
    }
    const std::string tmp = FreshPath("-tmp");
    fs::create_directory(tmp);
    EXPECT_EQ(InterruptedRun({{"set-texts", "LIB", "de", "PO", "--po", "--in-place"}, SIGKILL, 1}, dir, tmp), SIGKILL);
    EXPECT_TRUE(fs::is_empty(tmp)) << fs::directory_iterator(tmp)->path();
}

// A write past the file size limit (ulimit -f) is refused with that cause,
// whether the caller ignores SIGXFSZ or leaves it to end the program, and the
// temporary file beside the target is gone.
TEST(CliSafety, TheFileSizeLimitIsARefusal) {
    const std::string dir = WorkFolder();
    const std::string lib = dir + "/lib.dfu";
    // Each refusal names the user's file, not the temporary one beside it.
    const std::vector<std::vector<std::string>> commands = {
        {"fix-checksum", lib, "--in-place"},
        {"set-texts", lib, "de", dir + "/de.txt", "-o", dir + "/new.dfu"},
        {"export", lib, "1", dir + "/new.bmp"},
        {"texts", lib, "de", "--po", "-o", dir + "/new.po"},
    };
    const auto before = FolderState(dir);
    for (const bool ignoreSignal : {false, true})
        for (const auto& args : commands) {
            const std::string& target = args[1] == lib && args.back() == "--in-place" ? lib : args.back();
            SCOPED_TRACE(Shown(args) + (ignoreSignal ? "SIGXFSZ ignored" : "SIGXFSZ at its default"));
            const TRun run = RunCliStarted(args, {.InChild = [=] { LimitFileSize(4096, ignoreSignal); }});
            EXPECT_EQ(run.Status, 1) << "signal " << run.Signal;
            EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
            EXPECT_NE(run.Err.find(" " + target + ": the file size limit is reached (ulimit -f)"), std::string::npos)
                << run.Err;
            EXPECT_EQ(FolderState(dir), before);
        }
}

}  // namespace
}  // namespace quorvane::hardening
