// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands around the library's map: the legend of the hex
// view's tints, Show Bytes from the images and languages pages, and the
// comparison with the file on disk, from the question before a save onto a
// file changed on disk and from the File menu. Each drives the real keys,
// menu entries and question, and checks what is painted and listed.
#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <set>

#include "core/LibraryMap.h"
#include "core/PixelFormats.h"
#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/HexRegionTints.h"

using namespace quorvane;
using namespace quorvane::ui;
using namespace quorvane::ui::testing;
using TBytes = std::vector<std::uint8_t>;

namespace {

// A shown window with `name` (the sample of `variant`) loaded.
struct TWindow {
    TFormHarness h;
    TForm1 form;
    THexEditor& hex = *form.HexEditor1;
    QString path;
    explicit TWindow(int variant, const QString& name = QStringLiteral("orig.dfu")) : path(h.Sample(variant, name)) {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not exposed");
        QApplication::setActiveWindow(&form);
        h.Load(form, path);
    }
    void Key(QWidget* target, Qt::Key key) { QTest::keyClick(target, key, Qt::ControlModifier); }
    QImage Painted() { return hex.viewport()->grab().toImage(); }
    QColor HexBackground(const QImage& painted, std::int64_t offset) {
        return painted.pixelColor(hex.HexCellRect(offset).topLeft() + QPoint(1, 1));
    }
    void ShowPicture(int n) {
        QTest::mouseClick(form.images_button, Qt::LeftButton);
        form.nr_edit->selectAll();
        QTest::keyClicks(form.nr_edit, QString::number(n));
    }
    void SelectLine(int slot, int row) {
        QTest::mouseClick(form.languages_button, Qt::LeftButton);
        TButton* buttons[] = {form.lang1_button, form.lang2_button, form.lang3_button, form.lang4_button,
                              form.lang5_button};
        if (form.CurrentLanguage != slot) QTest::mouseClick(buttons[slot - 1], Qt::LeftButton);
        TListBox* list = form.LanguageListBox;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QCOMPARE(list->ItemIndex(), row);
    }
    // Every visible byte but the cursor's is painted selected exactly when
    // it lies between `first` and `last`.
    void CheckPaintedSelection(std::int64_t first, std::int64_t last) {
        const QImage painted = Painted();
        const QColor highlight = hex.palette().color(QPalette::Highlight);
        const std::int64_t top = hex.TopRow() * hex.BytesPerLine();
        int selectedSeen = 0;
        const int bottom = hex.viewport()->height();
        for (std::int64_t o = top; o < hex.DataSize() && hex.HexCellRect(o).bottom() < bottom; ++o) {
            if (o == hex.CursorOffset()) continue;
            const bool inside = o >= first && o <= last;
            QVERIFY2((HexBackground(painted, o) == highlight) == inside, qPrintable(QString::number(o)));
            selectedSeen += inside;
        }
        QVERIFY(selectedSeen > 0);
    }
};

// What the changes dialog listed when it was last shown: its lines, and its
// pictures as painted.
struct TListedChanges {
    int Shown = 0;
    QStringList Lines;
    QList<QImage> Pictures;
};

// Watches for the modal changes dialog while it lives: reads what it lists
// and closes it, as the user's Close would.
class TChangesWatch {
public:
    TChangesWatch() {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QLatin1String("ChangesDialog") || !dialog->isVisible()) return;
            ++listed.Shown;
            listed.Lines.clear();
            listed.Pictures.clear();
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->objectName() == QLatin1String("ChangeLine")) listed.Lines << label->text();
                if (label->objectName() == QLatin1String("ChangePicture"))
                    listed.Pictures << label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            }
            dialog->reject();
        });
        poll_.start();
    }
    TListedChanges listed;

private:
    QTimer poll_;
};

void WithChecksum(TBytes& bytes) {
    const std::uint32_t crc = DfuCrc(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + std::size_t(i)] = std::uint8_t(crc >> (8 * i));
}

QRgb Rgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

class MapCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Ctrl+B on the images page selects the picture's header and pixels,
    // on the languages page the line's field, from the line editor too;
    // without a picture shown it does nothing. F1 names the key.
    void showBytesSelectsThePictureOrTheLineShown() {
        TWindow w(15);
        const TLibDocument& doc = w.form.Lib;
        const TLibraryMap map = BuildLibraryMap(doc);

        // Only while a picture is shown: not for a number out of range.
        w.ShowPicture(0);
        emit w.form.Menu->View->aboutToShow();
        QVERIFY(!w.form.Menu->ShowBytes->isEnabled());
        w.Key(&w.form, Qt::Key_B);
        QVERIFY(w.form.images_panel->isVisible() && !w.hex.isVisible());

        w.ShowPicture(5);
        w.Key(&w.form, Qt::Key_B);
        QTRY_VERIFY(w.hex.isVisible() && w.hex.hasFocus());
        QVERIFY(!w.form.images_panel->isVisible());
        const TImageEntry& e = doc.ImageTable[5];
        const std::int64_t pixels = PixelAreaOffset(doc, 5);
        QCOMPARE(w.hex.SelStart(), pixels - 8);
        QCOMPARE(w.hex.SelEnd(), pixels + std::int64_t(e.Width) * e.Height * BytesPerPixel(doc) - 1);
        const TRegion& header = *map.At(w.hex.SelStart());
        const TRegion& area = *map.At(w.hex.SelEnd());
        QVERIFY(header.Kind == TRegionKind::PictureHeader && header.Picture == 5 && header.Offset == w.hex.SelStart());
        QVERIFY(area.Kind == TRegionKind::Pixels && area.Picture == 5 && area.End() == w.hex.SelEnd() + 1);
        QCOMPARE(w.hex.CursorOffset(), w.hex.SelStart());
        w.CheckPaintedSelection(w.hex.SelStart(), w.hex.SelEnd());

        const int german = LanguageSlot(doc.CurrentVariant.LanguageSet, "german");
        QTest::mouseClick(w.form.languages_button, Qt::LeftButton);
        QVERIFY(!w.form.Menu->ShowBytes->isEnabled());  // no line selected yet
        w.SelectLine(german, 20);
        QVERIFY(w.form.Menu->ShowBytes->isEnabled());
        w.form.edt_line_maskedit->setFocus();
        w.Key(w.form.edt_line_maskedit, Qt::Key_B);
        QTRY_VERIFY(w.hex.isVisible());
        QCOMPARE(w.hex.SelStart(), LineOffset(doc, german, 20));
        QCOMPARE(w.hex.SelEnd(), LineOffset(doc, german, 20) + doc.CurrentVariant.LineWidth - 1);
        const TRegion& line = *map.At(w.hex.SelStart());
        QVERIFY(line.Kind == TRegionKind::Line && line.Slot == german && line.Line == 20);
        QVERIFY(line.Offset == w.hex.SelStart() && line.End() == w.hex.SelEnd() + 1);
        w.CheckPaintedSelection(w.hex.SelStart(), w.hex.SelEnd());

        QTest::keyClick(&w.form, Qt::Key_F1);
        QDialog* keys = nullptr;
        QTRY_VERIFY((keys = w.form.findChild<QDialog*>(QStringLiteral("KeyboardShortcutsDialog"))));
        auto* table = keys->findChild<QTableWidget*>();
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r) rows << table->item(r, 0)->text() + " " + table->item(r, 1)->text();
        QVERIFY2(rows.contains(QStringLiteral("Ctrl+B View \u203A Show Bytes")), qPrintable(rows.join('\n')));
        keys->close();
    }

    // Each swatch of View > Hex View Colours is the colour the view paints
    // behind a region of its kind and shade.
    void legendShowsTheTintsPainted() {
        TWindow w(10);
        const TLibraryMap map = BuildLibraryMap(w.form.Lib);
        w.form.Menu->HexColours->trigger();
        QDialog* legend = nullptr;
        QTRY_VERIFY((legend = w.form.findChild<QDialog*>(QStringLiteral("HexLegendDialog"))) && legend->isVisible());
        std::set<std::pair<int, bool>> checked;
        for (QWidget* swatch : legend->findChildren<QWidget*>(QStringLiteral("LegendSwatch"))) {
            const auto kind = TRegionKind(swatch->property("kind").toInt());
            const bool alternate = swatch->property("alternate").toBool();
            const QColor shown = swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2);
            // A byte of such a region, beside the cursor on its row.
            std::int64_t sample = -1;
            for (const TRegion& r : map.Regions) {
                if (r.Kind != kind || AlternateTint(r) != alternate) continue;
                for (std::int64_t o = r.Offset; o + 1 < r.End() && sample < 0; ++o)
                    if (o % w.hex.BytesPerLine() != w.hex.BytesPerLine() - 1) sample = o;
                if (sample >= 0) break;
            }
            QVERIFY2(sample >= 0, qPrintable(QString::number(int(kind))));
            w.hex.Seek(sample + 1);
            QCOMPARE(shown, w.HexBackground(w.Painted(), sample));
            checked.insert({int(kind), alternate});
        }
        // Every tinted kind in both shades where it alternates, and the untinted bytes.
        QCOMPARE(checked, (std::set<std::pair<int, bool>>{
                              {int(TRegionKind::Model), false}, {int(TRegionKind::Header), false},
                              {int(TRegionKind::PictureHeader), false}, {int(TRegionKind::PictureHeader), true},
                              {int(TRegionKind::Pixels), false}, {int(TRegionKind::Pixels), true},
                              {int(TRegionKind::Line), false}, {int(TRegionKind::Line), true},
                              {int(TRegionKind::DfuSuffix), false}, {int(TRegionKind::Checksum), false},
                              {int(TRegionKind::Unclaimed), false}}));
        legend->close();
    }

    // Another program changes picture 2 on disk: the question before the
    // save shows the changes on "Show changes", then asks again; Cancel
    // leaves the file as the other program wrote it.
    void showChangesListsWhatTheOtherProgramChanged() {
        TWindow w(10);
        const TLibDocument& doc = w.form.Lib;
        const TImageEntry& e = doc.ImageTable[2];
        QVERIFY(e.Width > 40 && e.Height > 40);
        TBytes changed(doc.File.Data(), doc.File.Data() + doc.File.LibSize);
        const std::int64_t pixels = PixelAreaOffset(doc, 2);
        for (int y = 20; y < 30; ++y)
            for (int x = 10; x < 30; ++x) changed[std::size_t(pixels + (y * e.Width + x) * 2)] ^= 0xFF;
        WithChecksum(changed);
        w.h.File(QStringLiteral("orig.dfu"), changed);
        QTRY_VERIFY_WITH_TIMEOUT(w.form.StatusText.contains(QStringLiteral("changed on disk")), 10000);
        TLibDocument disk;
        disk.File.Assign(changed);
        Interpret(disk);

        TChangesWatch watch;
        w.h.AnswerQuestion(QStringLiteral("Show changes"));
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.Key(&w.form, Qt::Key_S);
        const QString question = QStringLiteral("orig.dfu was changed on disk since it was loaded. Replace it with "
                                                "the library shown here? [Replace|Show changes|Cancel]");
        QCOMPARE(w.h.Questions, QStringList({question, question}));
        QVERIFY(ReadBytes(w.path) == changed);
        QCOMPARE(watch.listed.Shown, 1);
        QCOMPARE(watch.listed.Lines.size(), 2);
        QCOMPARE(watch.listed.Lines[0], QStringLiteral("picture 2: 200 pixels differ in 10,20\u201329,29"));
        QVERIFY2(watch.listed.Lines[1].startsWith(QStringLiteral("checksum: ")), qPrintable(watch.listed.Lines[1]));

        // The picture before, after, and the differing pixels marked.
        QCOMPARE(watch.listed.Pictures.size(), 1);
        const QImage& sheet = watch.listed.Pictures[0];
        QCOMPARE(sheet.size(), QSize(3 * e.Width + 8, e.Height));
        const TColorRaster before = DecodeImage(doc, 2), after = DecodeImage(disk, 2);
        for (const QPoint p :
             {QPoint(10, 20), QPoint(29, 29), QPoint(9, 20), QPoint(30, 29), QPoint(e.Width - 1, e.Height - 1)}) {
            const bool differs = p.x() >= 10 && p.x() < 30 && p.y() >= 20 && p.y() < 30;
            QCOMPARE(sheet.pixel(p), Rgb(before.Pixels[std::size_t(p.y() * e.Width + p.x())]));
            QCOMPARE(sheet.pixel(p + QPoint(e.Width + 4, 0)), Rgb(after.Pixels[std::size_t(p.y() * e.Width + p.x())]));
            QCOMPARE(sheet.pixel(p + QPoint(2 * (e.Width + 4), 0)) == qRgb(255, 0, 0), differs);
        }
        QVERIFY(w.h.AllAnswered());
    }

    // File > Compare with File on Disk: the same dialog without a question;
    // an unchanged file has no differences, a line transferred here is listed
    // old → new, another kind of library is said.
    void compareWithFileOnDiskFromTheMenu() {
        TWindow w(10);
        TChangesWatch watch;
        emit w.form.Menu->File->aboutToShow();
        QVERIFY(w.form.Menu->CompareWithDisk->isEnabled());
        w.form.Menu->CompareWithDisk->trigger();
        QCOMPARE(watch.listed.Shown, 1);
        QCOMPARE(watch.listed.Lines,
                 QStringList{QStringLiteral("No differences: the file on disk holds the library shown here.")});

        // A line transferred here, not saved: the list says it old → new,
        // the library shown here before the file on disk.
        w.SelectLine(1, 4);
        w.SelectLine(1, 3);
        const QString onDisk = w.form.LanguageListBox->Row(3);
        QTest::keyClick(w.form.edt_line_maskedit, Qt::Key_End);
        QTest::keyClicks(w.form.edt_line_maskedit, QStringLiteral("A"));
        QTest::mouseClick(w.form.transfer_language_button, Qt::LeftButton);
        QVERIFY(w.form.IsModified());
        w.form.Menu->CompareWithDisk->trigger();
        QCOMPARE(watch.listed.Shown, 2);
        // Writing the language cleared what the sample holds after some
        // texts; the checksum is written by the save.
        QCOMPARE(watch.listed.Lines.size(), 2);
        QCOMPARE(watch.listed.Lines[0],
                 QStringLiteral("english line 3: \"%1\" \u2192 \"%2\"").arg(onDisk + QStringLiteral("A"), onDisk));
        QVERIFY2(watch.listed.Lines[1].startsWith(QStringLiteral("english: only the bytes after the text differ")),
                 qPrintable(watch.listed.Lines[1]));

        w.h.File(QStringLiteral("orig.dfu"), ReadBytes(w.h.Sample(5, QStringLiteral("other.dfu"))));
        w.form.Menu->CompareWithDisk->trigger();
        QCOMPARE(watch.listed.Shown, 3);
        QCOMPARE(watch.listed.Lines.size(), 1);
        QVERIFY2(watch.listed.Lines[0].startsWith(QStringLiteral("The libraries cannot be compared region by region: ")),
                 qPrintable(watch.listed.Lines[0]));
        QVERIFY(w.h.Questions.isEmpty());
    }
};

QTEST_MAIN(MapCommandsTest)
#include "MapCommandsTest.moc"
