// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line editor with an edit mask of the form "<>" + N x "c" + ";0;"
// (optionally followed by the blank character): N positions, each holding any
// character or empty. Empty positions are shown as the blank character, "_"
// unless the mask names another, but are kept apart from the characters: a
// "_" set or typed is text, and is read back as it is. The text read back
// drops the empty positions at the end and reads every other one as a space. OnChange fires once whenever the shown
// text changes (typed, set through SetText, or reformatted by a new mask),
// nested inside the assignment, and never otherwise.
//
// Typing overwrites the position at the cursor and moves on, like a form on
// paper: the field never grows or shifts. Backspace and Delete blank a
// position (or the selection) in place. A click into the blanks after the
// text, and End, put the cursor right after the text. A character that the
// single-byte code page cannot hold is not accepted, and leaves text,
// selection and cursor as they were. A paste takes the first line of the
// clipboard's text by the same rules as typing: nothing when that line holds
// such a character or a control character (a tab), which typing cannot
// enter either. Control characters already in the text (a line read from the
// library may hold them) are shown as a placeholder and kept as they are.
// Each refusal is told through OnRefusal.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <functional>

namespace quorvane::ui {

class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    // Setting the mask it already has changes nothing; another mask
    // reformats the current text for the new number of positions.
    void SetEditMask(const QString& mask);
    QString EditMask() const { return mask_; }
    int MaxLength() const { return positions_; }
    QChar BlankChar() const { return blank_; }

    // Pads with blanks (and cuts to the number of positions).
    void SetText(const QString& text);
    QString Text() const;
    // The characters as shown, the empty positions as the blank character.
    QString ShownText() const;

    std::function<void()> OnChange;
    // Why a key or a paste was not taken ("the line is full"), and then an
    // empty text at the next key that is taken or when the text is set.
    std::function<void(const QString& why)> OnRefusal;
    QString Refusal() const { return refusal_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool Masked() const { return positions_ > 0; }
    // What Qt's line holds: the shown text with control characters as their
    // placeholder, one character per position.
    QString Seen() const;
    QString Format(const QString& text) const;
    // The position after the last position that is not empty.
    int TextEnd(const QString& shown) const;
    // Makes `shown` the shown text; raises OnChange when it differs.
    void Show(const QString& shown, int cursor);
    // Overwrites from the cursor (or the selection's start); false when a
    // character is refused, leaving everything as it was.
    bool Type(const QString& typed);
    void Paste(QClipboard::Mode mode);
    // Puts the selected characters (not their placeholders) on the clipboard.
    void Copy() const;
    void BlankRange(int from, int to, int cursor);
    void Normalize();
    void Refuse(const QString& why);
    void Accept();

    QString mask_;
    int positions_ = 0;
    QChar blank_ = QLatin1Char('_');
    QString shown_;
    QString refusal_;
};

}  // namespace quorvane::ui
