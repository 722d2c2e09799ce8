// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane: the desktop program. `quorvane FILE` loads FILE once the window
// is on screen, as if it had been chosen in the open dialog. The command line
// is read before Qt starts: --help, --version and usage errors need no
// display, and a missing display is said in one line rather than by Qt's
// abort.
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopIdentity.h"
#include "app/Display.h"
#include "ui/Translations.h"
#include "ui/Unit1.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Errors.h"
#include "ui/toolkit/FileNameText.h"
#include "quorvane/Version.h"

namespace {

constexpr int UsageErrorStatus = 2;
constexpr int NoDisplayStatus = 1;

int RunWindow(int& argc, char** argv, const std::string& file) {
    quorvane::ui::TApplication application(argc, argv);
    try {
        application.SetTitle(QStringLiteral("Quorvane"));
        quorvane::app::SetDesktopIdentity();
        quorvane::ui::UseStartLanguage();
        quorvane::ui::TForm1 Form1;
        if (const QScreen* screen = application.primaryScreen())  // centred when shown
            Form1.move(screen->availableGeometry().center() - Form1.rect().center());
        Form1.RestoreWindowState();  // where the last run left it, if it did
        Form1.show();
        // From the loop, so that an error box about FILE opens over the window.
        // Every name the system can hold, UTF-8 or not, names the same file.
        const QStringList arguments = {quorvane::ui::FileNameFromLocal(argv[0]), quorvane::ui::FileNameFromLocal(file)};
        if (!file.empty()) QTimer::singleShot(0, &Form1, [&] { Form1.OpenAtStart(arguments); });
        application.exec();
    } catch (const quorvane::ui::EToolkitError& e) {
        // Handlers' errors are shown by the application and the loop goes
        // on; this is one raised while the window is being set up.
        quorvane::ui::TApplication::ShowException(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using quorvane::app::TStartAction;
    const quorvane::app::TStartRequest request = quorvane::app::ReadCommandLine({argv + 1, argv + argc});
    switch (request.Action) {
        case TStartAction::saHelp:
            std::fputs(quorvane::app::HelpText(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case TStartAction::saVersion:
            std::printf("quorvane %s\n", quorvane::Version);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case TStartAction::saUsageError:
            std::fprintf(stderr, "quorvane: %s (see quorvane --help)\n", request.Problem.c_str());
            return UsageErrorStatus;
        case TStartAction::saRun:
            break;
    }
    const std::string missing = quorvane::app::MissingDisplay(request, [](const char* name) { return std::getenv(name); });
    if (!missing.empty()) {
        std::fprintf(stderr, "quorvane: %s (run it under xvfb-run -a, or see quorvane --help)\n", missing.c_str());
        return NoDisplayStatus;
    }
    return RunWindow(argc, argv, request.File);
}
