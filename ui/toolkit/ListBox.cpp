// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/ListBox.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "ui/toolkit/Errors.h"
#include "ui/toolkit/Text.h"

namespace quorvane::ui {

namespace {

void CheckIndex(const QListWidget* list, int i) {
    if (i < 0 || i >= list->count())
        throw EToolkitError("List index out of bounds (" + std::to_string(i) + ")");
}

// Every row as high as the list says, whatever the font would like, and
// shown as one line of text whatever characters it holds.
class TRowDelegate : public QStyledItemDelegate {
public:
    TRowDelegate(const TListBox* list) : QStyledItemDelegate(const_cast<TListBox*>(list)), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), list_->ItemHeight()};
    }
    QString displayText(const QVariant& value, const QLocale&) const override {
        return ShownAsOneLine(value.toString());
    }

private:
    const TListBox* list_;
};

}  // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling by whole rows keeps the scroll bar's value a row number.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformItemSizes(true);
    setItemDelegate(new TRowDelegate(this));
    // A row is one line of text; nothing the program shows is markup.
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
}

void TListBox::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    doItemsLayout();
}

void TListBox::Clear() {
    clear();
    verticalScrollBar()->setValue(0);
}

void TListBox::Append(const QString& text) { addItem(text); }

QString TListBox::Row(int i) const {
    CheckIndex(this, i);
    return item(i)->text();
}

void TListBox::SetRow(int i, const QString& text) {
    CheckIndex(this, i);
    item(i)->setText(text);
}

int TListBox::ItemIndex() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool TListBox::Selected(int i) const {
    CheckIndex(this, i);
    return item(i)->isSelected();
}

void TListBox::SetItemIndex(int i) {
    if (i == -1) {
        clearSelection();
        return;
    }
    CheckIndex(this, i);
    setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
}

int TListBox::TopIndex() const {
    // In rows, since the list scrolls per row; a layout still pending (rows
    // just appended) is done first so that the value is current.
    const_cast<TListBox*>(this)->executeDelayedItemsLayout();
    return verticalScrollBar()->value();
}

void TListBox::SetTopIndex(int row) {
    // Rows appended since the last layout do not count in the scroll range
    // until the layout has run.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(row);
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index, const QEvent*) const {
    // A row once selected cannot be unselected by a click (not even with
    // Ctrl): the list always keeps its one selected row.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

template <class Handler>
void TListBox::UserSelects(Handler&& handler, bool clickOnRow) {
    const int before = ItemIndex();
    handler();
    // Raised after Qt's handling has finished, so that a handler's error
    // leaves the list's own state complete.
    const int after = ItemIndex();
    if (after >= 0 && (after != before || clickOnRow) && OnClick) OnClick();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // Only the left button selects; the others leave the selection, the
    // current row and the scroll position alone.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const bool onRow = itemAt(event->position().toPoint()) != nullptr;
    UserSelects([&] { QListWidget::mousePressEvent(event); }, onRow);
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    UserSelects([&] { QListWidget::mouseMoveEvent(event); }, false);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    UserSelects([&] { QListWidget::keyPressEvent(event); }, false);
}

}  // namespace quorvane::ui
