// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window shows its ways: the menu bar and what its entries do and when
// they are enabled, the steps undo and redo name, the hex view coming back,
// the words for every refusal, the languages page for translators, the
// recent libraries, the help dialogs, the corner labels and what a screen
// reader reads. Through the real window on the offscreen platform.
#include <QAccessible>
#include <QDialog>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "core/LibDocument.h"
#include "quorvane/Version.h"
#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/Text.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::TFormHarness;

namespace {

constexpr int Small = 10;  // set 0 (english, chinese, german, ...), 32-byte lines
constexpr int Wide = 16;   // model "12", 48-byte lines

struct TWindow {
    TFormHarness h;
    TForm1 form;
    TWindowMenu& m;
    TWindow() : m(*form.Menu) {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) throw std::runtime_error("window not active");
    }
    void Load(int variant) { h.Load(form, h.Sample(variant)); }
    std::vector<std::uint8_t> Bytes() const {
        return {form.Lib.File.Data(), form.Lib.File.Data() + form.Lib.File.LibSize};
    }
    // Picture n shown, a picture of its size (or another) imported, transferred.
    QString Picture(int w, int hgt, const QString& name) {
        QImage image(w, hgt, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 90));
        const QString path = h.PathOf(name);
        if (!image.save(path, "BMP")) throw std::runtime_error("cannot write a picture");
        return path;
    }
    void ShowPicture(int n) {
        form.images_buttonClick();
        form.nr_edit->setText(QString::number(n));
    }
    void Import(const QString& path) {
        h.Answer(path);
        form.import_bmp_buttonClick();
    }
    void TransferPicture(int n) {
        ShowPicture(n);
        const TImageEntry& e = form.Lib.ImageTable[n];
        Import(Picture(e.Width, e.Height, QStringLiteral("p%1.bmp").arg(n)));
        QTest::mouseClick(form.transfer_bitmap_button, Qt::LeftButton);
    }
    void ChooseLanguage(TButton* button) {
        QTest::mouseClick(form.languages_button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void SelectRow(int row) {
        TListBox* list = form.LanguageListBox;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Types the key as the keyboard would, its text included.
    void Key(QWidget* w, const QString& text) { QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text, {}); }
};

// Dark pixels in what `w` paints: a text is shown there.
int Ink(QWidget* w) {
    const QImage painted = w->grab().toImage();
    int dark = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (qGray(painted.pixel(x, y)) < 128) ++dark;
    return dark;
}

QString AccessibleText(QWidget* w, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(which) : QString();
}

QDialog* OpenDialog(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return qobject_cast<QDialog*>(w);
    return nullptr;
}

}  // namespace

class WindowWaysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InstallFontSubstitutes();  // the fonts the program itself uses
        QApplication::setApplicationName(QStringLiteral("Quorvane"));
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // The bar lies above the form, which paints at its old places beneath it.
    void menuBarAboveTheFormKeepingItsPlaces() {
        TWindow w;
        w.Load(Small);
        const int bar = w.m.Bar->height();
        QCOMPARE(w.form.size(), QSize(739, 378 + bar));
        const QImage whole = w.form.grab().toImage();
        QCOMPARE(whole.copy(0, bar, 739, 378).convertToFormat(QImage::Format_RGB32),
                 w.form.ClientArea->grab().toImage().convertToFormat(QImage::Format_RGB32));
        QVERIFY(Ink(w.m.Bar) > 50);  // the menu titles are painted
        QCOMPARE(w.form.load_button->mapTo(&w.form, QPoint(0, 0)), QPoint(8, 5 + bar));
        QStringList titles;
        for (QAction* menu : w.m.Bar->actions()) titles << menu->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
    }

    // Within each menu, every entry has its own Alt letter; Alt+F opens File.
    void mnemonicsAreUniqueAndOpenTheMenu() {
        TWindow w;
        for (QMenu* menu : {w.m.File, w.m.Edit, w.m.View, w.m.Help}) {
            QSet<QChar> letters;
            for (QAction* entry : menu->actions()) {
                if (entry->isSeparator()) continue;
                const qsizetype amp = entry->text().indexOf(QLatin1Char('&'));
                QVERIFY2(amp >= 0, qPrintable(entry->text()));
                const QChar letter = entry->text().at(amp + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(entry->text()));
                letters.insert(letter);
            }
        }
        QTest::keyClick(&w.form, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(w.m.File->isVisible());
        QTest::keyClick(w.m.File, Qt::Key_Escape);
        QTRY_VERIFY(!w.m.File->isVisible());
    }

    // Each entry is enabled exactly when its button is, through the states
    // a window goes through.
    void entriesEnabledWithTheirButtons() {
        TWindow w;
        TForm1& f = w.form;
        // No menu is opened: the entries, and so their keys, follow the
        // buttons by themselves.
        auto check = [&](const char* state) {
            const struct {
                QAction* entry;
                bool enabled;
            } rows[] = {
                {w.m.Open, f.load_button->isEnabled()},
                {w.m.Save, f.save_button->isEnabled()},
                {w.m.SaveAs, f.save_button->isEnabled()},
                {w.m.Reload, f.CanReload()},
                {w.m.ExportPicture, f.images_button->isEnabled() && f.export_bmp_button->isEnabled() &&
                                        f.export_bmp_button->isVisibleTo(f.images_panel)},
                {w.m.ImportPicture, f.images_button->isEnabled() && f.import_bmp_button->isVisibleTo(f.images_panel)},
                {w.m.Undo, f.UndoStack.canUndo()},
                {w.m.Redo, f.UndoStack.canRedo()},
                {w.m.Copy, f.HexEditor1->isVisible() && f.HexEditor1->DataSize() > 0},
                {w.m.SelectAll, f.HexEditor1->isVisible() && f.HexEditor1->DataSize() > 0},
                {w.m.HexView, f.languages_button->isEnabled()},
                {w.m.Images, f.images_button->isEnabled()},
                {w.m.Languages, f.languages_button->isEnabled()},
                {w.m.KeyboardShortcuts, true},
                {w.m.About, true},
            };
            for (const auto& row : rows)
                QVERIFY2(row.entry->isEnabled() == row.enabled,
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(state), EntryText(row.entry))));
        };
        check("start");
        QVERIFY(!w.m.Save->isEnabled() && !w.m.Images->isEnabled() && !w.m.Copy->isEnabled());
        w.Load(Small);
        check("loaded");
        QVERIFY(w.m.Save->isEnabled() && w.m.Copy->isEnabled() && !w.m.Undo->isEnabled());
        w.form.images_buttonClick();
        check("no picture chosen yet");
        QVERIFY(!f.export_bmp_button->isEnabled() && !w.m.ExportPicture->isEnabled());
        int empty = 1;
        while (empty < f.Lib.ImageCount && f.Lib.ImageTable[empty].Width != 0) ++empty;
        QCOMPARE(f.Lib.ImageTable[empty].Width, 0);
        w.ShowPicture(empty);  // 0 x 16: nothing to export
        check("a picture without pixels");
        QVERIFY(!f.export_bmp_button->isEnabled() && !w.m.ExportPicture->isEnabled());
        w.ShowPicture(1);
        check("a picture shown");
        QVERIFY(f.export_bmp_button->isEnabled() && w.m.ExportPicture->isEnabled() && !w.m.Copy->isEnabled());
        w.form.nr_edit->setText(QStringLiteral("0"));  // no picture: the page's buttons go
        check("no picture");
        QVERIFY(!w.m.ExportPicture->isEnabled());
        w.TransferPicture(2);
        check("transferred");
        QVERIFY(w.m.Undo->isEnabled());
        w.h.AnswerQuestion(QStringLiteral("Discard"));  // the transfer is not saved
        w.h.Load(f, w.h.SampleWith(Small, QStringLiteral("refused.dfu"), [](auto& b) { b[27] = 'X'; }));
        check("refused");
        QVERIFY(!w.m.Save->isEnabled() && !w.m.HexView->isEnabled() && !w.m.Undo->isEnabled());

        // A key does nothing while its entry is off: no dialog opens.
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w.h.AllAnswered());
    }

    // Reload from Disk follows the file on its own: off while the file is
    // gone, on again when it is back, and Ctrl+R then reads it, without the
    // File menu ever being opened.
    void reloadKeyFollowsTheFile() {
        TWindow w;
        const QString path = w.h.Sample(Small, QStringLiteral("back.dfu"));
        w.h.Load(w.form, path);
        QVERIFY(w.m.Reload->isEnabled());
        QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
        QTRY_VERIFY(!w.m.Reload->isEnabled());
        std::vector<std::uint8_t> back = testing::ReadBytes(path + QStringLiteral(".away"));
        back[1000] ^= 0xFF;
        w.h.File(QStringLiteral("back.dfu"), back);
        QTRY_VERIFY(w.m.Reload->isEnabled());
        QTest::keyClick(&w.form, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(w.Bytes() == back);
    }

    // A folder of the path that is a link, pointed at another folder: the
    // file at the path is another one, and the status line says so on its own.
    void folderLinkPointedElsewhereIsAChangeOnDisk() {
        TWindow w;
        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(dir.mkdir(QStringLiteral("a")) && dir.mkdir(QStringLiteral("b")));
        std::vector<std::uint8_t> library = samples::MakeSampleLibrary(Small);
        auto write = [&](const QString& name, const std::vector<std::uint8_t>& bytes) {
            QFile f(dir.filePath(name));
            return f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(bytes.data()),
                                                           qint64(bytes.size())) == qint64(bytes.size());
        };
        QVERIFY(write(QStringLiteral("a/lib.dfu"), library));
        library.resize(library.size() - 16);
        QVERIFY(write(QStringLiteral("b/lib.dfu"), library));
        QVERIFY(QFile::link(QStringLiteral("a"), dir.filePath(QStringLiteral("current"))));
        w.h.Load(w.form, dir.filePath(QStringLiteral("current/lib.dfu")));
        QVERIFY(!w.form.StatusText.contains(QStringLiteral("changed on disk")));
        // As "ln -sfn b current" does: a new link renamed over the old one.
        QVERIFY(QFile::link(QStringLiteral("b"), dir.filePath(QStringLiteral("next"))));
        QVERIFY(std::rename(QFile::encodeName(dir.filePath(QStringLiteral("next"))).constData(),
                            QFile::encodeName(dir.filePath(QStringLiteral("current"))).constData()) == 0);
        QTRY_VERIFY2(w.form.StatusText.contains(QStringLiteral("changed on disk")), qPrintable(w.form.StatusText));
    }

    // Return and Enter press a focused picture-number arrow as they press
    // every button, as the F1 table says; Space too.
    void returnPressesThePictureNumberArrows() {
        TWindow w;
        w.Load(Small);
        w.form.images_buttonClick();
        auto* up = w.form.UpDown_nr->findChild<QToolButton*>(QStringLiteral("up"));
        auto* down = w.form.UpDown_nr->findChild<QToolButton*>(QStringLiteral("down"));
        const struct {
            QToolButton* arrow;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* number;
        } presses[] = {{up, Qt::Key_Return, {}, "1"},
                       {up, Qt::Key_Enter, Qt::KeypadModifier, "2"},
                       {up, Qt::Key_Space, {}, "3"},
                       {down, Qt::Key_Return, {}, "2"}};
        for (const auto& press : presses) {
            press.arrow->setFocus();
            QCOMPARE(QApplication::focusWidget(), press.arrow);
            QTest::keyClick(press.arrow, press.key, press.modifiers);
            QCOMPARE(w.form.nr_edit->Text(), QString::fromLatin1(press.number));
        }
        QVERIFY(Ink(w.form.Image1) > 0);  // picture 2 is painted
        QTest::keyClick(&w.form, Qt::Key_F1);
        QDialog* keys = OpenDialog("KeyboardShortcutsDialog");
        QVERIFY(keys);
        auto* table = keys->findChild<QTableWidget*>();
        QVERIFY(!table->findItems(QStringLiteral("Press the button or picture-number arrow that has the focus"),
                                  Qt::MatchExactly)
                     .isEmpty());
        keys->close();
    }

    // Tab goes through the controls in the order the screen shows them: the
    // top bar left to right, then the page under it, and round again.
    void tabFollowsTheScreen_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("order");  // from "load lib" on, by caption or name
        const QStringList bar = {"load lib", "save lib", "images   (8)"};
        QTest::newRow("hex view") << "hex" << bar + QStringList{"languages", "hex view"};
        QTest::newRow("images") << "images"
                                << bar + QStringList{"number", "up", "down", "languages", "import bmp"};  // export greyed
        QTest::newRow("languages") << "languages"
                                   << bar + QStringList{"languages", "english", "german", "french", "spanish", "list"};
    }
    void tabFollowsTheScreen() {
        QFETCH(QString, page);
        QFETCH(QStringList, order);
        TWindow w;
        TForm1& f = w.form;
        w.Load(Small);
        if (page == QLatin1String("images")) f.images_buttonClick();
        if (page == QLatin1String("languages")) f.languages_buttonClick();
        auto nameOf = [&](QWidget* c) -> QString {
            if (c == f.nr_edit) return QStringLiteral("number");
            if (c == f.HexEditor1) return QStringLiteral("hex view");
            if (c == f.LanguageListBox) return QStringLiteral("list");
            if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) return b->text();
            return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
        };
        f.load_button->setFocus();
        QStringList seen;
        for (int i = 0; i <= order.size(); ++i) {
            seen << nameOf(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, order + QStringList{"load lib"});
    }

    // Undo and redo name the step they would take back or make again.
    void undoAndRedoNameTheirStep() {
        TWindow w;
        w.Load(Small);
        QCOMPARE(EntryText(w.m.Undo), QStringLiteral("Undo"));
        w.TransferPicture(5);
        QCOMPARE(EntryText(w.m.Undo), QStringLiteral("Undo transfer of picture 5"));
        w.ChooseLanguage(w.form.lang3_button);  // german
        w.SelectRow(3);
        QTest::keyClicks(w.form.edt_line_maskedit, QStringLiteral("x"));
        const std::vector<std::uint8_t> picture = w.Bytes();
        QTest::mouseClick(w.form.transfer_language_button, Qt::LeftButton);
        // The step names every line whose bytes it changed: the one retyped,
        // and those whose stale bytes after the text it zeroed, which the
        // hex view marks too.
        QCOMPARE(EntryText(w.m.Undo), QStringLiteral("Undo transfer of german (34 lines: 1 retyped, 33 tidied)"));
        const std::vector<std::uint8_t> lines = w.Bytes();
        for (std::size_t at = 0; at < picture.size(); ++at)
            QVERIFY2(w.form.HexEditor1->Changed(std::int64_t(at)) == (picture[at] != lines[at]),
                     qPrintable(QString::number(at)));
        QCOMPARE(EntryText(w.m.Redo), QStringLiteral("Redo"));

        const std::vector<std::uint8_t> both = w.Bytes();
        w.m.Undo->trigger();
        QCOMPARE(EntryText(w.m.Undo), QStringLiteral("Undo transfer of picture 5"));
        QCOMPARE(EntryText(w.m.Redo), QStringLiteral("Redo transfer of german (34 lines: 1 retyped, 33 tidied)"));
        QVERIFY(w.Bytes() != both);
        QTest::keyClick(&w.form, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(w.Bytes() == both);
    }

    // View > Hex View (and Ctrl+1) brings the hex view back without a load,
    // with the bytes of the latest transfer painted, history intact.
    void hexViewComesBackWithTheDocumentAsItIsNow() {
        TWindow w;
        TForm1& f = w.form;
        w.Load(Small);
        const std::vector<std::uint8_t> loaded = w.Bytes();
        w.TransferPicture(2);
        QVERIFY(f.HexEditor1->isHidden());
        w.m.HexView->trigger();
        QVERIFY(f.HexEditor1->isVisible() && f.images_panel->isHidden() && f.languages_panel->isHidden());
        QVERIFY(f.HexEditor1->Data() == w.Bytes());
        QCOMPARE(f.UndoStack.count(), 1);

        // The first byte the transfer changed, painted with its new value on
        // the changed bytes' colour.
        const std::vector<std::uint8_t> transferred = w.Bytes();
        const std::int64_t changed = std::mismatch(loaded.begin(), loaded.end(), transferred.begin()).first - loaded.begin();
        f.HexEditor1->Seek(changed + 1);
        const QString hex = QString::number(transferred[std::size_t(changed)], 16).toUpper().rightJustified(2, '0');
        QVERIFY(f.HexEditor1->LineText(changed / 16).contains(hex));
        const QImage painted = f.HexEditor1->viewport()->grab().toImage();
        QCOMPARE(painted.pixelColor(f.HexEditor1->HexCellRect(changed).topLeft() + QPoint(1, 1)),
                 f.HexEditor1->Colors.ChangedBackground);

        // From the languages page by key; an undo shows in it too.
        QTest::mouseClick(f.languages_button, Qt::LeftButton);
        QTest::keyClick(&f, Qt::Key_1, Qt::ControlModifier);
        QVERIFY(f.HexEditor1->isVisible() && f.languages_panel->isHidden());
        QCOMPARE(QApplication::focusWidget(), f.HexEditor1);
        QTest::keyClick(f.HexEditor1, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.HexEditor1->Data() == loaded);
        QTest::keyClick(&f, Qt::Key_2, Qt::ControlModifier);
        QVERIFY(f.images_panel->isVisible());
        QTest::keyClick(&f, Qt::Key_3, Qt::ControlModifier);
        QVERIFY(f.languages_panel->isVisible());
    }

    // Edit > Select All and Copy act on the hex view.
    void copyAndSelectAllOfTheHexView() {
        TWindow w;
        w.Load(Small);
        QClipboard* board = QGuiApplication::clipboard();
        board->setText(QStringLiteral("probe"));
        if (board->text() != QStringLiteral("probe")) QSKIP("no clipboard on this platform");
        w.form.HexEditor1->Seek(27);
        w.m.Copy->trigger();
        QCOMPARE(board->text(), QStringLiteral("31"));  // "1" of the model "10"
        w.m.SelectAll->trigger();
        QCOMPARE(std::max(w.form.HexEditor1->SelStart(), w.form.HexEditor1->SelEnd()), w.form.Lib.File.LibSize - 1);
    }

    // A transfer greyed out says why under the button, painted: each reason
    // the picture shown and the import give.
    void transferNoteSaysWhy_data() {
        QTest::addColumn<bool>("withoutPixels");  // the 0 x 16 picture, or picture 1
        QTest::addColumn<bool>("imports");
        QTest::addColumn<QSize>("more");  // the import's size beyond the picture's
        QTest::addColumn<QString>("note");         // %1 picture, %2 its width, %3 height, %4 import width, %5 height
        const QString sizes = QStringLiteral("picture %1 is %2 \u00D7 %3; the import is %4 \u00D7 %5");
        QTest::newRow("nothing imported") << false << false << QSize() << "import a picture of %2 \u00D7 %3 to transfer it";
        QTest::newRow("both sides differ") << false << true << QSize(20, 28) << sizes;
        QTest::newRow("only the height differs") << false << true << QSize(0, 1) << sizes;
        QTest::newRow("only the width differs") << false << true << QSize(-1, 0) << sizes;
        QTest::newRow("no pixels, nothing imported")
            << true << false << QSize() << "picture %1 is %2 \u00D7 %3: it has no pixels to transfer into";
        QTest::newRow("no pixels, an import") << true << true << QSize(8, 0)
                                              << "picture %1 is %2 \u00D7 %3: it has no pixels to transfer into";
        QTest::newRow("a fitting import") << false << true << QSize(0, 0) << QString();
    }
    void transferNoteSaysWhy() {
        QFETCH(bool, withoutPixels);
        QFETCH(bool, imports);
        QFETCH(QSize, more);
        QFETCH(QString, note);
        TWindow w;
        TForm1& f = w.form;
        w.Load(Small);
        int n = 1;
        while (withoutPixels && n < f.Lib.ImageCount && f.Lib.ImageTable[n].Width != 0) ++n;
        w.ShowPicture(n);
        const TImageEntry& e = f.Lib.ImageTable[n];
        QCOMPARE(e.Width == 0, withoutPixels);
        const QSize imported(e.Width + more.width(), e.Height + more.height());
        if (imports) w.Import(w.Picture(imported.width(), imported.height(), QStringLiteral("other.bmp")));
        QCOMPARE(f.transfer_bitmap_button->isEnabled(), note.isEmpty());
        QString why = note;
        for (int i : {1, 2, 3, 4, 5})
            why.replace(QStringLiteral("%%1").arg(i),
                        QString::number(std::array{n, e.Width, e.Height, imported.width(), imported.height()}[i - 1]));
        QCOMPARE(f.transfer_note_label->text(), why);
        QCOMPARE(f.transfer_note_label->isVisible(), !why.isEmpty());
        if (why.isEmpty()) return;
        QVERIFY(Ink(f.transfer_note_label) > 20);
        QVERIFY(f.transfer_note_label->fontMetrics().horizontalAdvance(why) <= f.transfer_note_label->width());
        // Nothing covers it.
        for (QWidget* b : {(QWidget*)f.export_bmp_button, (QWidget*)f.import_bmp_button, (QWidget*)f.transfer_bitmap_button})
            QVERIFY(!b->geometry().intersects(f.transfer_note_label->geometry()));
        // A click on the greyed button changes nothing and says nothing more.
        const std::vector<std::uint8_t> before = w.Bytes();
        QTest::mouseClick(f.transfer_bitmap_button, Qt::LeftButton);
        QVERIFY(w.Bytes() == before);
        QVERIFY(w.h.Errors.isEmpty());
    }

    // The line editor says why it refused a key, until the next key it takes.
    void lineEditorSaysWhyItRefusedAKey() {
        TWindow w;
        TForm1& f = w.form;
        w.Load(Small);
        w.ChooseLanguage(f.lang1_button);
        w.SelectRow(0);
        TMaskEdit* edit = f.edt_line_maskedit;
        edit->setFocus();
        edit->setCursorPosition(0);
        w.Key(edit, QStringLiteral("\u2192"));
        QCOMPARE(f.line_note_label->text(), QStringLiteral("\u201C\u2192\u201D cannot be shown by the device"));
        QVERIFY(f.line_note_label->isVisible());
        QVERIFY(Ink(f.line_note_label) > 20);
        QVERIFY(!f.line_note_label->geometry().intersects(edit->geometry()));
        QVERIFY(!f.line_note_label->geometry().intersects(f.transfer_language_button->geometry()));
        QTest::keyClick(edit, Qt::Key_Shift);  // not yet a key taken
        QVERIFY(f.line_note_label->isVisible());
        QTest::keyClicks(edit, QStringLiteral("a"));
        QVERIFY(f.line_note_label->isHidden());

        edit->SetText(QString(32, QLatin1Char('W')));
        edit->setCursorPosition(32);
        QTest::keyClicks(edit, QStringLiteral("b"));
        QCOMPARE(f.line_note_label->text(), QStringLiteral("the line is full: 32 characters"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(f.line_note_label->isHidden());

        QClipboard* board = QGuiApplication::clipboard();
        board->setText(QStringLiteral("a\tb"));
        if (board->text() != QStringLiteral("a\tb")) QSKIP("no clipboard on this platform");
        const QString before = edit->Text();
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->Text(), before);  // a pasted tab is not stored
        QCOMPARE(f.line_note_label->text(), QStringLiteral("a tab cannot go into a line"));
    }

    // Under the editor, on every language but english, the english text of
    // the selected line; the caption above it follows transfers and undo.
    void englishLineAndCaptionFollowTheLine() {
        TWindow w;
        TForm1& f = w.form;
        w.Load(Small);
        const int row = 3;
        const QString english = BytesToQString(samples::SampleLineText(Small, 1, row));
        const QString german = BytesToQString(samples::SampleLineText(Small, 3, row));
        QVERIFY(!english.isEmpty() && english != german);
        w.ChooseLanguage(f.lang3_button);
        QVERIFY(f.english_line_label->isHidden());  // no line selected yet
        w.SelectRow(row);
        QVERIFY(f.english_line_label->isVisible());
        QCOMPARE(f.english_line_label->text().simplified(), QStringLiteral("english: ") + english.simplified());
        QCOMPARE(AccessibleText(f.english_line_label, QAccessible::Name), QStringLiteral("english: ") + english);
        QVERIFY(Ink(f.english_line_label) > 50);
        QVERIFY(f.english_line_label->geometry().top() > f.edt_line_maskedit->geometry().bottom());

        TMaskEdit* edit = f.edt_line_maskedit;
        edit->setFocus();
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, QStringLiteral("Q"));
        const QString retyped = edit->Text();
        QCOMPARE(f.sel_line_label->text(), german);  // still the line as selected
        QTest::mouseClick(f.transfer_language_button, Qt::LeftButton);
        QCOMPARE(f.sel_line_label->text(), retyped);
        f.UndoStack.undo();
        QCOMPARE(f.sel_line_label->text(), german);
        f.UndoStack.redo();
        QCOMPARE(f.sel_line_label->text(), retyped);
        QVERIFY(f.english_line_label->isVisible());  // english itself was not touched

        w.ChooseLanguage(f.lang1_button);
        w.SelectRow(row);
        QVERIFY(f.english_line_label->isHidden());  // english needs no english line
    }

    // A 48-byte line is seen whole, in the list and in the editor: its first
    // and its last character are painted at once.
    void fortyEightPositionsAreAllPainted() {
        TWindow w;
        TForm1& f = w.form;
        w.Load(Wide);
        QCOMPARE(f.Lib.CurrentVariant.LineWidth, 48);
        w.ChooseLanguage(f.lang1_button);
        w.SelectRow(0);
        const QString middle(46, QLatin1Char('W'));
        auto line = [&](char first, char last) { return QLatin1Char(first) + middle + QLatin1Char(last); };

        TMaskEdit* edit = f.edt_line_maskedit;
        f.LanguageListBox->setFocus();  // no cursor painted in the editor
        auto paintedEditor = [&](const QString& text, int cursor) {
            edit->SetText(text);
            edit->setCursorPosition(cursor);
            return edit->grab().toImage();
        };
        // A line that does not fit scrolls to keep the cursor in view: the
        // same line with the cursor at its start and at its end would then
        // be painted shifted.
        QCOMPARE(paintedEditor(line('A', 'B'), 0), paintedEditor(line('A', 'B'), 48));
        QVERIFY(paintedEditor(line('A', 'B'), 0) != paintedEditor(line('A', 'D'), 0));
        QVERIFY(paintedEditor(line('A', 'B'), 48) != paintedEditor(line('C', 'B'), 48));

        TListBox* list = f.LanguageListBox;
        auto paintedRow = [&](const QString& text) {
            list->SetRow(0, text);
            list->scrollToTop();
            list->horizontalScrollBar()->setValue(0);
            return list->viewport()->grab(list->visualItemRect(list->item(0))).toImage();
        };
        QVERIFY(paintedRow(line('A', 'B')) != paintedRow(line('A', 'D')));
        QVERIFY(paintedRow(line('A', 'B')) != paintedRow(line('C', 'B')));
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);  // no scrolling needed
    }

    // The last eight libraries, newest first, kept in the settings; a missing
    // one is said so and dropped.
    void openRecentKeepsTheLastEight() {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        TWindow w;
        QVERIFY(!w.m.OpenRecent->isEnabled());
        QStringList loaded;
        for (int i = 0; i < 9; ++i) {
            loaded.prepend(w.h.Sample(Small, QStringLiteral("lib%1.dfu").arg(i)));
            w.h.Load(w.form, loaded.first());
        }
        loaded.removeLast();
        QCOMPARE(w.form.RecentFiles(), loaded);
        QVERIFY(QFile::exists(settings.filePath(QStringLiteral("Quorvane/quorvane.conf"))));
        emit w.m.OpenRecent->aboutToShow();
        const QList<QAction*> entries = w.m.OpenRecent->actions();
        QCOMPARE(entries.size(), 8);
        QCOMPARE(entries[1]->text(), QStringLiteral("&2 ") + loaded[1]);

        entries[2]->trigger();  // loads it, and it comes first
        QCOMPARE(w.form.LoadedFileName, loaded[2]);
        QCOMPARE(w.form.RecentFiles().first(), loaded[2]);

        QFile::remove(loaded[5]);
        emit w.m.OpenRecent->aboutToShow();
        w.m.OpenRecent->actions()[5]->trigger();
        QCOMPARE(w.h.Errors, QStringList{QStringLiteral("The library %1 is no longer there: it is taken off the recent list")
                                             .arg(loaded[5])});
        QCOMPARE(w.form.LoadedFileName, loaded[2]);
        QVERIFY(!w.form.RecentFiles().contains(loaded[5]));
        QCOMPARE(w.form.RecentFiles().size(), 7);
    }

    // An entry of Open Recent asks before transfers not saved are lost, and
    // Cancel keeps the window's library and its changes.
    void openRecentAsksBeforeTransfersGo() {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        TWindow w;
        const QString first = w.h.Sample(Small, QStringLiteral("first.dfu"));
        w.h.Load(w.form, first);
        w.h.Load(w.form, w.h.Sample(Small, QStringLiteral("second.dfu")));
        w.TransferPicture(5);
        const std::vector<std::uint8_t> changed = w.Bytes();
        const auto files = w.h.Folder();
        emit w.m.OpenRecent->aboutToShow();
        QCOMPARE(w.m.OpenRecent->actions()[1]->text(), QStringLiteral("&2 ") + first);
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        w.m.OpenRecent->actions()[1]->trigger();
        QCOMPARE(w.h.Questions, QStringList{QStringLiteral("Save the changes to second.dfu? [Save|Discard|Cancel]")});
        QCOMPARE(QFileInfo(w.form.LoadedFileName).fileName(), QStringLiteral("second.dfu"));
        QVERIFY(w.Bytes() == changed);
        QVERIFY(w.form.IsModified());
        QVERIFY(w.h.Folder() == files);
        QVERIFY(w.h.AllAnswered());
    }

    // F1 lists every key of the menu; About names the version, the licence
    // and the libraries.
    void helpDialogs() {
        TWindow w;
        QTest::keyClick(&w.form, Qt::Key_F1);
        QDialog* keys = OpenDialog("KeyboardShortcutsDialog");
        QVERIFY(keys);
        auto* table = keys->findChild<QTableWidget*>();
        QStringList listed;
        for (int r = 0; r < table->rowCount(); ++r) listed << table->item(r, 0)->text();
        const QString all = listed.join(QStringLiteral(", "));
        for (QMenu* menu : {w.m.File, w.m.Edit, w.m.View, w.m.Help})
            for (QAction* entry : EntriesOf(menu))
                for (const QKeySequence& key : entry->shortcuts())
                    QVERIFY2(all.contains(key.toString(QKeySequence::NativeText)), qPrintable(EntryText(entry)));
        QVERIFY(all.contains(QStringLiteral("Ctrl+Shift+S")) && all.contains(QStringLiteral("F1")));
        keys->close();

        w.m.About->trigger();
        QDialog* about = OpenDialog("AboutDialog");
        QVERIFY(about);
        const QString text = about->findChild<QLabel*>(QStringLiteral("AboutText"))->text();
        for (const QString& part : {QStringLiteral("Quorvane ") + QLatin1String(Version), QStringLiteral("GPL-3.0-or-later"),
                                    QStringLiteral("Qt ") + QLatin1String(qVersion()), QStringLiteral("libpng 1."),
                                    QStringLiteral("ISA-L 2."), QStringLiteral("libgettextpo 0.")})
            QVERIFY2(text.contains(part), qPrintable(part));
        about->close();
    }

    // Quit asks as closing does; Cancel keeps the window and its work.
    void quitAsksAsClosingDoes() {
        TWindow w;
        w.Load(Small);
        w.TransferPicture(1);
        w.h.AnswerQuestion(QStringLiteral("Cancel"));
        QTest::keyClick(&w.form, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(w.h.Questions.size(), 1);
        QVERIFY(w.form.isVisible());
        w.h.AnswerQuestion(QStringLiteral("Discard"));
        w.m.Quit->trigger();
        QVERIFY(!w.form.isVisible());
    }

    // The corner says true things, each seen whole in its place and font.
    void cornerLabelsFitTheirPlace() {
        TForm1 form;
        for (TLabel* label : {form.info_label1, form.info_label2, form.info_label3}) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
            QVERIFY(Ink(label) > 10);
        }
    }

    // Every control a screen reader reaches has a name and a description;
    // the status line reads as its text, the hex view tells its cursor.
    void screenReadersReadEveryControl() {
        TWindow w;
        TForm1& f = w.form;
        w.Load(Small);
        QCOMPARE(AccessibleText(f.status_label, QAccessible::Name), f.status_label->text());
        QCOMPARE(AccessibleText(f.HexEditor1, QAccessible::Name), QStringLiteral("hex view"));
        const auto byte = [&](int at) { return QString::number(f.Lib.File.Data()[at], 16).toUpper().rightJustified(2, '0'); };
        QCOMPARE(AccessibleText(f.HexEditor1, QAccessible::Description), QStringLiteral("offset 0x0, byte 0x") + byte(0));
        f.HexEditor1->setFocus();
        QTest::keyClick(f.HexEditor1, Qt::Key_End);
        QCOMPARE(AccessibleText(f.HexEditor1, QAccessible::Description), QStringLiteral("offset 0xF, byte 0x") + byte(15));

        auto allNamed = [&](const char* page) {
            for (QWidget* c : f.ClientArea->findChildren<QWidget*>()) {
                if (!c->isVisible() || (c->focusPolicy() == Qt::NoFocus && !qobject_cast<QLabel*>(c))) continue;
                if (qobject_cast<QLabel*>(c) && qobject_cast<QLabel*>(c)->text().isEmpty()) continue;
                const QString what = QStringLiteral("%1: %2 %3").arg(QLatin1String(page), QLatin1String(c->metaObject()->className()), c->objectName());
                if (c->parentWidget() != f.ClientArea && c->parentWidget()->focusPolicy() != Qt::NoFocus &&
                    !qobject_cast<TPanel*>(c->parentWidget()))
                    continue;  // a part of a control (a scroll bar, the viewport)
                QVERIFY2(!AccessibleText(c, QAccessible::Name).isEmpty(), qPrintable(what));
                QVERIFY2(!AccessibleText(c, QAccessible::Description).isEmpty(), qPrintable(what));
            }
        };
        // Tab, pressed again and again, reaches every control of the page
        // shown that takes the focus.
        auto tabReachesAll = [&](const char* page) {
            QSet<QWidget*> reached;
            f.load_button->setFocus();
            for (int i = 0; i < 80; ++i) {
                reached.insert(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            for (QWidget* c : f.ClientArea->findChildren<QWidget*>())
                if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
                    QVERIFY2(reached.contains(c), qPrintable(QStringLiteral("%1: %2 %3").arg(QLatin1String(page),
                        QLatin1String(c->metaObject()->className()), c->accessibleName())));
        };
        allNamed("hex view");
        tabReachesAll("hex view");
        w.ShowPicture(1);
        allNamed("images");
        tabReachesAll("images");
        w.ChooseLanguage(f.lang3_button);
        w.SelectRow(1);
        allNamed("languages");
        tabReachesAll("languages");
    }
};

QTEST_MAIN(WindowWaysTest)
#include "WindowWaysTest.moc"
