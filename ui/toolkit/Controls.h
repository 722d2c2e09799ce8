// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plain controls of the form: where Qt already behaves as the window expects,
// these are Qt's own widgets with the form's vocabulary on top.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "core/PixelFormats.h"

namespace quorvane::ui {

// Puts `w` at (left, top) within its parent with the given size.
void Place(QWidget* w, int left, int top, int width, int height);

// A push button. Besides Space, Return and keypad Enter press it while it
// has the focus, on any window (Qt does so only inside dialogs).
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& caption, QWidget* parent = nullptr) : QPushButton(caption, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

using TLabel = QLabel;

// Gives a label the width of its caption (its height stays), so that no
// character of it is cut off whatever the font.
void SetAutoSizedCaption(TLabel* label, const QString& caption);

// Sets a window's caption exactly as given. Qt would read "[*]" in it as the
// place of its modified marker and drop it.
void SetCaption(QWidget* window, const QString& caption);
// The caption as set by SetCaption.
QString Caption(const QWidget* window);

// A one-line edit box. Setting a different text raises OnChange at once,
// before SetText returns, exactly as typing does; setting the text it already
// holds raises nothing.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);
    void SetText(const QString& text);
    QString Text() const { return text(); }
    std::function<void()> OnChange;
};

// A panel with the toolkit's default raised border of one pixel. It paints
// its own background, so that nothing beneath it shows through.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
};

// A raised bevel drawn as a line; horizontal when wider than high.
class TBevel : public QFrame {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);
    void resizeEvent(QResizeEvent* event) override;
};

// The toolkit's named colours, in its 0x00BBGGRR order.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;
QColor ToQColor(TColor color);
// clWindow: the system's background colour for text entry areas.
QColor WindowColor();

// Sets a button's font style to bold or plain, keeping the rest of its font.
void SetBold(QWidget* w, bool bold);
bool IsBold(const QWidget* w);

}  // namespace quorvane::ui
