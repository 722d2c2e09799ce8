// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hex view on its own: what a line shows, the operations the window
// calls with their errors, and what the user can do with the keys and the
// mouse (look, select, copy; never change). Painted pixels are checked where
// colour is the only sign.
#include <QClipboard>
#include <QScrollBar>
#include <QtTest>
#include <numeric>

#include "tests/ui/support/FormHarness.h"
#include "ui/HexEditor.h"
#include "ui/toolkit/Errors.h"

using namespace quorvane::ui;

namespace {

// Byte i holds i modulo 256, so up to offset 255 a byte's value equals its offset. Beyond that the
// values start over: offset 299 holds 299 - 256 = 43, which is 0x2B. Several expected values below
// rest on this.
std::vector<std::uint8_t> Counting(int n) {
    std::vector<std::uint8_t> bytes(std::size_t(n), 0);
    // The start value's type makes the running counter a std::uint8_t, so it goes from 255 back to
    // 0.
    std::iota(bytes.begin(), bytes.end(), std::uint8_t(0));
    return bytes;
}

// A hex view as the window sets it up, holding `bytes`, shown and focused.
struct TShownEditor {
    TForm1 form;
    // Bound to a widget the form owns, so form has to stay declared first: members are initialised
    // in the order of their declaration.
    THexEditor& hex = *form.HexEditor1;
    explicit TShownEditor(const std::vector<std::uint8_t>& bytes) {
        hex.InsertBytes(0, bytes.data(), std::int64_t(bytes.size()));
        // Every test starts from offset 0, wherever the insertion leaves the cursor.
        hex.Seek(0);
        form.show();
        hex.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    // Renders the viewport anew on each call, so the colour reflects the state at that moment. The
    // point is in viewport coordinates, as the cell rectangles are, so the byte asked for must be
    // scrolled into view first.
    QColor PixelAt(QPoint p) { return hex.viewport()->grab().toImage().pixelColor(p); }
    // A pixel of the cell's background: its left edge, away from the digits.
    QColor HexBackground(std::int64_t offset) {
        // One pixel in from the corner is inside the outline drawn around the cursor's byte;
        // cursorStaysVisibleWithoutFocus reads the corner itself to see that outline.
        return PixelAt(hex.HexCellRect(offset).topLeft() + QPoint(1, 1));
    }
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. The tests build their own view, so their order does not matter.
class HexEditorTest : public QObject {
    Q_OBJECT
private slots:
    void lineShowsOffsetHexAndCharacters() {
        THexEditor hex;
        std::vector<std::uint8_t> bytes = Counting(20);
        // Twenty bytes make one full row and one of four. The values 0 to 15 in the first row are
        // control characters, which the character column shows as dots.
        bytes[16] = 'D', bytes[17] = 'F';
        bytes[18] = 0xE9;  // e acute in the code page
        bytes[19] = 0x80;  // the euro sign
        hex.InsertBytes(0, bytes.data(), 20);
        QCOMPARE(hex.RowCount(), 2);
        QCOMPARE(hex.LineText(0),
                 QStringLiteral("0000: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F ................"));
        // The twelve missing bytes are filled with three spaces each in the hex column and one
        // each in the character column, so a short line is as long as a full one: 6 + 48 + 16 = 70
        // characters.
        QCOMPARE(hex.LineText(1), QStringLiteral("0010: 44 46 E9 80 ") + QString(12 * 3, QLatin1Char(' ')) +
                                      QStringLiteral("DF\u00E9\u20AC") + QString(12, QLatin1Char(' ')));
    }

    void offsetsGrowToTheLargestOffset() {
        THexEditor hex;
        // With 0x10001 bytes the largest offset is 0x10000, the first to need five digits. The
        // width applies to all rows, so row 0 gains a leading zero as well.
        const std::vector<std::uint8_t> bytes(0x10001, 0x41);
        hex.InsertBytes(0, bytes.data(), std::int64_t(bytes.size()));
        QVERIFY(hex.LineText(0).startsWith(QStringLiteral("00000: 41 41")));
        // Row 0x1000 starts at 0x1000 * 16 = 0x10000 and holds just the last byte.
        QVERIFY(hex.LineText(0x1000).startsWith(QStringLiteral("10000: 41 ")));
        QVERIFY(hex.LineText(0x1000).endsWith(QStringLiteral(" A") + QString(15, QLatin1Char(' '))));
    }

    void selectionSettersRejectOffsetsOutsideTheBytes_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("valid");
        // With no bytes there is no valid offset, not even 0. The qint64 casts are needed because
        // Qt Test requires a value's type to match its column.
        QTest::newRow("empty control, 0") << 0 << qint64(0) << false;
        QTest::newRow("first byte") << 10 << qint64(0) << true;
        QTest::newRow("last byte") << 10 << qint64(9) << true;
        QTest::newRow("one past the end") << 10 << qint64(10) << false;
        QTest::newRow("negative") << 10 << qint64(-1) << false;
        // 0x100000000 cut down to 32 bits would be 0, a valid offset, so this row catches a setter
        // that narrows its argument.
        QTest::newRow("far beyond 2 GiB") << 10 << qint64(0x100000000) << false;
    }
    void selectionSettersRejectOffsetsOutsideTheBytes() {
        QFETCH(int, size);
        QFETCH(qint64, offset);
        QFETCH(bool, valid);
        THexEditor hex;
        const auto bytes = Counting(size);
        hex.InsertBytes(0, bytes.data(), size);
        // Both setters run on the same view, and each must name its own end in the error.
        for (bool start : {true, false}) {
            const char* expected = start ? "Invalid SelStart" : "Invalid SelEnd";
            try {
                start ? hex.SetSelStart(offset) : hex.SetSelEnd(offset);
                // Reached only when the setter did not throw, so an invalid row fails here; a
                // valid row that throws fails in the handler.
                QVERIFY2(valid, expected);
                QCOMPARE(start ? hex.SelStart() : hex.SelEnd(), offset);
            } catch (const EToolkitError& e) {
                QVERIFY(!valid);
                QCOMPARE(QString::fromLatin1(e.what()), QString::fromLatin1(expected));
            }
        }
        // Neither an accepted nor a rejected offset may touch the bytes.
        QVERIFY(hex.Data() == bytes);
    }

    void deleteSelectionRemovesTheRangeInEitherOrder() {
        THexEditor hex;
        const auto bytes = Counting(40);
        hex.InsertBytes(0, bytes.data(), 40);
        hex.DeleteSelection();  // nothing selected: nothing happens
        QCOMPARE(hex.DataSize(), 40);
        hex.SetSelStart(12);
        hex.SetSelEnd(5);
        hex.DeleteSelection();
        std::vector<std::uint8_t> expected = bytes;
        // Both ends belong to the selection, so 5 to 12 is 12 - 5 + 1 = 8 bytes. The end iterator
        // of erase is exclusive, hence 13. The cursor then goes to the lower end, where the gap
        // closed.
        expected.erase(expected.begin() + 5, expected.begin() + 13);
        QVERIFY(hex.Data() == expected);
        QVERIFY(!hex.HasSelection());
        QCOMPARE(hex.CursorOffset(), 5);
        hex.SetSelStart(0);
        hex.SetSelEnd(hex.DataSize() - 1);
        hex.DeleteSelection();
        QCOMPARE(hex.DataSize(), 0);
        QCOMPARE(hex.RowCount(), 0);
        hex.Seek(7);  // does nothing on an empty control
        QCOMPARE(hex.CursorOffset(), 0);
    }

    void insertAndSeek() {
        THexEditor hex;
        const auto bytes = Counting(8);
        hex.InsertBytes(0, bytes.data(), 8);
        const std::uint8_t middle[] = {0xAA, 0xBB};
        hex.InsertBytes(4, middle, 2);
        // The two bytes go in before old offset 4, and the old bytes 4 to 7 move up to 6 to 9.
        QVERIFY(hex.Data() == std::vector<std::uint8_t>({0, 1, 2, 3, 0xAA, 0xBB, 4, 5, 6, 7}));
        // The view now holds 10 bytes, so 11 lies beyond even the position after the last one.
        QVERIFY_THROWS_EXCEPTION(EToolkitError, hex.InsertBytes(11, middle, 2));
        QVERIFY_THROWS_EXCEPTION(EToolkitError, hex.InsertBytes(-1, middle, 2));
        hex.Seek(6);
        QCOMPARE(hex.CursorOffset(), 6);
        hex.Seek(1000);  // limited to the last byte
        QCOMPARE(hex.CursorOffset(), 9);
        hex.Clear();
        QCOMPARE(hex.DataSize(), 0);
        QCOMPARE(hex.CursorOffset(), 0);
    }

    void seekScrollsTheCursorIntoView() {
        TShownEditor e(std::vector<std::uint8_t>(1 << 20, 0x5A));
        QCOMPARE(e.hex.TopRow(), 0);
        e.hex.Seek(0x80000);
        // Offset 0x80000 is in row 0x80000 / 16 = 0x8000. The 30 is only a rough limit; the next
        // check demands that the whole cell is visible.
        QVERIFY(e.hex.TopRow() <= 0x8000 && 0x8000 < e.hex.TopRow() + 30);
        QVERIFY(e.hex.viewport()->rect().contains(e.hex.HexCellRect(0x80000)));
        e.hex.Seek(0);
        QCOMPARE(e.hex.TopRow(), 0);
    }

    void keysMoveTheCursor_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << qint64(20) << qint64(21);
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << qint64(20) << qint64(19);
        QTest::newRow("left at 0") << int(Qt::Key_Left) << 0 << qint64(0) << qint64(0);
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << qint64(20) << qint64(36);
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << qint64(20) << qint64(4);
        // 3 - 16 is negative and is limited to 0; the cursor does not stay at 3.
        QTest::newRow("up on first line") << int(Qt::Key_Up) << 0 << qint64(3) << qint64(0);
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << qint64(20) << qint64(16);
        // Offset 20 is in the row from 16 to 31, which gives the targets of Home and End.
        QTest::newRow("end") << int(Qt::Key_End) << 0 << qint64(20) << qint64(31);
        QTest::newRow("ctrl+end") << int(Qt::Key_End) << int(Qt::ControlModifier) << qint64(20) << qint64(9999);
        QTest::newRow("ctrl+home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << qint64(500) << qint64(0);
        // 10000 bytes fill exactly 625 rows and the last starts at 9984, so 9990 has no row below
        // it and the cursor goes to the last byte.
        QTest::newRow("page down at the end") << int(Qt::Key_PageDown) << 0 << qint64(9990) << qint64(9999);
    }
    void keysMoveTheCursor() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        TShownEditor e(Counting(10000));
        e.hex.Seek(from);
        QTest::keyClick(&e.hex, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(e.hex.CursorOffset(), to);
        QVERIFY(!e.hex.HasSelection());
    }

    void pageDownMovesByTheRowsOnScreen() {
        TShownEditor e(Counting(10000));
        QTest::keyClick(&e.hex, Qt::Key_PageDown);
        const std::int64_t page = e.hex.CursorOffset();
        // Starting from offset 0, a move by whole rows stays in column 0, so the new offset is a
        // multiple of 16. The exact page size depends on the font and is not fixed here.
        QVERIFY(page % 16 == 0 && page >= 16 * 10);  // 296 pixels hold well over ten rows
        QVERIFY(e.hex.viewport()->rect().contains(e.hex.HexCellRect(page)));
        QTest::keyClick(&e.hex, Qt::Key_PageUp);
        QCOMPARE(e.hex.CursorOffset(), 0);
    }

    // The view is a viewer: hex digits, other characters, Delete and
    // Backspace change no byte, and the cursor and the selection stay.
    void typingAndDeletingAreRefused() {
        TShownEditor e(Counting(64));
        const QColor plain = e.HexBackground(3);
        e.hex.Seek(2);
        // Mixes hex digits with letters that are not hex digits, so both kinds of input are
        // covered.
        QTest::keyClicks(&e.hex, "af0Zg");
        QTest::keyClick(&e.hex, Qt::Key_Delete);
        QTest::keyClick(&e.hex, Qt::Key_Backspace);
        QVERIFY(e.hex.Data() == Counting(64));
        QCOMPARE(e.hex.CursorOffset(), 2);
        QVERIFY(!e.hex.Changed(2));
        QCOMPARE(e.HexBackground(3), plain);

        // The selection is anchored at 2. Shift+Right moves the cursor to 3 and Shift+Down to 3 +
        // 16 = 19, which becomes the moving end.
        QTest::keyClick(&e.hex, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&e.hex, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(e.hex.SelStart(), 2);
        QCOMPARE(e.hex.SelEnd(), 19);
        QCOMPARE(e.HexBackground(10), QApplication::palette().color(QPalette::Highlight));
        for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_A, Qt::Key_5})
            QTest::keyClick(&e.hex, key);
        QVERIFY(e.hex.Data() == Counting(64));
        QCOMPARE(e.hex.SelStart(), 2);
        QCOMPARE(e.hex.SelEnd(), 19);
        QCOMPARE(e.hex.CursorOffset(), 19);
        // A plain arrow drops the selection.
        QTest::keyClick(&e.hex, Qt::Key_Left);
        QVERIFY(!e.hex.HasSelection());
    }

    void copyPutsTheSelectionOnTheClipboardAsHex() {
        TShownEditor e(Counting(300));
        // A known text makes a copy that does nothing show up in the next comparison.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        e.hex.Seek(0x2A);
        QTest::keyClick(&e.hex, Qt::Key_C, Qt::ControlModifier);  // no selection: the byte under the cursor
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2A"));
        QCOMPARE(e.hex.accessibleDescription(), QStringLiteral("offset 0x2A, byte 0x2A"));
        // Set with the higher offset first: the copy must still run upwards and include both ends.
        e.hex.SetSelStart(0x1D);
        e.hex.SetSelEnd(0x1A);
        QTest::keyClick(&e.hex, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1A 1B 1C 1D"));
        QVERIFY(e.hex.HasSelection());
        QVERIFY(e.hex.Data() == Counting(300));
        // Ctrl+A selects every byte, painted as selected to the last one.
        QTest::keyClick(&e.hex, Qt::Key_A, Qt::ControlModifier);
        // Which end Ctrl+A makes the start is left open, so only the lower and the higher offset
        // are checked.
        QCOMPARE(std::min(e.hex.SelStart(), e.hex.SelEnd()), 0);
        QCOMPARE(std::max(e.hex.SelStart(), e.hex.SelEnd()), 299);
        QCOMPARE(e.HexBackground(3), QApplication::palette().color(QPalette::Highlight));
        QTest::keyClick(&e.hex, Qt::Key_C, Qt::ControlModifier);
        // Two digits per byte and a space between neighbours, with none after the last: 600 + 299
        // = 899.
        QCOMPARE(QGuiApplication::clipboard()->text().size(), 300 * 3 - 1);
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("2A 2B")));
    }

    // New bytes of the same count: cursor, selection and first visible row
    // stay, and exactly the bytes that differ are marked and painted so.
    void showBytesKeepsThePlaceAndMarksWhatChanged() {
        TShownEditor e(Counting(10000));
        e.hex.verticalScrollBar()->setValue(200);
        // Offset 3205 lies in row 200, which was just scrolled to. The cursor is kept apart from
        // the selection 3201 to 3203, so each is checked on its own.
        e.hex.Seek(200 * 16 + 5);
        e.hex.SetSelStart(200 * 16 + 1);
        e.hex.SetSelEnd(200 * 16 + 3);
        const std::int64_t top = e.hex.TopRow();
        std::vector<std::uint8_t> next = Counting(10000);
        // Flipping all bits guarantees a different value: 0x88 becomes 0x77 here. The second
        // changed byte, 9999, is far off screen and must be marked too.
        next[200 * 16 + 8] ^= 0xFF;
        next[9999] ^= 0xFF;
        e.hex.ShowBytes(next.data(), std::int64_t(next.size()));
        QVERIFY(e.hex.Data() == next);
        QCOMPARE(e.hex.TopRow(), top);
        QCOMPARE(e.hex.CursorOffset(), 200 * 16 + 5);
        QCOMPARE(e.hex.SelStart(), 200 * 16 + 1);
        QCOMPARE(e.hex.SelEnd(), 200 * 16 + 3);
        QVERIFY(e.hex.Changed(200 * 16 + 8) && e.hex.Changed(9999));
        QVERIFY(!e.hex.Changed(200 * 16 + 7) && !e.hex.Changed(200 * 16 + 9));
        e.form.load_button->setFocus();  // the marks show as a user sees them without focus
        QCOMPARE(e.HexBackground(200 * 16 + 8), QColor(255, 255, 168));
        QCOMPARE(e.HexBackground(200 * 16 + 9), e.hex.Colors.Background);

        // The same bytes again: nothing is marked any more.
        e.hex.ShowBytes(next.data(), std::int64_t(next.size()));
        // Marks compare with the bytes shown just before, not with those first inserted.
        QVERIFY(!e.hex.Changed(200 * 16 + 8));
        // Fewer bytes: the cursor and a selection past the end are brought in.
        e.hex.SetSelEnd(9000);
        e.hex.Seek(9500);
        // Only 100 bytes remain, so cursor 9500 is limited to 99. The selection from 3201 to 9000
        // lies wholly past the end and is dropped. Seven rows fit on the screen, so the view
        // returns to the top.
        e.hex.ShowBytes(next.data(), 100);
        QCOMPARE(e.hex.DataSize(), 100);
        QCOMPARE(e.hex.CursorOffset(), 99);
        QVERIFY(!e.hex.HasSelection());
        QCOMPARE(e.hex.TopRow(), 0);
    }

    void clickAndDragSelectBytes() {
        TShownEditor e(Counting(64));
        QWidget* vp = e.hex.viewport();
        QTest::mouseClick(vp, Qt::LeftButton, {}, e.hex.HexCellRect(21).center());
        QCOMPARE(e.hex.CursorOffset(), 21);
        // A click in the character column finds the same kind of offset as one in the hex column.
        QTest::mouseClick(vp, Qt::LeftButton, {}, e.hex.CharCellRect(35).center());
        QCOMPARE(e.hex.CursorOffset(), 35);
        QVERIFY(!e.hex.HasSelection());

        QTest::mousePress(vp, Qt::LeftButton, {}, e.hex.HexCellRect(3).center());
        // The first button argument is what caused the event, none for a move; the second is what
        // is held down, and the left button there makes this a drag.
        QMouseEvent move(QEvent::MouseMove, e.hex.HexCellRect(18).center(), vp->mapToGlobal(e.hex.HexCellRect(18).center()),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, e.hex.HexCellRect(18).center());
        QCOMPARE(e.hex.SelStart(), 3);
        QCOMPARE(e.hex.SelEnd(), 18);
        QCOMPARE(e.hex.CursorOffset(), 18);
    }

    void cursorStaysVisibleWithoutFocus() {
        TShownEditor e(Counting(64));
        e.hex.Seek(5);
        e.form.load_button->setFocus();
        QVERIFY(!e.hex.hasFocus());
        // The focus frame: the cursor's byte keeps a navy outline.
        QCOMPARE(e.PixelAt(e.hex.HexCellRect(5).topLeft()), QColor(0, 0, 128));
        // Without focus only the outline is drawn and the cell's inside keeps the normal
        // background.
        QCOMPARE(e.HexBackground(5), e.hex.Colors.Background);
    }

    void paintingAHugeBufferDrawsOnlyTheRowsOnScreen() {
        // 2 GiB would not fit the test machine; 64 MiB shows the row-based
        // scroll range and painting near the end.
        const std::int64_t size = std::int64_t(64) << 20;
        TShownEditor e(std::vector<std::uint8_t>(std::size_t(size), 0xEE));
        // Qt's maximum is the last scroll position, so adding one page gives the whole length:
        // 4194304 rows. Counting rows instead of bytes keeps large buffers within the int range of
        // a scroll bar.
        QCOMPARE(std::int64_t(e.hex.verticalScrollBar()->maximum()) + e.hex.verticalScrollBar()->pageStep(),
                 size / 16);
        QTest::keyClick(&e.hex, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(e.hex.CursorOffset(), size - 1);
        QVERIFY(e.hex.viewport()->rect().contains(e.hex.HexCellRect(size - 1)));
        // The cursor is on this byte and the view has the focus, so the cell is filled, not just
        // outlined.
        QCOMPARE(e.HexBackground(size - 1), QColor(128, 0, 0));
        // The last row is 0x3FFFFF, and times 16 that is offset 0x3FFFFF0, seven digits wide.
        QVERIFY(e.hex.LineText(size / 16 - 1).startsWith(QStringLiteral("3FFFFF0: EE")));
    }
};

QTEST_MAIN(HexEditorTest)
#include "HexEditorTest.moc"
