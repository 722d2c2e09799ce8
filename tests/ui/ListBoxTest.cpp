// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list box on its own: rows by index, the first visible row in rows, and
// OnClick only for the user's selections.
#include <QtTest>

#include "ui/toolkit/Errors.h"
#include "ui/toolkit/ListBox.h"

using namespace quorvane::ui;

namespace {

// A list of `rows` rows of 15 pixels in a box 243 high (16 rows visible),
// counting its clicks.
struct TList {
    TListBox list;
    int clicks = 0;
    explicit TList(int rows) {
        list.SetItemHeight(15);
        list.resize(364, 243);
        for (int i = 0; i < rows; ++i) list.Append(QStringLiteral("row %1").arg(i));
        list.OnClick = [this] { ++clicks; };
    }
    QPoint CentreOf(int row) { return list.visualItemRect(list.item(row)).center(); }
    void Show() {
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }
};

}  // namespace

class ListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void rowsByIndex() {
        TList l(3);
        QCOMPARE(l.list.Count(), 3);
        QCOMPARE(l.list.Row(2), QStringLiteral("row 2"));
        l.list.SetItemIndex(1);
        l.list.SetRow(1, QStringLiteral("new"));
        QCOMPARE(l.list.Row(1), QStringLiteral("new"));
        QCOMPARE(l.list.ItemIndex(), 1);  // replaced, still selected
        QVERIFY(l.list.Selected(1));
        QCOMPARE(l.clicks, 0);  // the program's changes are no clicks
        l.list.Clear();
        QCOMPARE(l.list.Count(), 0);
        QVERIFY(!l.list.HasSelection());
    }

    void badIndexRaises() {
        TList l(3);
        QVERIFY_THROWS_EXCEPTION(EToolkitError, l.list.Row(3));
        QVERIFY_THROWS_EXCEPTION(EToolkitError, l.list.Row(-1));
        QVERIFY_THROWS_EXCEPTION(EToolkitError, l.list.SetRow(3, QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(EToolkitError, l.list.Selected(7));
        QCOMPARE(l.list.Count(), 3);  // nothing appended
    }

    void rowHeightAndTopIndexInRows_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("hidden") << false;
        QTest::newRow("shown") << true;
    }
    void rowHeightAndTopIndexInRows() {
        QFETCH(bool, shown);
        TList l(480);
        if (shown) l.Show();
        // Set right after the rows were appended, before any layout ran.
        l.list.SetTopIndex(100);
        QCOMPARE(l.list.TopIndex(), 100);
        QCOMPARE(l.list.visualItemRect(l.list.item(100)).top(), 0);
        QCOMPARE(l.list.visualItemRect(l.list.item(101)).top(), 15);
        l.list.SetTopIndex(10000);  // as far as the rows go: the last row at the bottom
        const int last = l.list.TopIndex();
        QVERIFY(last > 400 && last < 480);
        QVERIFY(l.list.visualItemRect(l.list.item(479)).bottom() < l.list.viewport()->height());
        l.list.Clear();
        QCOMPARE(l.list.TopIndex(), 0);
        for (int i = 0; i < 480; ++i) l.list.Append(QString());
        QCOMPARE(l.list.TopIndex(), 0);
        QCOMPARE(l.clicks, 0);
    }

    void userSelectionRaisesClick() {
        TList l(40);
        l.Show();
        QTest::mouseClick(l.list.viewport(), Qt::LeftButton, {}, l.CentreOf(3));
        QCOMPARE(l.list.ItemIndex(), 3);
        QCOMPARE(l.clicks, 1);
        QTest::mouseClick(l.list.viewport(), Qt::LeftButton, {}, l.CentreOf(3));  // the same row again
        QCOMPARE(l.clicks, 2);
        QTest::mouseClick(l.list.viewport(), Qt::LeftButton, Qt::ControlModifier, l.CentreOf(3));
        QCOMPARE(l.list.ItemIndex(), 3);  // a click never unselects
        QCOMPARE(l.clicks, 3);
        QTest::keyClick(&l.list, Qt::Key_Down);
        QCOMPARE(l.list.ItemIndex(), 4);
        QCOMPARE(l.clicks, 4);
        QTest::keyClick(&l.list, Qt::Key_Home);
        QCOMPARE(l.list.ItemIndex(), 0);
        QCOMPARE(l.clicks, 5);
        QTest::keyClick(&l.list, Qt::Key_Up);  // already at the top: nothing selected anew
        QCOMPARE(l.clicks, 5);
        l.list.SetItemIndex(7);
        QCOMPARE(l.clicks, 5);
    }

    void onlyTheLeftButtonSelects_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("twice");
        QTest::newRow("right") << int(Qt::RightButton) << false;
        QTest::newRow("middle") << int(Qt::MiddleButton) << false;
        QTest::newRow("right, double click") << int(Qt::RightButton) << true;
    }
    void onlyTheLeftButtonSelects() {
        QFETCH(int, button);
        QFETCH(bool, twice);
        TList l(40);
        l.Show();
        QTest::mouseClick(l.list.viewport(), Qt::LeftButton, {}, l.CentreOf(1));
        QCOMPARE(l.clicks, 1);
        const auto other = Qt::MouseButton(button);
        QTest::mouseClick(l.list.viewport(), other, {}, l.CentreOf(3));
        if (twice) QTest::mouseDClick(l.list.viewport(), other, {}, l.CentreOf(3));
        QCOMPARE(l.list.ItemIndex(), 1);
        QCOMPARE(l.list.currentRow(), 1);  // the keyboard goes on from row 1
        QCOMPARE(l.clicks, 1);
        QTest::keyClick(&l.list, Qt::Key_Down);
        QCOMPARE(l.list.ItemIndex(), 2);
    }

    void rowShownOnOneLine() {
        // A row holding control characters is painted as the same row with
        // the placeholder in their place; the row's text keeps them.
        const QString line = QStringLiteral("ab\ncd\ref\x0Cgh\x01" "ij");
        TListBox list, reference;
        for (TListBox* l : {&list, &reference}) {
            l->SetItemHeight(15);
            l->resize(364, 243);
            l->Append(QStringLiteral("first"));
        }
        list.Append(line);
        reference.Append(QStringLiteral("ab\u25A1cd\u25A1ef\u25A1gh\u25A1ij"));
        QCOMPARE(list.Row(1), line);
        const QRect row = list.visualItemRect(list.item(1));
        QCOMPARE(reference.visualItemRect(reference.item(1)), row);
        QCOMPARE(list.viewport()->grab(row).toImage(), reference.viewport()->grab(row).toImage());
    }

    void clickBelowTheRowsRaisesNothing() {
        TList l(3);
        l.Show();
        QTest::mouseClick(l.list.viewport(), Qt::LeftButton, {}, QPoint(20, 200));
        QCOMPARE(l.list.ItemIndex(), -1);
        QCOMPARE(l.clicks, 0);
    }
};

QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
