// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu bar: every command of the window by name, with its key
// and its Alt mnemonic, each entry enabled exactly when its command can run.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quorvane::ui {

// Owned by the window, as its child.
struct TWindowMenu : QObject {
    explicit TWindowMenu(QObject* window) : QObject(window) {}
    QMenuBar* Bar;
    QMenu* File;
    QAction* Open;
    QMenu* OpenRecent;
    QAction* Save;
    QAction* SaveAs;
    QAction* Reload;
    QAction* CompareWithDisk;
    QAction* ExportPicture;
    QAction* ImportPicture;
    QAction* Quit;
    QMenu* Edit;
    QAction* Undo;
    QAction* Redo;
    QAction* Copy;
    QAction* SelectAll;
    QMenu* View;
    QAction* HexView;
    QAction* Images;
    QAction* Languages;
    QAction* ShowBytes;
    QAction* HexColours;
    QAction* WideRows;
    QAction* FullScreen;
    QMenu* Help;
    QAction* KeyboardShortcuts;
    QAction* About;
};

// The entries of `menu` and its submenus, in the order shown, separators left out.
QList<QAction*> EntriesOf(const QMenu* menu);

// An entry's text without its mnemonic's "&": "Undo transfer of picture 5".
QString EntryText(const QAction* entry);

}  // namespace quorvane::ui
