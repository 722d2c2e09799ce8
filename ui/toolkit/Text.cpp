// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/Text.h"

#include "core/CodePage1252.h"

namespace quorvane::ui {

QChar ByteToQChar(unsigned char byte) {
    // Every code point of the code page lies in the Basic Multilingual Plane.
    return QChar(static_cast<char16_t>(ByteToUnicode(byte)));
}

QString BytesToQString(std::string_view bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (char b : bytes) text += ByteToQChar(static_cast<unsigned char>(b));
    return text;
}

std::optional<std::string> QStringToBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        const auto byte = UnicodeToByte(c.unicode());
        if (!byte) return std::nullopt;
        bytes += char(*byte);
    }
    return bytes;
}

bool IsControlCharacter(QChar c) { return c.category() == QChar::Other_Control; }

QString ShownAsOneLine(QString text) {
    for (QChar& c : text)
        if (IsControlCharacter(c)) c = QChar(ControlPlaceholder);
    return text;
}

}  // namespace quorvane::ui
