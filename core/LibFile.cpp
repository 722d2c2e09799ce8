#include "core/LibFile.h"

#include <array>
#include <stdexcept>

#include "core/FileIo.h"

namespace quorvane {

namespace {

// Slicing-by-16: sixteen 256-entry tables let the loop fold 16 bytes per
// step while still making one table look-up per byte; table 0 is the
// standard byte-at-a-time table of the reflected polynomial.
constexpr int Slices = 16;
using CrcTables = std::array<std::array<std::uint32_t, 256>, Slices>;

constexpr CrcTables MakeCrcTables() {
    CrcTables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t r = i;
        for (int bit = 0; bit < 8; ++bit) r = (r >> 1) ^ ((r & 1) ? 0xEDB88320u : 0u);
        t[0][i] = r;
    }
    for (int s = 1; s < Slices; ++s)
        for (int i = 0; i < 256; ++i) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    return t;
}

alignas(64) constexpr CrcTables Tables = MakeCrcTables();

std::uint32_t LoadLe32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

}  // namespace

std::uint32_t DfuCrcUpdate(std::uint32_t crc, const std::uint8_t* data, std::size_t count) {
    while (count >= Slices) {
        // The last twelve bytes do not depend on the running CRC: fold them
        // first, in pairs, so that the step from one block to the next waits
        // only for the four look-ups of the first word.
        const std::uint32_t b = LoadLe32(data + 4);
        const std::uint32_t c = LoadLe32(data + 8);
        const std::uint32_t d = LoadLe32(data + 12);
        const std::uint32_t rest =
            ((Tables[11][b & 0xFF] ^ Tables[10][(b >> 8) & 0xFF]) ^
             (Tables[9][(b >> 16) & 0xFF] ^ Tables[8][b >> 24])) ^
            (((Tables[7][c & 0xFF] ^ Tables[6][(c >> 8) & 0xFF]) ^
              (Tables[5][(c >> 16) & 0xFF] ^ Tables[4][c >> 24])) ^
             ((Tables[3][d & 0xFF] ^ Tables[2][(d >> 8) & 0xFF]) ^
              (Tables[1][(d >> 16) & 0xFF] ^ Tables[0][d >> 24])));
        const std::uint32_t a = crc ^ LoadLe32(data);
        crc = ((Tables[15][a & 0xFF] ^ Tables[14][(a >> 8) & 0xFF]) ^
               (Tables[13][(a >> 16) & 0xFF] ^ Tables[12][a >> 24])) ^
              rest;
        data += Slices;
        count -= Slices;
    }
    while (count--) crc = (crc >> 8) ^ Tables[0][(crc ^ *data++) & 0xFF];
    return crc;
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
}

std::uint32_t TLibFile::ComputedChecksum() const {
    if (LibSize < 4) return 0;
    return DfuCrc(LibBytes.data(), static_cast<std::size_t>(LibSize) - 4);
}

std::uint32_t TLibFile::StoredChecksum() const {
    if (LibSize < 4) return 0;
    return LoadLe32(LibBytes.data() + LibSize - 4);
}

void TLibFile::StoreChecksum() {
    if (LibSize < 4) return;
    const std::uint32_t crc = ComputedChecksum();
    std::uint8_t* field = LibBytes.data() + LibSize - 4;
    for (int i = 0; i < 4; ++i) field[i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

TFileResult TLibFile::LoadLib(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    TFileResult read = ReadWholeFile(path, MaxLibSize, bytes);
    if (!read) return read;
    Assign(std::move(bytes));
    return read;
}

TFileResult TLibFile::SaveLib(const std::string& path) {
    StoreChecksum();
    return WriteWholeFileAtomically(path, LibBytes.data(), static_cast<std::size_t>(LibSize));
}

}  // namespace quorvane
