// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quorvane, read before Qt starts so that --help,
// --version and usage errors need no display: `quorvane [FILE]`, with Qt's
// own options (-platform NAME, -display DISPLAY, ...) let through for Qt.
#pragma once

#include <string>
#include <vector>

namespace quorvane::app {

enum class TStartAction { saRun, saHelp, saVersion, saUsageError };

struct TStartRequest {
    TStartAction Action = TStartAction::saRun;
    std::string File;     // saRun: the library to open at start, empty for none
    std::string Problem;  // saUsageError: what is wrong, for one line on stderr
    std::string Platform; // the value of a -platform option, empty without one
    bool DisplayOption = false;  // a -display option names the X display
};

// `arguments` without the program's name.
TStartRequest ReadCommandLine(const std::vector<std::string>& arguments);

// What --help prints: the arguments, the window's keys, where the manual is.
const char* HelpText();

}  // namespace quorvane::app
