// Our layer over Qt where its behaviour differs from what the handlers rely
// on: text to integer, dialog filters and results, change events of edit
// boxes, and errors escaping a handler. Runs under the program's own
// application object, so its event delivery is the one under test.
#include <QtTest>

#include "tests/ui/support/FormHarness.h"
#include "tests/ui/support/LeaksIgnored.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Errors.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/StrToIntDef.h"

using namespace quorvane::ui;

class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void strToIntDef_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        auto row = [](const char* text, int value) { QTest::newRow(text) << QString::fromLatin1(text) << value; };
        row("0", 0);
        row("42", 42);
        row("007", 7);
        row("   12", 12);
        row("+5", 5);
        row("-5", -5);
        row("  -17", -17);
        row("$1F", 31);
        row("$ff", 255);
        row("x10", 16);
        row("X10", 16);
        row("0x1A", 26);
        row("0X1a", 26);
        row("-$10", -16);
        row("2147483647", 2147483647);
        row("-2147483648", -2147483647 - 1);
        row("$7FFFFFFF", 2147483647);
        // Everything else gives the default, 1 here.
        row("", 1);
        row("   ", 1);
        row("abc", 1);
        row("12a", 1);
        row("12 ", 1);
        row("1 2", 1);
        row("- 5", 1);
        row("+", 1);
        row("$", 1);
        row("0x", 1);
        row("$G", 1);
        row("1.5", 1);
        row("2147483648", 1);
        row("-2147483649", 1);
        row("99999999999999999999", 1);
        row("$100000000", 1);
        QTest::newRow("arabic-indic digit") << QStringLiteral("\u0663") << 1;
        QTest::newRow("tab before") << QStringLiteral("\t3") << 1;
    }
    void strToIntDef() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StrToIntDef(text, 1), value);
    }

    void qtFilterOf_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("qt");
        QTest::newRow("library") << "Lib files (*.dfu)|*.dfu|All files (*.*)|*.*"
                                 << "Lib files (*.dfu);;All files (*.*)";
        QTest::newRow("bitmap") << "Bitmap files (*.bmp)|*.bmp|All files (*.*)|*.*"
                                << "Bitmap files (*.bmp);;All files (*.*)";
        QTest::newRow("patterns not in the description") << "Pictures|*.bmp;*.ico"
                                                         << "Pictures (*.bmp *.ico)";
    }
    void qtFilterOf() {
        QFETCH(QString, form);
        QFETCH(QString, qt);
        QCOMPARE(QtFilterOf(form), qt);
    }

    void dialogGivesTheFullPathOnlyOnConfirmation() {
        testing::TFormHarness h;
        TOpenDialog dialog(nullptr);
        dialog.Filter = QStringLiteral("Lib files (*.dfu)|*.dfu|All files (*.*)|*.*");
        dialog.FileName = QStringLiteral("kept.dfu");
        h.Answer(std::nullopt);
        QVERIFY(!dialog.Execute());
        QCOMPARE(dialog.FileName, QStringLiteral("kept.dfu"));
        h.Answer(QStringLiteral("relative/lib.dfu"));
        QVERIFY(dialog.Execute());
        QCOMPARE(dialog.FileName, QDir::current().absoluteFilePath(QStringLiteral("relative/lib.dfu")));
        QCOMPARE(h.Requests().back().Filter, dialog.Filter);
        QCOMPARE(h.Requests().back().FileName, QStringLiteral("kept.dfu"));
    }

    void editRaisesChangeOnlyForAChangedText() {
        TEdit edit;
        edit.SetText(QStringLiteral("0"));
        QStringList seen;  // the text each change event saw, at the moment it ran
        edit.OnChange = [&] { seen << edit.Text(); };
        edit.SetText(QStringLiteral("0"));
        QVERIFY(seen.isEmpty());
        edit.SetText(QStringLiteral("12"));
        QCOMPARE(seen, QStringList{"12"});  // raised before SetText returned
        edit.SetText(QStringLiteral("12"));
        QCOMPARE(seen.size(), 1);
        edit.SetText(QString());
        QCOMPARE(seen, (QStringList{"12", ""}));
        edit.setFocus();
        QTest::keyClicks(&edit, "34");
        QCOMPARE(seen, (QStringList{"12", "", "3", "34"}));
    }

    void errorEscapingAClickIsShownAndTheLoopGoesOn() {
        QStringList shown;
        SetMessageHandlerForTesting([&](const QString& m) { shown << m; });
        QWidget window;
        auto* failing = new TButton(QStringLiteral("fail"), &window);
        auto* working = new TButton(QStringLiteral("work"), &window);
        Place(working, 0, 40, 80, 30);
        int worked = 0;
        QObject::connect(failing, &QPushButton::clicked, [] { throw EToolkitError("Invalid SelEnd"); });
        QObject::connect(working, &QPushButton::clicked, [&] { ++worked; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        {
            testing::TLeaksIgnored qtsOwnEventPoints;
            QTest::mouseClick(failing, Qt::LeftButton);
            QCOMPARE(shown, QStringList{"Invalid SelEnd"});
            QTest::mouseClick(failing, Qt::LeftButton);  // the button still works
            QCOMPARE(shown.size(), 2);
        }
        QTest::mouseClick(working, Qt::LeftButton);
        QCOMPARE(worked, 1);
        QTimer::singleShot(0, [&] { ++worked; });  // queued events are still delivered
        QTRY_COMPARE(worked, 2);
        SetMessageHandlerForTesting(nullptr);
    }

    void titleSetsNoDisplayName() {
        // A display name would be appended by Qt to every window caption on
        // X11. Without one, the display name follows the application name.
        QCOMPARE(TApplication::Title(), QStringLiteral("Quorvane"));
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
        static_cast<TApplication*>(qApp)->SetTitle(QStringLiteral("Quorvane"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quorvane"));
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Quorvane"));
    ToolkitTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ToolkitTest.moc"
