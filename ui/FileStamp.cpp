// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileStamp.h"

#include <cstdio>
#include <filesystem>
#include <vector>
#include <isa-l/crc64.h>

#include "core/FileIo.h"
#include "ui/FileNames.h"

namespace quorvane::ui {

namespace {

// A CRC-64 tells a change of the content from none as well as a
// cryptographic hash does for files changed by other programs (no one forges
// a library to fool this check), and ISA-L computes it at memory speed: the
// stamp is taken at every load and save, and compared at every check.
std::uint64_t Fingerprint(std::uint64_t crc, const std::uint8_t* bytes, std::uint64_t size) {
    return crc64_ecma_refl(crc, bytes, size);
}

std::uint64_t FingerprintOfFile(const QString& path, bool& ok) {
    std::FILE* file = std::fopen(LocalPath(path).c_str(), "rb");
    ok = file != nullptr;
    std::uint64_t crc = 0;
    std::vector<std::uint8_t> piece(1 << 20);
    while (ok) {
        const std::size_t got = std::fread(piece.data(), 1, piece.size(), file);
        if (got == 0) {
            ok = !std::ferror(file);
            break;
        }
        crc = Fingerprint(crc, piece.data(), got);
    }
    if (file) std::fclose(file);
    return crc;
}

}  // namespace

TFileStamp TFileStamp::Of(const QString& path, const std::uint8_t* bytes, std::int64_t size) {
    TFileStamp stamp;
    std::error_code error;
    const auto onDisk = std::filesystem::file_size(LocalPath(path), error);
    stamp.size_ = error ? -1 : std::int64_t(onDisk);
    stamp.target_ = SaveTarget(path);
    stamp.fingerprint_ = Fingerprint(0, bytes, std::uint64_t(size));
    return stamp;
}

QString TFileStamp::SaveTarget(const QString& path) {
    // By the system's own bytes: a name that is not UTF-8 stays the same name.
    const std::filesystem::path target(quorvane::SaveTarget(LocalPath(path)));
    const std::filesystem::path parent = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::canonical(parent, error);
    return error ? QString() : FileNameFromLocal((folder / target.filename()).native());
}

TDiskState TFileStamp::Compare(const QString& path) const {
    // The size as the system says it, whatever the file's permissions.
    std::error_code error;
    const auto size = std::filesystem::file_size(LocalPath(path), error);
    if (error) return std::filesystem::exists(LocalPath(path), error) ? TDiskState::Changed : TDiskState::Removed;
    if (SaveTarget(path) != target_ || std::int64_t(size) != size_) return TDiskState::Changed;
    bool read = false;
    const std::uint64_t fingerprint = FingerprintOfFile(path, read);
    if (!read || fingerprint != fingerprint_) return TDiskState::Changed;
    return TDiskState::Same;
}

}  // namespace quorvane::ui
