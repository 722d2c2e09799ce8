// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Our layer over Qt where its behaviour differs from what the handlers rely
// on: text to integer, dialog filters and results, change events of edit
// boxes, and errors escaping a handler. Runs under the program's own
// application object, so its event delivery is the one under test.
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QtTest>
#include <functional>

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
        // The text serves both as the row's name and as its input, so a failure names the string
        // that was converted.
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
        // The sign comes before the prefix: "$10" is 1 * 16 + 0 = 16, then negated to -16.
        row("-$10", -16);
        row("2147483647", 2147483647);
        // Written as a subtraction because the literal 2147483648 does not fit an int, and the
        // minus would be applied only after the literal had been read.
        row("-2147483648", -2147483647 - 1);
        row("$7FFFFFFF", 2147483647);
        // Everything else gives the default, 1 here.
        row("", 1);
        row("   ", 1);
        row("abc", 1);
        row("12a", 1);
        // Blanks are skipped in front of a number, as in "   12" above, but not behind it.
        row("12 ", 1);
        row("1 2", 1);
        row("- 5", 1);
        row("+", 1);
        row("$", 1);
        row("0x", 1);
        row("$G", 1);
        row("1.5", 1);
        // One above the largest int, and the next row is one below the smallest: both must give
        // the default and not wrap around.
        row("2147483648", 1);
        row("-2147483649", 1);
        row("99999999999999999999", 1);
        // This is 2 to the power of 32; keeping only the low 32 bits would give 0 instead of the
        // default.
        row("$100000000", 1);
        // U+0663 is a decimal digit with the value 3 in Unicode, so a conversion that accepts any
        // Unicode digit would give 3 here.
        QTest::newRow("arabic-indic digit") << QStringLiteral("\u0663") << 1;
        // Only spaces may come before the number; trimming all white space would give 3.
        QTest::newRow("tab before") << QStringLiteral("\t3") << 1;
    }
    void strToIntDef() {
        QFETCH(QString, text);
        QFETCH(int, value);
        // No valid text in the table has the value 1, so a result of 1 can only be the default.
        // With a default of 0, a rejected text would look the same as "0".
        QCOMPARE(StrToIntDef(text, 1), value);
    }

    void qtFilterOf_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("qt");
        // Each description as written, then the patterns Qt matches: "*.*"
        // is every file.
        QTest::newRow("library") << "Lib files (*.dfu)|*.dfu|All files (*.*)|*.*"
                                 << "Lib files (*.dfu) (*.dfu);;All files (*.*) (*)";
        QTest::newRow("bitmap") << "Bitmap files (*.bmp)|*.bmp|All files (*.*)|*.*"
                                << "Bitmap files (*.bmp) (*.bmp);;All files (*.*) (*)";
        QTest::newRow("import, with PNG") << "Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*"
                                          << "Bitmap files (*.bmp) (*.bmp);;PNG files (*.png) (*.png);;All files (*.*) (*)";
        // The semicolon between patterns becomes a space, and the patterns are put in brackets
        // behind the description.
        QTest::newRow("patterns not in the description") << "Pictures|*.bmp;*.ico"
                                                         << "Pictures (*.bmp *.ico)";
        // Only "*.*" is rewritten, to "*"; the pattern before it keeps its form and its place.
        QTest::newRow("every file among others") << "Some|*.a;*.*" << "Some (*.a *)";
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
        // An empty optional stands for a cancelled dialog: Execute gives false and FileName must
        // keep its old value.
        h.Answer(std::nullopt);
        QVERIFY(!dialog.Execute());
        QCOMPARE(dialog.FileName, QStringLiteral("kept.dfu"));
        // A relative answer has to come back as an absolute path, resolved against the current
        // directory.
        h.Answer(QStringLiteral("relative/lib.dfu"));
        QVERIFY(dialog.Execute());
        QCOMPARE(dialog.FileName, QDir::current().absoluteFilePath(QStringLiteral("relative/lib.dfu")));
        QCOMPARE(h.Requests().back().Filter, dialog.Filter);
        // The request holds the name suggested when the dialog was opened, although FileName has
        // been replaced by the answer since.
        QCOMPARE(h.Requests().back().FileName, QStringLiteral("kept.dfu"));
    }

    void dialogsListWhatTheirFilterEntrySays_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("open") << int(TDialogKind::Open);
        QTest::newRow("save") << int(TDialogKind::Save);
    }
    void dialogsListWhatTheirFilterEntrySays() {
        // The real dialog, as the user meets it: the entries it offers, and
        // the files each entry lists (firmware files often have no dot).
        QFETCH(int, kind);
        QTemporaryDir dir;
        for (const char* name : {"firmware", "lib.dfu", "notes.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        TFileDialog dialog(TDialogKind(kind), nullptr);
        dialog.Filter = QStringLiteral("Lib files (*.dfu)|*.dfu|All files (*.*)|*.*");
        dialog.FileName = dir.filePath(QStringLiteral("lib.dfu"));

        // By entry, in the entries' order.
        const std::vector<QStringList> expected = {{"lib.dfu"}, {"firmware", "lib.dfu", "notes.txt"}};
        QStringList offered;
        std::vector<QStringList> listed;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!shown) return;
            if (auto* types = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < types->count(); ++i) offered << types->itemText(i);
            auto* model = shown->findChild<QFileSystemModel*>();
            for (const QString& entry : shown->nameFilters()) {
                shown->selectNameFilter(entry);
                QStringList names;
                // The folder is read and filtered in the background: the
                // listing is taken once it is what the entry must list, or
                // as it is after a wait far longer than any machine needs.
                const QStringList& wanted = expected[std::min(listed.size(), expected.size() - 1)];
                QElapsedTimer waited;
                waited.start();
                do {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                    const QModelIndex folder = model->index(dir.path());
                    names.clear();
                    for (int row = 0; row < model->rowCount(folder); ++row)
                        names << model->index(row, 0, folder).data().toString();
                    names.sort();
                } while (names != wanted && waited.elapsed() < 10000);
                listed.push_back(names);
            }
            shown->reject();
        });
        QVERIFY(!dialog.Execute());
        QCOMPARE(offered, (QStringList{"Lib files (*.dfu)", "All files (*.*)"}));
        QCOMPARE(listed, expected);
    }

    void buttonIsPressedByReturnEnterAndSpaceOnly() {
        // The button stands in no dialog, where a plain QPushButton would react to Space but not
        // to Return or Enter.
        TButton button(QStringLiteral("b"));
        QSignalSpy pressed(&button, &QPushButton::clicked);
        QTest::keyClick(&button, Qt::Key_Return);
        QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(pressed.count(), 3);
        QTest::keyClick(&button, Qt::Key_A);
        QTest::keyClick(&button, Qt::Key_Escape);
        QCOMPARE(pressed.count(), 3);
    }

    void captionTakenLiterally_data() {
        QTest::addColumn<QString>("caption");
        // Qt reads "[*]" in a window title as the place of the modified mark and "[*][*]" as a
        // literal "[*]". Set without escaping, "lib[*]v2" would show as "lib*v2" in a modified
        // window, and "a[*][*]b" would lose one of its pairs.
        for (const char* caption : {"Quorvane", "lib[*]v2", "[*]", "a[*][*]b", "[[*]*]", "x[*"})
            QTest::newRow(caption) << QString::fromLatin1(caption);
    }
    void captionTakenLiterally() {
        QFETCH(QString, caption);
        QWidget window;
        SetCaption(&window, caption);
        window.setWindowModified(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window handle's title is the text after Qt has dealt with placeholders; Caption in
        // the next line must give the original back, without any escaping.
        QCOMPARE(window.windowHandle()->title(), caption);
        QCOMPARE(Caption(&window), caption);
    }

    // Qt's own dialog, as the user meets it: a full path as the suggested
    // name opens the dialog in that file's folder with the name filled in,
    // and InitialDir names the folder otherwise.
    void realDialogStartsWhereItIsTold() {
        QTemporaryDir dir;
        // The temporary path may lead through a symbolic link. Both sides of the comparison are
        // canonical, so the same folder compares equal.
        const QString folder = QDir(dir.path()).canonicalPath();
        const QString sub = folder + QStringLiteral("/sub");
        QVERIFY(QDir().mkdir(sub));
        struct TSeen {
            QString directory;
            QStringList selected;
        };
        // Runs the dialog and returns its result with what the timer saw. The timer may hold a
        // reference to the local `seen` because Execute does not return before the dialog is
        // closed.
        auto runAndLook = [](TFileDialog& dialog) {
            TSeen seen;
            QTimer::singleShot(0, [&seen] {
                auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!shown) return;
                seen.directory = shown->directory().canonicalPath();
                seen.selected = shown->selectedFiles();
                shown->reject();
            });
            const bool confirmed = dialog.Execute();
            return std::make_pair(confirmed, seen);
        };
        TSaveDialog save(nullptr);
        save.Filter = QStringLiteral("Lib files (*.dfu)|*.dfu|All files (*.*)|*.*");
        // Only the folder exists, not the file: a save dialog must offer the name all the same.
        save.FileName = sub + QStringLiteral("/lib.dfu");
        save.InitialDir = folder;  // the file's own folder wins
        const auto [savedConfirmed, saveSeen] = runAndLook(save);
        QVERIFY(!savedConfirmed);
        QCOMPARE(saveSeen.directory, sub);
        QCOMPARE(saveSeen.selected, QStringList{sub + QStringLiteral("/lib.dfu")});

        TOpenDialog open(nullptr);
        open.Filter = save.Filter;
        // FileName stays empty, so the folder can only come from InitialDir.
        open.InitialDir = folder;
        const auto [openConfirmed, openSeen] = runAndLook(open);
        QVERIFY(!openConfirmed);
        QCOMPARE(openSeen.directory, folder);
    }

    // Escape in the real question box gives the last answer, the one that
    // changes nothing; a click gives the button's own answer.
    void questionBoxAnswers() {
        const QStringList answers = {QStringLiteral("Transfer"), QStringLiteral("Discard"), QStringLiteral("Cancel")};
        // Opens the question box, lets `act` operate it from the timer, and returns the answer's
        // index in `answers` together with the text the box showed.
        auto ask = [&](const std::function<void(QMessageBox*)>& act) {
            QString text;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                text = box->text();
                act(box);
            });
            const int answer = AskQuestion(nullptr, QStringLiteral("Transfer the changes to german?"), answers);
            return std::make_pair(answer, text);
        };
        const auto escaped = ask([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        // Index 2 is "Cancel", the last of the three answers.
        QCOMPARE(escaped.first, 2);
        QCOMPARE(escaped.second, QStringLiteral("Transfer the changes to german?"));
        for (int i = 0; i < answers.size(); ++i) {
            const auto clicked = ask([&](QMessageBox* box) {
                // The button is found by its text, since QMessageBox may arrange its buttons in
                // another order than they were added.
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == answers[i]) QTest::mouseClick(b, Qt::LeftButton);
            });
            QCOMPARE(clicked.first, i);
        }
    }

    void editRaisesChangeOnlyForAChangedText() {
        TEdit edit;
        edit.SetText(QStringLiteral("0"));
        QStringList seen;  // the text each change event saw, at the moment it ran
        // Set after the first SetText, so the initial "0" is not recorded. Reading the text inside
        // the handler shows that the new value is already in place when the event runs.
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
        // Each typed character is a change of its own, hence "3" and then "34".
        QTest::keyClicks(&edit, "34");
        QCOMPARE(seen, (QStringList{"12", "", "3", "34"}));
    }

    void errorEscapingAClickIsShownAndTheLoopGoesOn() {
        QStringList shown;
        // Collects the messages in a list, so that no message box opens and waits for a user.
        SetMessageHandlerForTesting([&](const QString& m) { shown << m; });
        QWidget window;
        auto* failing = new TButton(QStringLiteral("fail"), &window);
        auto* working = new TButton(QStringLiteral("work"), &window);
        // Moved below the first button; otherwise both would lie at the window's top left corner,
        // one over the other.
        Place(working, 0, 40, 80, 30);
        int worked = 0;
        QObject::connect(failing, &QPushButton::clicked, [] { throw EToolkitError("Invalid SelEnd"); });
        QObject::connect(working, &QPushButton::clicked, [&] { ++worked; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        {
            // Lives only to the end of this block, so it covers the two clicks that throw and not
            // the rest of the test.
            testing::TLeaksIgnored qtsOwnEventPoints;
            QTest::mouseClick(failing, Qt::LeftButton);
            QCOMPARE(shown, QStringList{"Invalid SelEnd"});
            QTest::mouseClick(failing, Qt::LeftButton);  // the button still works
            QCOMPARE(shown.size(), 2);
        }
        QTest::mouseClick(working, Qt::LeftButton);
        QCOMPARE(worked, 1);
        QTimer::singleShot(0, [&] { ++worked; });  // queued events are still delivered
        // Runs the event loop until the timer has raised the count from 1 to 2, or fails after a
        // timeout.
        QTRY_COMPARE(worked, 2);
        SetMessageHandlerForTesting(nullptr);
    }

    void titleSetsNoDisplayName() {
        // A display name would be appended by Qt to every window caption on
        // X11. Without one, the display name follows the application name.
        QCOMPARE(TApplication::Title(), QStringLiteral("Quorvane"));
        // Had SetTitle in main set a display name, that name would stay as it was and not follow
        // this change to "probe".
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
        // Puts the name back for whatever runs later on the same application object. The cast
        // holds because main creates a TApplication.
        static_cast<TApplication*>(qApp)->SetTitle(QStringLiteral("Quorvane"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quorvane"));
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    // Needed before the tests run, since titleSetsNoDisplayName expects the title to be there
    // already.
    application.SetTitle(QStringLiteral("Quorvane"));
    ToolkitTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ToolkitTest.moc"
