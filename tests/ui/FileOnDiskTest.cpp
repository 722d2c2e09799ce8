// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing on disk changes without the user's say, and the window tells what
// is on disk: save in place, save as, reload, the questions before a file is
// replaced, retyped lines kept through every change of the document, a
// refused library left alone, and changes made on disk by another program.
// Each case drives the real controls and keys, answers the dialogs and
// questions, and checks every file of the folder, the caption and the
// painted status line.
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/LibraryReport.h"
#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/toolkit/Text.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::PaintedStatus;
using quorvane::ui::testing::ReadBytes;
using quorvane::ui::testing::StatusPaintedAs;
using quorvane::ui::testing::TFormHarness;
using TBytes = std::vector<std::uint8_t>;
using TFolder = std::map<QString, TBytes>;

namespace {

const QString Prefix = QStringLiteral("Quorvane   ->  ");
const QString Dot = QStringLiteral(" \u00B7 ");

// A shown window with orig.dfu (variant 10, 16-bit pixels, 32-byte lines)
// loaded, beside other.dfu.
struct TWindow {
    TFormHarness h;
    TForm1 form;
    QString orig, other;

    TWindow() : orig(h.Sample(10, QStringLiteral("orig.dfu"))), other(h.Sample(5, QStringLiteral("other.dfu"))) {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not exposed");
        QApplication::setActiveWindow(&form);
        h.Load(form, orig);
    }
    TBytes Bytes() const { return {form.Lib.File.Data(), form.Lib.File.Data() + form.Lib.File.LibSize}; }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(&form, key, modifiers);
    }
    // The languages page with english listed.
    void ShowEnglish() {
        QTest::mouseClick(form.languages_button, Qt::LeftButton);
        if (form.CurrentLanguage != 1) QTest::mouseClick(form.lang1_button, Qt::LeftButton);
    }
    void Select(int row) {
        TListBox* list = form.LanguageListBox;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // `typed` added to row `row` of english through the list and the editor.
    void Retype(int row, const QString& typed) {
        ShowEnglish();
        Select(row == 0 ? 1 : 0);  // the first change after a fill is swallowed
        Select(row);
        QTest::keyClick(form.edt_line_maskedit, Qt::Key_End);
        QTest::keyClicks(form.edt_line_maskedit, typed);
    }
    void TransferLine(int row, const QString& typed) {
        Retype(row, typed);
        QTest::mouseClick(form.transfer_language_button, Qt::LeftButton);
    }
    // A picture of picture n's size in a pattern of `seed`, imported and
    // transferred on the images page.
    void TransferPicture(int n, int seed) {
        QTest::mouseClick(form.images_button, Qt::LeftButton);
        form.nr_edit->selectAll();
        QTest::keyClicks(form.nr_edit, QString::number(n));
        const TImageEntry& e = form.Lib.ImageTable[n];
        QImage image(e.Width, e.Height, QImage::Format_RGB32);
        image.fill(qRgb(seed * 40, 255 - seed * 30, 7));
        const QString file = QDir::tempPath() + QStringLiteral("/quorvane-pattern-%1.bmp").arg(seed);
        if (!image.save(file, "BMP")) throw std::runtime_error("cannot write a picture");
        h.Answer(file);
        QTest::mouseClick(form.import_bmp_button, Qt::LeftButton);
        QTest::mouseClick(form.transfer_bitmap_button, Qt::LeftButton);
        QFile::remove(file);
    }

    // The status line says `text` in full and paints what it shows.
    void CheckStatus(const QString& text, bool alarm = false) {
        QCOMPARE(form.StatusText, text);
        const QImage painted = PaintedStatus(form);
        QCOMPARE(painted, StatusPaintedAs(form.status_label->text(), alarm ? testing::AlarmColor : QColor()));
    }
    // What the line says of a library whose file's checksum is right.
    QString Summary() const {
        QString summary;
        for (const std::string& part : LibraryParts(form.Lib)) summary += QString::fromStdString(part) + Dot;
        return summary + QStringLiteral("checksum ok");
    }
    QString Line(int row) const { return form.LanguageListBox->Row(row); }
};

// The folder with `name` holding `bytes`.
TFolder With(TFolder folder, const QString& name, const TBytes& bytes) {
    folder[name] = bytes;
    return folder;
}

// Puts the right checksum into `bytes`.
void WithChecksum(TBytes& bytes) {
    const std::uint32_t crc = DfuCrc(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + std::size_t(i)] = std::uint8_t(crc >> (8 * i));
}

QString SavedNow(const QTime& before) {
    const QTime now = QTime::currentTime();
    return now.minute() == before.minute() ? now.toString(QStringLiteral("HH:mm")) : QString();
}

// The bytes at `path` replaced by `bytes` in place, the file's modification
// time set back as it was: what cp -p, rsync -t, tar and unzip leave.
void RewriteKeepingTime(const QString& path, const TBytes& bytes) {
    const QDateTime modified = QFileInfo(path).lastModified();
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) !=
                                             qint64(bytes.size()))
        throw std::runtime_error("cannot rewrite a test file");
    if (!f.setFileTime(modified, QFileDevice::FileModificationTime)) throw std::runtime_error("cannot set the time");
}

// Sets the modification time of `path` an hour back: a file not written
// while the test runs.
void MakeOld(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) ||
        !f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
        throw std::runtime_error("cannot set the time");
}

// While it lives, files are opened with the rights of `nobody` (the
// permission bits count for root too), on this thread only.
class TFileRightsOfNobody {
public:
    TFileRightsOfNobody() : previous_(::setfsuid(65534)) {}
    ~TFileRightsOfNobody() { ::setfsuid(previous_); }

private:
    int previous_;
};

}  // namespace

class FileOnDiskTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Quorvane")); }

    // Ctrl+S writes the window's own file without a dialog; "save lib"
    // (and Ctrl+Shift+S) asks for a name, adds ".dfu" to a name typed
    // without one, and makes that file the window's: the caption, the save
    // question and the next save in place name it, the original stays.
    void saveInPlaceAndSaveAs() {
        TWindow w;
        QVERIFY(w.form.CanSaveInPlace());
        QCOMPARE(w.form.windowTitle(), Prefix + w.orig);
        w.TransferLine(3, QStringLiteral("A"));
        QCOMPARE(w.form.windowTitle(), Prefix + w.orig + QStringLiteral(" *"));
        w.CheckStatus(w.Summary() + Dot + QStringLiteral("modified"));
        const TFolder start = w.h.Folder();
        const std::size_t dialogs = w.h.Requests().size();

        QTime before = QTime::currentTime();
        w.Key(Qt::Key_S);
        QCOMPARE(w.h.Requests().size(), dialogs);  // no dialog
        QVERIFY(testing::HasValidChecksum(w.Bytes()));
        QVERIFY(w.h.Folder() == With(start, QStringLiteral("orig.dfu"), w.Bytes()));
        QCOMPARE(w.form.windowTitle(), Prefix + w.orig);
        if (const QString at = SavedNow(before); !at.isEmpty())
            w.CheckStatus(w.Summary() + Dot + QStringLiteral("saved ") + at);
        const TFolder savedInPlace = w.h.Folder();

        w.TransferLine(4, QStringLiteral("B"));
        w.h.Answer(w.h.PathOf(QStringLiteral("my_copy")));
        before = QTime::currentTime();
        w.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.h.Requests().back().Kind, TDialogKind::Save);
        QCOMPARE(w.h.Requests().back().FileName, w.orig);
        const QString copy = w.h.PathOf(QStringLiteral("my_copy.dfu"));
        QVERIFY(w.h.Folder() == With(savedInPlace, QStringLiteral("my_copy.dfu"), w.Bytes()));
        QCOMPARE(w.form.windowTitle(), Prefix + copy);
        if (const QString at = SavedNow(before); !at.isEmpty())
            w.CheckStatus(w.Summary() + Dot + QStringLiteral("saved ") + at);
        QVERIFY(w.form.UndoStack.count() == 2);  // the history stays

        // The next save dialog starts at the copy; the close question names
        // it, and its Save answer writes it in place.
        w.TransferLine(5, QStringLiteral("C"));
        w.h.Answer(std::nullopt);
        QTest::mouseClick(w.form.save_button, Qt::LeftButton);
        QCOMPARE(w.h.Requests().back().FileName, copy);
        w.h.AnswerQuestion(QStringLiteral("Save"));
        QVERIFY(w.form.close());
        QCOMPARE(w.h.Questions, QStringList({"Save the changes to my_copy.dfu? [Save|Discard|Cancel]"}));
        QVERIFY(w.h.Folder() == With(savedInPlace, QStringLiteral("my_copy.dfu"), w.Bytes()));
        QVERIFY(w.h.AllAnswered());
    }

    // "save lib" onto an existing other file asks first; Cancel goes back to
    // the dialog, where a cancel ends the save with nothing written.
    void saveAsOntoAnExistingFileAsks() {
        TWindow w;
        w.TransferLine(3, QStringLiteral("A"));
        const TFolder start = w.h.Folder();
        w.h.Answer(w.other);
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.h.Answer(std::nullopt);
        QTest::mouseClick(w.form.save_button, Qt::LeftButton);
        QCOMPARE(w.h.Questions, QStringList({"other.dfu already exists. Replace it? [Replace|Cancel]"}));
        QCOMPARE(w.h.Requests().back().FileName, w.other);  // back at the name chosen
        QVERIFY(w.h.Folder() == start);
        QCOMPARE(w.form.windowTitle(), Prefix + w.orig + QStringLiteral(" *"));
        QVERIFY(w.form.IsModified());

        w.h.Answer(w.h.PathOf(QStringLiteral("other")));  // the extension added, then the question
        w.h.AnswerQuestion(QStringLiteral("Replace"));
        QTest::mouseClick(w.form.save_button, Qt::LeftButton);
        QCOMPARE(w.h.Questions.size(), 2);
        QVERIFY(w.h.Folder() == With(start, QStringLiteral("other.dfu"), w.Bytes()));
        QCOMPARE(w.form.windowTitle(), Prefix + w.other);
        QVERIFY(!w.form.IsModified());
    }

    // Only a save dialog adds the extension: a library named without one
    // loads as named, and no "library.dfu" beside it is read instead.
    void openDialogTakesTheNameAsTyped() {
        TWindow w;
        const QString bare = w.h.File(QStringLiteral("library"), ReadBytes(w.other));
        w.h.File(QStringLiteral("library.dfu"), ReadBytes(w.orig));
        w.h.Load(w.form, bare);
        QVERIFY(w.h.Errors.isEmpty());
        QCOMPARE(w.form.windowTitle(), Prefix + bare);
        QVERIFY(w.Bytes() == ReadBytes(w.other));
    }

    // "export bmp" adds ".bmp" and asks before replacing a picture file.
    void exportAsksBeforeReplacing() {
        TWindow w;
        QTest::mouseClick(w.form.images_button, Qt::LeftButton);
        w.form.nr_edit->selectAll();
        QTest::keyClicks(w.form.nr_edit, QStringLiteral("1"));
        w.h.Answer(w.h.PathOf(QStringLiteral("picture")));
        QTest::mouseClick(w.form.export_bmp_button, Qt::LeftButton);
        const TFolder first = w.h.Folder();
        QVERIFY(first.count(QStringLiteral("picture.bmp")));
        QCOMPARE(QImage(w.h.PathOf(QStringLiteral("picture.bmp"))).size(), w.form.Image1->Picture().size());

        w.form.nr_edit->selectAll();
        QTest::keyClicks(w.form.nr_edit, QStringLiteral("2"));
        w.h.Answer(w.h.PathOf(QStringLiteral("picture.bmp")));
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.h.Answer(std::nullopt);
        QTest::mouseClick(w.form.export_bmp_button, Qt::LeftButton);
        QCOMPARE(w.h.Questions, QStringList({"picture.bmp already exists. Replace it? [Replace|Cancel]"}));
        QVERIFY(w.h.Folder() == first);

        w.h.Answer(w.h.PathOf(QStringLiteral("picture")));
        w.h.AnswerQuestion(QStringLiteral("Replace"));
        QTest::mouseClick(w.form.export_bmp_button, Qt::LeftButton);
        const TFolder second = w.h.Folder();
        QVERIFY(second.at(QStringLiteral("picture.bmp")) != first.at(QStringLiteral("picture.bmp")));
        QCOMPARE(QImage(w.h.PathOf(QStringLiteral("picture.bmp"))).size(), w.form.Image1->Picture().size());
        QCOMPARE(second.size(), first.size());
    }

    // Ctrl+R reads the window's file again; with transfers not saved it asks
    // first, and Cancel keeps them.
    void reloadAsksWhenTransfersAreNotSaved() {
        TWindow w;
        const TBytes loaded = w.Bytes();
        w.TransferPicture(1, 2);
        const TBytes changed = w.Bytes();
        QVERIFY(changed != loaded);
        const TFolder start = w.h.Folder();

        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.Key(Qt::Key_R);
        QCOMPARE(w.h.Questions,
                 QStringList({"Discard the transfers not saved and load orig.dfu again from disk? [Reload|Cancel]"}));
        QVERIFY(w.Bytes() == changed);
        QVERIFY(w.form.IsModified());

        w.h.AnswerQuestion(QStringLiteral("Reload"));
        w.Key(Qt::Key_R);
        QVERIFY(w.Bytes() == loaded);
        QVERIFY(!w.form.IsModified());
        QCOMPARE(w.form.windowTitle(), Prefix + w.orig);
        w.CheckStatus(w.Summary());
        QVERIFY(w.h.Folder() == start);

        w.Key(Qt::Key_R);  // nothing to lose: no question
        QCOMPARE(w.h.Questions.size(), 2);
        QVERIFY(w.h.AllAnswered());
    }

    // A file cut short on disk no longer holds the retyped lines' language:
    // reload asks about them first, and Cancel keeps them and the document.
    void reloadOfAFileCutShortAsksAboutRetypedLines() {
        TWindow w;
        w.ShowEnglish();
        w.Retype(2, QStringLiteral("P"));
        const QString row2 = w.Line(2);
        const TBytes loaded = w.Bytes();
        QFile cut(w.orig);
        QVERIFY(cut.resize(600));

        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.Key(Qt::Key_R);
        QCOMPARE(w.h.Questions, QStringList({"Transfer the changes to english? [Transfer|Discard|Cancel]"}));
        QVERIFY(w.Bytes() == loaded);
        QCOMPARE(w.Line(2), row2);
        QCOMPARE(w.form.PendingLineCount(), 1);
        QVERIFY(w.h.AllAnswered());
    }

    // Retyped lines not transferred stay in the list, counted and said, when
    // the document changes under them: a picture transferred, a step undone
    // or redone, the file read again. "transfer english" then writes them.
    void retypedLinesSurviveEveryChangeOfTheDocument_data() {
        QTest::addColumn<QString>("change");
        for (const char* change : {"picture transfer", "undo", "redo", "reload"}) QTest::newRow(change) << change;
    }
    void retypedLinesSurviveEveryChangeOfTheDocument() {
        QFETCH(QString, change);
        TWindow w;
        w.TransferLine(7, QStringLiteral("X"));  // a step that changes the list
        const QString transferred = w.Line(7);
        if (change == QLatin1String("redo")) w.Key(Qt::Key_Z);
        if (change == QLatin1String("reload")) {
            w.Key(Qt::Key_S);
            w.TransferPicture(2, 3);
            w.ShowEnglish();
        }
        const QString before7 = w.Line(7);
        w.Retype(2, QStringLiteral("P"));
        w.Retype(3, QStringLiteral("Q"));
        const QString row2 = w.Line(2), row3 = w.Line(3);
        QCOMPARE(w.form.PendingLineCount(), 2);

        if (change == QLatin1String("picture transfer")) w.TransferPicture(1, 1);
        if (change == QLatin1String("undo")) w.Key(Qt::Key_Z);
        if (change == QLatin1String("redo")) w.Key(Qt::Key_Y);
        if (change == QLatin1String("reload")) {
            w.h.AnswerQuestion(QStringLiteral("Reload"));
            w.Key(Qt::Key_R);
        }
        w.ShowEnglish();
        QCOMPARE(w.Line(2), row2);
        QCOMPARE(w.Line(3), row3);
        // The rows not retyped follow the document.
        const QString expected7 = change == QLatin1String("undo")   ? before7.chopped(1)
                                  : change == QLatin1String("redo") ? transferred
                                                                    : before7;
        QCOMPARE(w.Line(7), expected7);
        QCOMPARE(w.form.PendingLineCount(), 2);
        QVERIFY(w.form.pending_label->isVisible());
        QCOMPARE(w.form.pending_label->text(), QStringLiteral("2 retyped lines not transferred to english yet"));
        QVERIFY(w.form.transfer_language_button->isVisible());

        QTest::mouseClick(w.form.transfer_language_button, Qt::LeftButton);
        const std::vector<std::string> lines = ReadLanguageLines(w.form.Lib, 1);
        QCOMPARE(BytesToQString(lines[2]), row2);
        QCOMPARE(BytesToQString(lines[3]), row3);
        QCOMPARE(BytesToQString(lines[7]), expected7);
        QCOMPARE(w.form.PendingLineCount(), 0);
        w.h.AnswerQuestion(QStringLiteral("Discard"));
        QVERIFY(w.form.close());
        QVERIFY(w.h.AllAnswered());
    }

    // The last row of the list retyped counts like any other, and is asked
    // about before another language is listed.
    void retypedLastRowIsAskedAbout() {
        TWindow w;
        w.ShowEnglish();
        const int last = w.form.LanguageListBox->Count() - 1;
        QCOMPARE(last, 328);
        w.Retype(last, QStringLiteral("Z"));
        QCOMPARE(w.form.PendingLineCount(), 1);
        QCOMPARE(w.form.pending_label->text(), QStringLiteral("1 retyped line not transferred to english yet"));
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        QTest::mouseClick(w.form.lang3_button, Qt::LeftButton);
        QCOMPARE(w.h.Questions, QStringList({"Transfer the changes to english? [Transfer|Discard|Cancel]"}));
        QCOMPARE(w.form.CurrentLanguage, 1);
        QVERIFY(w.Line(last).endsWith(QLatin1Char('Z')));
    }

    // After a refused library is loaded the pages may stay on screen, but
    // nothing on them changes the document: no retyping that counts, no
    // transfer, no undo step, no save, no question; no file is written.
    void refusedLibraryLeavesThePagesInert() {
        TWindow w;
        w.ShowEnglish();
        w.Select(4);
        const QString refused = w.h.SampleWith(10, QStringLiteral("six_nul.dfu"), [](TBytes& bytes) {
            bytes[27] = '6';
            bytes[28] = 0;
        });
        w.h.Load(w.form, refused);
        QVERIFY(w.form.Label1->isVisible() || w.form.languages_panel->isVisible());
        const TFolder start = w.h.Folder();
        const TBytes held = w.Bytes();

        w.Select(5);
        QTest::keyClicks(w.form.edt_line_maskedit, QStringLiteral("WRITE"));
        QTest::mouseClick(w.form.transfer_language_button, Qt::LeftButton);
        w.form.transfer_language_buttonClick();
        w.Key(Qt::Key_S);
        w.Key(Qt::Key_Z);
        QVERIFY(w.Bytes() == held);
        QCOMPARE(w.form.UndoStack.count(), 0);
        QCOMPARE(w.form.PendingLineCount(), 0);
        QVERIFY(!w.form.IsModified());
        QVERIFY(!w.form.CanSaveInPlace());
        QVERIFY(!w.form.languages_panel->isEnabled() && !w.form.images_panel->isEnabled());
        QCOMPARE(w.form.windowTitle(), Prefix + refused);
        QVERIFY2(w.form.StatusText.startsWith(QStringLiteral("not supported: ")), qPrintable(w.form.StatusText));
        w.CheckStatus(w.form.StatusText);
        QVERIFY(w.form.close());  // no question
        QVERIFY(w.h.Questions.isEmpty());
        QVERIFY(w.h.Folder() == start);
    }

    // The status line is about the library now loaded: a library without a
    // variant of its own lists no languages of an earlier one, and is not
    // called damaged by that one's text blocks.
    void statusLineIsAboutTheLibraryNowLoaded() {
        TWindow w;
        w.h.Load(w.form, w.h.Sample(15));
        const QString noVariant = w.h.SampleWith(10, QStringLiteral("novariant.dfu"), [](TBytes& bytes) {
            bytes[std::size_t(VersionDigitOffset(Model10))] = 'Z';
            bytes.resize(300000);
        });
        w.h.Load(w.form, noVariant);
        QCOMPARE(w.form.Lib.VariantNumber, 0);
        const QString status = w.form.StatusText;
        QVERIFY2(status.contains(QStringLiteral("no variant for this version")), qPrintable(status));
        QVERIFY2(!status.contains(QStringLiteral("english")) && !status.contains(QStringLiteral("damaged:")),
                 qPrintable(status));
        QVERIFY(w.form.status_label->text().contains(QStringLiteral("no variant for this version")));
    }

    // A change of the window's file on disk is said by the watch, and a
    // save in place asks before replacing it; a removed file is said too,
    // and Ctrl+R reads the file again.
    void changeOnDiskIsSaidAndAskedAbout() {
        TWindow w;
        w.TransferLine(3, QStringLiteral("A"));
        TBytes changedOnDisk = ReadBytes(w.orig);
        changedOnDisk[LanguageBlockOffset(w.form.Lib, 1) + 200] ^= 0x01;  // same size
        WithChecksum(changedOnDisk);  // as another tool writes it
        w.h.File(QStringLiteral("orig.dfu"), changedOnDisk);
        QTRY_VERIFY_WITH_TIMEOUT(w.form.StatusText.contains(QStringLiteral("changed on disk")), 10000);
        w.CheckStatus(w.Summary() + Dot + QStringLiteral("changed on disk") + Dot + QStringLiteral("modified"), true);
        const TFolder start = w.h.Folder();

        const QString question = QStringLiteral("orig.dfu was changed on disk since it was loaded. Replace it with "
                                                "the library shown here? [Replace|Show changes|Cancel]");
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.Key(Qt::Key_S);
        QCOMPARE(w.h.Questions, QStringList({question}));
        QVERIFY(w.h.Folder() == start);
        QVERIFY(w.form.IsModified());
        w.h.AnswerQuestion(QStringLiteral("Save"));
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        QVERIFY(!w.form.close());  // the close question's Save saves in place, and asks too
        QCOMPARE(w.h.Questions.size(), 3);
        QVERIFY(w.h.Folder() == start);

        w.h.AnswerQuestion(QStringLiteral("Replace"));
        w.Key(Qt::Key_S);
        QVERIFY(w.h.Folder() == With(start, QStringLiteral("orig.dfu"), w.Bytes()));
        QVERIFY(!w.form.StatusText.contains(QStringLiteral("on disk")));

        QVERIFY(QFile::remove(w.orig));
        QTRY_VERIFY_WITH_TIMEOUT(w.form.StatusText.contains(QStringLiteral("removed from disk")), 10000);
        QVERIFY(!w.form.CanReload());
        w.h.File(QStringLiteral("orig.dfu"), changedOnDisk);
        QTRY_VERIFY_WITH_TIMEOUT(w.form.StatusText.contains(QStringLiteral("changed on disk")), 10000);
        w.Key(Qt::Key_R);
        QVERIFY(w.Bytes() == changedOnDisk);
        w.CheckStatus(w.Summary());
        QVERIFY(w.h.AllAnswered());
    }

    // Without the watch, the window notices the change when it is activated.
    void changeOnDiskIsNoticedOnActivation() {
        TWindow w;
        w.form.DiskWatcher.removePaths(w.form.DiskWatcher.files() + w.form.DiskWatcher.directories());
        TBytes changedOnDisk = ReadBytes(w.orig);
        changedOnDisk.push_back(0);
        w.h.File(QStringLiteral("orig.dfu"), changedOnDisk);
        QTest::qWait(50);
        QVERIFY(!w.form.StatusText.contains(QStringLiteral("changed on disk")));
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(&w.form, &activation);
        w.CheckStatus(w.Summary() + Dot + QStringLiteral("changed on disk"), true);
    }

    // Another program writes other bytes of the same size and sets the old
    // time back (cp -p): the watch and the activation both say it, and a
    // save in place asks before replacing it.
    void rewriteKeepingSizeAndTimeIsNoticed_data() {
        QTest::addColumn<bool>("watched");
        QTest::newRow("by the watch") << true;
        QTest::newRow("on activation") << false;
    }
    void rewriteKeepingSizeAndTimeIsNoticed() {
        QFETCH(bool, watched);
        TWindow w;
        MakeOld(w.orig);
        w.h.Load(w.form, w.orig);
        w.TransferPicture(1, 2);
        if (!watched) w.form.DiskWatcher.removePaths(w.form.DiskWatcher.files() + w.form.DiskWatcher.directories());
        TBytes other = ReadBytes(w.orig);
        other[LanguageBlockOffset(w.form.Lib, 1) + 40] ^= 0x20;
        WithChecksum(other);
        RewriteKeepingTime(w.orig, other);
        if (watched) {
            QTRY_VERIFY_WITH_TIMEOUT(w.form.StatusText.contains(QStringLiteral("changed on disk")), 2000);
        } else {
            QEvent activation(QEvent::ActivationChange);
            QApplication::sendEvent(&w.form, &activation);
        }
        w.CheckStatus(w.Summary() + Dot + QStringLiteral("changed on disk") + Dot + QStringLiteral("modified"), true);
        const TFolder start = w.h.Folder();
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.Key(Qt::Key_S);
        QCOMPARE(w.h.Questions, QStringList({"orig.dfu was changed on disk since it was loaded. Replace it with the "
                                             "library shown here? [Replace|Show changes|Cancel]"}));
        QVERIFY(w.h.Folder() == start);
        QVERIFY(w.h.AllAnswered());
    }

    // A file that cannot be read is not the file loaded: the save asks.
    void unreadableFileIsAskedAbout() {
        TWindow w;
        w.TransferPicture(1, 2);
        const TFolder start = w.h.Folder();
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(w.orig).absolutePath()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(w.orig).constData(), 0) == 0);
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        {
            TFileRightsOfNobody nobody;  // root reads any file
            w.Key(Qt::Key_S);
        }
        QVERIFY(::chmod(QFile::encodeName(w.orig).constData(), 0644) == 0);
        QCOMPARE(w.h.Questions, QStringList({"orig.dfu was changed on disk since it was loaded. Replace it with the "
                                             "library shown here? [Replace|Show changes|Cancel]"}));
        QVERIFY(w.h.Errors.isEmpty());
        QVERIFY(w.h.Folder() == start);
    }

    // The file replaced by renaming another over it is watched again: a
    // later change back to the bytes loaded is said too.
    void laterChangesAreNoticedAfterTheFileWasReplaced() {
        TWindow w;
        const TBytes loaded = w.Bytes();
        TBytes other = loaded;
        other[LanguageBlockOffset(w.form.Lib, 1) + 40] ^= 0x20;
        const QString aside = w.h.File(QStringLiteral("aside.tmp"), other);
        QVERIFY(::rename(QFile::encodeName(aside).constData(), QFile::encodeName(w.orig).constData()) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(w.form.StatusText.contains(QStringLiteral("changed on disk")), 2000);
        QFile back(w.orig);  // in place: only the watch of the file sees it
        QVERIFY(back.open(QIODevice::ReadWrite));
        QCOMPARE(back.write(reinterpret_cast<const char*>(loaded.data()), qint64(loaded.size())), qint64(loaded.size()));
        back.close();
        QTRY_VERIFY_WITH_TIMEOUT(!w.form.StatusText.contains(QStringLiteral("on disk")), 2000);
        w.CheckStatus(w.Summary());
    }

    // When the window's path leads to another file than the one loaded (a
    // link made in its place, a link changed, a folder link swapped), the
    // save names the file it would write, even one of the same bytes;
    // Replace writes that file and leaves the links as they are.
    void aPathLeadingElsewhereNamesTheFileWritten_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"file link made", "file link changed", "folder link swapped"}) QTest::newRow(how) << how;
    }
    void aPathLeadingElsewhereNamesTheFileWritten() {
        QFETCH(QString, how);
        TWindow w;
        const QString root = QFileInfo(w.h.PathOf(QString())).canonicalFilePath();
        const TBytes loaded = w.Bytes();
        QString path, elsewhere;
        if (how == QLatin1String("file link made")) {
            path = w.orig;
            elsewhere = root + QStringLiteral("/twin.dfu");
            w.h.File(QStringLiteral("twin.dfu"), loaded);
        } else if (how == QLatin1String("file link changed")) {
            path = w.h.PathOf(QStringLiteral("link.dfu"));
            QVERIFY(QFile::link(w.orig, path));
            elsewhere = root + QStringLiteral("/twin.dfu");
            w.h.File(QStringLiteral("twin.dfu"), loaded);
        } else {
            QVERIFY(QDir(root).mkpath(QStringLiteral("a")) && QDir(root).mkpath(QStringLiteral("b")));
            QVERIFY(QFile::copy(w.orig, root + QStringLiteral("/a/lib.dfu")));
            QVERIFY(QFile::copy(w.orig, root + QStringLiteral("/b/lib.dfu")));
            QVERIFY(QFile::link(root + QStringLiteral("/a"), root + QStringLiteral("/now")));
            path = w.h.PathOf(QStringLiteral("now/lib.dfu"));
            elsewhere = root + QStringLiteral("/b/lib.dfu");
        }
        if (path != w.orig) w.h.Load(w.form, path);
        w.TransferPicture(1, 2);
        if (how == QLatin1String("folder link swapped")) {
            QVERIFY(QFile::remove(root + QStringLiteral("/now")));
            QVERIFY(QFile::link(root + QStringLiteral("/b"), root + QStringLiteral("/now")));
        } else {
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(elsewhere, path));
        }
        auto everyFile = [&] {
            std::map<QString, TBytes> files;
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                if (!QFileInfo(file).isSymLink()) files[file] = ReadBytes(file);
            }
            return files;
        };
        const auto start = everyFile();
        const QString question = QStringLiteral("%1 was changed on disk: it now leads to %2. Replace %2 with the "
                                                "library shown here? [Replace|Show changes|Cancel]")
                                     .arg(QFileInfo(path).fileName(), elsewhere);
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.Key(Qt::Key_S);
        QCOMPARE(w.h.Questions, QStringList({question}));
        QVERIFY(everyFile() == start);

        w.h.AnswerQuestion(QStringLiteral("Replace"));
        w.Key(Qt::Key_S);
        QCOMPARE(w.h.Questions, QStringList({question, question}));
        auto expected = start;
        expected[elsewhere] = w.Bytes();
        QVERIFY(everyFile() == expected);
        QVERIFY(how == QLatin1String("folder link swapped") ? QFileInfo(root + QStringLiteral("/now")).isSymLink()
                                                            : QFileInfo(path).isSymLink());
        w.Key(Qt::Key_S);  // the file written is the window's now: no question
        QCOMPARE(w.h.Questions.size(), 2);
        QVERIFY(w.h.AllAnswered());
    }

    // "export bmp" aimed at the loaded library, by its name typed into the
    // real dialog, a link to it or a hard link to it, is refused with a
    // sentence before any question; nothing is written.
    void exportOntoTheLoadedLibraryIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("its name") << "orig.dfu";
        QTest::newRow("a link to it") << "link.bmp";
        QTest::newRow("a hard link to it") << "hard.bmp";
    }
    void exportOntoTheLoadedLibraryIsRefused() {
        QFETCH(QString, typed);
        TWindow w;
        QVERIFY(QFile::link(w.orig, w.h.PathOf(QStringLiteral("link.bmp"))));
        QVERIFY(::link(QFile::encodeName(w.orig).constData(),
                       QFile::encodeName(w.h.PathOf(QStringLiteral("hard.bmp"))).constData()) == 0);
        QTest::mouseClick(w.form.images_button, Qt::LeftButton);
        w.form.nr_edit->selectAll();
        QTest::keyClicks(w.form.nr_edit, QStringLiteral("1"));
        const TFolder start = w.h.Folder();
        w.h.TypeIntoRealDialog(typed);
        w.h.Answer(std::nullopt);  // the dialog again: cancelled
        QTest::mouseClick(w.form.export_bmp_button, Qt::LeftButton);
        QCOMPARE(w.h.Errors, QStringList({QStringLiteral("%1 is the library loaded here: exporting the picture onto it "
                                                         "would destroy the library, so nothing was written. Choose "
                                                         "another name.")
                                              .arg(typed)}));
        QVERIFY(w.h.Questions.isEmpty());
        QVERIFY(w.h.Folder() == start);
        QVERIFY(w.h.AllAnswered());
    }

    // With the window's file removed from disk, closing and loading another
    // library ask, modified or not; Save writes the file again.
    void closingAfterTheFileWasRemovedAsks() {
        TWindow w;
        const TBytes loaded = w.Bytes();
        QVERIFY(QFile::remove(w.orig));
        const QString question = QStringLiteral(
            "orig.dfu was removed from disk. Save it again before closing? [Save|Discard|Cancel]");
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        QVERIFY(!w.form.close());
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        QTest::mouseClick(w.form.load_button, Qt::LeftButton);  // no dialog: a Cancel ends the load
        QCOMPARE(w.h.Questions, QStringList({question, question}));
        QVERIFY(!w.h.Folder().count(QStringLiteral("orig.dfu")));

        w.h.AnswerQuestion(QStringLiteral("Save"));
        QVERIFY(w.form.close());
        QCOMPARE(w.h.Questions.size(), 3);
        TBytes saved = loaded;
        WithChecksum(saved);
        QVERIFY(w.h.Folder() == With(TFolder{{QStringLiteral("other.dfu"), ReadBytes(w.other)}},
                                     QStringLiteral("orig.dfu"), saved));

        TWindow back;  // saved again by Ctrl+S, the file can be reloaded at once
        QVERIFY(QFile::remove(back.orig));
        QTRY_VERIFY_WITH_TIMEOUT(back.form.StatusText.contains(QStringLiteral("removed from disk")), 2000);
        back.TransferPicture(1, 2);  // the menu follows the pages: no reload of a file not there
        back.Key(Qt::Key_S);
        QVERIFY(back.h.Folder().count(QStringLiteral("orig.dfu")));
        back.Key(Qt::Key_R);
        QCOMPARE(back.form.UndoStack.count(), 0);  // read again: the history is gone
        QVERIFY(back.Bytes() == ReadBytes(back.orig));

        TWindow elsewhere;  // saved under another name: no question about the file removed
        QVERIFY(QFile::remove(elsewhere.orig));
        elsewhere.h.TypeIntoRealDialog(QStringLiteral("kept.dfu"));
        QTest::mouseClick(elsewhere.form.save_button, Qt::LeftButton);
        QVERIFY(elsewhere.h.Questions.isEmpty());
        QVERIFY(elsewhere.h.Folder() == With(TFolder{{QStringLiteral("other.dfu"), ReadBytes(elsewhere.other)}},
                                             QStringLiteral("kept.dfu"), elsewhere.Bytes()));
        QVERIFY(elsewhere.form.close());

        TWindow again;  // Discard: closed, nothing written
        QVERIFY(QFile::remove(again.orig));
        again.h.AnswerQuestion(QStringLiteral("Discard"));
        QVERIFY(again.form.close());
        QCOMPARE(again.h.Questions, QStringList({question}));
        QVERIFY(!again.h.Folder().count(QStringLiteral("orig.dfu")));
    }

    // Ctrl+S and "save lib" with a retyped line not transferred ask first:
    // Cancel writes nothing, "Save Without" saves the library without it
    // (the line stays retyped in the list), Transfer writes it in.
    void savingWithARetypedLineAsks() {
        TWindow w;
        const TFolder start = w.h.Folder();
        w.Retype(3, QStringLiteral("Q"));
        const QString row3 = w.Line(3);
        const QString question = QStringLiteral(
            "Transfer the retyped line to english before saving? [Transfer|Save Without|Cancel]");
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.Key(Qt::Key_S);
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        QTest::mouseClick(w.form.save_button, Qt::LeftButton);  // no dialog after a Cancel
        QCOMPARE(w.h.Questions, QStringList({question, question}));
        QVERIFY(w.h.Folder() == start);

        w.h.AnswerQuestion(QStringLiteral("Save Without"));
        w.Key(Qt::Key_S);
        TBytes unchanged = ReadBytes(w.orig);
        QVERIFY(testing::HasValidChecksum(unchanged));
        QVERIFY(w.Bytes() == unchanged);
        QVERIFY(BytesToQString(ReadLanguageLines(w.form.Lib, 1)[3]) != row3);
        QCOMPARE(w.Line(3), row3);
        QCOMPARE(w.form.pending_label->text(), QStringLiteral("1 retyped line not transferred to english yet"));

        w.h.AnswerQuestion(QStringLiteral("Transfer"));
        w.Key(Qt::Key_S);
        QCOMPARE(w.h.Questions.size(), 4);
        QCOMPARE(BytesToQString(ReadLanguageLines(w.form.Lib, 1)[3]), row3);
        QVERIFY(w.h.Folder() == With(start, QStringLiteral("orig.dfu"), w.Bytes()));
        QVERIFY(!w.form.IsModified());
        QCOMPARE(w.form.PendingLineCount(), 0);
        QVERIFY(w.h.AllAnswered());
    }
};

QTEST_MAIN(FileOnDiskTest)
#include "FileOnDiskTest.moc"
