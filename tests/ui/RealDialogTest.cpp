// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's save dialogs as the user meets them: Qt's own dialog, a name
// typed into it and Return pressed, then every file of the folder read back.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/toolkit/Fonts.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::TFormHarness;

namespace {

constexpr int Small = 10;

// The real file dialog on screen, or none.
QFileDialog* ShownDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// Once the real dialog is up: chooses its filter entry `entry` with the
// keyboard, types `name` over the name field's text and presses Return.
// `typed` is set when it was done. The folder is read in the background and
// the suggested file selected once it is, which would win over a name typed
// before: the name is typed again until the dialog would choose it, as a user
// sees the field and the list agree before pressing Return.
void TypeIntoTheDialog(const QString& name, int entry, bool& typed) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, name, entry, &typed] {
        QFileDialog* dialog = ShownDialog();
        if (!dialog) return;
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto stop = [&] {
            poll->stop();
            poll->deleteLater();
            delete waited;
        };
        if (!field || !types || waited->elapsed() > 10000) {
            stop();
            dialog->reject();
            return;
        }
        // The name typed over an existing file's opens the completer's list,
        // which then holds the keys: closed with Escape, as a user does.
        if (QCompleter* completer = field->completer(); completer && completer->popup()->isVisible()) {
            QTest::keyClick(completer->popup(), Qt::Key_Escape);
            return;
        }
        if (types->currentIndex() != entry) types->setFocus();
        while (types->currentIndex() < entry) QTest::keyClick(types, Qt::Key_Down);
        const QStringList chosen = dialog->selectedFiles();
        if (field->text() != name || chosen.size() != 1 || QFileInfo(chosen.first()).fileName() != name) {
            // Typing takes the suggested file out of the list's selection only
            // while the field has the focus, as it has for a user who types
            // into it: the dialog's window is made active first.
            QApplication::setActiveWindow(dialog);
            field->setFocus();
            if (!field->hasFocus()) return;  // typed once the field has it
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, name);
            return;  // pressed once the dialog agrees
        }
        stop();
        QTest::keyClick(field, Qt::Key_Return);
        typed = true;
    });
    poll->start();
}

struct TWindow {
    TFormHarness h;
    TForm1 form;
    TWindow() {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not exposed");
        h.Load(form, h.Sample(Small, QStringLiteral("lib.dfu")));
        SetDialogHandlerForTesting(nullptr);  // the real dialog from here on; questions still recorded
    }
};

}  // namespace

class RealDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // A name typed without an extension gets the chosen entry's, and the
    // replace question names the file that will be written.
    void typedNameGetsTheEntrysExtension_data() {
        QTest::addColumn<bool>("exportPicture");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("existing");  // a file there before, or none
        QTest::addColumn<QString>("written");
        QTest::newRow("save as, new name") << false << 0 << QString() << "other.dfu";
        QTest::newRow("save as over an existing file") << false << 0 << "other.dfu" << "other.dfu";
        QTest::newRow("save as, every file: as typed") << false << 1 << QString() << "other";
        QTest::newRow("export, bitmap") << true << 0 << QString() << "other.bmp";
        QTest::newRow("export over an existing bitmap") << true << 0 << "other.bmp" << "other.bmp";
        QTest::newRow("export, png") << true << 1 << QString() << "other.png";
    }
    void typedNameGetsTheEntrysExtension() {
        QFETCH(bool, exportPicture);
        QFETCH(int, entry);
        QFETCH(QString, existing);
        QFETCH(QString, written);
        TWindow w;
        if (exportPicture) {
            w.form.images_buttonClick();
            w.form.nr_edit->setText(QStringLiteral("3"));
        }
        const std::vector<std::uint8_t> old = {1, 2, 3};
        if (!existing.isEmpty()) {
            w.h.File(existing, old);
            w.h.AnswerQuestion(QStringLiteral("Replace"));
        }
        std::map<QString, std::vector<std::uint8_t>> before = w.h.Folder();
        bool typed = false;
        TypeIntoTheDialog(QStringLiteral("other"), entry, typed);
        if (exportPicture)
            w.form.export_bmp_buttonClick();
        else
            w.form.SaveAs();
        QVERIFY(typed);
        QVERIFY(w.h.Errors.isEmpty());
        QCOMPARE(w.h.Questions, existing.isEmpty() ? QStringList()
                                                   : QStringList{existing + " already exists. Replace it? [Replace|Cancel]"});
        // Only the file named changed, or came.
        std::map<QString, std::vector<std::uint8_t>> after = w.h.Folder();
        QVERIFY(after.contains(written));
        QVERIFY(after[written] != old);
        after.erase(written);
        before.erase(written);
        QCOMPARE(after, before);
        if (!exportPicture) {
            QCOMPARE(testing::ReadBytes(w.h.PathOf(written)),
                     std::vector<std::uint8_t>(w.form.Lib.File.Data(), w.form.Lib.File.Data() + w.form.Lib.File.LibSize));
        } else {
            QImage picture;
            QVERIFY(picture.load(w.h.PathOf(written)));
            const TImageEntry& e = w.form.Lib.ImageTable[3];
            QCOMPARE(picture.size(), QSize(e.Width, e.Height));
        }
    }
};

QTEST_MAIN(RealDialogTest)
#include "RealDialogTest.moc"
