// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes "Show bytes" selects, in the window and in the page alike: a
// picture's header and pixels, or one line's field. They are the map's
// regions, so that the selection is what the tints and the tooltips call
// that picture or line.
#pragma once

#include <cstdint>
#include <optional>

#include "core/LibraryMap.h"

namespace quorvane {

// The first and the last offset of a run of bytes.
struct TByteSpan {
    std::int64_t First = 0;
    std::int64_t Last = 0;
};

// Picture `picture` (from 1): its header and its pixel area; none when the
// map holds no byte of them.
std::optional<TByteSpan> PictureBytes(const TLibraryMap& map, int picture);
// Line `line` (from 0) of language slot `slot` (from 1).
std::optional<TByteSpan> LineBytes(const TLibraryMap& map, int slot, int line);

}  // namespace quorvane
