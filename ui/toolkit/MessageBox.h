// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error box: a critical message with the application's title and an OK
// button; and the question box: a question with the application's title and
// buttons named by the caller. Tests install handlers that record the message
// or answer the question instead.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace quorvane::ui {

void ShowError(QWidget* owner, const QString& message);

using TMessageHandler = std::function<void(const QString& message)>;
void SetMessageHandlerForTesting(TMessageHandler handler);

// Asks `question` with one button per answer, the one at `defaultAnswer`
// (the first unless said) the default; returns the index of the answer
// chosen. Escape and the window's close button choose the last answer, which
// is meant to be the one that changes nothing.
int AskQuestion(QWidget* owner, const QString& question, const QStringList& answers, int defaultAnswer = 0);

using TQuestionHandler = std::function<int(const QString& question, const QStringList& answers)>;
void SetQuestionHandlerForTesting(TQuestionHandler handler);

}  // namespace quorvane::ui
