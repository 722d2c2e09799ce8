// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window remembers of its file on disk as it was last loaded or
// saved, so that a change made there by another program is noticed before it
// is overwritten.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace quorvane::ui {

enum class TDiskChange { None, Changed, Removed };

class TFileStamp {
public:
    TFileStamp() = default;
    // The file at `path` as it is now, known to hold `bytes` (the bytes just
    // read from it or written to it).
    static TFileStamp Of(const QString& path, const std::uint8_t* bytes, std::int64_t size);

    // How the file at `path` differs from the stamp now. The size decides
    // first; a file of the same size is read and compared when its
    // modification time differs, or lies too close to the stamp for a later
    // write to have moved it (file systems count time in coarse steps).
    // A file found unchanged apart from its time renews the stamp's time.
    TDiskChange Compare(const QString& path);

private:
    std::int64_t size_ = -1;
    QDateTime modified_;
    QDateTime taken_;
    std::uint64_t fingerprint_ = 0;
};

}  // namespace quorvane::ui
