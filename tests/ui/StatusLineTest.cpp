// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says about the library beyond the Parts' controls: the
// status line under the original area (checked by what is painted), the hex
// view after a transfer, and where the library's file dialogs start.
#include <QtTest>

#include "core/LibraryReport.h"
#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::TFormHarness;

namespace {

const QString Dot = QStringLiteral(" \u00B7 ");

using quorvane::ui::testing::PaintedStatus;
using quorvane::ui::testing::StatusPaintedAs;
const QColor Alarm = testing::AlarmColor;
const char* const ChecksumWrong =
    "the file's checksum is wrong: damaged or changed by another tool; saving writes a fresh one";

bool PaintsSomething(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) return true;
    return false;
}

// Puts a right checksum into `bytes`, so that only the cut is wrong.
void StoreChecksum(std::vector<std::uint8_t>& bytes) {
    const std::uint32_t crc = DfuCrc(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + std::size_t(i)] = std::uint8_t(crc >> (8 * i));
}

std::vector<std::uint8_t> WithModel(std::size_t size, char first, char second) {
    std::vector<std::uint8_t> bytes(size, 0);
    bytes[27] = std::uint8_t(first);
    bytes[28] = std::uint8_t(second);
    return bytes;
}

QString Summary(int variant, const char* checksum = "checksum ok") {
    const TLibVariant& row = *VariantTable[variant];
    QString languages;
    for (int slot = 1; slot <= LanguageCount(row.LanguageSet); ++slot)
        languages += (slot > 1 ? QStringLiteral(", ") : QString()) +
                     QString::fromLatin1(LanguageName(row.LanguageSet, slot)->data(),
                                         qsizetype(LanguageName(row.LanguageSet, slot)->size()));
    const QString model = row.Model == Model12 ? QStringLiteral("12") : row.Model == Model10 ? QStringLiteral("10")
                          : row.Model == Model8  ? QStringLiteral("8 ")
                                                 : QStringLiteral("6 ");
    return QStringLiteral("model \"%1\"").arg(model) + Dot + QStringLiteral("version '%1'").arg(QChar(row.VersionDigit)) +
           Dot + QStringLiteral("variant %1").arg(variant) + Dot +
           QStringLiteral("%1 pictures").arg(samples::SamplePictureSizes(variant).size()) + Dot + languages + Dot +
           QString::fromLatin1(checksum);
}

// A shown window and the harness answering its dialogs.
struct TShownWindow {
    TFormHarness h;
    TForm1 form;
    TShownWindow() { form.show(); }
    // The languages page with `slot` listed and its first row retyped: the
    // row selected, then its text replaced in the line editor.
    void RetypeFirstRow(int slot, const QString& text) {
        form.languages_buttonClick();
        form.ChooseLanguage(slot);
        TListBox* list = form.LanguageListBox;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        form.edt_line_maskedit->SetText(text);
    }
};

}  // namespace

class StatusLineTest : public QObject {
    Q_OBJECT
private slots:
    // The form grows by the status line alone: 739 x 378 under the menu bar,
    // the line at the bottom over the whole width, under no other control.
    void statusLineLiesUnderTheOriginalArea() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.ClientArea->size(), QSize(739, 378));
        QCOMPARE(form.size(), QSize(739, 378 + form.Menu->Bar->height()));
        QCOMPARE(form.status_label->geometry(), QRect(8, 358, 726, 20));
        QCOMPARE(form.status_label->font(), form.font());
        for (QWidget* w : form.findChildren<QWidget*>())
            if (w != form.status_label && w->parentWidget() == form.ClientArea)
                QVERIFY2(!w->geometry().intersects(form.status_label->geometry()), qPrintable(w->objectName()));
        QCOMPARE(form.ClientArea->childAt(form.status_label->geometry().center()), form.status_label);
        // Empty before the first load.
        QCOMPARE(form.StatusText, QString());
        QVERIFY(!PaintsSomething(PaintedStatus(form)));
    }

    void supportedLibrariesAreDescribed_data() {
        QTest::addColumn<int>("variant");
        for (int variant : {1, 5, 10, 15}) QTest::addRow("variant %d", variant) << variant;
    }
    void supportedLibrariesAreDescribed() {
        QFETCH(int, variant);
        TShownWindow w;
        TFormHarness& h = w.h;
        TForm1& form = w.form;
        h.Load(form, h.Sample(variant));
        const QString expected = Summary(variant);
        QCOMPARE(form.StatusText, expected);
        QVERIFY(PaintsSomething(PaintedStatus(form)));
        QCOMPARE(PaintedStatus(form), StatusPaintedAs(expected));
        QVERIFY(PaintedStatus(form) != StatusPaintedAs(expected + QLatin1Char('!')));
    }

    // A wrong checksum in the file is said in the colour of warnings, and
    // only a save (which stores a fresh one) puts it right, also in the hex
    // view's last four bytes; the line then says when.
    void checksumWrongUntilSaved() {
        TShownWindow w;
        TFormHarness& h = w.h;
        TForm1& form = w.form;
        std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(15);
        bytes[700] ^= 0xFF;
        h.Load(form, h.File(QStringLiteral("wrong.dfu"), bytes));
        const QString wrong = Summary(15, ChecksumWrong);
        QCOMPARE(form.StatusText, wrong);
        const QString shown = form.status_label->text();
        QVERIFY(shown.endsWith(QStringLiteral("\u2026") + Dot + QString::fromLatin1(ChecksumWrong)));
        QCOMPARE(PaintedStatus(form), StatusPaintedAs(shown, Alarm));
        QVERIFY(PaintedStatus(form) != StatusPaintedAs(shown));

        const QTime before = QTime::currentTime();
        h.Save(form, h.PathOf(QStringLiteral("saved.dfu")));
        const QTime after = QTime::currentTime();
        const QString saved = Summary(15) + Dot + QStringLiteral("saved ");
        QVERIFY2(form.StatusText == saved + before.toString(QStringLiteral("HH:mm")) ||
                     form.StatusText == saved + after.toString(QStringLiteral("HH:mm")),
                 qPrintable(form.StatusText));
        QCOMPARE(PaintedStatus(form), StatusPaintedAs(form.status_label->text()));
        QVERIFY(form.HexEditor1->Data() == testing::ReadBytes(h.PathOf(QStringLiteral("saved.dfu"))));

        // "saved" lasts until the next change.
        w.RetypeFirstRow(1, QStringLiteral("NEW"));
        form.transfer_language_buttonClick();
        QCOMPARE(form.StatusText, Summary(15) + Dot + QStringLiteral("modified"));
        form.UndoStack.undo();
        QCOMPARE(form.StatusText, Summary(15));
    }

    void refusedFilesSayWhy_data() {
        QTest::addColumn<std::vector<std::uint8_t>>("bytes");
        QTest::addColumn<QString>("status");
        QTest::newRow("empty") << std::vector<std::uint8_t>() << "not supported: the file is empty";
        QTest::newRow("12 bytes") << std::vector<std::uint8_t>(12, 0x31)
                                  << "not supported: the file is 12 bytes, too short for model bytes";
        QTest::newRow("model 13") << WithModel(4096, '1', '3')
                                  << "not supported: model bytes \"13\" (0x31 0x33) are none of the four known models";
        QTest::newRow("png") << std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0}
                             << "not supported: the file is a PNG picture, not a library";
    }
    void refusedFilesSayWhy() {
        QFETCH(std::vector<std::uint8_t>, bytes);
        QFETCH(QString, status);
        TShownWindow w;
        TFormHarness& h = w.h;
        TForm1& form = w.form;
        h.Load(form, h.Sample(10));  // a refusal replaces an earlier library's line
        h.Load(form, h.File(QStringLiteral("refused.dfu"), bytes));
        QVERIFY(form.Label1->isVisible());
        QCOMPARE(form.StatusText, status);
        QCOMPARE(PaintedStatus(form), StatusPaintedAs(status));
    }

    // A library cut to 100 bytes with the model bytes of "10" and a right
    // checksum: loaded, and said to be damaged with what reaches out where.
    void damagedLibrarySaysWhatReachesPastTheEnd() {
        TShownWindow w;
        TFormHarness& h = w.h;
        TForm1& form = w.form;
        std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(10);
        bytes.resize(100);
        StoreChecksum(bytes);
        h.Load(form, h.File(QStringLiteral("cut.dfu"), bytes));
        QVERIFY(!form.Label1->isVisible());
        const QString damaged =
            QStringLiteral("damaged: the pictures start at 0x225, past the end of the file (100 bytes), and 5 more");
        QCOMPARE(form.StatusText, QStringLiteral("model \"10\"") + Dot + QStringLiteral("version '1'") + Dot +
                                      QStringLiteral("variant 10") + Dot + QStringLiteral("0 pictures") + Dot +
                                      QStringLiteral("english, chinese, german, french, spanish") + Dot +
                                      QStringLiteral("checksum ok") + Dot + damaged);
        // The line is too long for the window: the summary's last parts give
        // way, the damage stays readable in full.
        const QString shown = QStringLiteral("model \"10\"") + Dot + QStringLiteral("version '1'") + Dot +
                              QStringLiteral("\u2026") + Dot + QStringLiteral("checksum ok") + Dot + damaged;
        QCOMPARE(form.status_label->text(), shown);
        QCOMPARE(PaintedStatus(form), StatusPaintedAs(shown));
        QVERIFY(form.status_label->toolTip().contains(QStringLiteral("the spanish texts (10528 bytes at 0x401a5)")));
    }

    // A damaged file whose checksum is also wrong: both are said, the
    // checksum words at least as "the file's checksum is wrong", in red; the
    // tooltip holds the whole line and every problem.
    void checksumWordsStayWhileDamagedStays_data() {
        QTest::addColumn<bool>("checksumRight");
        QTest::addColumn<int>("size");
        QTest::newRow("cut short, checksum wrong") << false << 100;
        QTest::newRow("cut short, checksum right") << true << 100;
        QTest::newRow("cut in the texts, checksum wrong") << false << 270000;
    }
    void checksumWordsStayWhileDamagedStays() {
        QFETCH(bool, checksumRight);
        QFETCH(int, size);
        TShownWindow w;
        std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(10);
        bytes.resize(std::size_t(size));
        if (checksumRight) StoreChecksum(bytes);
        w.h.Load(w.form, w.h.File(QStringLiteral("cut.dfu"), bytes));
        const QString shown = w.form.status_label->text();
        QVERIFY2(shown.contains(QStringLiteral("damaged")), qPrintable(shown));
        QVERIFY2(shown.contains(checksumRight ? QStringLiteral("checksum ok")
                                              : QStringLiteral("the file's checksum is wrong")),
                 qPrintable(shown));
        QCOMPARE(PaintedStatus(w.form), StatusPaintedAs(shown, checksumRight ? QColor() : Alarm));
        const QString tip = w.form.status_label->toolTip();
        QVERIFY2(tip.startsWith(w.form.StatusText + QLatin1Char('\n')), qPrintable(tip));
        QVERIFY(w.form.StatusText.contains(checksumRight ? QStringLiteral("checksum ok") : QString::fromUtf8(ChecksumWrong)));
        for (const std::string& problem : LayoutProblems(w.form.Lib))
            QVERIFY2(tip.contains(QString::fromStdString(problem)), problem.c_str());
    }

    // "modified" follows IsModified(), which the undo stack answers.
    void modifiedLibraryIsSaid() {
        TShownWindow w;
        TFormHarness& h = w.h;
        TForm1& form = w.form;
        h.Load(form, h.Sample(10));
        w.RetypeFirstRow(1, QStringLiteral("NEW"));
        form.transfer_language_buttonClick();
        QVERIFY(form.IsModified());
        // The checksum words are about the file, which is still as loaded.
        const QString modified = Summary(10) + Dot + QStringLiteral("modified");
        QCOMPARE(form.StatusText, modified);
        const QString shown = form.status_label->text();
        QVERIFY(shown.startsWith(QStringLiteral("model \"10\"")));
        QVERIFY(shown.endsWith(QStringLiteral("checksum ok") + Dot + QStringLiteral("modified")));
        QCOMPARE(PaintedStatus(form), StatusPaintedAs(shown));
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane   ->  ") + h.Sample(10) + QStringLiteral(" *"));

        form.UndoStack.undo();
        QVERIFY(!form.IsModified());
        QVERIFY(!form.status_label->text().contains(QStringLiteral("modified")));
        QCOMPARE(PaintedStatus(form), StatusPaintedAs(form.status_label->text()));
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane   ->  ") + h.Sample(10));
    }

    // After a transfer the hex view shows the document's bytes, where the
    // user left it; after an undo (the old bytes back and LibBytesChanged, as
    // the undo stack does it) the old ones again.
    void hexViewFollowsTransferAndUndo() {
        TShownWindow w;
        TFormHarness& h = w.h;
        TForm1& form = w.form;
        h.Load(form, h.Sample(10));
        const std::vector<std::uint8_t> loaded = form.HexEditor1->Data();
        const std::int64_t english = LanguageBlockOffset(form.Lib, 1);
        form.HexEditor1->Seek(english + 3);
        const std::int64_t top = form.HexEditor1->TopRow();
        QVERIFY(top > 0);

        w.RetypeFirstRow(1, QStringLiteral("NEW"));
        form.transfer_language_buttonClick();
        const std::vector<std::uint8_t> now(form.Lib.File.Data(), form.Lib.File.Data() + form.Lib.File.LibSize);
        QVERIFY(now != loaded);
        QVERIFY(form.HexEditor1->Data() == now);
        QVERIFY(std::equal(now.begin() + english, now.begin() + english + 4, "NEW"));  // with its NUL
        QCOMPARE(form.HexEditor1->CursorOffset(), english + 3);
        QCOMPARE(form.HexEditor1->TopRow(), top);

        std::copy(loaded.begin(), loaded.end(), form.Lib.File.LibBytes.begin());
        form.LibBytesChanged();
        QVERIFY(form.HexEditor1->Data() == loaded);
        QCOMPARE(form.HexEditor1->CursorOffset(), english + 3);
        QCOMPARE(form.HexEditor1->TopRow(), top);
    }

    // The save dialog starts at the loaded file, also after a failed save
    // elsewhere; the open dialog starts in the loaded file's folder.
    void libraryDialogsStartAtTheLoadedFile() {
        TFormHarness h;
        TForm1 form;
        h.Answer(std::nullopt);
        form.load_buttonClick();
        QCOMPARE(h.Requests().back().InitialDir, QString());  // nothing loaded yet: Qt's choice

        const QString loaded = h.Sample(10);
        h.Load(form, loaded);
        h.Save(form, QStringLiteral("/proc/no-such-place/out.dfu"));
        QCOMPARE(h.Errors.size(), 1);
        QCOMPARE(h.Requests().back().FileName, loaded);
        h.Answer(std::nullopt);
        form.save_buttonClick();
        QCOMPARE(h.Requests().back().Kind, TDialogKind::Save);
        QCOMPARE(h.Requests().back().FileName, loaded);

        h.Answer(std::nullopt);
        form.load_buttonClick();
        QCOMPARE(h.Requests().back().Kind, TDialogKind::Open);
        QCOMPARE(h.Requests().back().InitialDir, QFileInfo(loaded).absolutePath());
        QCOMPARE(h.Requests().back().FileName, QString());
    }
};

QTEST_MAIN(StatusLineTest)
#include "StatusLineTest.moc"
