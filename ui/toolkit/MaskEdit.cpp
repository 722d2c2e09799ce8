#include "ui/toolkit/MaskEdit.h"

namespace quorvane::ui {

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange();
    });
}

void TMaskEdit::SetEditMask(const QString& mask) {
    mask_ = mask;
    positions_ = int(mask.section(QLatin1Char(';'), 0, 0).count(QLatin1Char('c')));
    setMaxLength(positions_);
}

void TMaskEdit::SetText(const QString& text) {
    if (text != this->text()) setText(text);
}

QString TMaskEdit::Text() const { return text(); }

}  // namespace quorvane::ui
