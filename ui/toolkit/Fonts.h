// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the form names, and what stands in for them on this system.
#pragma once

#include <QFont>
#include <QString>

namespace quorvane::ui {

inline const QString SansFont = QStringLiteral("MS Sans Serif");
inline const QString SerifFont = QStringLiteral("MS Serif");
inline const QString MonoFont = QStringLiteral("Courier New");

// Registers Liberation Sans, Serif and Mono as stand-ins for the fonts above.
// Call once after the application object exists.
void InstallFontSubstitutes();

// A font of `family` whose characters are `pixelHeight` pixels high.
QFont FormFont(const QString& family, int pixelHeight, bool bold = false);

// "Courier New" `pixelHeight` pixels high, of fixed pitch whatever stands in.
QFont FixedPitchFont(int pixelHeight);

}  // namespace quorvane::ui
