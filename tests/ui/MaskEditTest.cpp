// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The masked line editor on its own: positions, blanks, the text read back,
// exactly one change event per change of the shown text, and typing.
#include <QClipboard>
#include <QtTest>

#include "ui/toolkit/MaskEdit.h"

using namespace quorvane::ui;

namespace {

QString Mask(int positions, const QString& blank = QString()) {
    return QStringLiteral("<>") + QString(positions, QLatin1Char('c')) + QStringLiteral(";0;") + blank;
}

// An editor with a mask, counting its change events and recording the text
// that the handler saw.
struct TEditor {
    TMaskEdit edit;
    int changes = 0;
    QStringList seen;
    explicit TEditor(int positions, const QString& blank = QString()) {
        edit.SetEditMask(Mask(positions, blank));
        edit.OnChange = [this] {
            ++changes;
            seen << edit.Text();
        };
    }
};

// QTest::keyClicks takes Latin-1 only; a key of any character, as a keyboard
// layout delivers it.
void TypeCharacter(QWidget* w, const QString& character) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

}  // namespace

class MaskEditTest : public QObject {
    Q_OBJECT
private slots:
    void positionsAndBlank_data() {
        QTest::addColumn<int>("positions");
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("empty") << 8 << "" << "" << "________" << "";
        QTest::newRow("padded") << 8 << "" << "ab" << "ab______" << "ab";
        // A "_" of the text is a character, not an empty place, wherever it stands.
        QTest::newRow("underscores inside and at the end") << 8 << "" << "a_b__" << "a_b_____" << "a_b__";
        QTest::newRow("underscores in front") << 8 << "" << "__x" << "__x_____" << "__x";
        QTest::newRow("underscores only") << 4 << "" << "____" << "____" << "____";
        QTest::newRow("trailing spaces stay") << 8 << "" << "ab  " << "ab  ____" << "ab  ";
        QTest::newRow("cut to the positions") << 4 << "" << "abcdef" << "abcd" << "abcd";
        QTest::newRow("full width") << 4 << "" << "abcd" << "abcd" << "abcd";
        QTest::newRow("named blank: space") << 6 << " " << "a" << "a     " << "a";
        QTest::newRow("named blank: underscore is text") << 6 << " " << "a_b" << "a_b   " << "a_b";
        QTest::newRow("high bytes") << 6 << "" << QString::fromUtf8("\xC3\xA9\xE2\x82\xAC") << QString::fromUtf8("\xC3\xA9\xE2\x82\xAC____") << QString::fromUtf8("\xC3\xA9\xE2\x82\xAC");
    }
    void positionsAndBlank() {
        QFETCH(int, positions);
        QFETCH(QString, blank);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, readBack);
        TEditor e(positions, blank);
        QCOMPARE(e.edit.MaxLength(), positions);
        e.edit.SetText(text);
        QCOMPARE(e.edit.ShownText(), shown);
        QCOMPARE(e.edit.text(), shown);  // what the user sees
        QCOMPARE(e.edit.Text(), readBack);
    }

    void changeRaisedOnlyWhenTheShownTextChanges() {
        TEditor e(8);
        e.edit.SetText(QString());  // already blank
        QCOMPARE(e.changes, 0);
        e.edit.SetText(QStringLiteral("abc"));
        QCOMPARE(e.changes, 1);
        QCOMPARE(e.seen, QStringList{QStringLiteral("abc")});  // the new text, inside the assignment
        e.edit.SetText(QStringLiteral("abc"));
        QCOMPARE(e.changes, 1);
        // Shown the same ("abc_____"), yet another text: two "_" of the text.
        e.edit.SetText(QStringLiteral("abc__"));
        QCOMPARE(e.changes, 2);
        QCOMPARE(e.seen.last(), QStringLiteral("abc__"));
        e.edit.SetText(QStringLiteral("a_c"));
        e.edit.SetText(QStringLiteral("a c"));
        QCOMPARE(e.changes, 4);
        QCOMPARE(e.seen.last(), QStringLiteral("a c"));
        e.edit.SetText(QString());
        QCOMPARE(e.changes, 5);
        QCOMPARE(e.seen.last(), QString());
    }

    void newMaskReformatsTheText() {
        TEditor e(32, QStringLiteral(" "));
        e.edit.SetText(QString(33, QLatin1Char('W')));
        QCOMPARE(e.edit.Text(), QString(32, QLatin1Char('W')));
        e.changes = 0;
        e.edit.SetEditMask(Mask(32));  // full: nothing to reformat
        QCOMPARE(e.changes, 0);
        e.edit.SetEditMask(Mask(48));
        QCOMPARE(e.changes, 1);
        QCOMPARE(e.edit.ShownText(), QString(32, QLatin1Char('W')) + QString(16, QLatin1Char('_')));
        QCOMPARE(e.edit.MaxLength(), 48);
        e.edit.SetEditMask(Mask(48));  // the same mask changes nothing
        QCOMPARE(e.changes, 1);
        e.edit.SetText(QStringLiteral("ab"));
        e.changes = 0;
        e.edit.SetEditMask(Mask(32, QStringLiteral(" ")));  // blanks shown as spaces now
        QCOMPARE(e.changes, 1);
        QCOMPARE(e.edit.ShownText(), QStringLiteral("ab") + QString(30, QLatin1Char(' ')));
        QCOMPARE(e.edit.Text(), QStringLiteral("ab"));
        e.edit.SetEditMask(Mask(4));
        QCOMPARE(e.changes, 2);
        QCOMPARE(e.edit.ShownText(), QStringLiteral("ab__"));
    }

    void typingOverwritesInPlace() {
        TEditor e(8);
        e.edit.SetText(QStringLiteral("abcdef"));
        e.changes = 0;
        e.seen.clear();
        QCOMPARE(e.edit.cursorPosition(), 6);  // after the text: typing goes on from there
        e.edit.setCursorPosition(1);
        QTest::keyClicks(&e.edit, QStringLiteral("XY"));
        QCOMPARE(e.edit.ShownText(), QStringLiteral("aXYdef__"));
        QCOMPARE(e.seen, (QStringList{QStringLiteral("aXcdef"), QStringLiteral("aXYdef")}));
        QTest::keyClick(&e.edit, Qt::Key_Backspace);
        QCOMPARE(e.edit.ShownText(), QStringLiteral("aX_def__"));
        QCOMPARE(e.edit.Text(), QStringLiteral("aX def"));  // an emptied place inside reads as a space
        QTest::keyClicks(&e.edit, QStringLiteral("_"));  // typed, "_" is text
        QCOMPARE(e.edit.Text(), QStringLiteral("aX_def"));
        QTest::keyClick(&e.edit, Qt::Key_Backspace);
        QTest::keyClick(&e.edit, Qt::Key_Delete);  // the position is blank already
        QCOMPARE(e.changes, 5);
        QTest::keyClick(&e.edit, Qt::Key_Right);
        QTest::keyClick(&e.edit, Qt::Key_Delete);
        QCOMPARE(e.edit.ShownText(), QStringLiteral("aX__ef__"));
        QCOMPARE(e.edit.cursorPosition(), 3);
        QCOMPARE(e.changes, 6);
        e.edit.setCursorPosition(0);
        QTest::keyClick(&e.edit, Qt::Key_Backspace);  // nothing before the cursor
        QCOMPARE(e.changes, 6);
    }

    void clickOrEndAfterTheTextGoesOnFromIt() {
        TEditor e(16);
        e.edit.resize(300, 23);
        e.edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.edit));
        e.edit.SetText(QStringLiteral("ab_d__"));
        QTest::mouseClick(&e.edit, Qt::LeftButton, {}, QPoint(e.edit.width() - 10, 11));  // among the blanks
        QTest::keyClicks(&e.edit, QStringLiteral("X"));
        QCOMPARE(e.edit.Text(), QStringLiteral("ab_d__X"));  // after the text's own "_"
        e.edit.setCursorPosition(0);
        QTest::keyClick(&e.edit, Qt::Key_End);
        QTest::keyClicks(&e.edit, QStringLiteral("Y"));
        QCOMPARE(e.edit.Text(), QStringLiteral("ab_d__XY"));
        QTest::mouseClick(&e.edit, Qt::LeftButton, {}, QPoint(3, 11));  // within the text: where clicked
        QCOMPARE(e.edit.cursorPosition(), 0);
    }

    void fullFieldTakesNoMore() {
        TEditor e(4);
        e.edit.SetText(QStringLiteral("abcd"));
        e.changes = 0;
        QTest::keyClicks(&e.edit, QStringLiteral("x"));
        QCOMPARE(e.edit.Text(), QStringLiteral("abcd"));
        QCOMPARE(e.changes, 0);
        e.edit.setCursorPosition(2);
        QTest::keyClicks(&e.edit, QStringLiteral("xyz"));  // the last one finds no position
        QCOMPARE(e.edit.Text(), QStringLiteral("abxy"));
        QCOMPARE(e.changes, 2);
    }

    void typingOverASelection() {
        TEditor e(8);
        e.edit.SetText(QStringLiteral("abcdef"));
        e.edit.setSelection(1, 3);
        e.changes = 0;
        QTest::keyClicks(&e.edit, QStringLiteral("Z"));
        QCOMPARE(e.edit.ShownText(), QStringLiteral("aZ__ef__"));
        QCOMPARE(e.changes, 1);
        QTest::keyClick(&e.edit, Qt::Key_A, Qt::ControlModifier);  // select all: no change
        QCOMPARE(e.changes, 1);
        QTest::keyClick(&e.edit, Qt::Key_Delete);
        QCOMPARE(e.edit.Text(), QString());
        QCOMPARE(e.changes, 2);
    }

    void charactersOutsideTheCodePageRefused() {
        TEditor e(8);
        e.edit.SetText(QStringLiteral("ab"));
        e.changes = 0;
        TypeCharacter(&e.edit, QString::fromUtf8("\xD0\x96"));  // Cyrillic Zhe
        TypeCharacter(&e.edit, QString::fromUtf8("\xE2\x84\xA2"));  // trade mark: byte 0x99, taken
        QCOMPARE(e.edit.Text(), QString::fromUtf8("ab\xE2\x84\xA2"));
        QCOMPARE(e.changes, 1);
        QTest::keyClick(&e.edit, Qt::Key_Z, Qt::ControlModifier);  // no undo behind the field's back
        QCOMPARE(e.edit.Text(), QString::fromUtf8("ab\xE2\x84\xA2"));
        QCOMPARE(e.changes, 1);
    }

    void refusedCharacterLeavesTextSelectionAndCursor_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("selectFrom");  // -1: no selection
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<int>("cursor");
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString zhe = QString::fromUtf8("\xD0\x96");
        QTest::newRow("emoji over everything selected") << emoji << 0 << 8 << 8;
        QTest::newRow("emoji over part") << emoji << 2 << 3 << 5;
        QTest::newRow("Cyrillic over part") << zhe << 1 << 2 << 3;
        QTest::newRow("emoji at the cursor") << emoji << -1 << 0 << 3;
    }
    void refusedCharacterLeavesTextSelectionAndCursor() {
        QFETCH(QString, character);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(int, cursor);
        TEditor e(8);
        e.edit.SetText(QStringLiteral("abcdef"));
        if (selectFrom >= 0)
            e.edit.setSelection(selectFrom, selectLength);
        else
            e.edit.setCursorPosition(cursor);
        const QString selected = e.edit.selectedText();
        e.changes = 0;
        TypeCharacter(&e.edit, character);
        QCOMPARE(e.edit.ShownText(), QStringLiteral("abcdef__"));
        QCOMPARE(e.edit.text(), QStringLiteral("abcdef__"));
        QCOMPARE(e.edit.selectedText(), selected);
        QCOMPARE(e.edit.cursorPosition(), cursor);
        QCOMPARE(e.changes, 0);
        // The field goes on taking keys.
        QTest::keyClicks(&e.edit, QStringLiteral("x"));
        QCOMPARE(e.changes, 1);
        const int at = selectFrom >= 0 ? selectFrom : cursor;
        QCOMPARE(e.edit.ShownText().at(at), QLatin1Char('x'));
    }

    void pasteTakesTheFirstLine_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");  // after pasting at position 1 of "abcdef"
        const QString zhe = QString::fromUtf8("\xD0\x96");
        QTest::newRow("one line") << "XY" << "aXYdef";
        QTest::newRow("line feed") << "XY\nZZZ" << "aXYdef";
        QTest::newRow("carriage return and line feed") << "XY\r\nZZZ" << "aXYdef";
        QTest::newRow("carriage return") << "XY\rZZZ" << "aXYdef";
        QTest::newRow("Unicode line separator") << QStringLiteral("XY\u2028ZZZ") << "aXYdef";
        QTest::newRow("a foreign character after the first line") << "XY\n" + zhe << "aXYdef";
        QTest::newRow("an empty first line") << "\nXY" << "abcdef";
        QTest::newRow("a foreign character in the first line") << "X" + zhe + "\nY" << "abcdef";
        // Pasted as typed: a tab moves the focus, it never goes into a line.
        QTest::newRow("a tab is refused like a typed one") << "X\tY" << "abcdef";
        QTest::newRow("a control character is refused") << "X\x01Y" << "abcdef";
    }
    void pasteTakesTheFirstLine() {
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        QClipboard* board = QGuiApplication::clipboard();
        board->setText(clipboard);
        if (board->text() != clipboard) QSKIP("no clipboard on this platform");
        TEditor e(6);
        e.edit.SetText(QStringLiteral("abcdef"));
        e.edit.setCursorPosition(1);
        e.changes = 0;
        QTest::keyClick(&e.edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.edit.Text(), text);
        QCOMPARE(e.changes, text == QStringLiteral("abcdef") ? 0 : 1);
        if (e.changes == 0) QCOMPARE(e.edit.cursorPosition(), 1);
    }

    void controlCharactersShownAsOnePlaceholderAndKept() {
        // A line of the library may hold any byte; each control character is
        // shown as the one placeholder, and read back as itself.
        const QString line = QStringLiteral("a\nb\rc\x0C" "d\x01" "e\x7F" "f\u0081");
        const QString seen = QStringLiteral("a\u25A1b\u25A1c\u25A1d\u25A1e\u25A1f\u25A1");
        TEditor e(16);
        e.edit.SetText(line);
        QCOMPARE(e.edit.text(), seen + QString(4, QLatin1Char('_')));  // what the user sees
        QCOMPARE(e.edit.Text(), line);
        // Typing elsewhere in the line keeps them.
        e.edit.setCursorPosition(12);
        QTest::keyClicks(&e.edit, QStringLiteral("!"));
        QCOMPARE(e.edit.Text(), line + QLatin1Char('!'));
        // So does an edit that Qt's line makes itself (its own shortcuts), which
        // sees only the placeholders.
        e.edit.setSelection(0, 1);
        e.edit.insert(QStringLiteral("Z"));
        QCOMPARE(e.edit.Text(), QLatin1Char('Z') + line.mid(1) + QLatin1Char('!'));
        QCOMPARE(e.edit.text(), QLatin1Char('Z') + seen.mid(1) + QStringLiteral("!___"));
        // Such an edit follows the rules of typing: no control character gets in.
        e.edit.setSelection(1, 1);
        e.edit.insert(QStringLiteral("\t"));
        QCOMPARE(e.edit.Text(), QLatin1Char('Z') + line.mid(1) + QLatin1Char('!'));
        QCOMPARE(e.edit.Refusal(), QStringLiteral("a tab cannot go into a line"));
        e.edit.SetText(line + QLatin1Char('!'));
        // Copied as the characters themselves, so that a paste gives the bytes back.
        QClipboard* board = QGuiApplication::clipboard();
        board->setText(QStringLiteral("probe"));
        if (board->text() != QStringLiteral("probe")) QSKIP("no clipboard on this platform");
        e.edit.setSelection(2, 3);  // "b\rc"
        QTest::keyClick(&e.edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(board->text(), QStringLiteral("b\rc"));
        // A paste cannot bring control characters in, as typing cannot; the
        // ones the line holds stay.
        e.edit.setCursorPosition(13);
        board->setText(QStringLiteral("\x01\x7F"));
        QTest::keyClick(&e.edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.edit.Text(), line + QStringLiteral("!"));
        QCOMPARE(e.edit.Refusal(), QStringLiteral("control characters cannot go into a line"));
    }

    void pasteOverwritesAndIsRefusedWhole() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        TEditor e(6);
        e.edit.SetText(QStringLiteral("abcdef"));
        e.edit.setCursorPosition(1);
        e.changes = 0;
        clipboard->setText(QStringLiteral("XY"));
        if (clipboard->text() != QStringLiteral("XY")) QSKIP("no clipboard on this platform");
        QTest::keyClick(&e.edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.edit.Text(), QStringLiteral("aXYdef"));
        QCOMPARE(e.changes, 1);
        clipboard->setText(QString::fromUtf8("Q\xD0\x96"));
        QTest::keyClick(&e.edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.edit.Text(), QStringLiteral("aXYdef"));
        QCOMPARE(e.changes, 1);
    }
};

QTEST_MAIN(MaskEditTest)
#include "MaskEditTest.moc"
