#include "ui/toolkit/Controls.h"

#include <QApplication>
#include <QPalette>

namespace quorvane::ui {

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left, top, width, height);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // textChanged is emitted synchronously for typed and assigned text alike.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange();
    });
}

void TEdit::SetText(const QString& text) {
    if (text != this->text()) setText(text);
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
    setFrameShadow(QFrame::Raised);
    setFrameShape(QFrame::HLine);
}

void TBevel::resizeEvent(QResizeEvent* event) {
    setFrameShape(width() >= height() ? QFrame::HLine : QFrame::VLine);
    QFrame::resizeEvent(event);
}

QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

QColor WindowColor() { return QApplication::palette().color(QPalette::Base); }

void SetBold(QWidget* w, bool bold) {
    QFont font = w->font();
    font.setBold(bold);
    w->setFont(font);
}

bool IsBold(const QWidget* w) { return w->font().bold(); }

}  // namespace quorvane::ui
