// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/Application.h"

#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutes();
}

void TApplication::SetTitle(const QString& title) {
    // Only the name: with a display name set, Qt appends it to every window
    // caption on X11 ("Quorvane   ->  /x.dfu — Quorvane").
    setApplicationName(title);
}

QString TApplication::Title() { return QApplication::applicationName(); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(tr("Unknown error"));
    }
    // The event counts as dealt with: its handler ran and its error is shown.
    return true;
}

void TApplication::ShowException(const QString& message) { ShowError(nullptr, message); }

}  // namespace quorvane::ui
