// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: the start, the top bar's states after
// every kind of load, the views each command leaves on screen, the save, and
// files that cannot be read or written.
#include <QtTest>
#include <filesystem>
#include <map>

#include "samples/SampleLibrary.h"
#include "quorvane/Version.h"
#include "tests/ui/support/FormHarness.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::ReadBytes;
using quorvane::ui::testing::TFormHarness;

namespace {

// Both file dialogs must ask with exactly this text: the load and the save test compare it whole
// with the request's Filter. Labels and patterns alternate, parted by bars.
const QString LibFilter = QStringLiteral("Lib files (*.dfu)|*.dfu|All files (*.*)|*.*");
// Captions are compared as this prefix followed directly by the full path, so its spaces count.
// Before the first load the caption is the bare program name, without the arrow.
const QString Prefix = QStringLiteral("Quorvane   ->  ");

// Model characters that none of the four models has.
void RefuseModel(std::vector<std::uint8_t>& bytes) { bytes[27] = '9', bytes[28] = '9'; }
// A 16-bit library whose first picture header lacks its marker: no pictures.
void BreakFirstHeader(std::vector<std::uint8_t>& bytes) { bytes[549] ^= 0xFF; }

// Everything a load or save could change, to show that a command changed
// nothing.
struct TWindowState {
    // StateOf fills the fields by position, so a new field must go to the same place in its
    // initializer. The defaulted comparison then takes it in by itself.
    QString caption;
    // The whole vector, which can be longer than the file by a spare byte. That is why the size is
    // kept apart in libSize.
    std::vector<std::uint8_t> document;
    std::int32_t libSize, hexViewSize, imageCount, upDownMax;
    std::vector<std::uint8_t> hexBytes;
    QString imagesCaption, nrText;
    // Two parallel lists: entry i of each belongs to control i in StateOf's list.
    std::vector<bool> enabled, visible;
    bool operator==(const TWindowState&) const = default;
};

// Copies everything out of the form, so a snapshot stays as it was while the form goes on
// changing. Tests take one before a command and compare it with one taken after.
TWindowState StateOf(const TForm1& f) {
    // The order carries no meaning of its own, but both snapshots must use the same one, since the
    // flags are compared by position.
    const std::vector<QWidget*> controls = {f.load_button,      f.save_button, f.images_button, f.nr_edit,
                                            f.UpDown_nr,        f.languages_button, f.HexEditor1,
                                            f.images_panel,     f.languages_panel,  f.Label1};
    TWindowState s{f.windowTitle(), f.Lib.File.LibBytes, f.Lib.File.LibSize, f.HexViewSize,
                   f.Lib.ImageCount, f.UpDown_nr->Max, f.HexEditor1->Data(), f.images_button->text(),
                   f.nr_edit->Text(), {}, {}};
    for (QWidget* w : controls) {
        s.enabled.push_back(w->isEnabled());
        // Visibility is asked relative to the form. isVisible() would be false for each control as
        // long as the window itself has not been shown, and many tests do not show it.
        s.visible.push_back(w->isVisibleTo(&f));
    }
    return s;
}

// Pixels of the notice's red within `area` of what the window paints; the
// text's edge pixels, blended with the background, are not counted.
int RedPixels(TForm1& form, const QRect& area) {
    // Grabbing paints the area with its child widgets in their stacking order, so a notice lying
    // under an opaque page adds no red. The area is in ClientArea's coordinates.
    const QImage painted = form.ClientArea->grab(area).toImage();
    int red = 0;
    // The bounds come from the image and not from `area`: on a scaled screen the grabbed image has
    // more pixels than the rectangle has units.
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QColor c = painted.pixelColor(x, y);
            // Pure red (255, 0, 0) passes. An edge pixel mixed half with white is about (255, 128,
            // 128) and fails on green and blue.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
        }
    return red;
}

// Only "load lib" of the top bar's commands is enabled.
bool OnlyLoadEnabled(const TForm1& f) {
    // The number field and its up-down are disabled after a supported load too, so save, images
    // and languages are what tells a refused load from a good one.
    return f.load_button->isEnabled() && !f.save_button->isEnabled() && !f.images_button->isEnabled() &&
           !f.nr_edit->isEnabled() && !f.UpDown_nr->isEnabled() && !f.languages_button->isEnabled();
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheFormAsDescribed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        auto row = [](const char* name, QRect r, const QString& caption, bool enabled, bool visible) {
            QTest::newRow(name) << QString::fromLatin1(name) << r << caption << enabled << visible;
        };
        row("load_button", {8, 5, 105, 35}, "load lib", true, true);
        row("save_button", {128, 5, 105, 35}, "save lib", false, true);
        row("vert1_bevel", {246, 5, 3, 36}, "", true, true);
        row("images_button", {262, 5, 115, 35}, "images   (\?\?\?)", false, true);
        row("nr_edit", {387, 7, 50, 32}, "0", false, true);
        row("UpDown_nr", {437, 7, 20, 32}, "", false, true);
        row("vert2_bevel", {470, 5, 3, 36}, "", true, true);
        row("languages_button", {487, 5, 115, 35}, "languages", false, true);
        // The corner says true things: the version, where help is, how the
        // library is treated. Width -1: as wide as the text.
        row("info_label1", {608, 5, -1, 12}, QStringLiteral("Quorvane ") + QLatin1String(quorvane::Version), true, true);
        row("info_label2", {608, 17, -1, 12}, "help: F1, man quorvane", true, true);
        row("info_label3", {608, 29, -1, 12}, "checked, saved atomically", true, true);
        row("hor1_bevel", {8, 46, 726, 3}, "", true, true);
        row("HexEditor1", {51, 56, 630, 296}, "", true, true);
        row("images_panel", {7, 56, 727, 296}, "", true, false);
        row("languages_panel", {7, 56, 727, 296}, "", true, false);
        row("Label1", {224, 152, 240, 20}, "Sorry, this lib is not supported", true, false);
    }
    void startShowsTheFormAsDescribed() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        TForm1 form;
        const std::map<QString, QWidget*> byName = {
            {"load_button", form.load_button},   {"save_button", form.save_button},
            {"vert1_bevel", form.vert1_bevel},   {"images_button", form.images_button},
            {"nr_edit", form.nr_edit},           {"UpDown_nr", form.UpDown_nr},
            {"vert2_bevel", form.vert2_bevel},   {"languages_button", form.languages_button},
            {"info_label1", form.info_label1},   {"info_label2", form.info_label2},
            {"info_label3", form.info_label3},   {"hor1_bevel", form.hor1_bevel},
            {"HexEditor1", form.HexEditor1},     {"images_panel", form.images_panel},
            {"languages_panel", form.languages_panel}, {"Label1", form.Label1}};
        QWidget* w = byName.at(name);
        // The form's area under the menu bar holds the controls at their places.
        QCOMPARE(w->parentWidget(), form.ClientArea);
        if (geometry.width() == -1) geometry.setWidth(w->sizeHint().width());
        QCOMPARE(w->geometry(), geometry);
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
        QCOMPARE(text, caption);
        QCOMPARE(w->isEnabled(), enabled);
        QCOMPARE(w->isVisibleTo(&form), visible);
    }

    void windowSizeAndFonts() {
        TForm1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorvane"));
        // The original 739 x 358 and the status line of 20 pixels under it,
        // below the menu bar: the window grows by the bar's height.
        const int bar = form.Menu->Bar->height();
        QVERIFY(bar > 10);
        QCOMPARE(form.Menu->Bar->geometry(), QRect(0, 0, 739, bar));
        QCOMPARE(form.ClientArea->geometry(), QRect(0, bar, 739, 378));
        // It opens at the form's size, which is also its smallest; it grows
        // and can be maximised.
        QCOMPARE(form.size(), QSize(739, 378 + bar));
        QCOMPARE(form.minimumSize(), QSize(739, 378 + bar));
        QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(form.windowFlags() & button);

        auto check = [](QWidget* w, const char* family, int pixels, bool bold) {
            QCOMPARE(w->font().family(), QString::fromLatin1(family));
            QCOMPARE(w->font().pixelSize(), pixels);
            QCOMPARE(w->font().bold(), bold);
        };
        check(&form, "MS Sans Serif", 11, false);
        check(form.load_button, "MS Sans Serif", 11, false);
        check(form.nr_edit, "MS Sans Serif", 19, true);
        check(form.Label1, "MS Sans Serif", 16, true);
        // The corner in the window's font, at its size where the lines fit
        // the form's width, and never below 9 pixels.
        for (const QLabel* corner : {form.info_label1, form.info_label2, form.info_label3}) {
            QCOMPARE(corner->font().family(), form.font().family());
            QVERIFY(corner->font().pixelSize() >= 9 && corner->font().pixelSize() <= 11);
            QVERIFY(corner->geometry().right() < 739);
        }
        check(form.HexEditor1, "Courier New", 13, false);
        QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(form.nr_edit->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(form.UpDown_nr->Min, 0);
        QCOMPARE(form.UpDown_nr->Max, 165);
        QCOMPARE(form.UpDown_nr->Position, 0);
        QCOMPARE(form.HexViewSize, 0);
        QCOMPARE(form.HexEditor1->DataSize(), 0);
    }

    void mainWindowIsANormalTopLevelWindow() {
        // Task bars and window switchers leave out dialogs and windows
        // transient for another.
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.isWindow());
        QCOMPARE(form.windowType(), Qt::Window);
        QCOMPARE(form.windowHandle()->type(), Qt::Window);
        QCOMPARE(form.windowHandle()->transientParent(), nullptr);
        QCOMPARE(form.windowHandle()->title(), QStringLiteral("Quorvane"));
        const int bar = form.Menu->Bar->height();
        QCOMPARE(form.windowHandle()->minimumSize(), QSize(739, 378 + bar));
        QCOMPARE(form.windowHandle()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void captionIsThePathAsItIs_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "plain.dfu";
        // Qt takes [*] in a title as the place of its modified marker and drops it while the
        // window is unmodified. Set as it is, this name would show as libv2.dfu.
        QTest::newRow("Qt's modified marker") << "lib[*]v2.dfu";
        // Two markers in a row stand for one literal [*], so without escaping this name would show
        // as a[*]b.dfu: the pair shrinks and the single one vanishes.
        QTest::newRow("marker twice") << "a[*][*]b[*].dfu";
    }
    void captionIsThePathAsItIs() {
        QFETCH(QString, name);
        TFormHarness h;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString path = h.Sample(10, name);
        h.Load(form, path);
        QCOMPARE(form.windowHandle()->title(), Prefix + path);  // what the desktop shows
        // Caption must give back the plain path, without any escaping put in for Qt. The handle is
        // read again afterwards to show that asking for the caption left the title alone.
        QCOMPARE(Caption(&form), Prefix + path);
        QCOMPARE(form.windowHandle()->title(), Prefix + path);
        // A refused file takes another way through the load but sets the caption too, so it is
        // checked with one more marker in its name.
        const QString refused = h.SampleWith(10, name + QStringLiteral("[*].refused"), RefuseModel);
        h.Load(form, refused);
        QCOMPARE(form.windowHandle()->title(), Prefix + refused);
    }

    void returnAndEnterPressTheFocusedButton() {
        TFormHarness h;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        // Key presses are sent to the application's focus widget, and there is none until the
        // window is active; being exposed is not enough.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        h.Load(form, h.Sample(10));
        const std::vector<TButton*> buttons = {
            form.load_button,        form.save_button,          form.images_button,
            form.languages_button,   form.export_bmp_button,    form.transfer_bitmap_button,
            form.import_bmp_button,  form.lang1_button,         form.lang2_button,
            form.lang3_button,       form.lang4_button,         form.lang5_button,
            form.transfer_language_button};
        for (TButton* b : buttons) {
            // The button's page shown, the button shown and enabled.
            if (form.images_panel->isAncestorOf(b)) form.ShowImagesView();
            // A widget on a hidden page cannot take the focus, so the page holding the button is
            // brought up first.
            if (form.languages_panel->isAncestorOf(b)) form.languages_buttonClick();
            b->show();
            b->setEnabled(true);
            QSignalSpy pressed(b, &QPushButton::clicked);
            // One answer for each of the two presses. Buttons that open no dialog leave theirs in
            // the queue, which is why the queue is emptied after the loop.
            for (int k = 0; k < 2; ++k) h.Answer(std::nullopt);  // a dialog the press opens: Cancel
            b->setFocus();
            QCOMPARE(QApplication::focusWidget(), b);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // The first press may have moved the focus, so it is set again before the keypad's
            // Enter is tried.
            b->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
            // Exactly two: a key that did nothing and a key that pressed the button twice would
            // both be caught.
            QVERIFY2(pressed.count() == 2, qPrintable(b->text()));
        }
        // No picture was shown: each press of "export bmp" said so instead of
        // opening a dialog.
        h.ForgetAnswers();
        // The whole list is compared, so this also shows that none of the other buttons reported
        // an error. The two entries come from the two presses of one button.
        QCOMPARE(h.Errors, QStringList(2, QStringLiteral("No picture is shown: choose one by its number first")));
    }

    void hexViewHasTheFormsSettings() {
        TForm1 form;
        const THexEditor& hex = *form.HexEditor1;
        QCOMPARE(hex.BytesPerLine(), 16);
        QCOMPARE(hex.OffsetSeparator, QStringLiteral(":"));
        QVERIFY(hex.FocusFrame);
        QCOMPARE(hex.viewport()->cursor().shape(), Qt::IBeamCursor);
        // This colour follows the desktop's palette, while the others below are fixed values.
        QCOMPARE(hex.Colors.Background, QApplication::palette().color(QPalette::Base));
        QCOMPARE(hex.Colors.PositionBackground, QColor(128, 0, 0));
        QCOMPARE(hex.Colors.PositionText, QColor(255, 255, 255));
        QCOMPARE(hex.Colors.ChangedBackground, QColor(255, 255, 168));
        QCOMPARE(hex.Colors.ChangedText, QColor(128, 0, 0));
        QCOMPARE(hex.Colors.CursorFrame, QColor(0, 0, 128));
        QCOMPARE(hex.Colors.Offset, QColor(0, 0, 0));
        QCOMPARE(hex.Colors.OddColumn, QColor(0, 0, 255));
        QCOMPARE(hex.Colors.EvenColumn, QColor(0, 0, 128));
    }

    void tabOrderFollowsTheForm() {
        // Following the focus chain of the controls that take the focus, with
        // a control on a panel (or an up-down's arrow) counted as its holder,
        // gives the order on screen: the top bar left to right, then the pages.
        TForm1 form;
        std::vector<QWidget*> expected;
        for (QWidget* w : {(QWidget*)form.load_button, (QWidget*)form.save_button, (QWidget*)form.images_button,
                           (QWidget*)form.nr_edit, (QWidget*)form.UpDown_nr, (QWidget*)form.languages_button,
                           (QWidget*)form.images_panel, (QWidget*)form.languages_panel, (QWidget*)form.HexEditor1})
            if (w->focusPolicy() != Qt::NoFocus || !w->findChildren<QWidget*>().isEmpty()) expected.push_back(w);
        std::vector<QWidget*> chain;
        QWidget* w = form.load_button;
        do {
            QWidget* top = w;
            while (top->parentWidget() && top->parentWidget() != form.ClientArea) top = top->parentWidget();
            if (w->focusPolicy() != Qt::NoFocus && top->parentWidget() == form.ClientArea &&
                (chain.empty() || chain.back() != top))
                chain.push_back(top);
            w = w->nextInFocusChain();
        } while (w != form.load_button);
        QVERIFY(chain == expected);
    }

    void supportedLoadFillsHexViewAndTopBar_data() {
        QTest::addColumn<int>("variant");
        QTest::newRow("16-bit, language set 0") << 10;
        QTest::newRow("32-bit, language set 3") << 15;
    }
    void supportedLoadFillsHexViewAndTopBar() {
        QFETCH(int, variant);
        TFormHarness h;
        TForm1 form;
        const QString path = h.Sample(variant);
        // The expected count comes from the sample's own table, so the form is not checked against
        // itself.
        const int pictures = int(samples::SamplePictureSizes(variant).size());
        // A relative answer still gives the full path in the caption.
        h.Load(form, QDir::current().relativeFilePath(path));

        QCOMPARE(h.Requests().size(), std::size_t(1));
        QCOMPARE(h.Requests()[0].Kind, TDialogKind::Open);
        QCOMPARE(h.Requests()[0].Filter, LibFilter);
        QCOMPARE(form.windowTitle(), Prefix + path);
        QCOMPARE(form.images_button->text(), QStringLiteral("images   (%1)").arg(pictures));
        QCOMPARE(form.Lib.ImageCount, pictures);
        QCOMPARE(form.UpDown_nr->Max, pictures);
        QCOMPARE(form.nr_edit->Text(), QStringLiteral("0"));
        QVERIFY(form.load_button->isEnabled() && form.save_button->isEnabled());
        QVERIFY(form.images_button->isEnabled() && form.languages_button->isEnabled());
        QVERIFY(!form.nr_edit->isEnabled() && !form.UpDown_nr->isEnabled());
        QVERIFY(form.HexEditor1->isVisibleTo(&form));
        QVERIFY(!form.images_panel->isVisibleTo(&form) && !form.languages_panel->isVisibleTo(&form));
        QVERIFY(!form.Label1->isVisibleTo(&form));

        const std::vector<std::uint8_t> file = ReadBytes(path);
        QCOMPARE(form.HexViewSize, std::int32_t(file.size()));
        QVERIFY(form.HexEditor1->Data() == file);  // the spare byte is not shown
        QCOMPARE(form.HexEditor1->CursorOffset(), 0);
        QCOMPARE(form.HexEditor1->TopRow(), 0);
        QVERIFY(h.Errors.isEmpty());
    }

    void libraryWithoutPicturesDisablesTheImagesButton() {
        TFormHarness h;
        TForm1 form;
        // The broken header costs the library its pictures but not its support: saving and
        // languages stay available, and the caption shows a count of 0 instead of the question
        // marks of an unloaded form.
        h.Load(form, h.SampleWith(10, "nopictures.dfu", BreakFirstHeader));
        QCOMPARE(form.images_button->text(), QStringLiteral("images   (0)"));
        QVERIFY(!form.images_button->isEnabled());
        QVERIFY(form.save_button->isEnabled() && form.languages_button->isEnabled());
        QCOMPARE(form.UpDown_nr->Max, 0);
        QVERIFY(form.HexEditor1->isVisibleTo(&form));
    }

    void refusedLoadWhileHexViewShows() {
        TFormHarness h;
        TForm1 form;
        form.show();
        h.Load(form, h.Sample(10));
        const QString refused = h.SampleWith(10, "refused.dfu", RefuseModel);
        h.Load(form, refused);

        QCOMPARE(form.windowTitle(), Prefix + refused);
        QVERIFY(!form.HexEditor1->isVisible());
        QCOMPARE(form.HexEditor1->DataSize(), 0);
        QCOMPARE(form.HexViewSize, 0);
        QVERIFY(form.Label1->isVisible());
        QCOMPARE(form.ClientArea->childAt(form.Label1->geometry().center()), form.Label1);  // nothing covers the notice
        QVERIFY(RedPixels(form, form.Label1->geometry()) > 100);
        QVERIFY(OnlyLoadEnabled(form));
        QCOMPARE(form.images_button->text(), QStringLiteral("images   (\?\?\?)"));  // no count of the library before
        QCOMPARE(form.Lib.ImageCount, 0);
        // The document holds the refused file's bytes.
        QVERIFY(std::vector<std::uint8_t>(form.Lib.File.Data(), form.Lib.File.Data() + form.Lib.File.LibSize) ==
                ReadBytes(refused));

        // A load right after finds the hex view empty and fills it again.
        h.Load(form, h.Sample(11));
        QVERIFY(!form.Label1->isVisible());
        QVERIFY(form.HexEditor1->isVisible());
        QVERIFY(form.HexEditor1->Data() == ReadBytes(h.Sample(11)));
        QVERIFY(form.save_button->isEnabled());
        QVERIFY(h.Errors.isEmpty());
    }

    void refusedLoadLeavesAShowingPageOnScreen_data() {
        QTest::addColumn<bool>("images");
        QTest::newRow("images page") << true;
        QTest::newRow("languages page") << false;
    }
    // The page shown stays, greyed, but empty as a load leaves it: nothing of
    // the library before (its picture, the import and its note, the list and
    // the retyped lines discarded), with the notice standing above it.
    void refusedLoadLeavesAShowingPageOnScreen() {
        QFETCH(bool, images);
        TFormHarness h;
        const QString refused = h.SampleWith(10, "refused.dfu", RefuseModel);
        // The page as a window shows it that only opened it before the refused load.
        auto openPage = [&](TForm1& form) {
            form.show();
            h.Load(form, h.Sample(10));
            images ? form.images_buttonClick() : form.languages_buttonClick();
        };
        TForm1 plain;
        openPage(plain);
        h.Load(plain, refused);

        TForm1 form;
        openPage(form);
        if (images) {
            form.nr_edit->setText(QStringLiteral("7"));
            QImage wrong(5, 3, QImage::Format_RGB32);
            wrong.fill(Qt::blue);
            QVERIFY(wrong.save(h.PathOf("wrong.bmp"), "BMP"));
            h.Answer(h.PathOf("wrong.bmp"));
            form.import_bmp_buttonClick();
            QVERIFY(form.transfer_note_label->isVisible());
        } else {
            form.lang1_buttonClick();
            form.LanguageListBox->setCurrentRow(3);
            form.LanguageListBoxClick();
            QTest::keyClicks(form.edt_line_maskedit, QStringLiteral("XYZ"));
            QVERIFY(form.pending_label->isVisible());
            h.AnswerQuestion(QStringLiteral("Discard"));
        }
        QWidget* page = images ? form.images_panel : form.languages_panel;
        QWidget* other = images ? form.languages_panel : form.images_panel;
        QVERIFY(page->isVisible());

        h.Load(form, refused);
        QVERIFY(h.AllAnswered());
        QVERIFY(page->isVisible());
        QVERIFY(!other->isVisible());
        QVERIFY(!form.HexEditor1->isVisible());
        QVERIFY(OnlyLoadEnabled(form));
        QCOMPARE(form.windowTitle(), Prefix + refused);
        QCOMPARE(form.images_button->text(), QStringLiteral("images   (\?\?\?)"));
        QVERIFY(!form.Image1->HasPicture() && !form.PictureImported());
        QCOMPARE(form.LanguageListBox->Count(), 0);
        // The notice is shown above the page, in red.
        QVERIFY(form.Label1->isVisible());
        QCOMPARE(form.ClientArea->childAt(form.Label1->geometry().center()), form.Label1);
        QVERIFY(RedPixels(form, form.Label1->geometry()) > 100);
        // Painted as the page of the window that showed nothing on it.
        QCOMPARE(form.ClientArea->grab().toImage(), plain.ClientArea->grab().toImage());
    }

    void secondLoadWhileAPageShowsBringsTheHexViewBack() {
        TFormHarness h;
        TForm1 form;
        form.show();
        h.Load(form, h.Sample(10));
        form.languages_buttonClick();
        // Fills the list and picks a language, so that the zeros checked after the second load are
        // the work of that load and not values left from the start.
        form.lang1_buttonClick();
        QVERIFY(form.LanguageListBox->Count() > 0);
        form.images_buttonClick();
        QVERIFY(form.images_panel->isVisible());

        h.Load(form, h.Sample(11));
        QVERIFY(form.HexEditor1->isVisible());
        QVERIFY(!form.images_panel->isVisible() && !form.languages_panel->isVisible());
        // The rows belonged to the first library. List, chosen language and remembered scroll
        // position have to be reset together.
        QCOMPARE(form.LanguageListBox->Count(), 0);
        QCOMPARE(form.CurrentLanguage, 0);
        QCOMPARE(form.ListTopIndex, 0);
        QVERIFY(!form.nr_edit->isEnabled() && !form.UpDown_nr->isEnabled());
        QCOMPARE(form.windowTitle(), Prefix + h.Sample(11));
        QVERIFY(form.HexEditor1->Data() == ReadBytes(h.Sample(11)));
    }

    void loadAfterTheUserEmptiedTheHexView() {
        // ClearHexView must remove what the view holds now, however much the
        // user deleted from it.
        TFormHarness h;
        TForm1 form;
        h.Load(form, h.Sample(10));
        form.HexEditor1->SetSelStart(0);
        // The selection's end is inclusive: in a view of n bytes, 0 to n - 1 selects all n, and
        // deleting them leaves a size of 0.
        form.HexEditor1->SetSelEnd(form.HexEditor1->DataSize() - 1);
        form.HexEditor1->DeleteSelection();
        QCOMPARE(form.HexEditor1->DataSize(), 0);
        h.Load(form, h.Sample(11));
        QVERIFY(form.HexEditor1->Data() == ReadBytes(h.Sample(11)));
        QCOMPARE(form.HexViewSize, std::int32_t(ReadBytes(h.Sample(11)).size()));
        QVERIFY(h.Errors.isEmpty());
    }

    void cancelledDialogsChangeNothing() {
        TFormHarness h;
        TForm1 form;
        const TWindowState atStart = StateOf(form);
        h.Answer(std::nullopt);
        form.load_buttonClick();
        QVERIFY(StateOf(form) == atStart);

        h.Load(form, h.Sample(10));
        form.Lib.File.LibBytes[600] ^= 0xFF;  // an edit whose checksum a save would store
        // Taken after the edit, so the comparison does not count the changed byte. What it would
        // show is a new checksum written before the dialog was answered.
        const TWindowState loaded = StateOf(form);
        h.Answer(std::nullopt);
        form.load_buttonClick();
        QVERIFY(StateOf(form) == loaded);
        h.Answer(std::nullopt);
        form.save_buttonClick();
        QVERIFY(StateOf(form) == loaded);  // not even the checksum bytes
        // Proves that the save dialog was really opened and cancelled. Without it, a command that
        // did nothing would pass as well.
        QCOMPARE(h.Requests().back().Kind, TDialogKind::Save);
        QVERIFY(h.Errors.isEmpty());
    }

    void saveWritesTheDocumentWithItsChecksumAndChangesNoControl() {
        TFormHarness h;
        TForm1 form;
        const QString loaded = h.Sample(10);
        const std::vector<std::uint8_t> original = ReadBytes(loaded);
        h.Load(form, loaded);
        // Flipping all bits changes the byte whatever it held, so the checksum has to be computed
        // anew. The expected bytes get the same flip below.
        form.Lib.File.LibBytes[600] ^= 0xFF;
        const TWindowState before = StateOf(form);

        const QString copy = h.PathOf("copy.dfu");
        h.Save(form, copy);
        QCOMPARE(h.Requests().back().Kind, TDialogKind::Save);
        QCOMPARE(h.Requests().back().Filter, LibFilter);
        std::vector<std::uint8_t> expected = original;
        expected[600] ^= 0xFF;
        const std::uint32_t crc = DfuCrc(expected.data(), expected.size() - 4);
        // The checksum covers all but the last four bytes, which hold it with the low byte first:
        // 0x11223344 is stored as 44 33 22 11.
        for (int i = 0; i < 4; ++i) expected[expected.size() - 4 + i] = std::uint8_t(crc >> (8 * i));
        QVERIFY(ReadBytes(copy) == expected);

        // Only the document's checksum bytes moved, and the hex view shows
        // the document as it is now; the caption names the file saved, the
        // window's file from now on.
        TWindowState after = StateOf(form);
        QVERIFY(after.document != before.document);
        QVERIFY(after.hexBytes == expected);
        // The fields that a save may change are set back to their old values after being checked
        // one by one. The comparison below then demands that sizes, counts, texts and the state of
        // each control are unchanged.
        after.document = before.document;
        after.hexBytes = before.hexBytes;
        QCOMPARE(form.windowTitle(), Prefix + copy);
        after.caption = before.caption;
        QVERIFY(after == before);
        QVERIFY(ReadBytes(loaded) == original);

        // Saving over another file replaces it once the question allows it,
        // and may be done again.
        h.AnswerQuestion(QStringLiteral("Replace"));
        h.Save(form, loaded);
        // The question gives the bare file name, not the whole path.
        QCOMPARE(h.Questions, QStringList({"sample10.dfu already exists. Replace it? [Replace|Cancel]"}));
        QVERIFY(ReadBytes(loaded) == expected);
        h.AnswerQuestion(QStringLiteral("Replace"));
        h.Save(form, loaded);
        QVERIFY(ReadBytes(loaded) == expected);
        QVERIFY(h.Errors.isEmpty());
        // An unused answer would mean that the second save replaced the file without asking.
        QVERIFY(h.AllAnswered());
    }

    void unreadableFileShowsWhyAndChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing file") << "missing.dfu" << false;
        QTest::newRow("folder") << "afolder.dfu" << true;
    }
    void unreadableFileShowsWhyAndChangesNothing() {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        TFormHarness h;
        TForm1 form;
        h.Load(form, h.Sample(10));
        // With the images page open, the comparison also shows that a failed load does not switch
        // back to the hex view.
        form.images_buttonClick();
        const TWindowState before = StateOf(form);
        const QString path = h.PathOf(name);
        if (folder) QVERIFY(QDir().mkdir(path));

        h.Load(form, path);
        // Checked first, because the lines below read the first entry of the list.
        QCOMPARE(h.Errors.size(), 1);
        QVERIFY2(h.Errors[0].contains(path), qPrintable(h.Errors[0]));
        // One sentence: what, the file, why.
        QCOMPARE(h.Errors[0], QStringLiteral("Cannot open the library %1: %2").arg(path, folder ? "it is a folder" : "no such file"));
        QVERIFY(StateOf(form) == before);
    }

    void failedSaveShowsWhyAndChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("no such folder") << "no such folder/out.dfu" << "no such file";
        // Replacing it through a rename would be possible; its mode says no.
        QTest::newRow("read-only file") << "locked.dfu" << "read-only";
    }
    void failedSaveShowsWhyAndChangesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, why);
        TFormHarness h;
        TForm1 form;
        // A wrong checksum in the file: a save would store a fresh one.
        const QString loaded = h.SampleWith(10, QStringLiteral("wrong.dfu"), [](auto& bytes) { bytes[700] ^= 0xFF; });
        h.Load(form, loaded);
        const std::vector<std::uint8_t> onDisk = ReadBytes(loaded);
        // A wrong checksum does not refuse the library: it loads, and the status line says so. The
        // text must survive the failed save, hence the copy taken below.
        QVERIFY(form.StatusText.contains(QStringLiteral("the file's checksum is wrong")));
        const QString target = h.PathOf(name);
        const bool locked = name == QLatin1String("locked.dfu");
        const std::vector<std::uint8_t> old(100, 7);
        // The file is written before its mode is set, as it could not be written afterwards.
        // Replacing is allowed in the dialog, so the save fails because of the mode and not
        // because the user declined.
        if (locked) {
            h.File(name, old);
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            h.AnswerQuestion(QStringLiteral("Replace"));
        }
        const TWindowState before = StateOf(form);
        const QString status = form.StatusText;
        h.Save(form, target);
        QCOMPARE(h.Errors.size(), 1);
        QVERIFY2(h.Errors[0].startsWith(QStringLiteral("Cannot save the library ") + target + QStringLiteral(": ")),
                 qPrintable(h.Errors[0]));
        QVERIFY2(h.Errors[0].contains(why), qPrintable(h.Errors[0]));
        // A failed save must leave no new file behind in the first case and must not remove the
        // old one in the second.
        QCOMPARE(QFile::exists(target), locked);
        if (locked) {
            QVERIFY(ReadBytes(target) == old);
            // 0444 is the three read permissions set above. Equal bytes under another mode would
            // mean that the file had been replaced after all.
            QVERIFY(std::filesystem::status(target.toStdString()).permissions() == std::filesystem::perms(0444));
        }
        QVERIFY(ReadBytes(loaded) == onDisk);
        // Nothing tells of a save: the document (its checksum bytes too), the
        // hex view showing it, the caption and the status line are as before.
        QVERIFY(StateOf(form) == before);
        // The file's wrong checksum must still be in the view; a fresh one would differ in the
        // last four bytes.
        QVERIFY(form.HexEditor1->Data() == onDisk);
        QCOMPARE(form.windowTitle(), Prefix + loaded);
        QCOMPARE(form.StatusText, status);
        // Saving stays possible, so the user can try again under another name.
        QVERIFY(form.save_button->isEnabled());
    }
};

// Supplies main() with an application object and runs the private slots. The .moc file has to be
// included after the class because a Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
