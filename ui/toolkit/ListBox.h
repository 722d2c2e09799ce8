// A list of text rows with one selected row. A bad row index is an error.
#pragma once

#include <QListWidget>
#include <functional>

namespace quorvane::ui {

class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    void Clear();
    void Append(const QString& text);
    int Count() const { return count(); }
    QString Row(int i) const;
    // Replaces row i's text; the selection stays and no click is raised.
    void SetRow(int i, const QString& text);
    int ItemIndex() const { return currentRow(); }
    bool HasSelection() const { return currentRow() >= 0; }
    int TopIndex() const;
    void SetTopIndex(int row);

    // The user selected a row, by mouse or keyboard.
    std::function<void()> OnClick;
};

}  // namespace quorvane::ui
