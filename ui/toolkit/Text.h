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

}  // namespace quorvane::ui
