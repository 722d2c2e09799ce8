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
    return font;
}

}  // namespace quorvane::ui
