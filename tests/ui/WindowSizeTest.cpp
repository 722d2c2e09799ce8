// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window at the form's size, at 1280 x 800 and maximised on a screen of
// 1920 x 1080: controls in their places at the form's size, the content
// given the room beyond it, nothing cut off, pictures shown pixel for pixel
// where they fit and shrunk without losing a line where they do not, and the
// size and view kept for the next run.
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "core/PixelFormats.h"
#include "tests/ui/support/FormHarness.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::TFormHarness;

namespace {

// Variant 1 is 16-bit with pictures of 480 x 272, and long enough for any
// number of hex rows.
constexpr int Full16 = 1;

struct TWindow {
    TFormHarness h;
    TForm1 form;
    TWindowMenu& m;
    TWindow() : m(*form.Menu) {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not shown");
    }
    void Load() { h.Load(form, h.Sample(Full16)); }
    int Bar() const { return m.Bar->height(); }
    QSize FormSize() const { return QSize(739, 378 + Bar()); }
    void ShowPicture(int n) {
        form.images_buttonClick();
        form.nr_edit->setText(QString::number(n));
    }
    int PictureOf(int w, int hgt) const {
        for (int n = 1; n <= form.Lib.ImageCount; ++n)
            if (form.Lib.ImageTable[n].Width == w && form.Lib.ImageTable[n].Height == hgt) return n;
        throw std::runtime_error("the sample has no picture of that size");
    }
    // Resized as a user would drag it, and waited for until it has its size.
    bool ResizeTo(QSize size) {
        form.showNormal();
        form.resize(size);
        return QTest::qWaitFor([&] { return form.size() == size; });
    }
};

// The frame, scroll bars and viewport of a scrolled control, which it lays
// out itself.
bool InsideScrollArea(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->inherits("QAbstractScrollArea")) return true;
    return false;
}

// Every control of the window by its place in the tree and its geometry.
std::map<QString, QRect> Geometries(const TForm1& form) {
    std::map<QString, QRect> all;
    int i = 0;
    for (const QWidget* w : form.findChildren<QWidget*>())
        if (!InsideScrollArea(w)) all[QStringLiteral("%1 %2 %3").arg(i++).arg(QLatin1String(w->metaObject()->className()), w->objectName())] =
            w->geometry();
    return all;
}

// The controls whose geometry differs between the two, with both.
QString Moved(const std::map<QString, QRect>& now, const std::map<QString, QRect>& before) {
    QStringList moved;
    for (const auto& [name, place] : now) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != place)
            moved << QStringLiteral("%1: %2,%3 %4x%5").arg(name).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    }
    return moved.join(QStringLiteral("; "));
}

// How many bands of text lines `painted` holds: runs of pixel rows with a
// pixel of ink, far darker than the background (the hex view's pale tints
// behind the bytes are not ink).
int TextLines(const QImage& painted) {
    const int ground = qGray(painted.pixel(painted.width() - 1, painted.height() - 1));
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < painted.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < painted.width() && !ink; ++x) ink = ground - qGray(painted.pixel(x, y)) > 110;
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    return lines;
}

// The rightmost column of `painted` with a pixel unlike its background.
int RightmostInk(const QImage& painted) {
    const QRgb background = painted.pixel(painted.width() - 1, painted.height() - 1);
    for (int x = painted.width() - 1; x >= 0; --x)
        for (int y = 0; y < painted.height(); ++y)
            if (painted.pixel(x, y) != background) return x;
    return -1;
}

// Every shown control lies inside its parent, every picture inside its
// panel's frame: nothing is cut off.
void CheckNothingClipped(const TForm1& form) {
    for (const QWidget* w : form.ClientArea->findChildren<QWidget*>()) {
        if (!w->isVisible() || InsideScrollArea(w)) continue;
        // An image control without a picture paints nothing.
        if (const auto* image = qobject_cast<const TImage*>(w); image && !image->HasPicture()) continue;
        const QRect room = qobject_cast<const TImage*>(w) ? w->parentWidget()->contentsRect() : w->parentWidget()->rect();
        QVERIFY2(room.contains(w->geometry()), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                            .arg(QLatin1String(w->metaObject()->className()))
                                                            .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
    }
}

QString WritePicture(TFormHarness& h, const QString& name, const QImage& image) {
    const QString path = h.PathOf(name);
    if (!image.save(path, "BMP")) throw std::runtime_error("cannot write a picture");
    return path;
}

}  // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080)); }

    // Grown and brought back, the window is the form again, control for
    // control; it cannot be made smaller than the form.
    void formSizeKeepsEveryPlace() {
        TForm1 reference;
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        TWindow w;
        QCOMPARE(w.form.size(), w.FormSize());
        QVERIFY2(Moved(Geometries(w.form), Geometries(reference)).isEmpty(), qPrintable(Moved(Geometries(w.form), Geometries(reference))));
        w.Load();
        w.ShowPicture(w.PictureOf(480, 272));
        const std::map<QString, QRect> atFormSize = Geometries(w.form);
        QVERIFY(w.ResizeTo(QSize(1280, 800)));
        QVERIFY(Geometries(w.form) != atFormSize);
        QVERIFY(w.ResizeTo(w.FormSize()));
        QVERIFY2(Moved(Geometries(w.form), atFormSize).isEmpty(), qPrintable(Moved(Geometries(w.form), atFormSize)));
        w.form.resize(500, 300);
        QCOMPARE(w.form.size(), w.FormSize());
        // The top bar keeps its places whatever the size.
        const QRect load = w.form.load_button->geometry(), languages = w.form.languages_button->geometry();
        QVERIFY(w.ResizeTo(QSize(1280, 800)));
        QCOMPARE(w.form.load_button->geometry(), load);
        QCOMPARE(w.form.languages_button->geometry(), languages);
        QCOMPARE(w.form.status_label->geometry(), QRect(8, 800 - w.Bar() - 20, 1280 - 13, 20));
    }

    // More rows of bytes, more lines of the list, a wider editor.
    void largerWindowShowsMore() {
        TWindow w;
        w.Load();
        TForm1& f = w.form;
        auto hexLines = [&] { return TextLines(f.HexEditor1->viewport()->grab().toImage()); };
        const int hexAtFormSize = hexLines();
        QVERIFY(hexAtFormSize >= 15);
        f.languages_buttonClick();
        f.ChooseLanguage(1);
        QVERIFY(f.LanguageListBox->Count() > 60);
        auto listLines = [&] { return TextLines(f.LanguageListBox->viewport()->grab().toImage()); };
        const int listAtFormSize = listLines();
        const int editorAtFormSize = f.edt_line_maskedit->width();
        CheckNothingClipped(f);

        for (QSize size : {QSize(1280, 800), QSize()}) {
            if (size.isValid()) {
                QVERIFY(w.ResizeTo(size));
            } else {
                f.showMaximized();
                QTRY_COMPARE(f.frameGeometry().size(), f.screen()->availableGeometry().size());
            }
            const int extraRows = (f.height() - w.FormSize().height()) / f.HexEditor1->fontMetrics().height();
            QVERIFY2(listLines() > listAtFormSize + extraRows / 2, qPrintable(QString::number(listLines())));
            QVERIFY(f.edt_line_maskedit->width() > editorAtFormSize + 200);
            CheckNothingClipped(f);
            f.ShowHexViewAgain();
            QVERIFY2(hexLines() >= hexAtFormSize + extraRows - 1, qPrintable(QString::number(hexLines())));
            CheckNothingClipped(f);
            f.languages_buttonClick();
        }
    }

    // View > 32 Bytes per Row, where the hex view is wide enough for it.
    void thirtyTwoBytesPerRowWhereTheyFit() {
        TWindow w;
        w.Load();
        TForm1& f = w.form;
        emit w.m.View->aboutToShow();
        QVERIFY(!w.m.WideRows->isEnabled());  // the form's width holds 16
        const int inkAt16 = RightmostInk(f.HexEditor1->viewport()->grab().toImage());
        QVERIFY(w.ResizeTo(QSize(1600, 800)));
        emit w.m.View->aboutToShow();
        QVERIFY(w.m.WideRows->isEnabled());
        w.m.WideRows->trigger();
        QCOMPARE(f.HexEditor1->BytesPerLine(), 32);
        QCOMPARE(f.HexEditor1->horizontalScrollBar()->maximum(), 0);  // seen whole
        QVERIFY(RightmostInk(f.HexEditor1->viewport()->grab().toImage()) > inkAt16 + 300);
        // Too narrow again: 16, the choice kept for when it fits again.
        QVERIFY(w.ResizeTo(w.FormSize()));
        QCOMPARE(f.HexEditor1->BytesPerLine(), 16);
        QVERIFY(f.WideHexRows);
        QVERIFY(w.ResizeTo(QSize(1600, 800)));
        QCOMPARE(f.HexEditor1->BytesPerLine(), 32);
    }

    // A picture that fits its half is painted pixel for pixel, without a
    // word of scaling; one that does not is shrunk into it, saying how much.
    void picturesShownWholeAndOneToOneWhereTheyFit() {
        TWindow w;
        w.Load();
        TForm1& f = w.form;
        const int rightEdge = f.scaled_image2_label->geometry().right();
        const int n = w.PictureOf(480, 272);
        w.ShowPicture(n);
        QVERIFY(f.Image1scaled->isVisible());
        QCOMPARE(f.scaled_image1_label->text(), QStringLiteral("scaled to 66 %"));
        CheckNothingClipped(f);

        QVERIFY(w.ResizeTo(QSize(1280, 800)));
        QVERIFY(f.Image1->isVisible());
        QVERIFY(!f.Image1scaled->isVisible());
        QVERIFY(!f.scaled_image1_label->isVisible());
        const QImage painted = f.panel_image1->grab(f.Image1->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.size(), QSize(480, 272));
        const TColorRaster picture = DecodeImage(f.Lib, n);
        for (int y = 0; y < 272; y += 7)
            for (int x = 0; x < 480; x += 5) {
                const TColor c = picture.At(x, y);
                QCOMPARE(painted.pixel(x, y), qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
            }
        CheckNothingClipped(f);

        // A picture larger than even the larger half: shrunk to fit, never cut.
        QImage wide(1400, 300, QImage::Format_RGB32);
        wide.fill(Qt::white);
        f.ImportPicture(WritePicture(w.h, QStringLiteral("wide.bmp"), wide));
        QVERIFY(f.Image2scaled->isVisible());
        QCOMPARE(f.Image2scaled->width(), f.panel_image2->contentsRect().width());
        QVERIFY(f.scaled_image2_label->text().startsWith(QStringLiteral("scaled to ")));
        CheckNothingClipped(f);
        QVERIFY(w.ResizeTo(w.FormSize()));
        CheckNothingClipped(f);
        QCOMPARE(f.scaled_image2_label->geometry().right(), rightEdge);  // where its caption ends
    }

    // A line one pixel wide, wherever it lies, stays seen in the shrunk
    // picture: a row (or column) of it clearly darker than the white around.
    void scaledPreviewKeepsAOnePixelLine() {
        TWindow w;
        w.Load();
        TForm1& f = w.form;
        w.ShowPicture(w.PictureOf(480, 272));
        for (int at = 99; at <= 101; ++at) {
            QImage lines(480, 272, QImage::Format_RGB32);
            lines.fill(Qt::white);
            for (int x = 0; x < 480; ++x) lines.setPixel(x, at, qRgb(0, 0, 0));
            for (int y = 0; y < 272; ++y) lines.setPixel(at * 2, y, qRgb(0, 0, 0));
            f.ImportPicture(WritePicture(w.h, QStringLiteral("lines%1.bmp").arg(at), lines));
            QVERIFY(f.Image2scaled->isVisible());
            const QImage shown = f.panel_image2->grab(f.Image2scaled->geometry()).toImage();
            QCOMPARE(shown.size(), QSize(320, 181));
            auto darkRow = [&] {
                for (int y = 0; y < shown.height(); ++y) {
                    bool dark = true;
                    for (int x = 0; x < shown.width() && dark; ++x)
                        dark = qGray(shown.pixel(x, y)) <= 180 || x == at * 2 * 2 / 3 || x == at * 2 * 2 / 3 + 1;
                    if (dark) return true;
                }
                return false;
            };
            auto darkColumn = [&] {
                for (int x = 0; x < shown.width(); ++x) {
                    bool dark = true;
                    for (int y = 0; y < shown.height() && dark; ++y) dark = qGray(shown.pixel(x, y)) <= 180;
                    if (dark) return true;
                }
                return false;
            };
            QVERIFY2(darkRow(), qPrintable(QStringLiteral("row %1").arg(at)));
            QVERIFY2(darkColumn(), qPrintable(QStringLiteral("column %1").arg(at * 2)));
        }
    }

    // The same stored value has the same colour on both sides of a transfer:
    // white, which a 16-bit library holds as 0xFFFF.
    void bothSidesShowTheStoredColour() {
        TWindow w;
        w.Load();
        TForm1& f = w.form;
        w.ShowPicture(w.PictureOf(64, 64));
        QImage white(64, 64, QImage::Format_RGB32);
        white.fill(Qt::white);
        f.ImportPicture(WritePicture(w.h, QStringLiteral("white.bmp"), white));
        f.transfer_bitmap_buttonClick();
        const QRgb left = f.Image1->grab().toImage().pixel(10, 10);
        const QRgb right = f.Image2->grab().toImage().pixel(10, 10);
        QCOMPARE(right, left);
        QCOMPARE(DecodeImage(f.Lib, f.CurrentImage).At(10, 10), DecodeRgb565(0xFFFF));
    }

    // Maximised and full screen fill the screen; F11 goes back.
    void maximisedAndFullScreen() {
        TWindow w;
        TForm1& f = w.form;
        f.showMaximized();
        QTRY_VERIFY(f.isMaximized());
        QTRY_COMPARE(f.frameGeometry().size(), f.screen()->availableGeometry().size());
        QCOMPARE(f.ClientArea->width(), f.width());
        QTest::keyClick(&f, Qt::Key_F11);
        QTRY_VERIFY(f.isFullScreen());
        QTRY_COMPARE(f.geometry(), f.screen()->geometry());
        emit w.m.View->aboutToShow();
        QVERIFY(w.m.FullScreen->isChecked());
        QTest::keyClick(&f, Qt::Key_F11);
        QTRY_VERIFY(!f.isFullScreen());
    }

    // The size, the place, the view and the row width of the last run; a
    // size that no longer fits the screen is brought back onto it.
    void sizeAndViewKeptForTheNextRun() {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        const QRect place(100, 80, 1400, 820);
        {
            TWindow w;
            w.Load();
            w.form.setGeometry(place);
            QTRY_COMPARE(w.form.geometry(), place);
            w.m.WideRows->trigger();
            w.form.languages_buttonClick();
            QVERIFY(w.form.close());
        }
        QVERIFY(QFile::exists(settings.filePath(QStringLiteral("Quorvane/quorvane.conf"))));
        {
            TFormHarness h;
            TForm1 next;
            next.RestoreWindowState();
            next.show();
            QVERIFY(QTest::qWaitForWindowExposed(&next));
            QTRY_COMPARE(next.geometry(), place);
            QVERIFY(next.WideHexRows);
            QCOMPARE(next.HexEditor1->BytesPerLine(), 32);
            h.Load(next, h.Sample(Full16));
            QVERIFY(next.languages_panel->isVisible());
            // The view of the last run only once: the next load shows the hex view.
            h.Load(next, h.Sample(Full16, QStringLiteral("other.dfu")));
            QVERIFY(next.HexEditor1->isVisible());
        }
        {
            // Saved on a larger screen, further right: onto this one, whole.
            QSettings(QStringLiteral("Quorvane"), QStringLiteral("quorvane"))
                .setValue(QStringLiteral("Window/Geometry"), QRect(1500, 900, 2500, 1500));
            TForm1 next;
            next.RestoreWindowState();
            next.show();
            QVERIFY(QTest::qWaitForWindowExposed(&next));
            const QRect screen = next.screen()->availableGeometry();
            QTRY_VERIFY2(screen.contains(next.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(next.frameGeometry().x()).arg(next.frameGeometry().y()).arg(next.frameGeometry().width()).arg(next.frameGeometry().height())));
            QCOMPARE(next.frameGeometry().size(), screen.size());
        }
    }
};

// The tests run on an offscreen screen of 1920 x 1080, described to the
// platform in a file of its own.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + QFile::encodeName(config));
    QApplication application(argc, argv);
    WindowSizeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowSizeTest.moc"
