// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/WorkHistory.h"

#include <algorithm>

namespace quorvane {

// Keeps one list of steps, with index_ between the done and the undone ones. Record cuts off the
// undone tail and appends; Undo and Redo exchange a step's bytes with the file's and move index_
// by one, so one buffer serves both directions.
std::string StepWords(const TStepName& name) {
    if (name.Kind == TStepName::TKind::Picture) return "transfer of picture " + std::to_string(name.Picture);
    return "transfer of " + name.Language + " (" + LineChangesWords(name.Lines) + ")";
}

bool TWorkHistory::Record(const TLibFile& file, std::int64_t offset, const std::vector<std::uint8_t>& before,
                          TStepName name) {
    const std::int64_t size = std::int64_t(before.size());
    if (!file.Holds(offset, size)) return false;
    const std::uint8_t* now = file.Data() + offset;
    std::int64_t first = 0;
    std::int64_t end = size;
    while (first < end && before[std::size_t(first)] == now[first]) ++first;
    while (end > first && before[std::size_t(end - 1)] == now[end - 1]) --end;
    // With before 1 2 3 4 and now 1 9 3 4, first is 1 and end 2: one byte is kept. Equal ranges
    // return here, before the undone steps are touched.
    if (first == end) return false;
    // A saved state among the undone steps goes with them: with clean_ 3 and index_ 1, a later
    // index_ of 3 would otherwise pass as clean.
    if (clean_ > index_) clean_ = -1;
    steps_.erase(steps_.begin() + index_, steps_.end());
    steps_.push_back({offset + first, std::vector<std::uint8_t>(before.begin() + first, before.begin() + end),
                      std::move(name)});
    index_ = int(steps_.size());
    return true;
}

bool TWorkHistory::Undo(TLibFile& file) {
    if (!CanUndo()) return false;
    // Lowered first, because the step to undo is the last done one; Redo swaps before it raises
    // index_.
    --index_;
    Swap(file, steps_[std::size_t(index_)]);
    return true;
}

bool TWorkHistory::Redo(TLibFile& file) {
    if (!CanRedo()) return false;
    Swap(file, steps_[std::size_t(index_)]);
    ++index_;
    return true;
}

void TWorkHistory::Swap(TLibFile& file, TStep& step) {
    std::swap_ranges(step.Other.begin(), step.Other.end(), file.Data() + step.Offset);
}

void TWorkHistory::Clear() {
    steps_.clear();
    index_ = 0;
    clean_ = 0;
}

}  // namespace quorvane
