// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One undoable change of the library's bytes: a transfer of a picture or of a
// language. The command keeps only the bytes of the range the change touched,
// as they were before it; undo and redo swap them with the document's, so the
// command always holds the other version of that range, never a copy of the
// library. A load empties the history, so the range always lies inside the
// bytes held.
#pragma once

#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/LibFile.h"

namespace quorvane::ui {

class TLibBytesChange : public QUndoCommand {
public:
    // The command for a change already made to `file`, whose range
    // [offset, offset + before.size()) held `before`; none when the change
    // left every byte as it was. The range kept is narrowed to the bytes
    // that differ. `changed` runs after every undo and redo.
    static std::unique_ptr<TLibBytesChange> Made(TLibFile& file, std::int64_t offset,
                                                 const std::vector<std::uint8_t>& before,
                                                 std::function<void()> changed);

    void undo() override;
    // The first redo is the push onto the stack: the change is made already.
    void redo() override;

    std::int64_t Offset() const { return offset_; }
    std::int64_t Size() const { return std::int64_t(other_.size()); }

private:
    TLibBytesChange(TLibFile& file, std::int64_t offset, std::vector<std::uint8_t> other,
                    std::function<void()> changed);
    void SwapWithDocument();

    TLibFile& file_;
    std::int64_t offset_;
    std::vector<std::uint8_t> other_;
    std::function<void()> changed_;
    bool made_ = true;
};

}  // namespace quorvane::ui
