// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LibBytesChange.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane::ui {

// Reads the range unchecked, so the caller must have made sure that the file holds it, as
// RecordTransfer does.
std::unique_ptr<TLibBytesChange> TLibBytesChange::Made(TLibFile& file, std::int64_t offset,
                                                       const std::vector<std::uint8_t>& before,
                                                       std::function<void()> changed) {
    const std::uint8_t* now = file.Data() + offset;
    const auto first = std::mismatch(before.begin(), before.end(), now).first;
    if (first == before.end()) return nullptr;
    // A difference is known to exist here, so the backward scan stops before its end and the range
    // is never empty.
    const auto last = std::mismatch(before.rbegin(), before.rend(), std::reverse_iterator(now + before.size())).first;
    const std::int64_t from = first - before.begin();
    // With 1 2 3 4 5 before and 1 9 3 8 5 now, from is 1 and to is 4: 2 3 4 is kept, the equal 3
    // included.
    const std::int64_t to = std::int64_t(before.size()) - (last - before.rbegin());
    return std::unique_ptr<TLibBytesChange>(new TLibBytesChange(
        file, offset + from, std::vector<std::uint8_t>(first, before.begin() + to), std::move(changed)));
}

TLibBytesChange::TLibBytesChange(TLibFile& file, std::int64_t offset, std::vector<std::uint8_t> other,
                                 std::function<void()> changed)
    : file_(file), offset_(offset), other_(std::move(other)), changed_(std::move(changed)) {}

void TLibBytesChange::undo() { SwapWithDocument(); }

void TLibBytesChange::redo() {
    // QUndoStack::push calls redo at once; a swap then would take the transfer back.
    if (made_) {
        made_ = false;
        return;
    }
    SwapWithDocument();
}

void TLibBytesChange::SwapWithDocument() {
    // Thrown before the swap, so neither side is half changed.
    if (!file_.Holds(offset_, Size())) throw std::logic_error("an undo step outside the library's bytes");
    std::swap_ranges(other_.begin(), other_.end(), file_.Data() + offset_);
    // After the swap, so the callback sees the new bytes.
    if (changed_) changed_();
}

}  // namespace quorvane::ui
