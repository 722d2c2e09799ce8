// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The library held in memory: every byte of one ".dfu" file, read whole and
// written whole, with the DFU suffix checksum in its last four bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class TFileMapping;

// Outcome of a file operation: ok, or the reason it failed in words a user
// can act on ("cannot open ...: No such file or directory").
struct TFileResult {
    bool ok = true;
    std::string reason;

    static TFileResult Success() { return {}; }
    static TFileResult Failure(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// Files of 2 GiB or more do not fit the signed 32-bit byte count.
inline constexpr std::int64_t MaxLibSize = 0x7FFFFFFF;

class TLibFile {
public:
    // The file's bytes at 0 .. LibSize - 1, followed by one spare byte that is
    // never saved, shown or checksummed. Empty before the first load.
    std::vector<std::uint8_t> LibBytes;
    std::int32_t LibSize = 0;

    // Replaces the document by the whole content of `path`. The file is read
    // into a fresh buffer first: on any failure the document stays exactly as
    // it was, so LibSize never counts bytes that were not read.
    TFileResult LoadLib(const std::string& path);

    // Replaces the document by a read-only view of `path`, mapped rather
    // than read, for commands that only read: LibBytes stays empty and Data()
    // gives the file's bytes (without a spare byte). Only the pages that are
    // looked at are read. Refused as LoadLib refuses; the document stays as
    // it was then.
    TFileResult MapLib(const std::string& path);
    bool IsMapped() const { return Mapping != nullptr; }

    // StoreChecksum, then writes bytes 0 .. LibSize - 1 to `path`. The bytes go
    // to a temporary file beside the target, which is flushed to disk and then
    // renamed over it, so a failed save never damages an existing file.
    // The checksum stays stored in memory whatever happens after it. A mapped
    // document, which cannot change, writes the file it maps with a fresh
    // checksum straight from the mapping; once saved, StoredChecksum gives
    // the checksum written.
    TFileResult SaveLib(const std::string& path);

    // DfuCrc of bytes 0 .. LibSize - 5 into the last four bytes, least
    // significant byte first. Does nothing to a document shorter than 4 bytes.
    void StoreChecksum();

    // The checksum held in the last four bytes (0 when there are fewer).
    std::uint32_t StoredChecksum() const;
    // DfuCrc of everything before the last four bytes (0 when there are fewer).
    std::uint32_t ComputedChecksum() const;

    // True when [offset, offset + count) lies inside 0 .. LibSize - 1.
    // Every read and write of the document is checked against this.
    bool Holds(std::int64_t offset, std::int64_t count) const {
        return offset >= 0 && count >= 0 && offset <= LibSize && count <= LibSize - offset;
    }
    const std::uint8_t* Data() const { return Mapping ? View : LibBytes.data(); }
    // The bytes to change; a mapped document has none (it is read-only).
    std::uint8_t* Data() { return LibBytes.data(); }

    // Little-endian 16-bit number at `offset`; the caller has checked Holds.
    std::uint16_t ReadU16(std::int64_t offset) const {
        const std::uint8_t* bytes = Data();
        return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    }

    // Takes `bytes` as the new content (used by the sample generator and tests);
    // throws std::length_error for 2 GiB or more.
    void Assign(std::vector<std::uint8_t> bytes);

private:
    TFileResult SaveMappedLib(const std::string& path);
    // The checksum of a mapped file, handing each window to `alsoEach` before
    // letting it go; stops early when that returns false.
    std::uint32_t ChecksumMapped(const std::function<bool(const std::uint8_t*, std::size_t)>& alsoEach) const;

    std::shared_ptr<const TFileMapping> Mapping;  // the file MapLib mapped, if any
    const std::uint8_t* View = nullptr;           // its bytes
    std::optional<std::uint32_t> SavedChecksum;   // what a save of the mapped file wrote
};

// The DFU suffix checksum: CRC-32 of IEEE 802.3 (reflected polynomial
// 0xEDB88320) starting at 0xFFFFFFFF with no final inversion, that is the
// bitwise complement of the common CRC-32 of the same bytes.
std::uint32_t DfuCrc(const std::uint8_t* data, std::size_t count);

// Continues a DfuCrc over more bytes: DfuCrc(a+b) == DfuCrcUpdate(DfuCrc(a), b).
std::uint32_t DfuCrcUpdate(std::uint32_t crc, const std::uint8_t* data, std::size_t count);

}  // namespace quorvane
