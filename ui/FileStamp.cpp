// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileStamp.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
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
    QFile file(path);
    ok = file.open(QIODevice::ReadOnly);
    std::uint64_t crc = 0;
    QByteArray piece(1 << 20, Qt::Uninitialized);
    while (ok) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0) ok = false;
        if (got <= 0) break;
        crc = Fingerprint(crc, reinterpret_cast<const std::uint8_t*>(piece.constData()), std::uint64_t(got));
    }
    return crc;
}

}  // namespace

TFileStamp TFileStamp::Of(const QString& path, const std::uint8_t* bytes, std::int64_t size) {
    TFileStamp stamp;
    const QFileInfo info(path);
    stamp.size_ = info.exists() ? info.size() : -1;
    stamp.target_ = SaveTarget(path);
    stamp.fingerprint_ = Fingerprint(0, bytes, std::uint64_t(size));
    return stamp;
}

QString TFileStamp::SaveTarget(const QString& path) {
    const QFileInfo target(QFile::decodeName(QByteArray::fromStdString(quorvane::SaveTarget(LocalPath(path)))));
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + target.fileName();
}

TDiskChange TFileStamp::Compare(const QString& path) const {
    // The size as the system says it, whatever the file's permissions.
    std::error_code error;
    const auto size = std::filesystem::file_size(LocalPath(path), error);
    if (error) return std::filesystem::exists(LocalPath(path), error) ? TDiskChange::Changed : TDiskChange::Removed;
    if (SaveTarget(path) != target_ || std::int64_t(size) != size_) return TDiskChange::Changed;
    bool read = false;
    const std::uint64_t fingerprint = FingerprintOfFile(path, read);
    if (!read || fingerprint != fingerprint_) return TDiskChange::Changed;
    return TDiskChange::None;
}

}  // namespace quorvane::ui
