#include "ui/toolkit/ListBox.h"

#include <QScrollBar>

#include "ui/toolkit/Errors.h"

namespace quorvane::ui {

namespace {
void CheckIndex(const QListWidget* list, int i) {
    if (i < 0 || i >= list->count())
        throw EToolkitError("List index out of bounds (" + std::to_string(i) + ")");
}
}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (OnClick) OnClick();
    });
}

void TListBox::Clear() { clear(); }

void TListBox::Append(const QString& text) { addItem(text); }

QString TListBox::Row(int i) const {
    CheckIndex(this, i);
    return item(i)->text();
}

void TListBox::SetRow(int i, const QString& text) {
    CheckIndex(this, i);
    item(i)->setText(text);
}

int TListBox::TopIndex() const { return verticalScrollBar()->value(); }

void TListBox::SetTopIndex(int row) { verticalScrollBar()->setValue(row); }

}  // namespace quorvane::ui
