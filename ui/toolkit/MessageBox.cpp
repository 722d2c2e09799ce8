#include "ui/toolkit/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace quorvane::ui {

namespace {
TMessageHandler& Handler() {
    static TMessageHandler handler;
    return handler;
}
}  // namespace

void SetMessageHandlerForTesting(TMessageHandler handler) { Handler() = std::move(handler); }

void ShowError(QWidget* owner, const QString& message) {
    if (Handler()) {
        Handler()(message);
        return;
    }
    QMessageBox::critical(owner, QApplication::applicationName(), message, QMessageBox::Ok);
}

}  // namespace quorvane::ui
