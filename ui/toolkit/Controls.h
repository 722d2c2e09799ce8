// Plain controls of the form: where Qt already behaves as the window expects,
// these are Qt's own widgets with the form's vocabulary on top.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace quorvane::ui {

// Puts `w` at (left, top) within its parent with the given size.
void Place(QWidget* w, int left, int top, int width, int height);

using TButton = QPushButton;
using TLabel = QLabel;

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

// A panel with the toolkit's default raised border of one pixel.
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

// Sets a button's font style to bold or plain, keeping the rest of its font.
void SetBold(QWidget* w, bool bold);
bool IsBold(const QWidget* w);

}  // namespace quorvane::ui
