// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LibFile.h"

#if QUORVANE_ISAL
#include <isa-l/crc.h>
#endif

#include <algorithm>
#include <stdexcept>

#include "core/PortableCrc.h"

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
// Without ISA-L (in the browser) the tables of PortableCrc compute the same.
std::uint32_t DfuCrcUpdate(std::uint32_t crc, const std::uint8_t* data, std::size_t count) {
    if (count == 0) return crc;
#if QUORVANE_ISAL
    return ~crc32_gzip_refl(~crc, data, count);
#else
    return PortableDfuCrcUpdate(crc, data, count);
#endif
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
#if QUORVANE_FILE_MAPPING
    if (Mapping) return ChecksumMapped([](const std::uint8_t*, std::size_t) { return true; });
#endif
    return DfuCrc(LibBytes.data(), static_cast<std::size_t>(LibSize) - 4);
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

}  // namespace quorvane
