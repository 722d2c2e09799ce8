// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileStamp.h"

#include <QFile>
#include <QFileInfo>
#include <isa-l/crc64.h>

namespace quorvane::ui {

namespace {

// Within this of the stamp, a write may leave the modification time as it was.
constexpr qint64 TimeStepMs = 2000;

// A CRC-64 tells a change of the content from none as well as a
// cryptographic hash does for files changed by other programs (no one forges
// a library to fool this check), and ISA-L computes it at memory speed: the
// stamp is taken at every load and save.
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
    stamp.modified_ = info.lastModified();
    stamp.taken_ = QDateTime::currentDateTimeUtc();
    stamp.fingerprint_ = Fingerprint(0, bytes, std::uint64_t(size));
    return stamp;
}

TDiskChange TFileStamp::Compare(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return TDiskChange::Removed;
    if (info.size() != size_) return TDiskChange::Changed;
    const QDateTime modified = info.lastModified();
    const bool timeDecides = modified == modified_ && modified_.msecsTo(taken_) > TimeStepMs;
    if (timeDecides) return TDiskChange::None;
    bool read = false;
    const std::uint64_t fingerprint = FingerprintOfFile(path, read);
    if (!read) return TDiskChange::Changed;  // cannot be read: not what was loaded
    if (fingerprint != fingerprint_) return TDiskChange::Changed;
    modified_ = modified;
    taken_ = QDateTime::currentDateTimeUtc();
    return TDiskChange::None;
}

}  // namespace quorvane::ui
