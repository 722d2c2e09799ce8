// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hex view knows the map of its bytes: each region painted in its kind's
// tint (a palette readable on light and dark backgrounds and apart for
// colour-blind eyes), a tooltip naming the region and the place in it, and
// the status line naming the place under the cursor.
#include <QAccessible>
#include <QToolTip>
#include <QtTest>
#include <array>
#include <cmath>

#include "core/LibDocument.h"
#include "core/LibraryMap.h"
#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/HexEditor.h"
#include "ui/HexRegionTints.h"

using namespace quorvane;
using namespace quorvane::ui;
using namespace quorvane::ui::testing;

namespace {

// ---- Colour arithmetic of the palette checks (WCAG 2 and CIE L*a*b*) ----

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

using TLinear = std::array<double, 3>;
TLinear LinearOf(const QColor& c) { return {Linear(c.red()), Linear(c.green()), Linear(c.blue())}; }

double Luminance(const TLinear& l) { return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2]; }

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(LinearOf(a)), lb = Luminance(LinearOf(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a colour looks with no cones of one kind (Machado, Oliveira and
// Fernandes 2009, severity 1), in linear RGB.
using TMatrix = std::array<std::array<double, 3>, 3>;
const std::array<std::pair<const char*, TMatrix>, 4> Visions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

TLinear Seen(const QColor& c, const TMatrix& m) {
    const TLinear l = LinearOf(c);
    TLinear out{};
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    return out;
}

TLinear Lab(const TLinear& l) {
    const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
    const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
    const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIE76 colour difference as an eye of `vision` sees the two.
double Difference(const QColor& a, const QColor& b, const TMatrix& vision) {
    const TLinear p = Lab(Seen(a, vision)), q = Lab(Seen(b, vision));
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The kinds that get a tint; model and version share one.
const std::vector<TRegionKind> TintedKinds = {TRegionKind::Model,  TRegionKind::Header, TRegionKind::PictureHeader,
                                              TRegionKind::Pixels, TRegionKind::Line,   TRegionKind::DfuSuffix,
                                              TRegionKind::Checksum};

struct TTheme {
    const char* Name;
    QColor Background;
    std::vector<QColor> Texts;  // what is written over the tints
};

// The window's colours (blue and navy hex digits, black characters) on the
// light backgrounds; light text on dark ones.
const std::vector<TTheme> Themes = {
    {"light", QColor(0xFF, 0xFF, 0xFF), {Qt::black, QColor(0, 0, 0xFF), QColor(0, 0, 0x80), QColor(0x80, 0, 0)}},
    {"light grey", QColor(0xF0, 0xF0, 0xF0), {Qt::black, QColor(0, 0, 0xFF), QColor(0, 0, 0x80)}},
    {"dark", QColor(0x1E, 0x1E, 0x1E), {Qt::white, QColor(0xE0, 0xE0, 0xE0)}},
    {"dark grey", QColor(0x2D, 0x2D, 0x2D), {Qt::white}},
};

// What the window's hex view shows of the sample of `variant`, focused.
struct TShownLibrary {
    TFormHarness harness;
    TForm1 form;
    THexEditor& hex = *form.HexEditor1;
    TLibDocument doc;
    TLibraryMap map;
    explicit TShownLibrary(int variant) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        harness.Load(form, harness.Sample(variant));
        doc.File.Assign(samples::MakeSampleLibrary(variant));
        Interpret(doc);
        map = BuildLibraryMap(doc);
        hex.setFocus();
        QTRY_VERIFY(hex.hasFocus());
    }
    QImage Painted() { return hex.viewport()->grab().toImage(); }
    // A pixel of the cell's background: its left edge, away from the digits.
    QColor HexBackground(std::int64_t offset) {
        return Painted().pixelColor(hex.HexCellRect(offset).topLeft() + QPoint(1, 1));
    }
    QColor CharBackground(std::int64_t offset) {
        return Painted().pixelColor(hex.CharCellRect(offset).topLeft() + QPoint(1, 1));
    }
    QColor TintAt(std::int64_t offset) {
        const TRegion& r = *map.At(offset);
        const QColor tint = RegionTint(r.Kind, AlternateTint(r), hex.Colors.Background);
        return tint.isValid() ? tint : hex.Colors.Background;
    }
    QPoint CentreOf(std::int64_t offset) { return hex.HexCellRect(offset).center(); }
};

}  // namespace

class HexRegionsTest : public QObject {
    Q_OBJECT
private slots:
    void paletteIsReadableOnLightAndDarkAndApartForColourBlindEyes() {
        for (const TTheme& theme : Themes) {
            for (const TRegionKind kind : TintedKinds) {
                for (const bool alternate : {false, true}) {
                    const QColor tint = RegionTint(kind, alternate, theme.Background);
                    QVERIFY(tint.isValid());
                    for (const QColor& text : theme.Texts)
                        QVERIFY2(Contrast(tint, text) >= 4.5,
                                 qPrintable(QStringLiteral("%1: %2 text on %3 tint: %4").arg(theme.Name, text.name(),
                                     tint.name()).arg(Contrast(tint, text))));
                }
            }
            for (const auto& [vision, matrix] : Visions) {
                const QString where = QStringLiteral("%1, %2").arg(theme.Name, vision);
                for (std::size_t i = 0; i < TintedKinds.size(); ++i) {
                    const QColor tint = RegionTint(TintedKinds[i], false, theme.Background);
                    const QColor lighter = RegionTint(TintedKinds[i], true, theme.Background);
                    // Each kind stands out from the untinted bytes, and its
                    // every-other shade from its own.
                    QVERIFY2(Difference(lighter, theme.Background, matrix) >= 4, qPrintable(where));
                    QVERIFY2(Difference(lighter, tint, matrix) >= 3, qPrintable(where));
                    for (std::size_t j = i + 1; j < TintedKinds.size(); ++j) {
                        const QColor other = RegionTint(TintedKinds[j], false, theme.Background);
                        QVERIFY2(Difference(tint, other, matrix) >= 4,
                                 qPrintable(where + QStringLiteral(": kinds %1 and %2 ΔE %3")
                                                        .arg(int(TintedKinds[i]))
                                                        .arg(int(TintedKinds[j]))
                                                        .arg(Difference(tint, other, matrix))));
                    }
                }
            }
        }
        QVERIFY(!RegionTint(TRegionKind::Unclaimed, false, Qt::white).isValid());
        QVERIFY(!RegionTint(TRegionKind::Unknown, false, Qt::white).isValid());
    }

    void eachRegionIsPaintedInItsTintAsTheKeysMoveThrough() {
        TShownLibrary shown(15);
        THexEditor& hex = shown.hex;
        // The first row: header bytes, the model characters, more header
        // bytes; the cursor (at 0) keeps its own colour.
        QCOMPARE(shown.HexBackground(0), hex.Colors.PositionBackground);
        for (const std::int64_t offset : {1, 26, 27, 28, 29, 39, 40}) {
            QCOMPARE(shown.HexBackground(offset), shown.TintAt(offset));
            QCOMPARE(shown.CharBackground(offset), shown.TintAt(offset));
        }
        QVERIFY(shown.TintAt(26) != shown.TintAt(27));  // header, then model
        QVERIFY(shown.TintAt(39) != shown.TintAt(40));  // version, then header

        // Ctrl+End: the DFU suffix and the checksum at the end of the file.
        QTest::keyClick(&hex, Qt::Key_End, Qt::ControlModifier);
        const std::int64_t size = hex.DataSize();
        QCOMPARE(hex.CursorOffset(), size - 1);
        QCOMPARE(shown.map.At(size - 2)->Kind, TRegionKind::Checksum);
        QCOMPARE(shown.HexBackground(size - 2), RegionTint(TRegionKind::Checksum, false, hex.Colors.Background));
        QCOMPARE(shown.HexBackground(size - 5), RegionTint(TRegionKind::DfuSuffix, false, hex.Colors.Background));
        QCOMPARE(shown.HexBackground(size - 17), shown.TintAt(size - 17));  // the last line of texts
        QCOMPARE(shown.map.At(size - 17)->Kind, TRegionKind::Line);

        // Page Up through the lines: neighbouring lines alternate.
        for (int i = 0; i < 3; ++i) QTest::keyClick(&hex, Qt::Key_PageUp);
        const std::int64_t row = (hex.TopRow() + 2) * hex.BytesPerLine();
        for (std::int64_t offset = row; offset < row + 2 * hex.BytesPerLine(); ++offset)
            QCOMPARE(shown.HexBackground(offset), shown.TintAt(offset));
        const TRegion& line = *shown.map.At(row);
        QCOMPARE(line.Kind, TRegionKind::Line);
        QVERIFY(shown.TintAt(line.Offset) != shown.TintAt(line.End()));

        // A selection is drawn over the tints.
        QTest::keyClick(&hex, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(shown.HexBackground(hex.SelStart()), hex.palette().color(QPalette::Highlight));
    }

    void theMouseShowsWhatLiesUnderItAsATooltip() {
        TShownLibrary shown(15);
        THexEditor& hex = shown.hex;
        const int german = LanguageSlot(shown.doc.CurrentVariant.LanguageSet, "german");
        const std::int64_t pixel = PixelAreaOffset(shown.doc, 1) + (12 * 480 + 40) * 4;
        const TColor c = DecodeRgb32(EncodeRgb32(samples::SamplePixel(1, 40, 12)));
        const QString colour = QColor(RedOf(c), GreenOf(c), BlueOf(c)).name().toUpper().mid(1);
        const std::vector<std::pair<std::int64_t, QString>> cases = {
            {pixel + 2, QStringLiteral("picture 1, row 12, x 40: rgb32 #") + colour},
            {LineOffset(shown.doc, german, 20) + 4, QStringLiteral("german line 20, character 4 'a'")},
            {hex.DataSize() - 1, QStringLiteral("CRC-32 of the file: ok")},
            {28, QStringLiteral("model \"12\"")},
        };
        for (const auto& [offset, expected] : cases) {
            hex.Seek(offset);
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            QTest::mouseMove(hex.viewport(), shown.CentreOf(offset) + QPoint(0, 1));
            QTest::mouseMove(hex.viewport(), shown.CentreOf(offset));
            QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text() == expected, 5000);
        }
        // Over the offset column nothing is said.
        QToolTip::hideText();
        QTest::mouseMove(hex.viewport(), QPoint(5, 5));
        QTest::qWait(50);
        QTest::mouseMove(hex.viewport(), QPoint(6, 5));
        QTest::qWait(1200);
        QVERIFY(!QToolTip::isVisible());
    }

    void theStatusLineNamesThePlaceUnderTheCursor() {
        TShownLibrary shown(10);
        THexEditor& hex = shown.hex;
        const QString before = shown.form.StatusText;
        QTest::keyClick(&hex, Qt::Key_Right);
        QTRY_VERIFY2(shown.form.StatusText.contains(QStringLiteral("header, byte 1 of 27")),
                     qPrintable(shown.form.StatusText));
        QVERIFY(shown.form.StatusText.startsWith(before.left(10)));
        QTest::keyClick(&hex, Qt::Key_End, Qt::ControlModifier);
        QTRY_VERIFY2(shown.form.StatusText.contains(QStringLiteral("CRC-32 of the file: ok")),
                     qPrintable(shown.form.StatusText));
        // A click on a pixel of picture 1 (320 x 240): its first row.
        QTest::keyClick(&hex, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 35; ++i) QTest::keyClick(&hex, Qt::Key_Down);
        const std::int64_t clicked = hex.CursorOffset() - hex.CursorOffset() % hex.BytesPerLine() + 5;
        QTest::mouseClick(hex.viewport(), Qt::LeftButton, {}, shown.CentreOf(clicked));
        QCOMPARE(hex.CursorOffset(), clicked);
        const std::int64_t pixel = (clicked - PixelAreaOffset(shown.doc, 1)) / 2;
        QTRY_VERIFY2(shown.form.StatusText.contains(QStringLiteral("picture 1, row %1, x %2: rgb565 0x")
                                                        .arg(pixel / 320)
                                                        .arg(pixel % 320)),
                     qPrintable(shown.form.StatusText));
        // Away from the hex view the place leaves the line.
        shown.form.images_button->setFocus();
        QTRY_VERIFY(!shown.form.StatusText.contains(QStringLiteral("picture 1, row")));
        QCOMPARE(shown.form.StatusText, before);
    }
};

QTEST_MAIN(HexRegionsTest)
#include "HexRegionsTest.moc"
