#include "ui/toolkit/Application.h"

#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutes();
}

void TApplication::SetTitle(const QString& title) {
    setApplicationName(title);
    setApplicationDisplayName(title);
}

QString TApplication::Title() { return QApplication::applicationName(); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}

void TApplication::ShowException(const QString& message) { ShowError(nullptr, message); }

}  // namespace quorvane::ui
