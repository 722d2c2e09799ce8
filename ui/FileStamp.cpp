// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace quorvane::ui {

namespace {

// Within this of the stamp, a write may leave the modification time as it was.
constexpr qint64 TimeStepMs = 2000;

QByteArray Hash(const char* bytes, qint64 size) {
    return QCryptographicHash::hash(QByteArrayView(bytes, size), QCryptographicHash::Sha256);
}

QByteArray HashOfFile(const QString& path, bool& ok) {
    QFile file(path);
    ok = file.open(QIODevice::ReadOnly);
    if (!ok) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    ok = hash.addData(&file);
    return hash.result();
}

}  // namespace

TFileStamp TFileStamp::Of(const QString& path, const std::uint8_t* bytes, std::int64_t size) {
    TFileStamp stamp;
    const QFileInfo info(path);
    stamp.size_ = info.exists() ? info.size() : -1;
    stamp.modified_ = info.lastModified();
    stamp.taken_ = QDateTime::currentDateTimeUtc();
    stamp.hash_ = Hash(reinterpret_cast<const char*>(bytes), size);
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
    const QByteArray hash = HashOfFile(path, read);
    if (!read) return TDiskChange::Changed;  // cannot be read: not what was loaded
    if (hash != hash_) return TDiskChange::Changed;
    modified_ = modified;
    taken_ = QDateTime::currentDateTimeUtc();
    return TDiskChange::None;
}

}  // namespace quorvane::ui
