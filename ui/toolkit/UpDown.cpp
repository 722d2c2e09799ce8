// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/toolkit/Controls.h"

namespace quorvane::ui {

// Stacks two arrow buttons that change a number by one and write it into an associated edit. Arrow
// clicks, Return or Enter on a focused arrow, and Up or Down in the edit all end in Step. One
// event filter serves both arrows and edit, so it tells them apart by the watched object. Without
// an edit, a step changes Position alone.
TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setObjectName(QStringLiteral("up"));
    down->setObjectName(QStringLiteral("down"));
    // What a screen reader reads of the arrows, which have no caption.
    up->setAccessibleName(QStringLiteral("up"));
    up->setAccessibleDescription(QStringLiteral("One more"));
    down->setAccessibleName(QStringLiteral("down"));
    down->setAccessibleDescription(QStringLiteral("One less"));
    for (QToolButton* b : {up, down}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A held arrow keeps emitting clicked, so it goes on stepping until released.
        b->setAutoRepeat(true);
        // Return and Enter press a focused arrow, as they press every button
        // of the window; Qt's tool buttons take Space only.
        b->installEventFilter(this);
        layout->addWidget(b);
    }
    connect(up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetAssociate(TEdit* edit) {
    if (associate_) associate_->removeEventFilter(this);
    associate_ = edit;
    if (associate_) associate_->installEventFilter(this);
}

void TUpDown::Step(int delta) {
    if (associate_) {
        bool ok = false;
        const int typed = associate_->Text().trimmed().toInt(&ok, 10);
        // With Position 4 and the range 0 to 100, a typed 250 is ignored and a step up writes 5.
        if (ok && typed >= Min && typed <= Max) Position = typed;
    }
    // At the limit the value stays: 100 + 1 is cut back to 100. std::clamp needs an upper bound
    // not below the lower one, hence the max: Min 5 with Max 3 gives 5.
    Position = std::clamp(Position + delta, Min, std::max(Min, Max));
    if (associate_) associate_->SetText(QString::number(Position));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (auto* arrow = qobject_cast<QToolButton*>(watched); arrow && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Going through click() takes the same path as the mouse, and a disabled arrow does
            // nothing.
            arrow->click();
            return true;
        }
    }
    // The edit can still receive keys while this control is disabled; they are then left to the
    // edit.
    if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quorvane::ui
