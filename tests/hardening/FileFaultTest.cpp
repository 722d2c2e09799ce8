// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads and saves that fail: each gives a reason naming the file, leaves the
// document and every existing file as they were, and leaves no temporary
// file behind.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "HardeningSupport.h"
#include "core/FileIo.h"
#include "fuzz/harness/FuzzHarness.h"
#include "samples/SampleLibrary.h"

namespace quorvane::hardening {
namespace {

using quorvane::testing::MakeBytes;
using quorvane::testing::ScratchDir;
using quorvane::testing::WriteFile;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A document holding the model "10" sample, loaded from disk as the window does.
class FileFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(dir / "loaded.dfu", samples::MakeSampleLibrary(10));
        ASSERT_TRUE(OpenLibrary(doc, (dir / "loaded.dfu").string()).file);
        ASSERT_GT(doc.ImageCount, 0);
    }
    void TearDown() override {
        SetReadFunctionForTesting({});
        SetWriteFunctionForTesting({});
    }

    // A failed load: the reason names the file and says `why`; nothing changed
    // (but the file that `otherProgram` changes).
    void ExpectLoadRefused(const std::string& path, const std::string& why, bool otherProgram = false) {
        const TDocumentState before(doc);
        const auto folder = FolderState(dir.path());
        const TOpenResult result = OpenLibrary(doc, path);
        EXPECT_FALSE(result.file) << path;
        EXPECT_TRUE(Contains(result.file.reason, path) && Contains(result.file.reason, why)) << result.file.reason;
        EXPECT_TRUE(TDocumentState(doc) == before) << path;
        if (!otherProgram) {
            EXPECT_EQ(FolderState(dir.path()), folder) << path;
        }
    }

    // A failed save: as above, and no temporary file is left.
    void ExpectSaveRefused(const std::string& path, const std::string& why) {
        doc.File.StoreChecksum();  // what every save does first
        const TDocumentState before(doc);
        const auto folder = FolderState(dir.path());
        const TFileResult result = doc.File.SaveLib(path);
        EXPECT_FALSE(result) << path;
        EXPECT_TRUE(Contains(result.reason, path) && Contains(result.reason, why)) << result.reason;
        EXPECT_TRUE(TDocumentState(doc) == before) << path;
        EXPECT_EQ(FolderState(dir.path()), folder) << path;
    }

    ScratchDir dir;
    TLibDocument doc;
};

TEST_F(FileFaultTest, LoadsOfWhatIsNoReadableFileAreRefused) {
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "gone.dfu", dir / "dangling.dfu");
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {(dir / "missing.dfu").string(), "No such file or directory"},
        {(dir / "dangling.dfu").string(), "No such file or directory"},
        {(dir / "folder").string(), "it is a folder"},
        // Refused at once: no wait for a writer that never comes.
        {(dir / "pipe").string(), "not a regular file"},
        {"/dev/null", "not a regular file"},
    };
    for (const auto& c : cases) ExpectLoadRefused(c.path, c.why);
}

TEST_F(FileFaultTest, AFileWithoutReadPermissionIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file whatever its permissions";
    WriteFile(dir / "secret.dfu", samples::MakeSampleLibrary(1));
    std::filesystem::permissions(dir / "secret.dfu", std::filesystem::perms::none);
    ExpectLoadRefused((dir / "secret.dfu").string(), "Permission denied");
}

TEST_F(FileFaultTest, AFileThatChangesWhileItIsReadIsRefused) {
    const std::string path = (dir / "moving.dfu").string();
    const Bytes bytes = samples::MakeSampleLibrary(11);
    int calls = 0;  // the change happens once, at the first read
    const struct {
        const char* what;
        std::function<long(int, void*, std::size_t)> read;
        std::string why;
    } cases[] = {
        // Another program cuts the file between its measuring and its reading.
        {"shrinks",
         [&](int fd, void* buf, std::size_t count) -> long {
             if (calls++ == 0 && ::truncate(path.c_str(), 1000) != 0) return -1;
             return ::read(fd, buf, count);
         },
         "it ended after 1000 of " + std::to_string(bytes.size()) + " bytes"},
        // ... or appends to it.
        {"grows",
         [&](int fd, void* buf, std::size_t count) -> long {
             if (calls++ == 0) std::ofstream(path, std::ios::binary | std::ios::app) << "more";
             return ::read(fd, buf, count);
         },
         "it changed while being read"},
        {"fails",
         [](int, void*, std::size_t) -> long {
             errno = EIO;
             return -1;
         },
         "Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(path, bytes);
        calls = 0;
        SetReadFunctionForTesting(c.read);
        ExpectLoadRefused(path, c.why, true);
        SetReadFunctionForTesting({});
    }
}

TEST_F(FileFaultTest, AFileOfTwoGibibytesOrMoreIsRefusedBeforeItIsRead) {
    const std::string path = (dir / "huge.dfu").string();
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const bool sparse = ::ftruncate(fd, off_t(MaxLibSize) + 1) == 0;
        ::close(fd);
        if (!sparse) GTEST_SKIP() << "this file system holds no sparse file of 2 GiB";
    }
    // Any attempt to read it would show here.
    SetReadFunctionForTesting([](int, void*, std::size_t) -> long {
        ADD_FAILURE() << "a file too large for the document was read";
        errno = EIO;
        return -1;
    });
    ExpectLoadRefused(path, "the file is too large (2147483648 bytes, at most 2147483647)");
}

// Files too short for the checksum, the model characters or the version
// digit load as what they are; nothing reads or writes past their end.
TEST_F(FileFaultTest, TinyFilesLoadWithoutAnythingReadPastTheirEnd) {
    const TCurrentVariant ten = doc.CurrentVariant;
    const struct {
        std::size_t size;
        std::uint16_t model;
        std::uint8_t digit;
        TIdentifyResult identity;
        int variant;
    } cases[] = {
        {0, 0, 0, TIdentifyResult::Refused, 0},
        {3, 0, 0, TIdentifyResult::Refused, 0},
        {28, Model6, 0, TIdentifyResult::Refused, 0},    // byte 28 is missing
        {29, Model6, 0, TIdentifyResult::Supported, 0},  // no digit at 36
        {39, Model12, 0, TIdentifyResult::Supported, 0}, // no digit at 39
        {39, Model6, '2', TIdentifyResult::Supported, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes");
        Bytes bytes = MakeBytes(c.size, c.model, c.digit);
        if (c.size == 28) bytes[27] = '6';
        const std::string path = (dir / ("tiny-" + std::to_string(c.size))).string();
        WriteFile(path, bytes);
        const TOpenResult result = OpenLibrary(doc, path);
        ASSERT_TRUE(result.file) << result.file.reason;
        EXPECT_EQ(result.identity, c.identity);
        EXPECT_EQ(doc.File.LibSize, std::int32_t(c.size));
        EXPECT_EQ(doc.VariantNumber, c.variant);
        EXPECT_EQ(doc.ImageCount, 0);
        // Without a row of their own they go on with the values in force.
        if (c.variant == 0) {
            EXPECT_EQ(doc.CurrentVariant, ten);
        }
        for (int slot = 1; slot <= MaxLanguages; ++slot) EXPECT_TRUE(ReadLanguageLines(doc, slot).empty());
        EXPECT_EQ(fuzz::RunLibraryInput(bytes.data(), bytes.size()), "");
    }
}

TEST_F(FileFaultTest, SavesWhereNoFileCanBeReplacedAreRefused) {
    WriteFile(dir / "old.dfu", Bytes(100, 7));
    std::filesystem::create_directory(dir / "folder");
    WriteFile(dir / "folder" / "inside.dfu", Bytes(10, 1));
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {(dir / "no-such-folder" / "new.dfu").string(), "No such file or directory"},
        {(dir / "folder").string(), "it is a folder"},
        {(dir / "pipe").string(), "not a regular file"},
        {(dir / "old.dfu" / "new.dfu").string(), "Not a directory"},
    };
    for (const auto& c : cases) ExpectSaveRefused(c.path, c.why);
}

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// A file this process may not write is refused and kept, its bytes and its
// mode; root, whom no permission stops, is held back by a file without any
// write bit.
TEST_F(FileFaultTest, ATargetReadOnlyForTheUserIsRefusedAndKept) {
    const bool root = ::geteuid() == 0;
    const struct {
        mode_t mode;
        bool replacedByOwner;
        bool replacedByRoot;
    } cases[] = {
        {0444, false, false}, {0400, false, false}, {0000, false, false},
        {0464, false, true},  // only the group may write
        {0644, true, true},   {0200, true, true},
    };
    for (const auto& c : cases) {
        char name[32];
        std::snprintf(name, sizeof name, "mode-%04o.dfu", unsigned(c.mode));
        const std::filesystem::path path = dir / name;
        WriteFile(path, Bytes(100, 7));
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        if (root ? c.replacedByRoot : c.replacedByOwner) {
            EXPECT_TRUE(doc.File.SaveLib(path.string())) << name;
            EXPECT_EQ(quorvane::testing::ReadFile(path), quorvane::testing::HeldBytes(doc.File)) << name;
        } else {
            ExpectSaveRefused(path.string(), "the file is read-only");
        }
        EXPECT_EQ(ModeOf(path), c.mode) << name;
    }
}

// While it lives, this process acts as the user `uid` (its effective user).
class TActingAs {
public:
    explicit TActingAs(uid_t uid) : previous_(::geteuid()) { ok_ = ::seteuid(uid) == 0; }
    ~TActingAs() {
        if (ok_) (void)::seteuid(previous_);
    }
    bool ok() const { return ok_; }
    TActingAs(const TActingAs&) = delete;
    TActingAs& operator=(const TActingAs&) = delete;

private:
    uid_t previous_;
    bool ok_ = false;
};

// A user who is not root, in a folder everyone may write to: the rename would
// replace any file there, so the file's own permissions must be asked; and a
// file of another owner, which the new file could not be given, stays too.
TEST_F(FileFaultTest, AUserMayReplaceOnlyTheFilesItMayWriteAndOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root; the owner's rule is tested above";
    constexpr uid_t Nobody = 65534;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // mkdtemp made it 0700
    const std::filesystem::path shared = dir / "shared";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    const struct {
        const char* name;
        uid_t owner;
        mode_t mode;
        const char* refusal;  // none when the file is replaced
    } cases[] = {
        {"roots.dfu", 0, 0644, "the file is read-only"},
        {"roots-open.dfu", 0, 0666, "it belongs to user 0 and group 0"},
        {"own-locked.dfu", Nobody, 0444, "the file is read-only"},
        {"own.dfu", Nobody, 0644, nullptr},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = shared / c.name;
        WriteFile(path, Bytes(100, 7));
        ASSERT_EQ(::chown(path.c_str(), c.owner, 0), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        {
            TActingAs nobody(Nobody);
            ASSERT_TRUE(nobody.ok());
            if (!c.refusal) {
                EXPECT_TRUE(doc.File.SaveLib(path.string())) << c.name;
            } else {
                ExpectSaveRefused(path.string(), c.refusal);
            }
        }
        EXPECT_EQ(quorvane::testing::ReadFile(path) == quorvane::testing::HeldBytes(doc.File), !c.refusal) << c.name;
        EXPECT_EQ(ModeOf(path), c.mode) << c.name;
    }
}

TEST_F(FileFaultTest, ASaveIntoAReadOnlyFolderIsRefused) {
    const std::filesystem::path folder = dir / "locked";
    std::filesystem::create_directory(folder);
    WriteFile(folder / "old.dfu", Bytes(100, 7));
    if (!MakeReadOnly(folder, true)) GTEST_SKIP() << "no way to make a folder read-only for root here";
    const std::string expected = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
    ExpectSaveRefused((folder / "new.dfu").string(), expected);
    ExpectSaveRefused((folder / "old.dfu").string(), expected);
    MakeReadOnly(folder, false);
}

// A disk that fills up part-way through the save: a small tmpfs where this
// process may mount one, otherwise a write that fails as a full disk does.
TEST_F(FileFaultTest, ASaveOntoAFullDiskLeavesTheOldFile) {
    const std::filesystem::path disk = dir / "disk";
    std::filesystem::create_directory(disk);
    const bool mounted = ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted) {
        SetWriteFunctionForTesting([](int fd, const void* buf, std::size_t count) -> long {
            static bool first = true;
            if (std::exchange(first, false)) return ::write(fd, buf, std::min<std::size_t>(count, 16384));
            errno = ENOSPC;
            return -1;
        });
    }
    WriteFile(disk / "old.dfu", Bytes(1000, 7));
    ExpectSaveRefused((disk / "old.dfu").string(), "No space left on device");
    ExpectSaveRefused((disk / "new.dfu").string(), "No space left on device");
    if (mounted) {
        ASSERT_EQ(::umount(disk.c_str()), 0);
    }
}

}  // namespace
}  // namespace quorvane::hardening
