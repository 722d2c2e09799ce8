// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list of plain text rows of one height with at most one selected row. Rows
// are addressed by index from 0; a bad index raises EToolkitError. Each row is
// shown on one line, control characters as a placeholder (the row's text
// keeps them). The first visible row (TopIndex) is counted in rows. OnClick
// is raised when the user selects a row with the left mouse button or the
// keyboard (a click on the selected row included), never when the program
// changes the rows; the other mouse buttons select nothing.
#pragma once

#include <QListWidget>
#include <functional>

namespace quorvane::ui {

class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    // Empties the list; the selection and the scroll position go with it.
    void Clear();
    void Append(const QString& text);
    int Count() const { return count(); }
    QString Row(int i) const;
    // Replaces row i's text; the selection stays and no click is raised.
    void SetRow(int i, const QString& text);
    // The selected row, -1 for none.
    int ItemIndex() const;
    bool HasSelection() const { return ItemIndex() >= 0; }
    bool Selected(int i) const;
    // Selects row i (-1: none) without raising OnClick.
    void SetItemIndex(int i);

    // First visible row; setting it scrolls as far towards it as the rows
    // allow (the last row never leaves the bottom edge), any number is taken.
    int TopIndex() const;
    void SetTopIndex(int row);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int pixels);

    std::function<void()> OnClick;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs Qt's handling of one user event and raises OnClick afterwards when
    // it changed the selected row, or the user clicked on a row.
    template <class Handler>
    void UserSelects(Handler&& handler, bool clickOnRow);

    int itemHeight_ = 13;
};

}  // namespace quorvane::ui
