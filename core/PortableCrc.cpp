// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PortableCrc.h"

#include <array>

namespace quorvane {
namespace {

constexpr std::uint32_t Polynomial = 0xEDB88320u;  // IEEE 802.3, reflected

// Slicing by eight: Table[k][b] is the CRC of byte b followed by k zero
// bytes, so eight bytes are folded with eight look-ups and no bit loop.
using TCrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr TCrcTables MakeTables() {
    TCrcTables t{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        std::uint32_t crc = b;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ Polynomial : crc >> 1;
        t[0][b] = crc;
    }
    for (std::size_t k = 1; k < t.size(); ++k)
        for (std::uint32_t b = 0; b < 256; ++b) t[k][b] = (t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF];
    return t;
}

constexpr TCrcTables Tables = MakeTables();

std::uint32_t LoadLe32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

}  // namespace

std::uint32_t PortableDfuCrcUpdate(std::uint32_t crc, const std::uint8_t* data, std::size_t count) {
    // The DFU checksum is the running value of the reflected CRC without the
    // complements of the common CRC-32, so it is folded here as it stands.
    for (; count >= 8; data += 8, count -= 8) {
        const std::uint32_t low = LoadLe32(data) ^ crc;
        const std::uint32_t high = LoadLe32(data + 4);
        crc = Tables[7][low & 0xFF] ^ Tables[6][(low >> 8) & 0xFF] ^ Tables[5][(low >> 16) & 0xFF] ^
              Tables[4][low >> 24] ^ Tables[3][high & 0xFF] ^ Tables[2][(high >> 8) & 0xFF] ^
              Tables[1][(high >> 16) & 0xFF] ^ Tables[0][high >> 24];
    }
    for (; count > 0; ++data, --count) crc = (crc >> 8) ^ Tables[0][(crc ^ *data) & 0xFF];
    return crc;
}

}  // namespace quorvane
