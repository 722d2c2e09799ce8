// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One step of the session's history as the Edit menu's undo stack holds it:
// a transfer of a picture or of a language. The session keeps the bytes and
// does the undo and the redo; the command only asks it, so the stack and the
// session's history move together. A load empties both.
#pragma once

#include <QUndoCommand>
#include <cstdint>
#include <functional>

#include "session/EditingSession.h"

namespace quorvane::ui {

class TLibBytesChange : public QUndoCommand {
public:
    // The session's last step, just recorded; `changed` runs after every
    // undo and redo.
    TLibBytesChange(TEditingSession& session, std::function<void()> changed);

    void undo() override;
    // The first redo is the push onto the stack: the step is made already.
    void redo() override;

    // The range of the library's bytes the step changes.
    std::int64_t Offset() const { return session_.History().StepOffset(step_); }
    std::int64_t Size() const { return session_.History().StepSize(step_); }

private:
    TEditingSession& session_;
    int step_;
    std::function<void()> changed_;
    bool made_ = true;
};

}  // namespace quorvane::ui
