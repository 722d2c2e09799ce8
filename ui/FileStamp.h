// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window remembers of its file on disk as it was last loaded or
// saved, so that a change made there by another program is noticed before it
// is overwritten.
#pragma once

#include <QString>
#include <cstdint>

#include "core/StatusLine.h"

namespace quorvane::ui {

class TFileStamp {
public:
    TFileStamp() = default;
    // The file at `path` as it is now, known to hold `bytes` (the bytes just
    // read from it or written to it).
    static TFileStamp Of(const QString& path, const std::uint8_t* bytes, std::int64_t size);

    // How the file at `path` differs from the stamp now: removed, leading to
    // another file than the one stamped (a link on the way appeared, changed
    // or was swapped), of another size, or, read whole, of other bytes. The
    // bytes are always compared: cp -p, rsync -t, tar and unzip write other
    // bytes under the old size and time, and the file is read and
    // fingerprinted at memory speed. A file that cannot be read is not the
    // one stamped.
    TDiskState Compare(const QString& path) const;

    // The file a save to `path` writes now, as a full path through every link
    // (of the folders too); empty when its folder is not there.
    static QString SaveTarget(const QString& path);
    // SaveTarget of the stamp's path when it was taken: the file read or written.
    const QString& Target() const { return target_; }

private:
    std::int64_t size_ = -1;
    QString target_;
    std::uint64_t fingerprint_ = 0;
};

}  // namespace quorvane::ui
