// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the window's commands, in one place: the menu entries carry
// them, and the edit fields are kept from taking them for themselves.
#pragma once

#include <QKeySequence>
#include <QList>

namespace quorvane::ui::keys {

inline const QKeySequence Open(Qt::CTRL | Qt::Key_O);
inline const QKeySequence Save(Qt::CTRL | Qt::Key_S);
inline const QKeySequence SaveAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
inline const QKeySequence Reload(Qt::CTRL | Qt::Key_R);
inline const QKeySequence Quit(Qt::CTRL | Qt::Key_Q);
inline const QKeySequence Undo(Qt::CTRL | Qt::Key_Z);
inline const QList<QKeySequence> Redo = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
inline const QKeySequence Copy(Qt::CTRL | Qt::Key_C);
inline const QKeySequence SelectAll(Qt::CTRL | Qt::Key_A);
inline const QKeySequence HexView(Qt::CTRL | Qt::Key_1);
inline const QKeySequence Images(Qt::CTRL | Qt::Key_2);
inline const QKeySequence Languages(Qt::CTRL | Qt::Key_3);
inline const QKeySequence ShowBytes(Qt::CTRL | Qt::Key_B);
inline const QKeySequence Help(Qt::Key_F1);
inline const QKeySequence FullScreen(Qt::Key_F11);

// The keys that act on the whole window wherever the focus is: an edit
// field must not take them for its own undo or the like. Copy and Select All
// are not among them: in an edit field they copy and select its text.
inline bool IsWindowKey(const QKeySequence& pressed) {
    for (const QKeySequence& key : {Open, Save, SaveAs, Reload, Quit, Undo, HexView, Images, Languages, ShowBytes, Help,
                                    FullScreen})
        if (pressed == key) return true;
    return Redo.contains(pressed);
}

}  // namespace quorvane::ui::keys
