// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "ui/toolkit/FileNameText.h"

namespace quorvane::ui {

namespace {
// Shows modal error and question boxes, unless a handler is installed: then the handler gets the
// text and no box is built. Each handler sits in a function-local static that starts empty and
// stays in force until replaced, so setting an empty one brings the real boxes back.
TMessageHandler& Handler() {
    static TMessageHandler handler;
    return handler;
}
TQuestionHandler& QuestionHandler() {
    static TQuestionHandler handler;
    return handler;
}
// The sentences name files as they are: never read as markup ("<s>" in a
// name is shown as such), control characters shown.
void ShowPlainly(QMessageBox& box, const QString& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(WithVisibleControls(text));
}
}  // namespace

void SetMessageHandlerForTesting(TMessageHandler handler) { Handler() = std::move(handler); }
void SetQuestionHandlerForTesting(TQuestionHandler handler) { QuestionHandler() = std::move(handler); }

void ShowError(QWidget* owner, const QString& message) {
    if (Handler()) {
        Handler()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), QString(), QMessageBox::Ok, owner);
    ShowPlainly(box, message);
    box.exec();
}

int AskQuestion(QWidget* owner, const QString& question, const QStringList& answers, int defaultAnswer) {
    if (QuestionHandler()) return QuestionHandler()(question, answers);
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), QString(), QMessageBox::NoButton, owner);
    ShowPlainly(box, question);
    std::vector<QPushButton*> buttons;
    for (const QString& answer : answers) buttons.push_back(box.addButton(answer, QMessageBox::ActionRole));
    // Without answers there is nothing to choose, and the clamp below would get an upper bound of
    // -1, under its lower bound.
    if (buttons.empty()) return -1;
    // An index outside the answers is moved to the nearest one: with three answers, 7 becomes 2
    // and -1 becomes 0.
    box.setDefaultButton(buttons.at(std::size_t(std::clamp(defaultAnswer, 0, int(buttons.size()) - 1))));
    box.setEscapeButton(buttons.back());
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return int(i);
    // Reached when the clicked button matches none of the answers; it counts as the last one, as
    // Escape does.
    return int(buttons.size()) - 1;
}

}  // namespace quorvane::ui
