// The error box: a critical message with the application's title and an OK
// button. Tests install a handler that records the message instead.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quorvane::ui {

void ShowError(QWidget* owner, const QString& message);

using TMessageHandler = std::function<void(const QString& message)>;
void SetMessageHandlerForTesting(TMessageHandler handler);

}  // namespace quorvane::ui
