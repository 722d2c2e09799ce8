// An up-down control associated with a number box: its arrows (and the Up
// and Down keys in the box) step Position by 1 within Min..Max, without
// wrapping, and write it in decimal into the box, raising the box's OnChange.
#pragma once

#include <QWidget>

namespace quorvane::ui {

class TEdit;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    void SetAssociate(TEdit* edit);
    int Min = 0;
    int Max = 100;
    int Position = 0;

    // One arrow click: +1 or -1.
    void Step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TEdit* associate_ = nullptr;
};

}  // namespace quorvane::ui
