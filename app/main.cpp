// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane: the desktop program. `quorvane FILE` loads FILE once the window
// is on screen, as if it had been chosen in the open dialog.
#include <QScreen>
#include <QTimer>
#include <cstring>
#include <iostream>

#include "ui/Unit1.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Errors.h"
#include "quorvane/Version.h"

int main(int argc, char** argv) {
    // Answered before Qt starts, so that it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "quorvane " << quorvane::Version << '\n';
        return 0;
    }
    quorvane::ui::TApplication application(argc, argv);
    try {
        application.SetTitle(QStringLiteral("Quorvane"));
        quorvane::ui::TForm1 Form1;
        if (const QScreen* screen = application.primaryScreen())  // centred when shown
            Form1.move(screen->availableGeometry().center() - Form1.rect().center());
        Form1.show();
        // From the loop, so that an error box about FILE opens over the window.
        QTimer::singleShot(0, &Form1, [&] { Form1.OpenAtStart(quorvane::ui::TApplication::arguments()); });
        application.exec();
    } catch (const quorvane::ui::EToolkitError& e) {
        // Handlers' errors are shown by the application and the loop goes
        // on; this is one raised while the window is being set up.
        quorvane::ui::TApplication::ShowException(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
