// A single-line editor with an edit mask of the form "<>" + N x "c" + ";0;":
// N positions, each holding any character or empty. Empty positions are shown
// as the blank character "_"; the text read back drops trailing blanks and
// reads every other blank as a space. OnChange fires once whenever the shown
// text changes (typed, set through SetText, or reformatted by a new mask),
// nested inside the assignment, and never otherwise.
#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>

namespace quorvane::ui {

class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    void SetEditMask(const QString& mask);
    QString EditMask() const { return mask_; }
    int MaxLength() const { return positions_; }

    void SetText(const QString& text);
    QString Text() const;

    std::function<void()> OnChange;

private:
    QString mask_;
    int positions_ = 0;
};

}  // namespace quorvane::ui
