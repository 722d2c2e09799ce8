#include "ui/HexEditor.h"

#include <QPainter>

#include "ui/toolkit/Errors.h"

namespace quorvane::ui {

THexEditor::THexEditor(QWidget* parent) : QAbstractScrollArea(parent) {}

void THexEditor::SetSelStart(std::int64_t offset) {
    if (offset < 0 || offset >= DataSize()) throw EToolkitError("Invalid SelStart");
    selStart_ = offset;
}

void THexEditor::SetSelEnd(std::int64_t offset) {
    if (offset < 0 || offset >= DataSize()) throw EToolkitError("Invalid SelEnd");
    selEnd_ = offset;
}

void THexEditor::DeleteSelection() {
    if (selStart_ < 0 || selEnd_ < 0) return;
    const auto [from, to] = std::minmax(selStart_, selEnd_);
    data_.erase(data_.begin() + from, data_.begin() + to + 1);
    selStart_ = selEnd_ = -1;
    viewport()->update();
}

void THexEditor::InsertBytes(std::int64_t offset, const std::uint8_t* bytes, std::int64_t count) {
    data_.insert(data_.begin() + offset, bytes, bytes + count);
    viewport()->update();
}

void THexEditor::Seek(std::int64_t offset) {
    if (data_.empty()) return;
    cursor_ = offset;
}

void THexEditor::Clear() {
    data_.clear();
    selStart_ = selEnd_ = -1;
    cursor_ = 0;
    viewport()->update();
}

void THexEditor::paintEvent(QPaintEvent*) {}

}  // namespace quorvane::ui
