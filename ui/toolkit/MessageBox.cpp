// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace quorvane::ui {

namespace {
// The static is built on first use, so a handler can be set at any time during startup. It starts
// out empty, which means the real dialog is shown.
TMessageHandler& Handler() {
    static TMessageHandler handler;
    return handler;
}
TQuestionHandler& QuestionHandler() {
    static TQuestionHandler handler;
    return handler;
}
}  // namespace

void SetMessageHandlerForTesting(TMessageHandler handler) { Handler() = std::move(handler); }
void SetQuestionHandlerForTesting(TQuestionHandler handler) { QuestionHandler() = std::move(handler); }

void ShowError(QWidget* owner, const QString& message) {
    if (Handler()) {
        Handler()(message);
        return;
    }
    QMessageBox::critical(owner, QApplication::applicationName(), message, QMessageBox::Ok);
}

int AskQuestion(QWidget* owner, const QString& question, const QStringList& answers, int defaultAnswer) {
    // The handler's result is returned as it is, without a range check.
    if (QuestionHandler()) return QuestionHandler()(question, answers);
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), question, QMessageBox::NoButton, owner);
    std::vector<QPushButton*> buttons;
    // Kept in the order of `answers`, because the result is an index into that list wherever the
    // platform places the buttons.
    for (const QString& answer : answers) buttons.push_back(box.addButton(answer, QMessageBox::ActionRole));
    if (buttons.empty()) return -1;
    // An index out of range is moved to the nearest answer: of three, 7 gives the last (2) and -1
    // the first (0).
    box.setDefaultButton(buttons.at(std::size_t(std::clamp(defaultAnswer, 0, int(buttons.size()) - 1))));
    // Escape or closing the box counts as the last answer, so callers should put the harmless one
    // there.
    box.setEscapeButton(buttons.back());
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return int(i);
    return int(buttons.size()) - 1;
}

}  // namespace quorvane::ui
