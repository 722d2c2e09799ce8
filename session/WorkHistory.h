// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the user's transfers, with undo and redo. Each step keeps
// only the other version of the bytes it changed: undo and redo swap it with
// the document's, so a step never holds a copy of the library. Clean at the
// last load or successful save; a load empties it, so every step's range lies
// inside the bytes held.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/LibFile.h"
#include "core/LineChanges.h"

namespace quorvane {

// What a step did, for the faces to name it ("transfer of picture 5",
// "transfer of german (2 lines: 1 retyped, 1 tidied)").
struct TStepName {
    enum class TKind { Picture, Language } Kind = TKind::Picture;
    int Picture = 0;
    int LanguageSlot = 0;
    std::string Language;  // the language's english name
    TLineChanges Lines;    // of a language's transfer
};

// The step's name in english.
std::string StepWords(const TStepName& name);

class TWorkHistory {
public:
    // Records the change already made to `file` whose range [offset, offset +
    // before.size()) held `before`, narrowed to the bytes that differ; false,
    // with the history as it was, when no byte changed. Steps that were undone
    // are dropped.
    bool Record(const TLibFile& file, std::int64_t offset, const std::vector<std::uint8_t>& before,
                TStepName name);
    // False when there is nothing to undo or redo.
    bool Undo(TLibFile& file);
    bool Redo(TLibFile& file);

    bool CanUndo() const { return index_ > 0; }
    bool CanRedo() const { return index_ < int(steps_.size()); }
    const TStepName& UndoStep() const { return steps_[std::size_t(index_ - 1)].Name; }
    const TStepName& RedoStep() const { return steps_[std::size_t(index_)].Name; }

    // The state of the last load or successful save.
    bool IsClean() const { return index_ == clean_; }
    void SetClean() { clean_ = index_; }
    void Clear();

    int Count() const { return int(steps_.size()); }
    // Steps before it are done.
    int Index() const { return index_; }
    // The range step `i` changes.
    std::int64_t StepOffset(int i) const { return steps_[std::size_t(i)].Offset; }
    std::int64_t StepSize(int i) const { return std::int64_t(steps_[std::size_t(i)].Other.size()); }

private:
    struct TStep {
        std::int64_t Offset;
        std::vector<std::uint8_t> Other;  // the range's bytes of the other side of the step
        TStepName Name;
    };
    void Swap(TLibFile& file, TStep& step);

    std::vector<TStep> steps_;
    int index_ = 0;
    int clean_ = 0;  // -1 when the saved state lay in steps dropped and cannot come back
};

}  // namespace quorvane
