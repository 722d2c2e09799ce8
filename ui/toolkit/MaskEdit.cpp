// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/MaskEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <optional>

#include "ui/toolkit/Text.h"

namespace quorvane::ui {

namespace {

// Qt's own input masks are not used: their text() drops blanks anywhere and
// a change that only moves a blank can go unsignalled. The mask is read here
// and the shown text kept by this class.
int CountPositions(const QString& mask) {
    return int(mask.section(QLatin1Char(';'), 0, 0).count(QLatin1Char('c')));
}

// What stands in the field for an empty position: a character of no code
// page (so that no line can hold it and no key can type it), shown as the
// mask's blank. A "_" of the line is then text like any other.
constexpr QChar EmptyPlace(u'\uE000');

QChar BlankOf(const QString& mask) {
    const QString field = mask.section(QLatin1Char(';'), 2, 2);
    return field.isEmpty() ? QLatin1Char('_') : field.at(0);
}

// The first line of a text that may hold several (a paste): up to the first
// line break of any kind.
QString FirstLine(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\v\\f\\r\\x{85}\\x{2028}\\x{2029}]"));
    return text.section(lineBreak, 0, 0);
}

// How many characters `before` and `after` share at their start (prefix) and,
// beyond that, at their end (suffix): what lies between is what an edit changed.
struct TDifference {
    int prefix, suffix;
};
TDifference DifferenceOf(const QString& before, const QString& after) {
    const int shorter = int(qMin(before.size(), after.size()));
    int prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {prefix, suffix};
}

// Ctrl with a letter is a command (select all, copy), whatever text the
// platform attaches to it; Ctrl with Alt is AltGr on some keyboards.
bool Shortcut(const QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    return (m & Qt::ControlModifier) && !(m & Qt::AltModifier);
}

// The first character of `text` that a line cannot take: one the code page
// cannot hold, or a control character; none when all can go in.
std::optional<QChar> RefusedCharacter(const QString& text) {
    for (QChar c : text)
        if (IsControlCharacter(c) || !QStringToBytes(QString(c))) return c;
    return std::nullopt;
}

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

QString WhyRefused(QChar c) {
    if (c == QLatin1Char('\t')) return QStringLiteral("a tab cannot go into a line");
    if (IsControlCharacter(c)) return QStringLiteral("control characters cannot go into a line");
    return QStringLiteral("\u201C%1\u201D cannot be shown by the device").arg(c);
}

}  // namespace

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {
    // Whatever Qt itself still edits (a middle-click paste, an input method
    // without a commit) is brought back to the field's rules here.
    connect(this, &QLineEdit::textEdited, this, [this] { Normalize(); });
    // Dropping, the context menu's paste and undo would insert and shift
    // characters behind the field's back.
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QString TMaskEdit::Format(const QString& text) const {
    if (!Masked()) return text;
    QString shown = text.left(positions_);
    return shown.leftJustified(positions_, EmptyPlace);
}

void TMaskEdit::SetEditMask(const QString& mask) {
    if (mask == mask_) return;
    const QString text = Text();
    mask_ = mask;
    positions_ = CountPositions(mask);
    blank_ = BlankOf(mask);
    setMaxLength(Masked() ? positions_ : 32767);
    Show(Format(text), 0);
}

int TMaskEdit::TextEnd(const QString& shown) const {
    int end = int(shown.size());
    if (Masked())
        while (end > 0 && shown.at(end - 1) == EmptyPlace) --end;
    return end;
}

void TMaskEdit::Refuse(const QString& why) {
    refusal_ = why;
    if (OnRefusal) OnRefusal(why);
}

void TMaskEdit::Accept() {
    if (refusal_.isEmpty()) return;
    refusal_.clear();
    if (OnRefusal) OnRefusal(QString());
}

void TMaskEdit::SetText(const QString& text) {
    Accept();
    const QString shown = Format(text);
    Show(shown, TextEnd(shown));
}

QString TMaskEdit::Text() const {
    if (!Masked()) return shown_;
    QString text = shown_.left(TextEnd(shown_));
    text.replace(EmptyPlace, QLatin1Char(' '));
    return text;
}

QString TMaskEdit::ShownText() const { return QString(shown_).replace(EmptyPlace, blank_); }

QString TMaskEdit::Seen() const { return ShownAsOneLine(ShownText()); }

void TMaskEdit::Show(const QString& shown, int cursor) {
    const bool changed = shown != shown_;
    shown_ = shown;
    // Qt's line holds what the user sees, one character per position.
    if (const QString seen = Seen(); text() != seen) QLineEdit::setText(seen);
    setCursorPosition(cursor);
    // Raised last, so that the handler sees the new text and cursor.
    if (changed && OnChange) OnChange();
}

bool TMaskEdit::Type(const QString& typed) {
    if (const auto refused = RefusedCharacter(typed)) {  // nothing outside the code page gets in
        Refuse(WhyRefused(*refused));
        return false;
    }
    QString shown = shown_;
    int at = cursorPosition();
    if (hasSelectedText()) {
        at = selectionStart();
        const int end = at + int(selectedText().size());
        for (int i = at; i < end; ++i) shown[i] = EmptyPlace;
    }
    const QString full = QStringLiteral("the line is full: %1 characters").arg(positions_);
    if (at >= positions_) {  // the field is full up to its last position
        Refuse(full);
        return false;
    }
    const bool fits = at + typed.size() <= positions_;
    for (QChar c : typed) {
        if (at >= positions_) break;
        shown[at++] = c;
    }
    if (fits)
        Accept();
    else
        Refuse(full + QStringLiteral("; the rest of the paste was left out"));
    Show(shown, at);
    return true;
}

void TMaskEdit::BlankRange(int from, int to, int cursor) {
    Accept();
    QString shown = shown_;
    for (int i = from; i < to && i < positions_; ++i) shown[i] = EmptyPlace;
    Show(shown, cursor);
}

void TMaskEdit::Paste(QClipboard::Mode mode) { Type(FirstLine(QGuiApplication::clipboard()->text(mode))); }

void TMaskEdit::Copy() const {
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(
            shown_.mid(selectionStart(), selectedText().size()).replace(EmptyPlace, QLatin1Char(' ')));
}

void TMaskEdit::Normalize() {
    // Qt edited what the user sees: outside the stretch it changed, the
    // field's own characters stand behind the placeholders.
    const QString seen = Seen();
    const QString edited = text();
    const TDifference d = DifferenceOf(seen, edited);
    const QString inserted = edited.mid(d.prefix, edited.size() - d.prefix - d.suffix);
    const QString merged = shown_.left(d.prefix) + inserted + shown_.right(d.suffix);
    // By the rules of typing: nothing outside the code page gets in, and no
    // control character.
    if (const auto refused = RefusedCharacter(inserted)) {
        QLineEdit::setText(seen);
        Refuse(WhyRefused(*refused));
        return;
    }
    Show(Format(merged), qMin(cursorPosition(), Masked() ? positions_ : int(merged.size())));
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (!Masked()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int cursor = cursorPosition();
    const bool selection = hasSelectedText();
    const int selFrom = selection ? selectionStart() : cursor;
    const int selTo = selection ? selFrom + int(selectedText().size()) : cursor;

    if (event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Copy)) {
        Copy();
    } else if (event->matches(QKeySequence::Cut)) {
        if (selection) {
            Copy();
            BlankRange(selFrom, selTo, selFrom);
        }
    } else if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
               event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::DeleteStartOfWord) ||
               event->matches(QKeySequence::DeleteEndOfLine) || event->matches(QKeySequence::DeleteCompleteLine)) {
        // Not offered: each would shift or restore characters of the field.
    } else if (event->key() == Qt::Key_End && !(event->modifiers() & Qt::ShiftModifier)) {
        setCursorPosition(TextEnd(shown_));  // where typing goes on, not past the blanks
    } else if (event->key() == Qt::Key_Backspace) {
        if (selection)
            BlankRange(selFrom, selTo, selFrom);
        else if (cursor > 0)
            BlankRange(cursor - 1, cursor, cursor - 1);
    } else if (event->key() == Qt::Key_Delete) {
        if (selection)
            BlankRange(selFrom, selTo, selFrom);
        else
            BlankRange(cursor, cursor + 1, cursor);
    } else if (const QString typed = event->text();
               !typed.isEmpty() && !IsControlCharacter(typed.at(0)) && !Shortcut(event)) {
        // A refused character (one the code page cannot hold, an emoji) is
        // simply not taken: text, selection and cursor stay as they were.
        Type(typed);
    } else {
        // Moving, selecting, copying, Tab and Enter: Qt's own handling, which
        // changes no text. A key that only modifies the next one is not yet
        // a key taken.
        if (!IsModifierKey(event->key())) Accept();
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (Masked() && event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        Paste(QClipboard::Selection);  // the desktop's middle-click paste, by the field's rules
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    // A click into the blanks after the text puts the cursor right after
    // it, so that typing goes on from the text rather than leaving a gap.
    if (Masked() && !hasSelectedText() && cursorPosition() > TextEnd(shown_)) setCursorPosition(TextEnd(shown_));
}

void TMaskEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!Masked() || !event->preeditString().isEmpty() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    Type(event->commitString());
    event->accept();
}

}  // namespace quorvane::ui
