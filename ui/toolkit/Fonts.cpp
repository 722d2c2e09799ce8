// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/Fonts.h"

namespace quorvane::ui {

void InstallFontSubstitutes() {
    QFont::insertSubstitution(SansFont, QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(SerifFont, QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(MonoFont, QStringLiteral("Liberation Mono"));
}

QFont FormFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    // Should neither the font nor its stand-in be installed, the hex view
    // still gets a font of fixed width.
    if (family == MonoFont) font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont FixedPitchFont(int pixelHeight) {
    QFont font = FormFont(MonoFont, pixelHeight);
    font.setFixedPitch(true);
    return font;
}

}  // namespace quorvane::ui
