// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

namespace quorvane::ui {

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left, top, width, height);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() runs the connected handlers before it returns and does nothing on a disabled
        // button. The early return keeps the base class from acting on the same key.
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void SetAutoSizedCaption(TLabel* label, const QString& caption) {
    label->setText(caption);
    // Measured after setText, so the hint belongs to the new caption.
    label->resize(label->sizeHint().width(), label->height());
}

namespace {
const QString ModifiedMarker = QStringLiteral("[*]");
}  // namespace

void SetCaption(QWidget* window, const QString& caption) {
    // A doubled marker is shown as one marker, literally.
    QString escaped = caption;
    // "a[*]b" is stored as "a[*][*]b"; Caption halves the markers again.
    escaped.replace(ModifiedMarker, ModifiedMarker + ModifiedMarker);
    window->setWindowTitle(escaped);
}

QString Caption(const QWidget* window) {
    QString caption = window->windowTitle();
    caption.replace(ModifiedMarker + ModifiedMarker, ModifiedMarker);
    return caption;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // textChanged is emitted synchronously for typed and assigned text alike.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // An empty std::function throws when called, and text may be set before a handler is
        // assigned.
        if (OnChange) OnChange();
    });
}

void TEdit::SetText(const QString& text) {
    // Assigning equal text would still move the cursor to the end and clear the undo history.
    if (text != this->text()) setText(text);
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
    setFrameShadow(QFrame::Raised);
    setFrameShape(QFrame::HLine);
}

void TBevel::resizeEvent(QResizeEvent* event) {
    // The shape follows each new size: 3 x 36 gives a vertical line, 726 x 3 a horizontal one, as
    // do equal sides.
    setFrameShape(width() >= height() ? QFrame::HLine : QFrame::VLine);
    QFrame::resizeEvent(event);
}

// clMaroon, 0x000080, has its 0x80 in the red byte and becomes QColor(128, 0, 0).
QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

QColor WindowColor() { return QApplication::palette().color(QPalette::Base); }

void SetBold(QWidget* w, bool bold) {
    // A copy is changed; the widget takes it only through setFont.
    QFont font = w->font();
    font.setBold(bold);
    w->setFont(font);
}

bool IsBold(const QWidget* w) { return w->font().bold(); }

}  // namespace quorvane::ui
