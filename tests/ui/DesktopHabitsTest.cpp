// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's habits in the real window: Ctrl+Z / Ctrl+Shift+Z / Ctrl+Y
// wherever the focus is, Ctrl+O and Ctrl+S, a library or a picture dropped on
// the window, and the file named on the command line.
#include <QtTest>

#include "tests/ui/support/FormHarness.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::TFormHarness;

namespace {

// Passed to Sample as its variant. The question expected in droppedLibraryLoadsAfterTheQuestion
// names sample10.dfu, and the pixel expected after a dropped picture relies on 16-bit colour, so
// another number breaks both.
constexpr int Small16 = 10;
const QString Prefix = QStringLiteral("Quorvane   ->  ");

// Points of the window over the two halves of the images page.
const QPoint LeftHalf(7 + 22 + 100, 56 + 7 + 100);
// Both points lie at y = 163; only x differs, 129 against 491, so the half alone decides what a
// drop does.
const QPoint RightHalf(7 + 384 + 100, 56 + 7 + 100);

// The harness is declared before the form, so it is built first and destroyed last: the form never
// outlives it.
struct TWindow {
    TFormHarness h;
    TForm1 form;
    TWindow() {
        form.show();
        // A throw, because a failing QVERIFY would only return from the constructor and let the
        // case go on with an unusable window.
        if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not exposed");
        QApplication::setActiveWindow(&form);
    }
    // A copy, so a snapshot taken before an edit can be compared after it.
    std::vector<std::uint8_t> Bytes() const {
        return {form.Lib.File.Data(), form.Lib.File.Data() + form.Lib.File.LibSize};
    }
    // A picture of the size of picture n, all of one colour.
    QString PictureFor(int n, const char* format) {
        // The size comes from the loaded library's table, so a library must be loaded first.
        const TImageEntry& e = form.Lib.ImageTable[n];
        QImage image(e.Width, e.Height, QImage::Format_RGB32);
        // Blue is chosen to show the loss of 16-bit colour: clearing the low three bits turns 90
        // into 88, while 200 and 40 are multiples of 8 and stay whole.
        image.fill(qRgb(200, 40, 90));
        // The name depends on the format alone, so a second call with the same format in one
        // window overwrites the first picture.
        const QString path = h.PathOf(QStringLiteral("picture.") + QString::fromLatin1(format).toLower());
        if (!image.save(path, format)) throw std::runtime_error("cannot write a picture");
        return path;
    }
    void ShowPicture(int n) {
        form.images_buttonClick();
        form.nr_edit->setText(QString::number(n));
    }
    // The result says whether the window took the drop, not whether the file was loaded: a library
    // drop answered with Cancel still gives true.
    bool Drop(const QString& file, QPoint pos) { return testing::DropFile(form, file, pos); }
};

}  // namespace

class DesktopHabitsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Quorvane")); }

    // The window's undo wins over the edit fields' own.
    void undoAndRedoKeysWhereverTheFocusIs() {
        TWindow w;
        w.h.Load(w.form, w.h.Sample(Small16));
        const std::vector<std::uint8_t> loaded = w.Bytes();
        w.ShowPicture(1);
        // The answer is queued before the click, since the import asks for its file while the
        // handler runs.
        w.h.Answer(w.PictureFor(1, "BMP"));
        w.form.import_bmp_buttonClick();
        w.form.transfer_bitmap_buttonClick();
        const std::vector<std::uint8_t> transferred = w.Bytes();
        // Without a difference here, the comparisons below could not tell an undo from a key that
        // did nothing.
        QVERIFY(transferred != loaded);

        w.form.nr_edit->setFocus();
        QTest::keyClicks(w.form.nr_edit, "2");  // the field's own undo would take this back
        // Kept to show that Ctrl+Z undoes the transfer and leaves the digit just typed in the
        // field.
        const QString typed = w.form.nr_edit->text();
        QTest::keyClick(w.form.nr_edit, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.Bytes() == loaded);
        QCOMPARE(w.form.nr_edit->text(), typed);
        QTest::keyClick(w.form.nr_edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w.Bytes() == transferred);

        QTest::mouseClick(w.form.languages_button, Qt::LeftButton);
        QTest::mouseClick(w.form.lang1_button, Qt::LeftButton);
        // No line is selected here, so the editor is enabled by hand: a disabled widget cannot
        // take the focus.
        w.form.edt_line_maskedit->setEnabled(true);
        w.form.edt_line_maskedit->setFocus();
        QTest::keyClick(w.form.edt_line_maskedit, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.Bytes() == loaded);
        QTest::keyClick(w.form.edt_line_maskedit, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(w.Bytes() == transferred);
        QTest::keyClick(w.form.LanguageListBox, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.Bytes() == loaded);
    }

    void loadAndSaveKeysWhileTheirButtonIsEnabled() {
        TWindow w;
        QTest::keyClick(&w.form, Qt::Key_S, Qt::ControlModifier);  // "save lib" is off: no dialog
        QVERIFY(w.h.Requests().empty());
        const QString sample = w.h.Sample(Small16);
        w.h.Answer(sample);
        QTest::keyClick(&w.form, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w.h.Requests().size(), std::size_t(1));
        QCOMPARE(w.h.Requests().back().Kind, TDialogKind::Open);
        QCOMPARE(w.form.windowTitle(), Prefix + sample);

        // Ctrl+Shift+S is "save lib": the dialog; Ctrl+S saves in place.
        const QString saved = w.h.PathOf(QStringLiteral("saved.dfu"));
        w.h.Answer(saved);
        QTest::keyClick(w.form.HexEditor1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.h.Requests().size(), std::size_t(2));
        QCOMPARE(w.h.Requests().back().Kind, TDialogKind::Save);
        QVERIFY(testing::ReadBytes(saved) == w.Bytes());
        // Flipping a byte directly makes memory differ from saved.dfu; otherwise a Ctrl+S that
        // wrote nothing would pass too.
        w.form.Lib.File.LibBytes[600] ^= 0xFF;
        QTest::keyClick(w.form.HexEditor1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.h.Requests().size(), std::size_t(2));
        QVERIFY(testing::ReadBytes(saved) == w.Bytes());
        // The save under a new name moved the window to saved.dfu, so the later save in place must
        // not reach the sample.
        QVERIFY(testing::ReadBytes(sample) != w.Bytes());
    }

    void droppedLibraryLoadsAfterTheQuestion() {
        TWindow w;
        const QString first = w.h.Sample(Small16);
        QVERIFY(w.Drop(first, LeftHalf));
        QCOMPARE(w.form.windowTitle(), Prefix + first);
        QVERIFY(w.h.Requests().empty());  // no open dialog

        w.ShowPicture(1);
        w.h.Answer(w.PictureFor(1, "BMP"));
        w.form.import_bmp_buttonClick();
        w.form.transfer_bitmap_buttonClick();
        // The same variant under another name: the caption tells which of the two is loaded.
        const QString second = w.h.Sample(Small16, QStringLiteral("second.dfu"));
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        QVERIFY(w.Drop(second, RightHalf));
        QCOMPARE(w.h.Questions, QStringList({"Save the changes to sample10.dfu? [Save|Discard|Cancel]"}));
        QCOMPARE(w.form.windowTitle(), Prefix + first + QStringLiteral(" *"));
        w.h.AnswerQuestion(QStringLiteral("Discard"));
        QVERIFY(w.Drop(second, RightHalf));
        QCOMPARE(w.form.windowTitle(), Prefix + second);
        QVERIFY(!w.form.IsModified());
    }

    void droppedPictureImportsOnTheRightHalfOnly_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("BMP") << "BMP";
        QTest::newRow("PNG") << "PNG";
    }
    void droppedPictureImportsOnTheRightHalfOnly() {
        QFETCH(QString, format);
        TWindow w;
        w.h.Load(w.form, w.h.Sample(Small16));
        const QString picture = w.PictureFor(2, format.toLatin1().constData());
        // The same point is refused while the images page is not shown, so the page counts as well
        // as the half.
        QVERIFY(!w.Drop(picture, RightHalf));  // the hex view: no import, no load
        w.ShowPicture(2);
        QVERIFY(!w.Drop(picture, LeftHalf));
        QVERIFY(!w.form.PictureImported());
        QVERIFY(w.Drop(picture, RightHalf));
        QVERIFY(w.form.PictureImported());
        // Shown as the 16-bit library would hold it: blue 90 keeps 88.
        QCOMPARE(w.form.Image2->grab().toImage().pixel(5, 5), qRgb(200, 40, 88));
        QVERIFY(w.form.transfer_bitmap_button->isEnabled());
        QVERIFY(w.h.Requests().size() == 1 && w.h.Errors.isEmpty());  // only the load's dialog
    }

    void fileNamedAtStart() {
        TWindow w;
        w.form.OpenAtStart({QStringLiteral("quorvane")});  // no argument: the empty window
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Quorvane"));

        const QString sample = w.h.Sample(Small16);
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QFileInfo(sample).absolutePath());
        w.form.OpenAtStart({QStringLiteral("quorvane"), QFileInfo(sample).fileName()});
        // The current folder belongs to the whole process. It is put back before the checks,
        // because a failing one returns at once and would leave it changed for later cases.
        QDir::setCurrent(previous);
        QCOMPARE(w.form.windowTitle(), Prefix + sample);  // the full path, as the dialog gives it
        QVERIFY(w.form.save_button->isEnabled());
        QVERIFY(w.h.Errors.isEmpty() && w.h.Requests().empty());
    }

    void badFileNamedAtStart() {
        TWindow w;
        w.form.OpenAtStart({QStringLiteral("quorvane"), w.h.PathOf(QStringLiteral("missing.dfu"))});
        // The failed load is reported once, and the checks below find the window still as empty as
        // before.
        QCOMPARE(w.h.Errors.size(), 1);
        QVERIFY(w.h.Errors.first().contains(QStringLiteral("missing.dfu")));
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Quorvane"));
        QVERIFY(!w.form.save_button->isEnabled() && !w.form.images_button->isEnabled());
    }
};

QTEST_MAIN(DesktopHabitsTest)
#include "DesktopHabitsTest.moc"
