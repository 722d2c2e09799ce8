// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LibFile.h"

#include <isa-l/crc.h>

#include <algorithm>
#include <stdexcept>

#include "core/FileIo.h"

namespace quorvane {

namespace {

std::uint32_t LoadLe32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

void StoreLe32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

// ISA-L's CRC-32 folds with carry-less multiplication where the processor
// has it. It computes the common CRC-32, which takes the complement of the
// running value on the way in and on the way out; the DFU checksum keeps the
// running value as it is, so both complements are undone here.
std::uint32_t DfuCrcUpdate(std::uint32_t crc, const std::uint8_t* data, std::size_t count) {
    if (count == 0) return crc;
    return ~crc32_gzip_refl(~crc, data, count);
}

std::uint32_t DfuCrc(const std::uint8_t* data, std::size_t count) {
    return DfuCrcUpdate(0xFFFFFFFFu, data, count);
}

void TLibFile::Assign(std::vector<std::uint8_t> bytes) {
    if (bytes.size() > std::size_t(MaxLibSize))
        throw std::length_error("a library of 2 GiB or more does not fit the document");
    LibSize = static_cast<std::int32_t>(bytes.size());
    bytes.push_back(0);  // the spare byte
    LibBytes = std::move(bytes);
    Mapping.reset();
    SavedChecksum.reset();
    View = nullptr;
}

std::uint32_t TLibFile::ComputedChecksum() const {
    if (LibSize < 4) return 0;
    if (!Mapping) return DfuCrc(LibBytes.data(), static_cast<std::size_t>(LibSize) - 4);
    return ChecksumMapped([](const std::uint8_t*, std::size_t) { return true; });
}

std::uint32_t TLibFile::ChecksumMapped(const std::function<bool(const std::uint8_t*, std::size_t)>& alsoEach) const {
    // A mapped file goes through the checksum a window at a time, each
    // window released after it, so that the process never holds it whole.
    constexpr std::size_t Window = 1 << 20;
    const std::size_t count = static_cast<std::size_t>(LibSize) - 4;
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t at = 0; at < count; at += Window) {
        const std::size_t n = std::min(Window, count - at);
        crc = DfuCrcUpdate(crc, View + at, n);
        const bool goOn = alsoEach(View + at, n);
        Mapping->Release(at, n);
        if (!goOn) break;
    }
    return crc;
}

std::uint32_t TLibFile::StoredChecksum() const {
    if (LibSize < 4) return 0;
    if (SavedChecksum) return *SavedChecksum;
    return LoadLe32(Data() + LibSize - 4);
}

void TLibFile::StoreChecksum() {
    if (LibSize < 4 || Mapping) return;  // a mapped document is read-only
    StoreLe32(LibBytes.data() + LibSize - 4, ComputedChecksum());
}

TFileResult TLibFile::LoadLib(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    TFileResult read = ReadWholeFile(path, MaxLibSize, bytes, 1);  // with the spare byte
    if (!read) return read;
    LibSize = static_cast<std::int32_t>(bytes.size() - 1);
    LibBytes = std::move(bytes);
    Mapping.reset();
    SavedChecksum.reset();
    View = nullptr;
    return read;
}

TFileResult TLibFile::MapLib(const std::string& path) {
    std::shared_ptr<const TFileMapping> mapping;
    TFileResult mapped = MapWholeFile(path, MaxLibSize, mapping);
    if (!mapped) return mapped;
    LibBytes = {};
    SavedChecksum.reset();
    LibSize = static_cast<std::int32_t>(mapping->Size());
    View = mapping->Data();
    Mapping = std::move(mapping);
    return mapped;
}

TFileResult TLibFile::SaveLib(const std::string& path) {
    if (Mapping) return SaveMappedLib(path);
    StoreChecksum();
    return WriteWholeFileAtomically(path, LibBytes.data(), static_cast<std::size_t>(LibSize));
}

TFileResult TLibFile::SaveMappedLib(const std::string& path) {
    // One pass: each window is checksummed and written while it is fresh,
    // then let go of; the checksum follows the last window.
    if (LibSize < 4)
        return WriteWholeFileAtomically(path, View, static_cast<std::size_t>(LibSize));
    std::uint32_t crc = 0;
    const TFileResult saved = WriteFileAtomicallyInPieces(path, [&](const TPutBytes& put) {
        crc = ChecksumMapped(put);
        std::uint8_t field[4];
        StoreLe32(field, crc);
        put(field, sizeof field);
    });
    if (saved) SavedChecksum = crc;
    return saved;
}

}  // namespace quorvane
