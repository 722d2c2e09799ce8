// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The library between disk and memory: reading, mapping and saving files.
// Left out where there are no files to map (the page in the browser, which
// is handed the bytes and gives them back).
#include "core/LibFile.h"

#include <algorithm>

#include "core/FileIo.h"

namespace quorvane {
namespace {

void StoreLe32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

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
