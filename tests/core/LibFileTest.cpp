// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <random>
#include <cerrno>
#include <unistd.h>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/FileIo.h"
#include "core/LibFile.h"
#include "core/PortableCrc.h"
#include "samples/SampleLibrary.h"

namespace quorvane {
namespace {

using namespace quorvane::testing;

// The common CRC-32 computed bit by bit, with no table: the independent
// reference the table-driven checksum is measured against.
std::uint32_t ReferenceCrc32(const std::uint8_t* data, std::size_t count) {
    // The register starts as all ones and takes each byte in at its low end, so bits enter lowest
    // first. That is why the shift goes right and the polynomial stands bit-reversed.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    // This last complement gives the common CRC-32. DfuCrc leaves it out, so the tests complement
    // this result once more before they compare.
    return ~crc;
}

// The standard fixes the sequence mt19937 gives for a seed, so a failing case comes back with the
// same bytes on the next run. Each draw keeps its lowest byte.
Bytes RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    return bytes;
}

TEST(DfuCrcTest, IsTheComplementOfTheCommonCrc32) {
    // The complement of the check value, ~0xCBF43926, is the 0x340BC6D9 expected here.
    const std::string check = "123456789";
    // The well-known check value of CRC-32 is 0xCBF43926.
    EXPECT_EQ(DfuCrc(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0x340BC6D9u);
    // With no bytes the starting value comes back as it was, all ones. The common CRC-32 of
    // nothing is 0, so the complement rule holds here too.
    EXPECT_EQ(DfuCrc(nullptr, 0), 0xFFFFFFFFu);

    // Every length around the 16-byte step and every start alignment.
    const Bytes bytes = RandomBytes(4096 + 64, 7);
    // Counts up to 79 cover zero to four whole 16-byte steps, each with every remainder from 0 to
    // 15 (79 = 4 * 16 + 15), from each of 16 start offsets.
    for (std::size_t start = 0; start < 16; ++start)
        for (std::size_t count = 0; count < 80; ++count)
            ASSERT_EQ(DfuCrc(bytes.data() + start, count), ~ReferenceCrc32(bytes.data() + start, count))
                << "start " << start << " count " << count;
    EXPECT_EQ(DfuCrc(bytes.data(), bytes.size()), ~ReferenceCrc32(bytes.data(), bytes.size()));
}

TEST(DfuCrcTest, MatchesTheBitwiseReferenceOnRandomLengthsAndStarts) {
    const Bytes bytes = RandomBytes(4096 + 64, 17);
    std::mt19937 rng(23);
    for (int i = 0; i < 2000; ++i) {
        // The start is at most 63 and the count at most 4096, so a case ends by byte 4159 of the
        // 4160 held. A larger range here needs a larger buffer above.
        const std::size_t start = rng() % 64, count = rng() % 4097;
        ASSERT_EQ(DfuCrc(bytes.data() + start, count), ~ReferenceCrc32(bytes.data() + start, count))
            << "start " << start << " count " << count;
    }
}

TEST(DfuCrcTest, ContinuesAcrossSplits) {
    const Bytes bytes = RandomBytes(1000, 11);
    const std::uint32_t whole = DfuCrc(bytes.data(), bytes.size());
    // The checksum of the first part is handed on as the running value of the second. That works
    // because no final complement is applied: the result is the register itself. Splits 0 and 1000
    // leave one of the two parts empty, which must change nothing.
    for (std::size_t split : {0, 1, 15, 16, 17, 500, 999, 1000})
        EXPECT_EQ(DfuCrcUpdate(DfuCrc(bytes.data(), split), bytes.data() + split, bytes.size() - split), whole)
            << "split " << split;
}

// The page in the browser computes the checksum with the tables alone: on
// 2,000 random buffers, of random length, start and running value, it must
// give what ISA-L gives natively.
TEST(DfuCrcTest, PortableTablesEqualIsal) {
    const Bytes bytes = RandomBytes(70000, 29);
    std::mt19937 rng(31);
    for (int i = 0; i < 2000; ++i) {
        const std::size_t start = rng() % 64;
        // One case in four is long, up to 65535 bytes; the rest stay under 300, where the bytes
        // left over after whole steps weigh most. The furthest end, 63 + 65535 = 65598, lies
        // inside the 70000 bytes.
        const std::size_t count = i % 4 == 0 ? rng() % 65536 : rng() % 300;
        // Even cases begin from the all-ones start of a new checksum, odd ones from a random
        // value, as when a checksum is carried on from earlier bytes.
        const std::uint32_t running = i % 2 == 0 ? 0xFFFFFFFFu : std::uint32_t(rng());
        ASSERT_EQ(PortableDfuCrcUpdate(running, bytes.data() + start, count),
                  DfuCrcUpdate(running, bytes.data() + start, count))
            << "start " << start << " count " << count << " running " << running;
    }
}

TEST(StoreChecksumTest, StoresTheChecksumOfAllButTheLastFourBytesLowByteFirst) {
    // An odd size puts the checksum field at bytes 997 to 1000, off any four-byte boundary, so
    // storing it must not depend on alignment.
    Bytes bytes = RandomBytes(1001, 3);
    TLibFile file;
    file.Assign(bytes);
    file.LibBytes[1001] = 0x5A;  // the spare byte must stay out of everything
    file.StoreChecksum();

    // The reference runs over the 997 bytes before the field, taken from the test's own copy, so
    // it owes nothing to what StoreChecksum did to the file.
    const std::uint32_t expected = ~ReferenceCrc32(bytes.data(), bytes.size() - 4);
    const Bytes held = HeldBytes(file);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end() - 4, held.begin()));
    EXPECT_EQ(held[997], expected & 0xFF);
    EXPECT_EQ(held[998], (expected >> 8) & 0xFF);
    EXPECT_EQ(held[999], (expected >> 16) & 0xFF);
    EXPECT_EQ(held[1000], expected >> 24);
    EXPECT_EQ(file.LibBytes[1001], 0x5A);
    EXPECT_EQ(file.StoredChecksum(), expected);
    EXPECT_EQ(file.ComputedChecksum(), expected);
}

TEST(StoreChecksumTest, TheChecksumBytesNeverCountAndTinyFilesAreLeftAlone) {
    TLibFile a, b;
    Bytes bytes = RandomBytes(64, 5);
    a.Assign(bytes);
    // Of 64 bytes, 60 is the first of the last four. If the old field entered the sum, the two
    // files would end with different checksums.
    bytes[60] ^= 0xFF;  // differ only inside the checksum field
    b.Assign(bytes);
    a.StoreChecksum();
    b.StoreChecksum();
    EXPECT_EQ(HeldBytes(a), HeldBytes(b));

    // Below four bytes there is no room for the field, so StoreChecksum must leave the content
    // alone. The spare byte is still held, even at size 0.
    for (std::size_t size : {0, 1, 3}) {
        TLibFile tiny;
        tiny.Assign(Bytes(size, 0xAB));
        tiny.StoreChecksum();
        EXPECT_EQ(HeldBytes(tiny), Bytes(size, 0xAB)) << size;
        EXPECT_EQ(tiny.LibBytes.size(), size + 1);
    }
    TLibFile four;  // exactly the checksum field: the checksum of no bytes
    four.Assign(Bytes(4, 0));
    four.StoreChecksum();
    // The checksum of no bytes is all ones, so the four zeros become four 0xFF bytes.
    EXPECT_EQ(HeldBytes(four), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

class LibFileOnDiskTest : public ::testing::Test {
protected:
    // GoogleTest runs TearDown even when a failed ASSERT has left the test early. A write hook
    // below captures a local variable by reference, so it must not stay in place once its test has
    // ended.
    void TearDown() override {
        SetWriteFunctionForTesting({});
        SetReadFunctionForTesting({});
    }
    // GoogleTest builds a new fixture object for each test, so this member is made anew each time.
    ScratchDir dir;
};

TEST_F(LibFileOnDiskTest, LoadHoldsTheWholeFilePlusASpareByte) {
    const Bytes bytes = RandomBytes(12345, 9);
    WriteFile(dir / "a.dfu", bytes);
    TLibFile file;
    ASSERT_TRUE(file.LoadLib((dir / "a.dfu").string()));
    EXPECT_EQ(file.LibSize, 12345);
    EXPECT_EQ(file.LibBytes.size(), 12346u);
    EXPECT_EQ(file.LibBytes.capacity(), 12346u);  // allocated once, at its size
    EXPECT_EQ(HeldBytes(file), bytes);

    // The empty file is loaded into a document that already holds 12345 bytes: a load must replace
    // the old size, not keep it.
    WriteFile(dir / "empty.dfu", {});
    ASSERT_TRUE(file.LoadLib((dir / "empty.dfu").string()));
    EXPECT_EQ(file.LibSize, 0);
}

TEST_F(LibFileOnDiskTest, SavingAtOnceRewritesOnlyTheChecksum) {
    Bytes bytes = RandomBytes(5000, 13);  // its last four bytes are no checksum
    WriteFile(dir / "in.dfu", bytes);
    TLibFile file;
    ASSERT_TRUE(file.LoadLib((dir / "in.dfu").string()));  // a wrong checksum loads
    // Random bytes are no use here if they happen to end in their own checksum, so the test first
    // makes sure that the stored value is wrong.
    ASSERT_NE(file.StoredChecksum(), file.ComputedChecksum());
    ASSERT_TRUE(file.SaveLib((dir / "out.dfu").string()));

    const Bytes saved = ReadFile(dir / "out.dfu");
    ASSERT_EQ(saved.size(), bytes.size());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end() - 4, saved.begin()));
    const std::uint32_t crc = ~ReferenceCrc32(bytes.data(), bytes.size() - 4);
    // The field begins at 5000 - 4 = 4996, low byte first. The cast keeps the top byte's shift by
    // 24 out of signed int, where a byte of 0x80 or more would not fit.
    EXPECT_EQ(saved[4996] | saved[4997] << 8 | saved[4998] << 16 | std::uint32_t(saved[4999]) << 24, crc);

    // A second save writes the same file; a file with a right checksum is
    // written back byte for byte.
    ASSERT_TRUE(file.SaveLib((dir / "again.dfu").string()));
    EXPECT_EQ(ReadFile(dir / "again.dfu"), saved);
    TLibFile reloaded;
    ASSERT_TRUE(reloaded.LoadLib((dir / "out.dfu").string()));
    ASSERT_TRUE(reloaded.SaveLib((dir / "third.dfu").string()));
    EXPECT_EQ(ReadFile(dir / "third.dfu"), saved);
}

// Read or mapped, a document saved tells the checksum the file now holds,
// which a report after the save (quorvane-cli fix-checksum -o) says.
TEST_F(LibFileOnDiskTest, ASaveTellsTheChecksumItWrote) {
    const Bytes bytes = RandomBytes(3000, 17);  // its last four bytes are no checksum
    WriteFile(dir / "in.dfu", bytes);
    const std::uint32_t crc = ~ReferenceCrc32(bytes.data(), bytes.size() - 4);
    // Both rounds read in.dfu and save to out.dfu, so the input still has its wrong checksum when
    // the mapped round begins.
    for (const bool mapped : {false, true}) {
        TLibFile file;
        ASSERT_TRUE(mapped ? file.MapLib((dir / "in.dfu").string()) : file.LoadLib((dir / "in.dfu").string()));
        ASSERT_NE(file.StoredChecksum(), crc) << mapped;
        ASSERT_TRUE(file.SaveLib((dir / "out.dfu").string()));
        const Bytes saved = ReadFile(dir / "out.dfu");
        EXPECT_EQ(saved[2996] | saved[2997] << 8 | saved[2998] << 16 | std::uint32_t(saved[2999]) << 24, crc) << mapped;
        // The document itself must show the new value after the save, not just the file on disk. A
        // mapped document that still showed the bytes of in.dfu would fail here.
        EXPECT_EQ(file.StoredChecksum(), crc) << mapped;
        EXPECT_EQ(file.ComputedChecksum(), crc) << mapped;
    }
}

TEST_F(LibFileOnDiskTest, SavesOverTheFileItWasLoadedFrom) {
    const Bytes sample = samples::MakeSampleLibrary(10);
    WriteFile(dir / "lib.dfu", sample);
    TLibFile file;
    ASSERT_TRUE(file.LoadLib((dir / "lib.dfu").string()));
    // A changed content byte makes the stored checksum stale, so the save has to compute it again.
    file.LibBytes[1000] ^= 0xFF;
    ASSERT_TRUE(file.SaveLib((dir / "lib.dfu").string()));

    const Bytes saved = ReadFile(dir / "lib.dfu");
    EXPECT_EQ(saved, HeldBytes(file));
    EXPECT_NE(saved[1000], sample[1000]);
    // The checksum is worked out again from the bytes on disk, which ties the saved file to the
    // value the document reports.
    EXPECT_EQ(DfuCrc(saved.data(), saved.size() - 4), file.StoredChecksum());
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"lib.dfu"});  // no temporary file left
}

TEST_F(LibFileOnDiskTest, AFailedLoadLeavesTheDocumentAsItWas) {
    const Bytes sample = samples::MakeSampleLibrary(1);
    WriteFile(dir / "lib.dfu", sample);
    TLibDocument doc;
    ASSERT_TRUE(OpenLibrary(doc, (dir / "lib.dfu").string()).file);
    const TCurrentVariant variant = doc.CurrentVariant;
    const std::int32_t count = doc.ImageCount;
    // With no pictures to begin with, a document emptied by the failed open could pass the count
    // check below.
    ASSERT_GT(count, 0);

    std::filesystem::create_directory(dir / "folder");
    // One path does not exist; the other exists but is a folder, so it has no file content to
    // load. Both must fail, with the path in the reason.
    for (const std::string name : {"missing.dfu", "folder"}) {
        const std::string path = (dir / name).string();
        const TOpenResult result = OpenLibrary(doc, path);
        EXPECT_FALSE(result.file) << name;
        EXPECT_NE(result.file.reason.find(path), std::string::npos) << result.file.reason;
        EXPECT_EQ(HeldBytes(doc.File), sample);
        EXPECT_EQ(doc.File.LibBytes.size(), sample.size() + 1);
        EXPECT_EQ(doc.ModelCode, Model6);
        EXPECT_EQ(doc.CurrentVariant, variant);
        EXPECT_EQ(doc.ImageCount, count);
    }
}

TEST_F(LibFileOnDiskTest, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
    const Bytes old = RandomBytes(100, 17);
    WriteFile(dir / "target.dfu", old);
    TLibFile file;
    // The content is far larger than the 4096 bytes the first hooked call lets through, so the
    // save has to call write again and meets the error.
    file.Assign(RandomBytes(300000, 19));

    // One call writes part of the bytes, then the disk is full.
    int calls = 0;
    // The hook stands in for write(2): it returns the count written, or -1 with errno set, so the
    // save sees a full disk as the system would report it.
    SetWriteFunctionForTesting([&](int fd, const void* buf, std::size_t count) -> long {
        if (calls++ == 0) return static_cast<long>(::write(fd, buf, std::min<std::size_t>(count, 4096)));
        errno = ENOSPC;
        return -1;
    });
    TFileResult result = file.SaveLib((dir / "target.dfu").string());
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason.find("target.dfu"), std::string::npos) << result.reason;
    // The old content survives a write that broke off part way, so new bytes must not go straight
    // into the target.
    EXPECT_EQ(ReadFile(dir / "target.dfu"), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"target.dfu"});
    // The checksum is stored in memory whatever happens afterwards.
    EXPECT_EQ(file.StoredChecksum(), file.ComputedChecksum());

    // A write that makes no progress at all fails the same way.
    SetWriteFunctionForTesting([](int, const void*, std::size_t) -> long { return 0; });
    // A loop that just tried again after a count of 0 would never end, so no progress has to count
    // as a failure.
    EXPECT_FALSE(file.SaveLib((dir / "target.dfu").string()));
    // This target did not exist before, and the listing below shows that the failed save does not
    // leave it behind.
    EXPECT_FALSE(file.SaveLib((dir / "new.dfu").string()));
    EXPECT_EQ(ReadFile(dir / "target.dfu"), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"target.dfu"});

    // Short writes that make progress are carried on to the end.
    SetWriteFunctionForTesting([](int fd, const void* buf, std::size_t count) -> long {
        // At 1000 bytes a call, the 300000 bytes take at least 300 calls, each of which must go on
        // where the last one stopped.
        return static_cast<long>(::write(fd, buf, std::min<std::size_t>(count, 1000)));
    });
    ASSERT_TRUE(file.SaveLib((dir / "target.dfu").string()));
    EXPECT_EQ(ReadFile(dir / "target.dfu"), HeldBytes(file));
}

TEST_F(LibFileOnDiskTest, RefusesTargetsThatCannotBeReplaced) {
    TLibFile file;
    file.Assign(RandomBytes(64, 23));
    // An empty folder is the hard case, since code that removes the target before replacing it
    // could delete it. The checks below want the folder still there, with nothing left inside.
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(file.SaveLib((dir / "folder").string()));
    EXPECT_FALSE(file.SaveLib((dir / "no-such-folder" / "x.dfu").string()));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
}

TEST_F(LibFileOnDiskTest, ASaveKeepsTheTargetsPermissionsAndFollowsALink) {
    WriteFile(dir / "real.dfu", Bytes(10, 1));
    // Read and write for the owner alone is narrower than what a new file commonly gets, so a
    // replacement made with default permissions would show.
    std::filesystem::permissions(dir / "real.dfu", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_write);
    // Renaming a new file onto the link's own path would turn the link into a plain file and leave
    // real.dfu with its old bytes. The save has to find the link's target first.
    std::filesystem::create_symlink(dir / "real.dfu", dir / "link.dfu");
    TLibFile file;
    file.Assign(RandomBytes(64, 29));
    ASSERT_TRUE(file.SaveLib((dir / "link.dfu").string()));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.dfu"));
    EXPECT_EQ(ReadFile(dir / "real.dfu"), HeldBytes(file));
    // The mask keeps the read, write and execute bits of owner, group and others, and drops the
    // set-id and sticky bits.
    EXPECT_EQ(std::filesystem::status(dir / "real.dfu").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace quorvane
