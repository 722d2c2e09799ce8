// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Library bytes shown as characters of the single-byte code page (one
// character per byte) and read back as the same bytes.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::ui {

QString BytesToQString(std::string_view bytes);
QChar ByteToQChar(unsigned char byte);

// None when `text` holds a character the code page cannot hold.
std::optional<std::string> QStringToBytes(const QString& text);

// A control character (bytes 0x00-0x1F and 0x7F, and the code page's five
// undefined bytes, which read as C1 controls) has no glyph: a line feed would
// break a row in two, a carriage return show as nothing.
bool IsControlCharacter(QChar c);
// What the list, the line label and the line editor show for each control
// character: one visible sign, the same everywhere, that the code page cannot
// hold (so it is never mistaken for a byte of the line).
inline constexpr char16_t ControlPlaceholder = u'\u25A1';  // white square
// `text` as one line of text: each control character replaced by the
// placeholder. Only for showing; the text itself keeps its characters.
QString ShownAsOneLine(QString text);

}  // namespace quorvane::ui
