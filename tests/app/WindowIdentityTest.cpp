// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop knows the window: its icon in the sizes rendered from the
// project's SVG, the desktop entry it belongs to; and quorvane --help names
// every key the window answers to.
#include <QShortcut>
#include <QtTest>
#include <algorithm>

#include "app/CommandLine.h"
#include "app/DesktopIdentity.h"
#include "tests/ui/support/FormHarness.h"

using namespace quorvane;

class WindowIdentityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::SetDesktopIdentity(); }

    void shownWindowCarriesTheProjectIcon() {
        ui::testing::TFormHarness h;
        ui::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.quorvane.Quorvane"));

        const QIcon icon = form.windowHandle()->icon();
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        const QList<QSize> expected = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
        QCOMPARE(sizes, expected);
        // Each size is the picture rendered from the SVG, not one scaled.
        for (const QSize size : expected) {
            const QString rendered = QStringLiteral(QUORVANE_ICON_DIR "/%1x%1/io.github.quorvane.Quorvane.png")
                                         .arg(size.width());
            const QImage want = QImage(rendered).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(!want.isNull(), qPrintable(rendered));
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), want);
        }
    }

    void helpNamesEveryKeyOfTheWindow() {
        ui::testing::TFormHarness h;
        ui::TForm1 form;
        QStringList keys;
        for (const QShortcut* shortcut : form.findChildren<QShortcut*>())
            for (const QKeySequence& key : shortcut->keys()) keys << key.toString(QKeySequence::PortableText);
        for (const QAction* action : form.findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::PortableText);
        QVERIFY(!keys.isEmpty());
        const QString help = QString::fromUtf8(app::HelpText());
        for (const QString& key : keys) QVERIFY2(help.contains(key), qPrintable(key + " is not in quorvane --help"));
    }
};

QTEST_MAIN(WindowIdentityTest)
#include "WindowIdentityTest.moc"
