// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the user's work in the real window: undo and redo of both kinds
// of transfer on 16- and 32-bit libraries and both line widths, the modified
// state, and the question before a load or a close lets changes go.
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/LibBytesChange.h"
#include "ui/toolkit/Text.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::ReadBytes;
using quorvane::ui::testing::TFormHarness;

namespace {

constexpr int Small16 = 10;  // 16-bit pixels, 32-byte lines
constexpr int Full32 = 15;   // 32-bit pixels, 48-byte lines, pictures shown scaled

// A shown window with a sample loaded.
struct TWindow {
    TFormHarness h;
    TForm1 form;
    QString path;
    std::vector<std::uint8_t> loaded;

    explicit TWindow(int variant) : path(h.Sample(variant)) {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not exposed");
        h.Load(form, path);
        loaded = Bytes();
    }
    std::vector<std::uint8_t> Bytes() const {
        return {form.Lib.File.Data(), form.Lib.File.Data() + form.Lib.File.LibSize};
    }

    // Picture n shown, a picture of its size in a pattern of `seed`
    // imported and transferred.
    void TransferPicture(int n, int seed) {
        form.images_buttonClick();
        form.nr_edit->setText(QString::number(n));
        const TImageEntry& e = form.Lib.ImageTable[n];
        QImage image(e.Width, e.Height, QImage::Format_RGB32);
        for (int y = 0; y < e.Height; ++y)
            for (int x = 0; x < e.Width; ++x) image.setPixel(x, y, qRgb((x * seed) & 255, (y * 3) & 255, seed * 40));
        const QString file = h.PathOf(QStringLiteral("pattern%1.bmp").arg(seed));
        if (!image.save(file, "BMP")) throw std::runtime_error("cannot write a picture");
        h.Answer(file);
        form.import_bmp_buttonClick();
        QVERIFY(form.transfer_bitmap_button->isEnabled());
        QTest::mouseClick(form.transfer_bitmap_button, Qt::LeftButton);
    }
    // What the images page's left half paints.
    QImage PicturePainted() const {
        TImage* shown = form.Image1->isVisible() ? form.Image1 : form.Image1scaled;
        return shown->grab().toImage();
    }

    // Language 1 listed and scrolled to row 100, text typed into row 105 and
    // the language transferred.
    void TransferLine(const QString& typed) {
        QTest::mouseClick(form.languages_button, Qt::LeftButton);
        QTest::mouseClick(form.lang1_button, Qt::LeftButton);
        form.LanguageListBox->verticalScrollBar()->setValue(100);
        Select(104);  // the first change after a fill is swallowed
        Select(105);
        QTest::keyClicks(form.edt_line_maskedit, typed);
        QTest::mouseClick(form.transfer_language_button, Qt::LeftButton);
    }
    void Select(int row) {
        TListBox* list = form.LanguageListBox;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    std::int64_t LastStepSize() const {
        return static_cast<const TLibBytesChange*>(form.UndoStack.command(form.UndoStack.count() - 1))->Size();
    }
};

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Quorvane")); }

    void undoAndRedoOfAPictureTransfer_data() {
        QTest::addColumn<int>("variant");
        QTest::newRow("16-bit") << Small16;
        QTest::newRow("32-bit, scaled") << Full32;
    }
    void undoAndRedoOfAPictureTransfer() {
        QFETCH(int, variant);
        TWindow w(variant);
        const int n = 2;
        w.form.images_buttonClick();
        w.form.nr_edit->setText(QString::number(n));
        const QImage before = w.PicturePainted();
        QVERIFY(!w.form.IsModified());

        w.TransferPicture(n, 3);
        const std::vector<std::uint8_t> transferred = w.Bytes();
        const QImage after = w.PicturePainted();
        QVERIFY(transferred != w.loaded);
        QVERIFY(after != before);
        QVERIFY(w.form.IsModified());
        QCOMPARE(w.form.UndoStack.count(), 1);
        QVERIFY(w.LastStepSize() <= PixelAreaSize(w.form.Lib, n));  // the range, not the library

        w.form.UndoKeyPressed();
        QVERIFY(w.Bytes() == w.loaded);
        QCOMPARE(w.PicturePainted(), before);
        QVERIFY(!w.form.IsModified());
        QVERIFY(w.form.PictureImported());  // the import stays for another try
        QVERIFY(w.form.transfer_bitmap_button->isEnabled());

        w.form.RedoKeyPressed();
        QVERIFY(w.Bytes() == transferred);
        QCOMPARE(w.PicturePainted(), after);
        QVERIFY(w.form.IsModified());
    }

    void undoAndRedoOfALanguageTransfer_data() {
        QTest::addColumn<int>("variant");
        QTest::newRow("32-byte lines") << Small16;
        QTest::newRow("48-byte lines") << Full32;
    }
    void undoAndRedoOfALanguageTransfer() {
        QFETCH(int, variant);
        TWindow w(variant);
        const QString original = BytesToQString(samples::SampleLineText(variant, 1, 105));
        w.TransferLine(QStringLiteral("Retyped"));
        const std::vector<std::uint8_t> transferred = w.Bytes();
        QVERIFY(transferred != w.loaded);
        QVERIFY(w.form.IsModified());
        // The line, and the bytes after the NUL the transfer cleared in other
        // lines of the block, not the block.
        QVERIFY(w.LastStepSize() < w.form.Lib.CurrentVariant.LanguageBlockSize);
        TListBox* list = w.form.LanguageListBox;
        const QString typed = w.form.edt_line_maskedit->Text();
        const QString transferredRow = list->Row(105);
        QVERIFY(transferredRow != original);

        QTest::keyClick(&w.form, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.Bytes() == w.loaded);
        QVERIFY(!w.form.IsModified());
        QCOMPARE(list->Row(105), original);
        QCOMPARE(list->TopIndex(), 100);
        QCOMPARE(list->ItemIndex(), 105);
        QCOMPARE(w.form.edt_line_maskedit->Text(), typed);  // the editor is left as it is

        w.form.RedoKeyPressed();
        QVERIFY(w.Bytes() == transferred);
        QCOMPARE(list->Row(105), transferredRow);
        QCOMPARE(list->TopIndex(), 100);
    }

    void manyStepsBackToTheLoadAndForward() {
        TWindow w(Small16);
        w.TransferPicture(1, 1);
        w.TransferLine(QStringLiteral("One"));
        w.TransferPicture(1, 2);
        w.TransferPicture(3, 4);
        const std::vector<std::uint8_t> last = w.Bytes();
        QCOMPARE(w.form.UndoStack.count(), 4);
        for (int i = 0; i < 6; ++i) w.form.UndoKeyPressed();  // more than there are: the rest do nothing
        QVERIFY(w.Bytes() == w.loaded);
        QVERIFY(!w.form.IsModified());
        for (int i = 0; i < 6; ++i) w.form.RedoKeyPressed();
        QVERIFY(w.Bytes() == last);

        // A transfer that changes no byte is no step.
        w.form.transfer_bitmap_buttonClick();
        QCOMPARE(w.form.UndoStack.count(), 4);
    }

    void saveMakesCleanAndUndoPastItModifies() {
        TWindow w(Small16);
        w.TransferPicture(1, 1);
        w.TransferPicture(2, 2);
        w.h.Save(w.form, w.h.PathOf(QStringLiteral("saved.dfu")));
        QVERIFY(!w.form.IsModified());
        w.form.UndoKeyPressed();
        QVERIFY(w.form.IsModified());
        w.form.RedoKeyPressed();
        QVERIFY(!w.form.IsModified());  // back at the saved state

        // A failed save leaves the document modified.
        w.form.UndoKeyPressed();
        w.h.Save(w.form, w.h.PathOf(QStringLiteral("no/such/folder/x.dfu")));
        QCOMPARE(w.h.Errors.size(), 1);
        QVERIFY(w.form.IsModified());
    }

    void loadEmptiesTheHistory() {
        TWindow w(Small16);
        w.TransferPicture(1, 1);
        w.h.AnswerQuestion(QStringLiteral("Discard"));
        w.h.Load(w.form, w.h.Sample(Small16, QStringLiteral("other.dfu")));
        QCOMPARE(w.form.UndoStack.count(), 0);
        QVERIFY(!w.form.IsModified());
        w.form.UndoKeyPressed();
        QVERIFY(w.Bytes() == w.loaded);
    }

    void questionBeforeLoad_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("loads");
        QTest::newRow("Save") << "Save" << false << true;
        QTest::newRow("Save, the save failing") << "Save" << true << false;
        QTest::newRow("Discard") << "Discard" << false << true;
        QTest::newRow("Cancel") << "Cancel" << false << false;
    }
    // Save writes the window's own file, without a dialog.
    void questionBeforeLoad() {
        QFETCH(QString, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, loads);
        TWindow w(Small16);
        w.TransferPicture(1, 1);
        const std::vector<std::uint8_t> changed = w.Bytes();
        const std::size_t dialogsBefore = w.h.Requests().size();
        const QString other = w.h.Sample(Full32);
        const bool saveConfirmed = answer == QLatin1String("Save") && !saveFails;
        // Its mode forbids replacing the file.
        if (saveFails) QVERIFY(QFile::setPermissions(w.path, QFile::ReadOwner));

        w.h.AnswerQuestion(answer);
        if (loads) w.h.Answer(other);
        QTest::mouseClick(w.form.load_button, Qt::LeftButton);

        QCOMPARE(w.h.Questions, QStringList({"Save the changes to sample10.dfu? [Save|Discard|Cancel]"}));
        QCOMPARE(w.h.Requests().size(), dialogsBefore + loads);
        QCOMPARE(w.h.Errors.size(), qsizetype(saveFails));
        if (loads) QCOMPARE(w.h.Requests().back().Kind, TDialogKind::Open);
        QCOMPARE(w.form.windowTitle(),
                 QStringLiteral("Quorvane   ->  ") + (loads ? other : w.path + QStringLiteral(" *")));
        QCOMPARE(w.form.IsModified(), !loads);
        if (!loads) QVERIFY(w.Bytes() == changed);
        const QString saved = w.path;
        if (saveConfirmed) {
            const std::vector<std::uint8_t> file = ReadBytes(saved);
            QVERIFY(std::equal(file.begin(), file.end() - 4, changed.begin()));
            QVERIFY(testing::HasValidChecksum(file));
        } else {
            QVERIFY(ReadBytes(saved) == w.loaded);
        }
    }

    void questionOnClose_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Save") << "Save" << true;
        QTest::newRow("Discard") << "Discard" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
    }
    void questionOnClose() {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        TWindow w(Full32);
        w.TransferLine(QStringLiteral("Changed"));
        const std::vector<std::uint8_t> changed = w.Bytes();
        w.h.AnswerQuestion(answer);
        if (answer == QLatin1String("Save")) w.h.Answer(w.path);
        QCOMPARE(w.form.close(), closes);
        QCOMPARE(w.form.isVisible(), !closes);
        QCOMPARE(w.h.Questions, QStringList({"Save the changes to sample15.dfu? [Save|Discard|Cancel]"}));
        const std::vector<std::uint8_t> onDisk = ReadBytes(w.path);
        const bool savedChanges = std::equal(onDisk.begin(), onDisk.end() - 4, changed.begin());
        QCOMPARE(savedChanges, answer == QLatin1String("Save"));
    }

    // Nothing modified, nothing asked: the load and the close go on as before.
    void noQuestionWhenNothingIsModified() {
        TWindow w(Small16);
        w.h.Load(w.form, w.h.Sample(Full32));
        w.TransferPicture(1, 1);
        w.form.UndoKeyPressed();  // back where the load left it
        w.h.Load(w.form, w.path);
        QVERIFY(w.form.close());
        QVERIFY(w.h.Questions.isEmpty());
    }
};

QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
