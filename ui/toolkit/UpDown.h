// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An up-down control associated with a number box: its arrows (clicked, or
// focused and pressed with Space, Return or Enter; and the Up and Down keys
// in the box) step Position by 1 within Min..Max, without
// wrapping, and write it in decimal into the box, raising the box's OnChange
// when that changes its text.
//
// The box can also be typed into or set from code, so before each step the
// control takes the box's number as its Position, as the platform's up-down
// control does with its buddy: typing 7 and pressing Up gives 8. A text that
// is not a decimal number within Min..Max is not taken; the step then starts
// from the last Position.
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

    // One arrow click or key press: +1 or -1.
    void Step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TEdit* associate_ = nullptr;
};

}  // namespace quorvane::ui
