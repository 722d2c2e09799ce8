// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: its title, and the error box in which an exception
// escaping any handler is shown while the message loop goes on.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>

namespace quorvane::ui {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // The application's title: its name in the task bar and the caption of
    // its error box.
    void SetTitle(const QString& title);
    static QString Title();

    // Delivers every event; an exception a handler lets escape is shown in
    // the error box instead of ending the program.
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows `message` in a critical message box captioned with the title.
    static void ShowException(const QString& message);
};

}  // namespace quorvane::ui
