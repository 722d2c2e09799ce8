// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a dark desktop and on scaled screens: every text it paints
// has a contrast of at least 4.5:1 with what is around it, measured from the
// painted pixels, and pictures stay sharp at any scale factor (run again
// with QT_SCALE_FACTOR 1.25, 1.5 and 2).
#include <QFontDatabase>
#include <QListWidget>
#include <QStyleFactory>
#include <QtTest>
#include <map>
#include <set>

#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/toolkit/Contrast.h"
#include "ui/toolkit/Fonts.h"

using namespace quorvane;
using namespace quorvane::ui;
using quorvane::ui::testing::TFormHarness;

namespace {

// Variant 10 is small and 16-bit, with pictures of 64 x 64.
constexpr int Small16 = 10;

QPalette DarkPalette() {
    QPalette p;
    const QColor window(0x2B, 0x2B, 0x2B), base(0x1E, 0x1E, 0x1E), text(0xE6, 0xE6, 0xE6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x6F, 0xB4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

// The contrast of the painted text with its background: the colour seen
// most is the background, the pixel that differs most from it is the ink.
double PaintedContrast(const QImage& painted) {
    std::map<QRgb, int> seen;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) ++seen[painted.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto [colour, count] : seen)
        if (count > most) most = count, background = colour;
    double best = 1;
    for (const auto& entry : seen) best = std::max(best, ContrastRatio(QColor(entry.first), QColor(background)));
    return best;
}

// Every shown control of `form` that paints words: labels with text,
// buttons, edit fields, the list and the hex view.
void CheckEveryTextReads(TForm1& form, const char* where) {
    int checked = 0;
    for (QWidget* w : form.ClientArea->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->width() < 4 || w->height() < 4) continue;
        QImage painted;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().trimmed().isEmpty())
            painted = label->grab().toImage();
        else if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QAbstractButton*>(w)->text().isEmpty())
            painted = w->grab().toImage();
        else if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QLineEdit*>(w)->text().isEmpty())
            painted = w->grab().toImage();
        else if (auto* scroll = qobject_cast<QAbstractScrollArea*>(w))
            painted = scroll->viewport()->grab().toImage();
        else
            continue;
        const double contrast = PaintedContrast(painted);
        QVERIFY2(contrast >= ReadableContrast,
                 qPrintable(QStringLiteral("%1: %2 \"%3\" has a contrast of %4")
                                .arg(QLatin1String(where), QLatin1String(w->metaObject()->className()),
                                     qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : w->accessibleName())
                                .arg(contrast, 0, 'f', 2)));
        ++checked;
    }
    QVERIFY(checked >= 3);
}

// The hex view's colours one by one, on its second row (the cursor, in
// colours of its own, stands on the first): the offset, a byte of an odd
// column and one of an even column.
void CheckHexViewReads(TForm1& form) {
    THexEditor* hex = form.HexEditor1;
    const QImage painted = hex->viewport()->grab().toImage();
    const qreal ratio = painted.devicePixelRatio();
    const QRect first = hex->HexCellRect(16), second = hex->HexCellRect(17);
    const std::pair<const char*, QRect> parts[] = {
        {"offset", QRect(0, first.top(), first.left(), first.height())}, {"odd column", first}, {"even column", second}};
    for (const auto& [name, cell] : parts) {
        const QRect inDevicePixels(QPoint(int(cell.left() * ratio), int(cell.top() * ratio)), cell.size() * ratio);
        const double contrast = PaintedContrast(painted.copy(inDevicePixels));
        QVERIFY2(contrast >= ReadableContrast, qPrintable(QStringLiteral("hex view, %1: a contrast of %2").arg(QLatin1String(name)).arg(contrast, 0, 'f', 2)));
    }
}

}  // namespace

class ReadabilityTest : public QObject {
    Q_OBJECT
private slots:
    // A dark palette, as a dark desktop gives it: the hex view, the notes,
    // the notice and the status line's warning all read on it.
    void darkPaletteReadsEverywhere() {
        const QPalette light = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        TFormHarness h;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(Small16);
        bytes[700] ^= 0xFF;  // the file's checksum wrong: the warning colour
        h.Load(form, h.File(QStringLiteral("wrong.dfu"), bytes));
        QVERIFY(form.StatusText.contains(QStringLiteral("checksum is wrong")));
        CheckEveryTextReads(form, "hex view");
        CheckHexViewReads(form);

        form.images_buttonClick();
        form.nr_edit->setText(QStringLiteral("1"));
        QImage other(10, 10, QImage::Format_RGB32);
        other.fill(Qt::white);
        const QString picture = h.PathOf(QStringLiteral("other.bmp"));
        QVERIFY(other.save(picture, "BMP"));
        h.Answer(picture);
        form.import_bmp_buttonClick();
        QVERIFY(form.transfer_note_label->isVisible());
        CheckEveryTextReads(form, "images");

        form.languages_buttonClick();
        form.ChooseLanguage(1);
        form.LanguageListBox->setCurrentRow(0);
        form.LanguageListBoxClick();
        form.edt_line_maskedit->setFocus();
        QTest::sendKeyEvent(QTest::Click, form.edt_line_maskedit, Qt::Key_unknown, QStringLiteral("\u2192"), {});
        QVERIFY(form.line_note_label->isVisible());
        CheckEveryTextReads(form, "languages");

        h.Load(form, h.File(QStringLiteral("refused.dfu"), std::vector<std::uint8_t>(12, 0x31)));
        form.ShowHexViewAgain();
        CheckEveryTextReads(form, "refused");

        // Back to a light desktop: the form's own colours again.
        QApplication::setPalette(light);
        QTRY_COMPARE(form.HexEditor1->Colors.Offset, QColor(Qt::black));
    }

    // With the program's own fonts the corner's lines are in the window's
    // font at its full size, and each ends inside the form.
    void cornerInTheWindowsFont() {
        InstallFontSubstitutes();
        if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
            QSKIP("Liberation Sans, the program's stand-in font, is not installed");
        TForm1 form;
        for (const QLabel* corner : {form.info_label1, form.info_label2, form.info_label3}) {
            QCOMPARE(corner->font(), form.font());
            QVERIFY(corner->geometry().right() < 739);
            QVERIFY(corner->fontMetrics().horizontalAdvance(corner->text()) <= corner->width());
        }
    }

    // A picture shown 1:1 is painted with its own colours only, whatever
    // the scale factor: each of its pixels is a block of screen pixels, never
    // a blend of two.
    void picturesStayCrisp() {
        TFormHarness h;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        h.Load(form, h.Sample(Small16));
        form.images_buttonClick();
        form.nr_edit->setText(QStringLiteral("1"));
        QVERIFY(form.Image1->isVisible());
        const QImage picture = form.Image1->Picture();
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
        const QImage painted = form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
        QCOMPARE(painted.devicePixelRatio(), factor);
        QCOMPARE(painted.width(), qRound(picture.width() * factor));
        int blended = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) blended += colours.count(painted.pixel(x, y)) == 0;
        QCOMPARE(blended, 0);
    }
};

QTEST_MAIN(ReadabilityTest)
#include "ReadabilityTest.moc"
