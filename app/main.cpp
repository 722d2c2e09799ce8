// quorvane: the desktop program. It takes no command-line arguments.
#include <QScreen>

#include "ui/Unit1.h"
#include "ui/toolkit/Application.h"

int main(int argc, char** argv) {
    quorvane::ui::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Quorvane"));
    quorvane::ui::TForm1 Form1;
    if (const QScreen* screen = application.primaryScreen())  // centred when shown
        Form1.move(screen->availableGeometry().center() - Form1.rect().center());
    Form1.show();
    application.exec();
    return 0;
}
