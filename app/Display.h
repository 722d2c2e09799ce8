// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether Qt will find a display, answered before Qt starts: without one
// QApplication aborts the process, and the user deserves a sentence instead.
#pragma once

#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace quorvane::app {

using TEnvironment = std::function<const char*(const char*)>;

// Empty when the platform Qt will choose (the -platform option, else
// QT_QPA_PLATFORM, else X11 or Wayland) has what it needs; otherwise why not,
// for one line on stderr. Platforms other than X11 and Wayland (offscreen,
// minimal, eglfs, ...) need no display.
std::string MissingDisplay(const TStartRequest& request, const TEnvironment& environment);

}  // namespace quorvane::app
