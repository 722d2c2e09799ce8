// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/FileNameText.h"

namespace quorvane::ui {

namespace {

constexpr char16_t EscapedByteBase = 0xDC00;

// A byte below 0x80 is a UTF-8 character by itself, so only U+DC80 to U+DCFF ever stand for a kept
// byte: 0xE9 becomes U+DCE9.
bool IsEscapedByte(QChar c) { return c.unicode() >= EscapedByteBase + 0x80 && c.unicode() <= EscapedByteBase + 0xFF; }

// The length of the UTF-8 character at the start of `bytes`, or 0 when it is
// not one (a stray or cut continuation byte, an overlong form, a surrogate,
// beyond U+10FFFF).
std::size_t Utf8CharacterLength(std::string_view bytes, char32_t& code) {
    // `bytes` must not be empty, since the lead byte is read unchecked. The cast keeps bytes from
    // 0x80 up positive where char is signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // The lead byte gives the length, its own payload bits and the smallest code that needs
        // that length.
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // A character cut off by the end of the name is refused before the loop could read past it.
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29, which
        // is U+00E9.
        code = code << 6 | (byte(i) & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum of 0x80, and is refused as overlong. Refusing encoded
    // surrogates keeps such bytes from being mistaken for kept ones.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

QString FileNameFromLocal(std::string_view bytes) {
    QString name;
    name.reserve(qsizetype(bytes.size()));
    while (!bytes.empty()) {
        char32_t code = 0;
        const std::size_t length = Utf8CharacterLength(bytes, code);
        if (length == 0) {
            // Only one byte is taken, so decoding resumes at the very next one: E2 82 41 gives
            // U+DCE2, U+DC82 and "A".
            name += QChar(char16_t(EscapedByteBase + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
            continue;
        }
        name += QString::fromUcs4(&code, 1);
        bytes.remove_prefix(length);
    }
    return name;
}

std::string LocalFileName(const QString& name) {
    std::string bytes;
    bytes.reserve(std::size_t(name.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // Pairs must be tested before kept bytes, because the low half of a pair can lie in the
        // same range: U+1F480 is D83D DC80, and its DC80 is no byte 0x80.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            bytes += QString(name.mid(i, 2)).toStdString();
            ++i;
        } else if (IsEscapedByte(c)) {
            bytes += char(c.unicode() - EscapedByteBase);
        } else {
            bytes += QString(c).toStdString();
        }
    }
    return bytes;
}

QString WithVisibleControls(const QString& text) {
    QString shown;
    // Only a starting size, as a kept byte grows from one unit to four.
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u < 0x20)
            shown += QChar(char16_t(0x2400 + u));  // the control pictures: "␉" for a tab
        else if (u == 0x7F)
            shown += QChar(u'\u2421');
        else if (IsEscapedByte(c))
            shown += QString::asprintf("\\x%02X", unsigned(u - EscapedByteBase));
        else if (c.category() == QChar::Other_Control)  // C1 controls
            shown += QString::asprintf("\\u%04X", unsigned(u));
        else if (c.isSurrogate() && !(c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) &&
                 !(c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            shown += QChar(QChar::ReplacementCharacter);
        else
            shown += c;
    }
    return shown;
}

}  // namespace quorvane::ui
