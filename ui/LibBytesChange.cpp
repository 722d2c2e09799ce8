// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LibBytesChange.h"

#include <stdexcept>

namespace quorvane::ui {

TLibBytesChange::TLibBytesChange(TEditingSession& session, std::function<void()> changed)
    : session_(session), step_(session.History().Index() - 1), changed_(std::move(changed)) {}

void TLibBytesChange::undo() {
    // The stack and the history are at the same step, or the library changed
    // under the stack: then nothing is undone that the user did not see.
    if (session_.History().Index() != step_ + 1 || !session_.Undo())
        throw std::logic_error("the undo stack is not at the session's step");
    if (changed_) changed_();
}

void TLibBytesChange::redo() {
    if (made_) {
        made_ = false;
        return;
    }
    if (session_.History().Index() != step_ || !session_.Redo())
        throw std::logic_error("the undo stack is not at the session's step");
    if (changed_) changed_();
}

}  // namespace quorvane::ui
