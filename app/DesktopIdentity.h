// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop knows the running window: the project's icon in the title
// bar and the task switcher, and the desktop entry it belongs to.
#pragma once

#include <QString>

namespace quorvane::app {

// The desktop entry's name without ".desktop"; also the Wayland app id.
inline const QString DesktopFileName = QStringLiteral("io.github.quorvane.Quorvane");

// Gives every window of the application the project's icon, in each size
// rendered from data/io.github.quorvane.Quorvane.svg and built into the
// program (so that it shows from the build tree too), and names the entry.
void SetDesktopIdentity();

}  // namespace quorvane::app
