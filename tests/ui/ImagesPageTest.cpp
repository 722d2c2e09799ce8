// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The images page driven through the real window: picture numbers typed and
// stepped, the scaling to fit, export, import, transfer into the
// library's bytes, and what a load and a bad file do to it.
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "core/LibDocument.h"
#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/toolkit/Errors.h"
#include "ui/toolkit/Fonts.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::TFormHarness;

namespace {

// Drives a real TForm1 through its handlers, key presses and mouse clicks, then compares the
// widgets, the library's bytes and the pixels decoded from them. Most tests build a TPage, which
// loads a sample and opens the images page. An answer for a file dialog is queued in the harness
// before the handler that runs the dialog is called. Pictures to import are written to disk from a
// colour pattern, and exported files are read back into rasters, so both directions are checked
// pixel by pixel. Two data-driven tests keep one page across their rows; the others start from a
// fresh window in each row.
const QString BitmapFilter =
    QStringLiteral("Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*");
// The import offers both kinds of picture at once first, then each alone.
const QString ImportFilter = QStringLiteral(
    "Pictures (*.bmp *.png)|*.bmp;*.png|Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*");

// Variant 10 is small (8 pictures up to 320 x 240), variant 1 is 16-bit with
// the scaled sizes, variant 15 is the 32-bit model.
constexpr int Small16 = 10;
constexpr int Full16 = 1;
constexpr int Full32 = 15;

// A window with a sample loaded and the images page showing.
struct TPage {
    // Declared before the form, so the harness is constructed first and destroyed last, and it is
    // there for the whole life of the window that runs its dialogs through it.
    TFormHarness h;
    TForm1 form;
    explicit TPage(int variant) {
        form.show();
        // The load has to come before the click: the images button decides from the loaded
        // library's picture count whether the number box is enabled.
        h.Load(form, h.Sample(variant));
        form.images_buttonClick();
    }
    // Setting the text is enough to show a picture, because the page reacts to the change of the
    // box. The number is not checked here, so a test can also pass one the library does not have.
    void Show(int n) { form.nr_edit->setText(QString::number(n)); }
    int PictureOf(int w, int hgt) const {
        // Numbers start at 1 and the first match wins when several pictures share a size. With no
        // match qFatal ends the whole test program, so callers need not check the result.
        for (int n = 1; n <= form.Lib.ImageCount; ++n)
            if (form.Lib.ImageTable[n].Width == w && form.Lib.ImageTable[n].Height == hgt) return n;
        qFatal("the sample has no picture of that size");
    }
    std::vector<std::uint8_t> Bytes() const {
        // Copies LibSize bytes out of the document, so a snapshot taken before a transfer keeps
        // its content when the transfer changes the library in place.
        return {form.Lib.File.Data(), form.Lib.File.Data() + form.Lib.File.LibSize};
    }
    void Import(const QString& path) {
        // The answer has to be queued first, because the handler runs the dialog and reads the
        // chosen file before it returns. An exception from reading the file passes through to the
        // caller.
        h.Answer(path);
        form.import_bmp_buttonClick();
    }
    // Clicks the transfer (through the handler, so also while the button is
    // off) and tells whether the library's bytes stayed as they were.
    bool TransferChangesNothing() {
        const std::vector<std::uint8_t> before = Bytes();
        form.transfer_bitmap_buttonClick();
        return Bytes() == before;
    }
    // Both right-hand images empty, their labels hidden, the transfer off.
    bool NothingImported() const {
        return !form.PictureImported() && !form.Image2->HasPicture() && !form.Image2scaled->HasPicture() &&
               form.size_image2_label->isHidden() && form.scaled_image2_label->isHidden() &&
               !form.transfer_bitmap_button->isEnabled();
    }
    QString Export(const QString& name) {
        // The returned path is where the file was asked to go, not proof that it was written;
        // callers read the file back to find out.
        h.Answer(h.PathOf(name));
        form.export_bmp_buttonClick();
        return h.PathOf(name);
    }
};

using TPattern = std::function<TColor(int x, int y)>;

// Colours with every low bit set, so that a 16-bit library visibly drops them.
TColor LowBitsPattern(int x, int y) {
    // The products run past 255 and the cast keeps their low eight bits, so the low bits set by
    // the OR survive. At x = 37 red is 259 | 7 = 263, which becomes 7.
    return MakeColor(std::uint8_t((x * 7) | 7), std::uint8_t((y * 5) | 3), std::uint8_t(((x ^ y) * 3) | 7));
}

// The format follows the name: a name ending in .png gives a PNG, every other name a BMP. RGB32
// holds eight bits for each channel, so the file carries the pattern's colours in full.
QString WritePicture(TFormHarness& h, const QString& name, int w, int hgt, const TPattern& colour) {
    QImage image(w, hgt, QImage::Format_RGB32);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const TColor c = colour(x, y);
            image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    const QString path = h.PathOf(name);
    if (!image.save(path, name.endsWith(QStringLiteral(".png")) ? "PNG" : "BMP")) qFatal("cannot write a picture");
    return path;
}

// Goes through pixel(), which gives the same kind of value for every QImage format, and leaves
// alpha out. Two pictures stored differently therefore compare equal when their colours do.
TColorRaster RasterOf(const QImage& image) {
    TColorRaster r(image.width(), image.height());
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) {
            const QRgb p = image.pixel(x, y);
            r.At(x, y) = MakeColor(std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p)));
        }
    return r;
}

// Asks for the widget's own hidden flag, not for isVisible, which is also false while a parent is
// hidden. A control can therefore count as shown while images_panel is hidden or the form itself
// was never shown.
bool Shown(const QWidget* w) { return !w->isHidden(); }

// The smallest rectangle holding every dark pixel: where a label's text is painted.
QRect InkOf(const QImage& painted) {
    // Starts as a null rectangle, and uniting that with the first dark pixel gives just this
    // pixel. A painting without dark pixels leaves it null, with width 0, so callers must check
    // that there is ink before comparing two results.
    QRect ink;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (qGray(painted.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    return ink;
}

// True when every pixel of the scaled copy lies, channel by channel, between
// the darkest and the lightest of the full picture's pixels in the part it
// stands for, so that the copy shows the whole picture, not one corner of
// it, and makes up no colour the part does not hold.
bool ShowsTheWholePicture(TImage* scaled, TImage* full) {
    const QImage& small = scaled->Picture();
    const QImage& large = full->ShownPicture();
    // Two missing pictures do not count as a match. The return also keeps the divisions below away
    // from a width or height of 0.
    if (small.isNull() || large.isNull()) return false;
    for (int sy = 0; sy < small.height(); ++sy)
        for (int sx = 0; sx < small.width(); ++sx) {
            // First and last source column that the scaled column touches, with partly covered
            // ones included. From 480 to 320 columns, sx = 0 covers 0 to 1, sx = 1 covers 1 to 2
            // and sx = 319 covers 478 to 479, so neighbouring parts overlap and the last one ends
            // at the picture's edge.
            const int x0 = sx * large.width() / small.width(), x1 = ((sx + 1) * large.width() - 1) / small.width();
            const int y0 = sy * large.height() / small.height(), y1 = ((sy + 1) * large.height() - 1) / small.height();
            const QRgb shown = small.pixel(sx, sy);
            using TChannel = int (*)(QRgb);
            for (TChannel channel : {TChannel(qRed), TChannel(qGreen), TChannel(qBlue)}) {
                // The limits start crossed over, so the first pixel of the part sets both. Each
                // part holds at least one pixel when the copy is no larger than the full picture.
                int lowest = 255, highest = 0;
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) {
                        lowest = std::min(lowest, channel(large.pixel(x, y)));
                        highest = std::max(highest, channel(large.pixel(x, y)));
                    }
                // The limits themselves are allowed, so a part of one single colour demands
                // exactly that colour, while a mixed part accepts any blend the scaling may make
                // of it.
                if (channel(shown) < lowest || channel(shown) > highest) return false;
            }
        }
    return true;
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row its _data slot adds, all on one
// object of this class. That is why the two pages can outlive a row. They are created by whichever
// row runs first, so a single row can also be run alone.
class ImagesPageTest : public QObject {
    Q_OBJECT
    // Pages shared by the rows of one data-driven test, loaded at its first row.
    std::unique_ptr<TPage> typing_, scaling_;

private slots:
    void formDescription_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("shownAtStart");
        QTest::addColumn<bool>("enabledAtStart");
        QTest::newRow("panel_image1") << "panel_image1" << QRect(22, 7, 322, 242) << "" << true << true;
        // Positions count from the parent control. The picture controls start inside the panel's
        // one-pixel frame and are larger than the panel, 480 x 272 in 322 x 242, so the panel
        // clips what reaches beyond it.
        QTest::newRow("Image1") << "Image1" << QRect(1, 1, 480, 272) << "" << true << true;
        QTest::newRow("Image1scaled") << "Image1scaled" << QRect(1, 1, 480, 272) << "" << true << true;
        QTest::newRow("panel_image2") << "panel_image2" << QRect(384, 7, 322, 242) << "" << true << true;
        QTest::newRow("Image2") << "Image2" << QRect(1, 1, 0, 272) << "" << false << true;
        QTest::newRow("Image2scaled") << "Image2scaled" << QRect(1, 1, 480, 272) << "" << true << true;
        QTest::newRow("vert1image_bevel") << "vert1image_bevel" << QRect(363, 9, 3, 240) << "" << true << true;
        QTest::newRow("size_image1_label") << "size_image1_label" << QRect(22, 252, 58, 13) << "size_image1" << false << true;
        // The right edge is 648 + 58 = 706, the same as that of panel_image2 at 384 + 322. With
        // its text aligned right, the size stays flush with the panel however long it is.
        QTest::newRow("size_image2_label") << "size_image2_label" << QRect(648, 252, 58, 13) << "size_image2" << false << true;
        // Width -1: as wide as the caption.
        QTest::newRow("scaled_image1_label") << "scaled_image1_label" << QRect(22, 268, -1, 13) << "(scaled)" << false << true;
        QTest::newRow("scaled_image2_label") << "scaled_image2_label" << QRect(668, 268, -1, 13) << "(scaled)" << false << true;
        QTest::newRow("export_bmp_button") << "export_bmp_button" << QRect(147, 266, 75, 21) << "export bmp" << true << true;
        QTest::newRow("transfer_bitmap_button") << "transfer_bitmap_button" << QRect(294, 256, 145, 21)
                                                << "<<     transfer bmp    <<" << false << false;
        QTest::newRow("import_bmp_button") << "import_bmp_button" << QRect(512, 266, 75, 21) << "import bmp" << true << true;
    }
    void formDescription() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(bool, shownAtStart);
        QFETCH(bool, enabledAtStart);
        TForm1 form;
        // Ties the names in the rows to the form's members. A row whose name has no entry here
        // makes at() throw, so it cannot pass unnoticed.
        const std::map<QString, QWidget*> controls = {
            {"panel_image1", form.panel_image1}, {"Image1", form.Image1}, {"Image1scaled", form.Image1scaled},
            {"panel_image2", form.panel_image2}, {"Image2", form.Image2}, {"Image2scaled", form.Image2scaled},
            {"vert1image_bevel", form.vert1image_bevel}, {"size_image1_label", form.size_image1_label},
            {"size_image2_label", form.size_image2_label}, {"scaled_image1_label", form.scaled_image1_label},
            {"scaled_image2_label", form.scaled_image2_label}, {"export_bmp_button", form.export_bmp_button},
            {"transfer_bitmap_button", form.transfer_bitmap_button}, {"import_bmp_button", form.import_bmp_button}};
        QWidget* w = controls.at(name);
        // The width of a caption depends on the font, so it is taken from the widget's own size
        // hint instead of a fixed number.
        if (geometry.width() == -1) geometry.setWidth(w->sizeHint().width());
        QCOMPARE(w->geometry(), geometry);
        const bool inPanel = name == "Image1" || name == "Image1scaled" || name == "Image2" || name == "Image2scaled";
        // The comparison is case-sensitive and looks at the start of the name: it catches Image1
        // and Image1scaled, but not panel_image1 or size_image1_label, which belong to
        // images_panel.
        QWidget* parent = name.startsWith("Image1") ? form.panel_image1
                          : name.startsWith("Image2") ? form.panel_image2
                                                      : form.images_panel;
        QCOMPARE(w->parentWidget(), parent);
        if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), caption);
        if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), caption);
        // This form is never shown, so the check is about each control's own flag as the form sets
        // it up, not about what is on the screen.
        QCOMPARE(Shown(w), shownAtStart);
        QCOMPARE(w->isEnabled(), enabledAtStart);
        // The cast is unchecked and relies on inPanel being true only for the four names that
        // stand for a TImage.
        if (inPanel) QVERIFY(!static_cast<TImage*>(w)->HasPicture());
    }

    void formSettings() {
        TForm1 form;
        QVERIFY(form.images_panel->isHidden());
        QVERIFY(form.Image2->AutoSize);
        QVERIFY(!form.Image1->AutoSize);
        for (QLabel* label : {form.size_image1_label, form.size_image2_label}) {
            QCOMPARE(label->font().pixelSize(), 8);
            QCOMPARE(label->font().family(), SansFont);
        }
        QVERIFY(form.size_image2_label->alignment() & Qt::AlignRight);
        QCOMPARE(form.CurrentImage, 0);
        QVERIFY(!form.PictureImported());

        // Tab order: the five controls of the page follow each other in the focus chain.
        const QList<QWidget*> expected = {form.panel_image1, form.panel_image2, form.export_bmp_button,
                                          form.transfer_bitmap_button, form.import_bmp_button};
        QList<QWidget*> seen;
        QWidget* w = form.panel_image1;
        // The focus chain is a ring, so the walk needs a limit of its own: without the guard a
        // missing control would keep it going round for ever. Widgets not on the list are stepped
        // over, so others may stand between the five and only their order counts.
        for (int guard = 0; guard < 200 && seen.size() < expected.size(); ++guard, w = w->nextInFocusChain())
            if (expected.contains(w) && !seen.contains(w)) seen << w;
        QCOMPARE(seen, expected);
    }

    void imagesButtonEnablesTheNumberOnlyWhenThereArePictures() {
        TPage page(Small16);
        QVERIFY(page.form.nr_edit->isEnabled());
        QVERIFY(page.form.UpDown_nr->isEnabled());
        QVERIFY(Shown(page.form.images_panel));
        QVERIFY(page.form.HexEditor1->isHidden());
        QVERIFY(!page.form.Image1->HasPicture());  // nothing drawn until a number is chosen

        // A library whose first header carries no marker has no pictures.
        std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(Small16);
        bytes[ImageStart] = bytes[ImageStart + 1] = 0;
        // The page already holds a library with 8 pictures and an enabled number box, so the
        // second images click has to switch the controls off again, not just leave them off.
        page.h.Load(page.form, page.h.File("nopictures.dfu", bytes));
        QCOMPARE(page.form.Lib.ImageCount, 0);
        page.form.images_buttonClick();
        QVERIFY(!page.form.nr_edit->isEnabled());
        QVERIFY(!page.form.UpDown_nr->isEnabled());
        QVERIFY(Shown(page.form.images_panel));
    }

    void upDownStepsWithinTheRangeAndFollowsTheBox() {
        TPage page(Small16);  // 8 pictures
        TForm1& f = page.form;
        QCOMPARE(f.UpDown_nr->Max, 8);
        auto key = [&](Qt::Key k) { QTest::keyClick(f.nr_edit, k); };
        auto arrow = [&](const char* which) {
            // The arrows are tool buttons inside the up-down control, found by their object names
            // "up" and "down".
            QTest::mouseClick(f.UpDown_nr->findChild<QToolButton*>(which), Qt::LeftButton);
        };
        auto type = [&](const char* text) { f.nr_edit->setText(text); };
        struct TStep {
            const char* what;
            std::function<void()> act;
            const char* text;
            int current;
        };
        // Each step starts from the state the one before it left, so the order matters. After 6,
        // typing "abc" shows picture 1 but leaves the position at 6, and Up gives 7. Likewise 99
        // is not taken as a position, so Down counts from 7 to 6.
        const TStep steps[] = {
            {"Down at 0 does not wrap", [&] { key(Qt::Key_Down); }, "0", 0},
            {"Up key", [&] { key(Qt::Key_Up); }, "1", 1},
            {"up arrow", [&] { arrow("up"); }, "2", 2},
            {"a typed number is where the step starts", [&] { type("5"); key(Qt::Key_Up); }, "6", 6},
            {"letters show picture 1", [&] { type("abc"); }, "abc", 1},
            {"letters are not a position: the step starts from 6", [&] { key(Qt::Key_Up); }, "7", 7},
            {"Up at the maximum does not wrap", [&] { type("8"); key(Qt::Key_Up); }, "8", 8},
            {"down arrow", [&] { arrow("down"); }, "7", 7},
            {"a number above the range is not a position", [&] { type("99"); key(Qt::Key_Down); }, "6", 6},
            {"the load's 0 is where the next step starts", [&] { page.h.Load(f, page.h.Sample(Small16)); f.images_buttonClick(); key(Qt::Key_Up); }, "1", 1},
        };
        for (const TStep& s : steps) {
            s.act();
            // The steps are not data rows, so a failure would not say which one it was; passing
            // s.what puts the step's name in the message.
            QVERIFY2(f.nr_edit->text() == QLatin1String(s.text), s.what);
            QVERIFY2(f.CurrentImage == s.current, s.what);
            QVERIFY2(f.Image1->HasPicture() == (s.current != 0), s.what);
        }
    }

    void typedNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shown");  // 0: the left half is emptied
        QTest::newRow("valid") << "3" << 3;
        QTest::newRow("leading blank") << " 4" << 4;
        QTest::newRow("hexadecimal") << "$5" << 5;
        // Text that is no number falls back to picture 1, while a readable number outside 1 to 12
        // empties the left half. So 13 shows nothing, yet the eleven-digit number below shows
        // picture 1, because it cannot be read as a number at all.
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("letters") << "abc" << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-2" << 0;
        QTest::newRow("one too large") << "13" << 0;
        QTest::newRow("far too large") << "99999999999" << 1;  // not a 32-bit number: letters
    }
    void typedNumbers() {
        QFETCH(QString, text);
        QFETCH(int, shown);
        if (!typing_) typing_ = std::make_unique<TPage>(Full16);  // 12 pictures; picture 1 is scaled
        TPage& page = *typing_;
        TForm1& f = page.form;
        // The page is shared, so each row first goes back to picture 1, whatever the row before it
        // typed. This picture is scaled, so its "(scaled)" label is on and hiding it later is a
        // real change.
        page.Show(1);
        QVERIFY(Shown(f.scaled_image1_label));
        f.nr_edit->setText(text);
        const QList<QWidget*> buttons = {f.export_bmp_button, f.import_bmp_button, f.transfer_bitmap_button};
        if (shown) {
            const TImageEntry& e = f.Lib.ImageTable[shown];
            QCOMPARE(f.CurrentImage, shown);
            QCOMPARE(f.Image1->Picture().size(), QSize(e.Width, e.Height));
            QCOMPARE(f.size_image1_label->text(), QStringLiteral("%1 X %2").arg(e.Width).arg(e.Height));
            QVERIFY(Shown(f.size_image1_label));
            for (QWidget* b : buttons) QVERIFY(Shown(b));
        } else {
            QCOMPARE(f.CurrentImage, 1);  // kept
            QVERIFY(!f.Image1->HasPicture());
            QVERIFY(!f.Image1scaled->HasPicture());
            QVERIFY(!Shown(f.size_image1_label));
            QVERIFY(!Shown(f.scaled_image1_label));
            for (QWidget* b : buttons) QVERIFY(!Shown(b));
        }
    }

    void scalingToFit_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("scaledTo");  // empty: shown unscaled
        QTest::addColumn<QString>("caption");
        // In this order, each scaled picture follows one that was scaled larger.
        QTest::newRow("480 x 272") << QSize(480, 272) << QSize(320, 181) << "scaled to 66 %";
        // Here the height is the tighter side: 240 / 241 is less than 320 / 321, so the width
        // becomes 321 * 240 / 241 = 319.7, cut to 319. Scaling by the width alone would leave the
        // picture too tall for its half.
        QTest::newRow("321 x 241") << QSize(321, 241) << QSize(319, 240) << "scaled to 99 %";
        QTest::newRow("320 x 240") << QSize(320, 240) << QSize() << "";
        QTest::newRow("321 x 240") << QSize(321, 240) << QSize(320, 239) << "scaled to 99 %";
        QTest::newRow("64 x 64") << QSize(64, 64) << QSize() << "";
    }
    // A picture larger than its half is shrunk to fit it whole, and says by
    // how much.
    void scalingToFit() {
        QFETCH(QSize, size);
        QFETCH(QSize, scaledTo);
        QFETCH(QString, caption);
        if (!scaling_) scaling_ = std::make_unique<TPage>(Full16);
        TPage& page = *scaling_;
        TForm1& f = page.form;
        const int n = page.PictureOf(size.width(), size.height());
        page.Show(n);
        QCOMPARE(f.size_image1_label->text(), QStringLiteral("%1 X %2").arg(size.width()).arg(size.height()));
        QCOMPARE(f.Image1->Picture().size(), size);
        // Image1 keeps the picture at full size even while it is hidden behind the scaled copy.
        // The checks for the scaled picture below compare against it.
        QVERIFY(f.Image1->Pixels(size.width(), size.height()) == DecodeImage(f.Lib, n));
        // A default QSize is -1 by -1 and so not valid, which is how a row says that no scaling is
        // expected.
        const bool scaled = scaledTo.isValid();
        QCOMPARE(Shown(f.scaled_image1_label), scaled);
        QCOMPARE(Shown(f.Image1), !scaled);
        QCOMPARE(Shown(f.Image1scaled), scaled);
        if (scaled) {
            QCOMPARE(f.scaled_image1_label->text(), caption);
            QCOMPARE(f.Image1scaled->size(), scaledTo);
            QCOMPARE(f.Image1scaled->Picture().size(), scaledTo);
            QVERIFY(ShowsTheWholePicture(f.Image1scaled, f.Image1));
            // contentsRect leaves out the panel's frame, so the scaled picture must fit inside the
            // frame and not merely inside the panel.
            QVERIFY(f.panel_image1->contentsRect().contains(f.Image1scaled->geometry()));
        }
    }

    void scaledCaptionsAreWhole() {
        // Each "(scaled)" is painted as a label wide enough for it paints it:
        // nothing of the closing parenthesis is cut.
        TPage page(Full16);
        TForm1& f = page.form;
        page.Show(page.PictureOf(480, 272));
        page.Import(WritePicture(page.h, QStringLiteral("big.bmp"), 480, 272, LowBitsPattern));
        for (TLabel* label : {f.scaled_image1_label, f.scaled_image2_label}) {
            QVERIFY(Shown(label));
            // A second label with the same text, font and height but 200 pixels of width, ample
            // for the caption, serves as the model of an uncut painting.
            TLabel whole(label->text());
            whole.setFont(label->font());
            whole.resize(200, label->height());
            const QRect ink = InkOf(whole.grab().toImage());
            // Two blank labels would compare equal, so the model must show real ink first. The
            // comparison after it covers position as well as size.
            QVERIFY(ink.width() > 20);
            QCOMPARE(InkOf(label->grab().toImage()), ink);
        }
    }

    void exportSuggestsTheNameAndWritesTheFullPicture_data() {
        QTest::addColumn<int>("variant");
        QTest::newRow("16-bit") << Full16;
        QTest::newRow("32-bit") << Full32;
    }
    void exportSuggestsTheNameAndWritesTheFullPicture() {
        QFETCH(int, variant);
        TPage page(variant);
        TForm1& f = page.form;

        // Before any picture has been shown: an error box says so, and no
        // dialog is run that could only be followed by nothing.
        const std::size_t dialogs = page.h.Requests().size();
        f.export_bmp_buttonClick();
        QCOMPARE(page.h.Requests().size(), dialogs);
        QCOMPARE(page.h.Errors, QStringList{QStringLiteral("No picture is shown: choose one by its number first")});
        page.h.Errors.clear();

        const int n = page.PictureOf(480, 272);
        page.Show(n);
        QVERIFY(Shown(f.Image1scaled));
        for (const QString& name : {QStringLiteral("full.bmp"), QStringLiteral("full.png")}) {
            const QString path = page.Export(name);
            QCOMPARE(page.h.Requests().back().Kind, TDialogKind::Save);
            QCOMPARE(page.h.Requests().back().Filter, BitmapFilter);
            // The suggested name ends in .bmp in both rounds, even when the answer is a .png. The
            // format of the file follows the name that was chosen, not the one suggested.
            QCOMPARE(page.h.Requests().back().FileName, QStringLiteral("image_%1_480x272.bmp").arg(n));
            // In the library's folder, never where some earlier dialog was.
            QCOMPARE(page.h.Requests().back().InitialDir, QFileInfo(page.h.Sample(variant)).absolutePath());
            QVERIFY(page.h.Errors.isEmpty());
            // The leading bytes tell the format actually written. Reading the file back would not,
            // because QImage can recognise a picture by its content even when the suffix says
            // something else.
            const QByteArray head = [&] { QFile file(path); file.open(QIODevice::ReadOnly); return file.read(4); }();
            QCOMPARE(head.startsWith("BM"), name.endsWith(".bmp"));
            QCOMPARE(head.startsWith("\x89PNG"), name.endsWith(".png"));
            const QImage back(path);
            QCOMPARE(back.size(), QSize(480, 272));
            QVERIFY(RasterOf(back) == DecodeImage(f.Lib, n));
        }
    }

    // The hex view shows the transferred pixels at once, where the user was.
    void hexViewShowsTheTransferredPicture() {
        TPage page(Small16);
        TForm1& f = page.form;
        const int n = 1;
        const TImageEntry e = f.Lib.ImageTable[n];
        const std::int64_t pixels = PixelAreaOffset(f.Lib, n);
        f.HexEditor1->Seek(pixels + 40);
        const std::int64_t top = f.HexEditor1->TopRow();
        // The view must really be scrolled down before the transfer; at row 0 a view that jumped
        // back to the top would go unnoticed.
        QVERIFY(top > 0);
        const std::vector<std::uint8_t> before = page.Bytes();
        page.Show(n);
        page.Import(WritePicture(page.h, "same.bmp", e.Width, e.Height, LowBitsPattern));
        f.transfer_bitmap_buttonClick();
        QVERIFY(page.Bytes() != before);
        QVERIFY(f.HexEditor1->Data() == page.Bytes());
        QCOMPARE(f.HexEditor1->CursorOffset(), pixels + 40);
        QCOMPARE(f.HexEditor1->TopRow(), top);
        // One byte of the first pixel may happen to keep its value, so a change in either of its
        // first two bytes will do. The byte just before the pixel area must not be marked.
        QVERIFY(f.HexEditor1->Changed(pixels) || f.HexEditor1->Changed(pixels + 1));
        QVERIFY(!f.HexEditor1->Changed(pixels - 1));
    }

    void importShowsThePictureAndTheTransferFollowsTheNumber() {
        TPage page(Full16);
        TForm1& f = page.form;
        const std::vector<std::uint8_t> before = page.Bytes();

        // Imported before any picture was shown: the button appears disabled.
        page.Import(WritePicture(page.h, "big.bmp", 480, 272, LowBitsPattern));
        QCOMPARE(page.h.Requests().back().Kind, TDialogKind::Open);
        QCOMPARE(page.h.Requests().back().Filter, ImportFilter);
        QCOMPARE(page.h.Requests().back().InitialDir, QFileInfo(page.h.Sample(Full16)).absolutePath());
        QVERIFY(f.PictureImported());
        QVERIFY(Shown(f.transfer_bitmap_button));
        QVERIFY(!f.transfer_bitmap_button->isEnabled());
        QCOMPARE(f.size_image2_label->text(), QStringLiteral("480 X 272"));
        QVERIFY(Shown(f.size_image2_label));
        QVERIFY(Shown(f.scaled_image2_label));
        QVERIFY(!Shown(f.Image2));
        QVERIFY(Shown(f.Image2scaled));
        QCOMPARE(f.Image2scaled->Picture().size(), QSize(320, 181));
        QVERIFY(ShowsTheWholePicture(f.Image2scaled, f.Image2));
        // The import keeps all eight bits of each channel although this library is 16-bit: the
        // pixel is still red 39, green 15, blue 23. The low bits are lost only in the transfer.
        QCOMPARE(f.Image2->Pixel(5, 3), LowBitsPattern(5, 3));

        const int big = page.PictureOf(480, 272), small = page.PictureOf(64, 64);
        // Returning to the large picture shows that the button comes on again by itself: browsing
        // past a picture of another size does not use up the import.
        const std::pair<int, bool> walk[] = {{big, true}, {small, false}, {big, true}};
        for (auto [n, enabled] : walk) {
            page.Show(n);
            QCOMPARE(f.transfer_bitmap_button->isEnabled(), enabled);
        }
        QVERIFY(page.Bytes() == before);

        // A picture of another size: unscaled on the right, button disabled
        // until a picture of its size is shown. A PNG comes in through "All files".
        const QImage shownLeft = f.Image1->Picture();
        page.Import(WritePicture(page.h, "small.png", 64, 64, LowBitsPattern));
        QCOMPARE(f.size_image2_label->text(), QStringLiteral("64 X 64"));
        QVERIFY(Shown(f.Image2));
        QVERIFY(!Shown(f.Image2scaled));
        QVERIFY(!Shown(f.scaled_image2_label));
        QVERIFY(!f.transfer_bitmap_button->isEnabled());
        QCOMPARE(f.CurrentImage, big);
        QVERIFY(f.Image1->Picture() == shownLeft);
        page.Show(small);
        QVERIFY(f.transfer_bitmap_button->isEnabled());

        // A cancelled import keeps what was imported.
        page.h.Answer(std::nullopt);
        f.import_bmp_buttonClick();
        QVERIFY(f.PictureImported());
        QVERIFY(f.transfer_bitmap_button->isEnabled());
        QVERIFY(page.Bytes() == before);
    }

    void transferWritesExactlyThePixelArea_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<TColor>("kept");  // the bits of each channel the library keeps
        // Five bits of red and blue and six of green survive. The pattern's pixel at (5, 3), red
        // 39, green 15, blue 23, has to come back as 32, 12, 16. The 32-bit row keeps every bit.
        QTest::newRow("16-bit") << Full16 << TColor(0x00F8FCF8);
        QTest::newRow("32-bit") << Full32 << TColor(0x00FFFFFF);
    }
    void transferWritesExactlyThePixelArea() {
        QFETCH(int, variant);
        QFETCH(TColor, kept);
        TPage page(variant);
        TForm1& f = page.form;
        const int n = page.PictureOf(480, 272);
        page.Show(n);
        page.Import(WritePicture(page.h, "new.bmp", 480, 272, LowBitsPattern));
        QVERIFY(f.transfer_bitmap_button->isEnabled());
        const std::vector<std::uint8_t> before = page.Bytes();

        QTest::mouseClick(f.transfer_bitmap_button, Qt::LeftButton);

        const std::vector<std::uint8_t> after = page.Bytes();
        const std::size_t first = std::size_t(PixelAreaOffset(f.Lib, n));
        const std::size_t end = first + std::size_t(PixelAreaSize(f.Lib, n));
        // Everything before the pixel area, the picture's own header included, and everything from
        // its end on must be untouched. The area itself must differ, or a transfer that did
        // nothing would pass these checks.
        QVERIFY(std::equal(before.begin(), before.begin() + first, after.begin()));
        QVERIFY(std::equal(before.begin() + end, before.end(), after.begin() + end));
        QVERIFY(!std::equal(before.begin() + first, before.begin() + end, after.begin() + first));
        TColorRaster expected(480, 272);
        for (int y = 0; y < 272; ++y)
            for (int x = 0; x < 480; ++x) expected.At(x, y) = LowBitsPattern(x, y) & kept;
        QVERIFY(DecodeImage(f.Lib, n) == expected);

        // Repainted from the bytes, scaled again; the rest of the page stays.
        QVERIFY(f.Image1->Pixels(480, 272) == expected);
        QVERIFY(ShowsTheWholePicture(f.Image1scaled, f.Image1));
        QVERIFY(Shown(f.Image1scaled));
        QCOMPARE(f.CurrentImage, n);
        QCOMPARE(f.size_image1_label->text(), QStringLiteral("480 X 272"));
        QVERIFY(f.PictureImported());
        QVERIFY(f.transfer_bitmap_button->isEnabled());

        // Again: the same bytes. Exported afterwards: the repainted picture.
        QTest::mouseClick(f.transfer_bitmap_button, Qt::LeftButton);
        QVERIFY(page.Bytes() == after);
        QVERIFY(RasterOf(QImage(page.Export("after.bmp"))) == expected);
    }

    void transferIntoTheFirstSlot_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fits");
        // 131070 pixels of 4 bytes end exactly at the next header, 549 + 0x80000.
        QTest::newRow("fills the slot") << QSize(510, 257) << true;
        // 480 * 300 * 4 = 576000 bytes are more than the 524288 from the first header to the next,
        // so writing them would run over the second picture's header. The row above needs 510 *
        // 257 * 4 = 524280, which with the 8 bytes of the header fills the slot to the last byte.
        QTest::newRow("larger than the slot") << QSize(480, 300) << false;
    }
    void transferIntoTheFirstSlot() {
        QFETCH(QSize, size);
        QFETCH(bool, fits);
        TPage page(Full32);
        TForm1& f = page.form;
        page.h.Load(f, page.h.SampleWith(Full32, QStringLiteral("slot.dfu"), [&](std::vector<std::uint8_t>& b) {
            // Width and height are stored low byte first, two bytes each: 510 is 0x01FE, so FE
            // comes before 01. The bytes are changed before the load because the picture table is
            // built from the headers.
            b[ImageStart + 2] = std::uint8_t(size.width() & 0xFF);
            b[ImageStart + 3] = std::uint8_t(size.width() >> 8);
            b[ImageStart + 4] = std::uint8_t(size.height() & 0xFF);
            b[ImageStart + 5] = std::uint8_t(size.height() >> 8);
        }));
        f.images_buttonClick();
        const int pictures = f.Lib.ImageCount;
        page.Show(1);  // shown as before, whatever its slot holds
        QVERIFY(page.h.Errors.isEmpty());
        QCOMPARE(f.Image1->Picture().size(), size);
        page.Import(WritePicture(page.h, "slot.bmp", size.width(), size.height(), LowBitsPattern));
        // A picture larger than its slot: greyed before the click, with the reason under it.
        QCOMPARE(f.transfer_bitmap_button->isEnabled(), fits);
        QCOMPARE(f.transfer_note_label->text(),
                 fits ? QString() : QStringLiteral("picture 1 is larger than its slot of 524288 bytes"));
        const std::vector<std::uint8_t> before = page.Bytes();

        // A disabled button ignores the click, so in the row that does not fit the handler is not
        // reached and the bytes stay as they are.
        QTest::mouseClick(f.transfer_bitmap_button, Qt::LeftButton);

        const std::vector<std::uint8_t> after = page.Bytes();
        const auto nextHeader = std::ptrdiff_t(ImageStart + FirstSlotSize);
        // From the next header to the end of the file nothing may change in either row. In the row
        // that fills the slot, a single byte written too far would already show here.
        QVERIFY(std::equal(after.begin() + nextHeader, after.end(), before.begin() + nextHeader));
        if (fits) {
            QVERIFY(page.h.Errors.isEmpty());
            QVERIFY(after != before);
        } else {
            QVERIFY(page.h.Errors.isEmpty());  // no box after the click: the note said it
            QVERIFY(after == before);
        }
        // The form's table was built at the load and would not show a damaged header. Interpreting
        // the bytes afresh does, because a header that lost its marker would change the number of
        // pictures.
        TLibDocument reread;
        reread.File.Assign(after);
        Interpret(reread);
        QCOMPARE(reread.ImageCount, pictures);
    }

    void transferDoesNothingWithoutAFittingImport_data() {
        QTest::addColumn<int>("setUp");
        QTest::newRow("nothing imported") << 0;
        QTest::newRow("size differs") << 1;
        QTest::newRow("number from a larger library") << 2;
        QTest::newRow("one row more, same width") << 3;
    }
    void transferDoesNothingWithoutAFittingImport() {
        QFETCH(int, setUp);
        TPage page(Full16);
        TForm1& f = page.form;
        const QString icon = WritePicture(page.h, "s.bmp", 24, 24, LowBitsPattern);
        if (setUp == 0) {
            page.Show(page.PictureOf(24, 24));
        } else if (setUp == 1) {
            page.Show(page.PictureOf(480, 272));
            page.Import(icon);
        } else if (setUp == 3) {
            // A check of the width alone would let this one through.
            page.Show(page.PictureOf(321, 240));
            // The height is the only difference, 241 rows against 240, so the transfer has to
            // compare both sides.
            page.Import(WritePicture(page.h, "tall.bmp", 321, 241, LowBitsPattern));
        } else {
            // Picture 12 of the 16-bit sample is 24 x 24; the small library has
            // 8 pictures, and its table's entry 12 is planted as a table that
            // kept the old one would hold it.
            page.Show(12);
            QCOMPARE(f.size_image1_label->text(), QStringLiteral("24 X 24"));
            const TImageEntry old = f.Lib.ImageTable[12];
            page.h.Load(f, page.h.Sample(Small16));
            // A load leaves CurrentImage alone, so 12 now points past the 8 pictures of the small
            // library.
            QCOMPARE(f.CurrentImage, 12);
            // With the old entry in place the imported 24 x 24 picture matches in size, so only a
            // check of the number against ImageCount can refuse it.
            f.Lib.ImageTable[12] = old;
            QCOMPARE(f.Lib.ImageTable[12].Width, 24);
            // Imported after the load, because a load drops any earlier import and the case would
            // then be the same as nothing imported.
            page.Import(icon);
        }
        QVERIFY(!f.transfer_bitmap_button->isEnabled());
        // Calls the handler directly, past the disabled button, so the handler has to check the
        // conditions itself.
        QVERIFY(page.TransferChangesNothing());
    }

    void aSecondLoadDropsTheImport_data() {
        QTest::addColumn<int>("second");
        QTest::newRow("same library") << Small16;
        QTest::newRow("another library") << Full32;
    }
    void aSecondLoadDropsTheImport() {
        QFETCH(int, second);
        TPage page(Small16);
        TForm1& f = page.form;
        const int n = page.PictureOf(64, 64);
        page.Show(n);
        page.Import(WritePicture(page.h, "i.bmp", 64, 64, LowBitsPattern));
        // Shows that the import was fit for a transfer before the load, so the checks after it see
        // a change and not a state that was there from the start.
        QVERIFY(f.transfer_bitmap_button->isEnabled());

        page.h.Load(f, page.h.Sample(second));
        QVERIFY(!f.PictureImported());
        QVERIFY(!f.Image2->HasPicture());
        QVERIFY(!f.Image2scaled->HasPicture());
        QVERIFY(!Shown(f.size_image2_label));
        QVERIFY(!Shown(f.scaled_image2_label));
        QCOMPARE(f.nr_edit->text(), QStringLiteral("0"));
        f.images_buttonClick();
        // A picture of the same size as the dropped import is shown again, so an import that was
        // still held would switch the button on.
        page.Show(page.PictureOf(64, 64));
        QVERIFY(!f.transfer_bitmap_button->isEnabled());
        QVERIFY(page.TransferChangesNothing());
    }

    void aFileThatIsNotAPictureLeavesNothingImported_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cutFromARealBitmap");
        QTest::newRow("garbage bmp") << "bad.bmp" << false;
        QTest::newRow("no reader for .txt") << "bad.txt" << false;
        QTest::newRow("bitmap cut short") << "cut.bmp" << true;
    }
    void aFileThatIsNotAPictureLeavesNothingImported() {
        QFETCH(QString, name);
        QFETCH(bool, cutFromARealBitmap);
        TPage page(Small16);
        TForm1& f = page.form;
        page.Show(page.PictureOf(64, 64));
        page.Import(WritePicture(page.h, "good.bmp", 64, 64, LowBitsPattern));
        QVERIFY(f.transfer_bitmap_button->isEnabled());

        // Begins with the letters every BMP file begins with and goes on with nonsense, so neither
        // the suffix nor the first two bytes are enough to accept the file.
        std::vector<std::uint8_t> content = {'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8};
        if (cutFromARealBitmap) {  // a reader must not fill the missing rows in
            content = testing::ReadBytes(WritePicture(page.h, "whole.bmp", 64, 64, LowBitsPattern));
            // The header survives and still announces 64 rows, but the data ends before the last
            // of them.
            content.resize(content.size() / 2);
        }
        page.h.Answer(page.h.File(name, content));
        QVERIFY_THROWS_EXCEPTION(EToolkitError, f.import_bmp_buttonClick());
        // A failed import also drops the good one made before it, in contrast to a cancelled
        // dialog, which keeps it.
        QVERIFY(page.NothingImported());
        QVERIFY(page.TransferChangesNothing());
    }

    void aPictureOutsideTheFileIsReportedAndNeverDrawn_data() {
        QTest::addColumn<bool>("huge");
        QTest::newRow("65535 x 65535") << true;
        QTest::newRow("24 wide, one row too many") << false;
    }
    void aPictureOutsideTheFileIsReportedAndNeverDrawn() {
        QFETCH(bool, huge);
        // The last picture's header (24 x 24) is given a height whose pixels
        // reach past the end of the file.
        std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(Small16);
        // A document of its own finds the last picture's header, so the bytes can be changed
        // before any window loads them.
        TLibDocument doc;
        doc.File.Assign(bytes);
        Interpret(doc);
        const int last = doc.ImageCount;
        const std::size_t header = std::size_t(doc.ImageTable[last].HeaderOffset);
        const int width = huge ? 65535 : 24;
        // After the 8 bytes of the header, each row takes 24 pixels of 2 bytes, so the division
        // gives the rows that still fit and the 1 goes just past them. With 1152 bytes left, 24
        // rows fit and the height becomes 25. The huge case needs 65535 * 65535 * 2 bytes, which
        // is more than 32 bits can hold.
        const int height = huge ? 65535 : int((bytes.size() - header - 8) / (24 * 2) + 1);
        bytes[header + 2] = std::uint8_t(width & 0xFF);
        bytes[header + 3] = std::uint8_t(width >> 8);
        bytes[header + 4] = std::uint8_t(height & 0xFF);
        bytes[header + 5] = std::uint8_t(height >> 8);

        TPage page(Small16);
        TForm1& f = page.form;
        page.h.Load(f, page.h.File("outside.dfu", bytes));
        f.images_buttonClick();
        // The picture still counts as one of the library's although its pixels are not all there;
        // PixelAreaInside is what tells it apart.
        QCOMPARE(f.Lib.ImageCount, last);
        QVERIFY(!PixelAreaInside(f.Lib, last));

        page.Show(last);
        QCOMPARE(page.h.Errors.size(), 1);
        QVERIFY(page.h.Errors[0].contains(QStringLiteral("outside the file")));
        // The number is within the range, so it becomes the current picture and its size is shown
        // as the header gives it. This differs from a number out of range, which leaves
        // CurrentImage as it was.
        QCOMPARE(f.CurrentImage, last);
        QCOMPARE(f.size_image1_label->text(), QStringLiteral("%1 X %2").arg(width).arg(height));
        QVERIFY(!f.Image1->HasPicture());
        QVERIFY(!f.Image1scaled->HasPicture());
        // The control must not take on the size in the header; the limit of 1000 is far below
        // 65535.
        QVERIFY(f.Image1->width() < 1000 && f.Image1->height() < 1000);
        QVERIFY(!Shown(f.Image1scaled));

        // Export says why it has nothing to export, before any dialog; even a
        // picture of the header's size is not transferred, and the note under
        // the transfer button says why.
        const std::size_t dialogs = page.h.Requests().size();
        f.export_bmp_buttonClick();
        QCOMPARE(page.h.Requests().size(), dialogs);
        QCOMPARE(page.h.Errors.size(), 2);
        QCOMPARE(page.h.Errors[1],
                 QStringLiteral("Picture %1 lies partly outside the file: it has no pixels to export").arg(last));
        // A real 65535 x 65535 picture would need about 17 GB at 4 bytes a pixel, so the huge row
        // imports a small one. In the other row the size matches the header, and only the check
        // for pixels outside the file can keep the button off.
        page.Import(WritePicture(page.h, "p.bmp", 24, huge ? 24 : height, LowBitsPattern));
        QVERIFY(!f.transfer_bitmap_button->isEnabled());
        QCOMPARE(f.transfer_note_label->text(), QStringLiteral("picture %1 lies partly outside the file").arg(last));
        QVERIFY(page.TransferChangesNothing());

        // The pictures before it are still shown.
        page.Show(last - 1);
        QVERIFY(f.Image1->HasPicture());
        // Still the two errors from before: showing a whole picture adds none.
        QCOMPARE(page.h.Errors.size(), 2);
    }

    void exportingAndImportingEveryPictureLeavesTheLibraryAsItWas_data() {
        QTest::addColumn<int>("variant");
        QTest::newRow("16-bit") << Full16;
        QTest::newRow("32-bit") << Full32;
    }
    void exportingAndImportingEveryPictureLeavesTheLibraryAsItWas() {
        QFETCH(int, variant);
        TPage page(variant);
        TForm1& f = page.form;
        const std::vector<std::uint8_t> original = page.Bytes();
        QCOMPARE(original, testing::ReadBytes(page.h.Sample(variant)));
        int transferred = 0;
        for (int n = 1; n <= f.Lib.ImageCount; ++n) {
            page.Show(n);
            // Such a picture has nothing to export or transfer, so it leaves the loop early and is
            // not counted in transferred.
            if (PixelAreaSize(f.Lib, n) == 0) {
                // A picture without pixels: said in an error box, no dialog.
                f.export_bmp_buttonClick();
                const TImageEntry& e = f.Lib.ImageTable[n];
                QCOMPARE(page.h.Errors, QStringList{QStringLiteral("Picture %1 is %2 \u00D7 %3: it has no pixels to export")
                                                        .arg(n).arg(e.Width).arg(e.Height)});
                // Emptied so that the check at the end speaks only for the pictures that went
                // through the whole round.
                page.h.Errors.clear();
                continue;
            }
            const QString path = page.Export(QStringLiteral("round_%1.bmp").arg(n));
            // Spoil the pixels in memory so that only the transfer can bring them back.
            std::fill_n(f.Lib.File.Data() + PixelAreaOffset(f.Lib, n), PixelAreaSize(f.Lib, n), std::uint8_t(0x5A));
            page.Import(path);
            QVERIFY(f.transfer_bitmap_button->isEnabled());
            QTest::mouseClick(f.transfer_bitmap_button, Qt::LeftButton);
            ++transferred;
        }
        QCOMPARE(transferred, f.Lib.ImageCount - 1);  // all but the 0 x 16 picture
        // All bytes must match, not just the colours. In the 16-bit library, widening a channel
        // for the file and cutting it down again has to give the same bits. In the 32-bit one the
        // fourth byte of each pixel was overwritten too, so the transfer has to write it as well.
        QVERIFY(page.Bytes() == original);
        QVERIFY(page.h.Errors.isEmpty());
    }
};

// Supplies a main that creates the application object and runs the slots. The class is declared in
// a .cpp file, so the code moc generates for it has to be included below.
QTEST_MAIN(ImagesPageTest)
#include "ImagesPageTest.moc"
