// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages page driven through the real window: the language buttons of
// each set, the order of the editor's change events (the swallowed first
// change included), and what a transfer leaves in the library's bytes.
#include <QProcess>
#include <QScrollBar>
#include <QtTest>

#include "samples/SampleLibrary.h"
#include "tests/ui/support/FormHarness.h"
#include "ui/toolkit/Text.h"

using namespace quorvane;
using namespace quorvane::ui;

namespace {

constexpr int Small = 10;  // set 0, 32-byte lines, 329 lines a language

// A shown window with a library loaded and the languages page open.
struct TPage {
    testing::TFormHarness h;
    TForm1 form;

    explicit TPage(int variant = Small) {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) throw std::runtime_error("window not exposed");
        Load(h.Sample(variant));
    }
    void Load(const QString& path) {
        h.Load(form, path);
        QTest::mouseClick(form.languages_button, Qt::LeftButton);
    }
    TButton* Button(int slot) const {
        TButton* buttons[] = {form.lang1_button, form.lang2_button, form.lang3_button, form.lang4_button,
                              form.lang5_button};
        return buttons[slot - 1];
    }
    void Choose(int slot) { QTest::mouseClick(Button(slot), Qt::LeftButton); }
    // A click on the row, scrolled into view first as a user would.
    void Select(int row) {
        TListBox* list = form.LanguageListBox;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QCOMPARE(list->ItemIndex(), row);
    }
    void Type(const QString& keys) { QTest::keyClicks(form.edt_line_maskedit, keys); }
    QString Row(int row) const { return form.LanguageListBox->Row(row); }
    bool TransferShown() const { return !form.transfer_language_button->isHidden(); }

    int Width() const { return form.Lib.CurrentVariant.LineWidth; }
    // The bytes of line `line` of `slot` as the document holds them now.
    std::string Field(int slot, int line) const {
        const auto* p = reinterpret_cast<const char*>(form.Lib.File.Data()) +
                        LanguageBlockOffset(form.Lib, slot) + std::int64_t(line) * Width();
        return std::string(p, std::size_t(Width()));
    }
    std::string Padded(const std::string& text) const { return text + std::string(Width() - text.size(), '\0'); }
    std::vector<std::uint8_t> Bytes() const {
        return {form.Lib.File.Data(), form.Lib.File.Data() + form.Lib.File.LibSize};
    }
};

// What a control paints (or the part `area` of it), in one pixel format.
QImage Painted(QWidget* w, const QRect& area = QRect(QPoint(0, 0), QSize(-1, -1))) {
    return w->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

QString SampleRow(int variant, int slot, int line) {
    return BytesToQString(samples::SampleLineText(variant, slot, line));
}

// The sample of `variant` with the given texts put into lines of slot 1.
std::vector<std::uint8_t> SampleWithLines(int variant, const std::vector<std::pair<int, std::string>>& lines) {
    std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(variant);
    const TLibVariant& row = *VariantTable[variant];
    for (const auto& [line, text] : lines) {
        const std::size_t at = std::size_t(row.TextBase) + std::size_t(line) * row.LineWidth;
        std::fill_n(bytes.begin() + std::ptrdiff_t(at), row.LineWidth, 0);
        std::copy(text.begin(), text.end(), bytes.begin() + std::ptrdiff_t(at));
    }
    return bytes;
}

}  // namespace

class LanguagesPageTest : public QObject {
    Q_OBJECT
private slots:
    void pageAsTheWindowOpens() {
        TForm1 form;
        QVERIFY(form.languages_panel->isHidden());
        for (TButton* b : {form.lang1_button, form.lang2_button, form.lang3_button, form.lang4_button,
                           form.lang5_button})
            QVERIFY(!b->isEnabled());
        QCOMPARE(form.lang2_button->text(), QStringLiteral("chinese"));
        QCOMPARE(form.sel_line_label->text(), QStringLiteral("Select text"));
        QVERIFY(!form.edt_line_maskedit->isEnabled());
        QCOMPARE(form.edt_line_maskedit->MaxLength(), 32);
        QCOMPARE(form.edt_line_maskedit->BlankChar(), QLatin1Char(' '));
        QCOMPARE(form.edt_line_maskedit->ShownText(), QString(32, QLatin1Char('W')));
        QVERIFY(form.transfer_language_button->isHidden());
        QCOMPARE(form.transfer_language_button->text(), QStringLiteral("transfer language"));
        QCOMPARE(form.LanguageListBox->Count(), 0);
        QCOMPARE(form.LanguageListBox->ItemHeight(), 15);
        for (QWidget* w : {(QWidget*)form.LanguageListBox, (QWidget*)form.sel_line_label,
                           (QWidget*)form.edt_line_maskedit}) {
            QCOMPARE(w->font().family(), QStringLiteral("Courier New"));
            QCOMPARE(w->font().pixelSize(), 12);
        }
        QCOMPARE(form.edt_line_maskedit->geometry(), QRect(374, 66, 347, 23));
        QCOMPARE(form.LanguageListBox->geometry(), QRect(5, 48, 364, 243));

        // The focus chain through the page's controls, as on screen.
        const std::vector<QWidget*> expected = {form.lang1_button,    form.lang2_button,      form.lang3_button,
                                                form.lang4_button,    form.lang5_button,      form.LanguageListBox,
                                                form.edt_line_maskedit, form.transfer_language_button};
        std::vector<QWidget*> chain;
        QWidget* w = form.lang1_button;
        do {
            if (std::find(expected.begin(), expected.end(), w) != expected.end()) chain.push_back(w);
            w = w->nextInFocusChain();
        } while (w != form.lang1_button);
        QVERIFY(chain == expected);
    }

    void buttonsAndListsOfEachSet_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("chinese");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("set 0") << Small << QStringList{"english", "chinese", "german", "french", "spanish"} << 2 << 32;
        QTest::newRow("set 1") << 1 << QStringList{"english", "german", "chinese"} << 3 << 32;
        QTest::newRow("set 2") << 5 << QStringList{"english", "german", "chinese", "french"} << 3 << 32;
        QTest::newRow("set 3") << 15 << QStringList{"english", "french", "german", "chinese"} << 4 << 48;
    }
    void buttonsAndListsOfEachSet() {
        QFETCH(int, variant);
        QFETCH(QStringList, captions);
        QFETCH(int, chinese);
        QFETCH(int, maxLength);
        TPage p(variant);
        QVERIFY(p.form.languages_panel->isVisible());
        QVERIFY(!p.form.HexEditor1->isVisible());
        QCOMPARE(p.form.sel_line_label->text(), QStringLiteral("Select language"));
        QCOMPARE(p.form.edt_line_maskedit->MaxLength(), maxLength);
        QCOMPARE(p.form.edt_line_maskedit->Text(), QString());
        QCOMPARE(p.form.LanguageListBox->Count(), 0);
        QVERIFY(!p.TransferShown());
        int previousLeft = -1;
        for (int slot = 1; slot <= 5; ++slot) {
            TButton* b = p.Button(slot);
            QCOMPARE(b->isVisible(), slot <= captions.size());
            if (slot > captions.size()) continue;
            QCOMPARE(b->text(), captions[slot - 1]);
            QVERIFY(b->x() > previousLeft);  // left to right in slot order
            previousLeft = b->x();
            QCOMPARE(b->isEnabled(), slot != chinese);
        }

        p.Choose(chinese);  // disabled: nothing happens
        QCOMPARE(p.form.CurrentLanguage, 0);
        QCOMPARE(p.form.LanguageListBox->Count(), 0);

        const int lines = VariantTable[variant]->LinesPerLanguage;
        for (int slot = 1; slot <= captions.size(); ++slot) {
            if (slot == chinese) continue;
            p.Choose(slot);
            QCOMPARE(p.form.CurrentLanguage, slot);
            for (int other = 1; other <= 5; ++other) QCOMPARE(IsBold(p.Button(other)), other == slot);
            QCOMPARE(p.form.transfer_language_button->text(), QStringLiteral("transfer ") + captions[slot - 1]);
            QCOMPARE(p.form.sel_line_label->text(), QStringLiteral("Select text"));
            QVERIFY(!p.form.edt_line_maskedit->isEnabled());
            QCOMPARE(p.form.LanguageListBox->Count(), lines);
            for (int line = 0; line < lines; ++line) QCOMPARE(p.Row(line), SampleRow(variant, slot, line));
        }
    }

    void firstRowAfterLoadNotEmpty() {
        TPage p;
        p.Choose(1);
        p.Select(0);
        const QString text = SampleRow(Small, 1, 0);
        QVERIFY(!text.isEmpty());
        QCOMPARE(p.form.sel_line_label->text(), text);
        QCOMPARE(p.form.edt_line_maskedit->Text(), text);
        QVERIFY(p.form.edt_line_maskedit->isEnabled());
        QVERIFY(!p.TransferShown());  // the row's text was the swallowed change
        p.Type(QStringLiteral("X"));
        QCOMPARE(p.Row(0), text + "X");
        QVERIFY(p.TransferShown());
        p.Type(QStringLiteral("Y"));
        QCOMPARE(p.Row(0), text + "XY");
        QCOMPARE(p.form.LanguageListBox->ItemIndex(), 0);  // the replaced row stays selected
        QCOMPARE(p.form.sel_line_label->text(), text);   // the label keeps the text as selected

        // Coming back to the page shows it as it was left.
        QTest::mouseClick(p.form.languages_button, Qt::LeftButton);
        QVERIFY(IsBold(p.form.lang1_button));
        QCOMPARE(p.Row(0), text + "XY");
        QCOMPARE(p.form.LanguageListBox->ItemIndex(), 0);
        QCOMPARE(p.form.edt_line_maskedit->Text(), text + "XY");
        QVERIFY(p.TransferShown());
    }

    void firstRowAfterLoadEmpty() {
        TPage p;
        p.Choose(1);
        QVERIFY(SampleRow(Small, 1, 9).isEmpty());
        p.Select(9);
        QVERIFY(!p.TransferShown());
        p.Type(QStringLiteral("A"));  // swallowed
        QCOMPARE(p.Row(9), QString());
        QVERIFY(!p.TransferShown());
        p.Type(QStringLiteral("B"));
        QCOMPARE(p.Row(9), QStringLiteral("AB"));
        QVERIFY(p.TransferShown());
    }

    void selectingRowsAfterTheSwallowedChange() {
        TPage p;
        p.Choose(1);
        p.Select(0);
        p.Select(0);  // the editor shows this text already: no change
        QVERIFY(!p.TransferShown());
        p.Select(1);  // a different text: the row is written back with its own text
        QVERIFY(p.TransferShown());
        QCOMPARE(p.Row(1), SampleRow(Small, 1, 1));
        QCOMPARE(p.form.SelectedLine, 1);
    }

    void choosingAnotherLanguage_data() {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<bool>("emptiedByTheUser");
        QTest::addColumn<bool>("transferAfterSelect");
        // A non-empty editor: its clearing uses up the skip.
        QTest::newRow("editor holds text") << 0 << false << true;
        // An empty editor raises no change: the skip survives the fill.
        QTest::newRow("editor empty") << 9 << false << false;
        // Emptied key by key, with "transfer ..." showing: the fill raises no
        // change either, so only the choice itself hides the button.
        QTest::newRow("editor emptied by the user") << 0 << true << false;
    }
    void choosingAnotherLanguage() {
        QFETCH(int, firstRow);
        QFETCH(bool, emptiedByTheUser);
        QFETCH(bool, transferAfterSelect);
        TPage p;
        p.Choose(1);
        p.Select(firstRow);
        if (emptiedByTheUser) {
            for (int key = 0; key < 64 && !p.form.edt_line_maskedit->Text().isEmpty(); ++key)
                QTest::keyClick(p.form.edt_line_maskedit, Qt::Key_Backspace);
            QCOMPARE(p.form.edt_line_maskedit->Text(), QString());
            QCOMPARE(p.Row(firstRow), QString());
            QVERIFY(p.TransferShown());
            p.h.AnswerQuestion(QStringLiteral("Discard"));  // an emptied line is a retyped one
        }
        p.Choose(3);  // german
        QCOMPARE(p.h.Questions.size(), emptiedByTheUser ? 1 : 0);
        QCOMPARE(p.form.edt_line_maskedit->Text(), QString());
        QVERIFY(!p.form.edt_line_maskedit->isEnabled());
        QCOMPARE(p.form.sel_line_label->text(), QStringLiteral("Select text"));
        QVERIFY(!p.TransferShown());
        p.Select(2);
        QCOMPARE(p.form.edt_line_maskedit->Text(), SampleRow(Small, 3, 2));
        QCOMPARE(p.TransferShown(), transferAfterSelect);
        QCOMPARE(p.Row(2), SampleRow(Small, 3, 2));
    }

    void blanksAndSpacesInARow() {
        TPage p;
        p.Load(p.h.File(QStringLiteral("underscores.dfu"), SampleWithLines(Small, {{1, "a_b__c__"}, {2, "ab  "}})));
        p.Choose(1);
        p.Select(0);  // swallowed
        p.Select(1);
        QCOMPARE(p.form.edt_line_maskedit->Text(), QStringLiteral("a_b__c__"));
        QCOMPARE(p.Row(1), QStringLiteral("a_b__c__"));  // a click changes no line
        p.Select(2);
        QCOMPARE(p.Row(2), QStringLiteral("ab  "));  // spaces stay, trailing ones too
        QVERIFY(p.form.pending_label->isHidden());  // nothing was typed: nothing retyped
        p.form.transfer_language_buttonClick();
        QCOMPARE(p.Field(1, 1), p.Padded("a_b__c__"));
        // "_" typed is a "_" of the line.
        p.Select(1);
        QTest::keyClick(p.form.edt_line_maskedit, Qt::Key_End);
        p.Type(QStringLiteral("_x"));
        QCOMPARE(p.Row(1), QStringLiteral("a_b__c___x"));
        QCOMPARE(p.form.pending_label->text(), QStringLiteral("1 retyped line not transferred to english yet"));
        p.form.transfer_language_buttonClick();
        QCOMPARE(p.Field(1, 1), p.Padded("a_b__c___x"));
        QCOMPARE(p.Field(1, 2), p.Padded("ab  "));
        // The empty places look apart from the line's "_": the field with
        // "a_" is painted unlike the one with "a" and an empty place.
        p.form.edt_line_maskedit->clearFocus();  // no cursor in the pictures
        p.form.edt_line_maskedit->SetText(QStringLiteral("a_"));
        const QImage underscore = Painted(p.form.edt_line_maskedit);
        p.form.edt_line_maskedit->SetText(QStringLiteral("a"));
        QVERIFY(Painted(p.form.edt_line_maskedit) != underscore);
    }

    void transferWritesShortAndFullLines() {
        TPage p;
        p.Choose(1);
        const std::vector<std::uint8_t> before = p.Bytes();
        p.Select(1);  // swallowed
        const QString full = SampleRow(Small, 1, 6);
        QCOMPARE(full.size(), 32);  // a line with no NUL
        p.Select(2);
        const QString text = SampleRow(Small, 1, 2);
        for (qsizetype i = 4; i < text.size(); ++i) QTest::keyClick(p.form.edt_line_maskedit, Qt::Key_Backspace);
        QCOMPARE(p.Row(2), text.left(4));
        p.Select(19);  // empty: type it to the full width
        p.Type(QString(40, QLatin1Char('z')));
        QCOMPARE(p.Row(19), QString(32, QLatin1Char('z')));
        QVERIFY(p.TransferShown());
        QTest::mouseClick(p.form.transfer_language_button, Qt::LeftButton);

        QCOMPARE(p.Field(1, 2), p.Padded(text.left(4).toStdString()));
        QCOMPARE(p.Field(1, 19), std::string(32, 'z'));
        QCOMPARE(p.Field(1, 20), p.Padded(samples::SampleLineText(Small, 1, 20)));  // the next field follows
        // Nothing of the other blocks, nor the checksum, is touched.
        const std::int64_t start = LanguageBlockOffset(p.form.Lib, 1);
        const std::int64_t end = start + p.form.Lib.CurrentVariant.LanguageBlockSize;
        const std::vector<std::uint8_t> after = p.Bytes();
        QVERIFY(std::equal(before.begin(), before.begin() + start, after.begin()));
        QVERIFY(std::equal(before.begin() + end, before.end(), after.begin() + end));
        // The page stays as it was, and the button may be pressed again.
        QVERIFY(p.TransferShown());
        QCOMPARE(p.Row(19), QString(32, QLatin1Char('z')));
        QCOMPARE(p.form.edt_line_maskedit->Text(), QString(32, QLatin1Char('z')));
    }

    void transferWithoutEdit() {
        TPage p;
        const std::vector<std::uint8_t> loaded = p.Bytes();
        p.form.transfer_language_buttonClick();  // no language chosen: nothing
        QVERIFY(p.Bytes() == loaded);
        p.Choose(4);  // french
        p.form.transfer_language_buttonClick();
        bool sawBytesAfterNul = false;
        for (int line = 0; line < LineCount(p.form.Lib); ++line) {
            QCOMPARE(p.Field(4, line), p.Padded(samples::SampleLineText(Small, 4, line)));
            sawBytesAfterNul |= samples::SampleLineHasBytesAfterNul(Small, 4, line);
        }
        QVERIFY(sawBytesAfterNul);  // the sample had some to clear
    }

    void firstVisibleRowKeptAcrossLanguages() {
        TPage p;
        p.Choose(1);
        p.form.LanguageListBox->verticalScrollBar()->setValue(100);  // the user scrolls
        p.Select(105);
        QCOMPARE(p.form.ListTopIndex, 100);
        p.Choose(3);
        QCOMPARE(p.form.LanguageListBox->TopIndex(), 100);
        QCOMPARE(p.form.LanguageListBox->visualItemRect(p.form.LanguageListBox->item(100)).top(), 0);
        p.Load(p.h.Sample(Small));
        p.Choose(1);
        QCOMPARE(p.form.LanguageListBox->TopIndex(), 0);
    }

    void loadResetsThePageAndTypingChangesNothing_data() {
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("same line width") << Small << 32;
        // The new mask reformats the edited text before the reset.
        QTest::newRow("wider lines") << 15 << 48;
    }
    void loadResetsThePageAndTypingChangesNothing() {
        QFETCH(int, next);
        QFETCH(int, maxLength);
        TPage p;
        p.Choose(1);
        p.Select(0);
        p.Type(QStringLiteral("Q"));
        QVERIFY(p.TransferShown());
        const std::vector<std::uint8_t> loaded = samples::MakeSampleLibrary(next);
        p.h.AnswerQuestion(QStringLiteral("Discard"));  // the retyped line goes with the load
        p.h.Load(p.form, p.h.Sample(next, QStringLiteral("next.dfu")));
        QCOMPARE(p.h.Questions.size(), 1);
        QCOMPARE(p.form.edt_line_maskedit->MaxLength(), maxLength);
        QVERIFY(!p.form.languages_panel->isVisible());
        QVERIFY(p.form.HexEditor1->isVisible());
        QTest::mouseClick(p.form.languages_button, Qt::LeftButton);
        QCOMPARE(p.form.LanguageListBox->Count(), 0);
        QVERIFY(!IsBold(p.form.lang1_button));
        QVERIFY(!p.TransferShown());
        QCOMPARE(p.form.sel_line_label->text(), QStringLiteral("Select language"));
        QCOMPARE(p.form.edt_line_maskedit->Text(), QString());
        QCOMPARE(p.form.CurrentLanguage, 0);
        QVERIFY(p.form.edt_line_maskedit->isEnabled());  // the load leaves its enabled state

        p.Type(QStringLiteral("ZZ"));  // ignored by the page
        QCOMPARE(p.form.LanguageListBox->Count(), 0);
        QVERIFY(!p.TransferShown());
        p.form.transfer_language_buttonClick();
        QVERIFY(p.Bytes() == loaded);
        // The fill clears the typed text while no language counts as chosen:
        // that change is ignored, so the first row selected is still swallowed.
        p.Choose(1);
        QCOMPARE(p.Row(0), SampleRow(next, 1, 0));
        p.Select(0);
        QVERIFY(!p.TransferShown());
        p.Type(QStringLiteral("Y"));
        QVERIFY(p.TransferShown());
    }

    // A library whose version has no variant of its own has no known layout
    // of its texts, and the layout of the library loaded before is not its
    // own: no language is listed, and nothing typed reaches its bytes.
    void aLibraryWithoutAVariantListsNoLanguage() {
        TPage p(15);  // 48-byte lines: another layout than the next library's
        const QString noVariant = p.h.SampleWith(Small, QStringLiteral("novariant.dfu"), [](std::vector<std::uint8_t>& bytes) {
            bytes[std::size_t(VersionDigitOffset(Model10))] = 'Z';
        });
        p.Load(noVariant);
        QCOMPARE(p.form.Lib.VariantNumber, 0);
        const std::vector<std::uint8_t> loaded = p.Bytes();
        QVERIFY(p.form.languages_panel->isVisible());
        for (int slot = 1; slot <= 5; ++slot) {
            QVERIFY(!p.Button(slot)->isEnabled());
            p.Choose(slot);
        }
        p.form.ChooseLanguage(1);  // as a button would, were it enabled
        QCOMPARE(p.form.LanguageListBox->Count(), 0);
        QCOMPARE(p.form.CurrentLanguage, 0);
        p.Type(QStringLiteral("ZZ"));
        p.form.transfer_language_buttonClick();
        QVERIFY(p.Bytes() == loaded);
        QVERIFY(!p.form.IsModified());
        QCOMPARE(p.form.UndoStack.count(), 0);
    }

    // Retyped lines are unsaved work: choosing a language (the shown one
    // too), "load lib" and closing the window ask first, and each answer does
    // what it says.
    void pendingLinesAskBeforeTheyGo_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        for (const char* action : {"choose german", "choose english again", "load lib", "close"})
            for (const char* answer : {"Transfer", "Discard", "Cancel"})
                QTest::addRow("%s, %s", action, answer) << QString::fromLatin1(action) << QString::fromLatin1(answer);
    }
    void pendingLinesAskBeforeTheyGo() {
        QFETCH(QString, action);
        QFETCH(QString, answer);
        TPage p;
        const std::vector<std::uint8_t> loaded = p.Bytes();
        p.Choose(1);
        p.Select(0);
        p.Type(QStringLiteral("!"));
        p.Select(19);  // an empty line
        p.Type(QStringLiteral("?"));
        const QString retyped = SampleRow(Small, 1, 0) + QLatin1Char('!');
        QVERIFY(!p.form.pending_label->isHidden());
        QCOMPARE(p.form.pending_label->text(), QStringLiteral("2 retyped lines not transferred to english yet"));
        QVERIFY(p.TransferShown());

        p.h.AnswerQuestion(answer);
        // Transferred lines make the library modified: a load or a close then
        // asks whether to save it.
        const bool askedToSave = answer == "Transfer" && (action == "load lib" || action == "close");
        if (askedToSave) p.h.AnswerQuestion(QStringLiteral("Discard"));
        const std::size_t dialogs = p.h.Requests().size();
        bool wentOn = false;
        if (action == "choose german") {
            p.Choose(3);
            wentOn = p.form.CurrentLanguage == 3;
        } else if (action == "choose english again") {
            p.Choose(1);
            wentOn = p.form.sel_line_label->text() == QStringLiteral("Select text");  // the list was refilled
        } else if (action == "load lib") {
            p.h.Answer(std::nullopt);  // the dialog, if it comes, is cancelled
            p.form.load_buttonClick();
            wentOn = p.h.Requests().size() == dialogs + 1;
        } else {
            wentOn = p.form.close();
        }
        QStringList questions{QStringLiteral("Transfer the changes to english? [Transfer|Discard|Cancel]")};
        if (askedToSave) questions << QStringLiteral("Save the changes to sample10.dfu? [Save|Discard|Cancel]");
        QCOMPARE(p.h.Questions, questions);
        QCOMPARE(wentOn, answer != "Cancel");
        const bool transferred = answer == "Transfer";
        QCOMPARE(p.Field(1, 0) == p.Padded(retyped.toStdString()), transferred);
        QCOMPARE(p.Bytes() == loaded, !transferred);
        if (answer == "Cancel") {  // nothing changed: the lines wait on the page
            QCOMPARE(p.Row(0), retyped);
            QCOMPARE(p.form.CurrentLanguage, 1);
            QVERIFY(!p.form.pending_label->isHidden());
            QVERIFY(p.form.isVisible());
        }
        if (transferred && action != "close") {  // the transfer is seen in the hex view too
            const std::int64_t at = LanguageBlockOffset(p.form.Lib, 1);
            QCOMPARE(p.form.HexEditor1->Data()[std::size_t(at + retyped.size() - 1)], std::uint8_t('!'));
        }
    }

    // Without a line that differs from the library nothing is asked: rows
    // only selected, a retyped letter taken back, or lines just transferred.
    void noQuestionWithoutPendingLines() {
        TPage p;
        p.Choose(1);
        p.Select(0);
        p.Select(2);
        QVERIFY(p.form.pending_label->isHidden());
        p.Choose(3);
        p.Select(1);
        p.Type(QStringLiteral("x"));
        QVERIFY(!p.form.pending_label->isHidden());
        QCOMPARE(p.form.pending_label->text(), QStringLiteral("1 retyped line not transferred to german yet"));
        QTest::keyClick(p.form.edt_line_maskedit, Qt::Key_Backspace);
        QCOMPARE(p.Row(1), SampleRow(Small, 3, 1));
        QVERIFY(p.form.pending_label->isHidden());
        p.Choose(4);
        p.Select(0);
        p.Type(QStringLiteral("y"));
        QTest::mouseClick(p.form.transfer_language_button, Qt::LeftButton);
        QVERIFY(p.form.pending_label->isHidden());
        QVERIFY(p.TransferShown());
        p.Choose(1);
        p.h.AnswerQuestion(QStringLiteral("Discard"));  // the transfer made the library modified
        p.h.Load(p.form, p.h.Sample(Small));
        QVERIFY(p.form.close());
        QCOMPARE(p.h.Questions, QStringList{QStringLiteral("Save the changes to sample10.dfu? [Save|Discard|Cancel]")});
    }

    void editorDisabledUntilARowIsSelected() {
        TPage p;
        p.Type(QStringLiteral("ZZ"));  // disabled since the window was made
        QCOMPARE(p.form.edt_line_maskedit->Text(), QString());
        p.Choose(1);
        p.Type(QStringLiteral("ZZ"));
        QCOMPARE(p.form.edt_line_maskedit->Text(), QString());
        QVERIFY(!p.TransferShown());
    }

    void changeForARowThatIsNotInTheList() {
        TPage p;
        p.Choose(1);
        p.Select(0);
        p.form.SelectedLine = 5000;
        p.Type(QStringLiteral("X"));
        QCOMPARE(p.form.LanguageListBox->Count(), LineCount(p.form.Lib));
        QCOMPARE(p.Row(0), SampleRow(Small, 1, 0));
        QVERIFY(!p.TransferShown());
    }

    void highBytesSurviveListEditorAndTransfer() {
        const std::string undefined = "\x81\x8D\x8F\x90\x9D";
        TPage p;
        p.Load(p.h.File(QStringLiteral("high.dfu"), SampleWithLines(Small, {{1, "x" + undefined + "\xFF"}})));
        p.Choose(1);
        p.Select(0);  // swallowed
        const std::string accents = samples::SampleLineText(Small, 1, 3);
        QVERIFY(accents.find('\x80') != std::string::npos);
        p.Select(3);
        QCOMPARE(p.form.sel_line_label->text(), BytesToQString(accents));
        QVERIFY(p.form.sel_line_label->text().contains(QChar(0x20AC)));  // byte 0x80 shown as the euro sign
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xE9)));
        QApplication::sendEvent(p.form.edt_line_maskedit, &press);  // typed e with acute: byte 0xE9
        p.Select(1);
        QCOMPARE(p.Row(1), BytesToQString("x" + undefined + "\xFF"));
        p.form.transfer_language_buttonClick();
        QCOMPARE(p.Field(1, 3), p.Padded(accents + "\xE9"));
        QCOMPARE(p.Field(1, 1), p.Padded("x" + undefined + "\xFF"));
    }

    void controlBytesShownAsOnePlaceholderAndKeptByteForByte() {
        // Line feed, carriage return, form feed, another control byte and DEL.
        const std::string line = "ab\ncd\ref\x0Cgh\x01ij\x7Fk";
        const QString seen = QStringLiteral("ab\u25A1cd\u25A1ef\u25A1gh\u25A1ij\u25A1k");
        TPage p;
        p.Load(p.h.File(QStringLiteral("control.dfu"), SampleWithLines(Small, {{1, line}})));
        p.Choose(1);
        p.Select(0);  // swallowed
        p.Select(1);  // the row is rewritten with the editor's text: the same bytes
        QCOMPARE(p.Row(1), BytesToQString(line));
        TForm1& f = p.form;

        // The label and the editor paint the line on one line, each control
        // byte as the one placeholder.
        TLabel label(seen);
        label.setTextFormat(Qt::PlainText);
        label.setFont(f.sel_line_label->font());
        label.resize(f.sel_line_label->size());
        QCOMPARE(Painted(f.sel_line_label), Painted(&label));
        QCOMPARE(f.sel_line_label->width(), label.sizeHint().width());
        TMaskEdit editor;
        editor.setFont(f.edt_line_maskedit->font());
        editor.resize(f.edt_line_maskedit->size());
        editor.SetEditMask(f.edt_line_maskedit->EditMask());
        editor.SetText(seen);
        QCOMPARE(Painted(f.edt_line_maskedit), Painted(&editor));

        // The list paints the row as a row of the shown text (row 1 not
        // selected now, so that only the text differs).
        p.Select(2);
        TListBox list;
        list.setFont(f.LanguageListBox->font());
        list.SetItemHeight(f.LanguageListBox->ItemHeight());
        list.resize(f.LanguageListBox->size());
        list.Append(p.Row(0));
        list.Append(seen);
        const QRect row = f.LanguageListBox->visualItemRect(f.LanguageListBox->item(1));
        QCOMPARE(list.visualItemRect(list.item(1)).topLeft(), row.topLeft());
        const QRect text(row.left(), row.top(), 300, row.height());
        QCOMPARE(Painted(f.LanguageListBox->viewport(), text), Painted(list.viewport(), text));

        // Retyped after the text and transferred: every other byte as it was.
        p.Select(1);
        f.edt_line_maskedit->setFocus();
        f.edt_line_maskedit->setCursorPosition(int(line.size()));
        p.Type(QStringLiteral("!"));
        QCOMPARE(p.Row(1), BytesToQString(line + "!"));
        QTest::mouseClick(f.transfer_language_button, Qt::LeftButton);
        QCOMPARE(p.Field(1, 1), p.Padded(line + "!"));
        QCOMPARE(p.Field(1, 2), p.Padded(samples::SampleLineText(Small, 1, 2)));
    }

    void otherMouseButtonsSelectNoRow_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void otherMouseButtonsSelectNoRow() {
        QFETCH(int, button);
        TPage p;
        p.Choose(1);
        p.Select(2);  // swallowed
        TListBox* list = p.form.LanguageListBox;
        QTest::mouseClick(list->viewport(), Qt::MouseButton(button), {}, list->visualItemRect(list->item(5)).center());
        QCOMPARE(list->ItemIndex(), 2);
        QCOMPARE(p.form.SelectedLine, 2);
        QCOMPARE(p.form.edt_line_maskedit->Text(), SampleRow(Small, 1, 2));
        QCOMPARE(p.form.sel_line_label->text(), SampleRow(Small, 1, 2));
        QCOMPARE(p.Row(5), SampleRow(Small, 1, 5));
        QVERIFY(!p.TransferShown());
    }

    // Done when: an edited line saved from the page gives the same file as
    // the command-line tool's set-texts with that line changed.
    void savedFileEqualsCommandLineSetTexts() {
        TPage p;
        const QString sample = p.h.Sample(Small);
        p.Choose(3);
        p.Select(0);
        p.Type(QStringLiteral("!"));
        QTest::mouseClick(p.form.transfer_language_button, Qt::LeftButton);
        p.h.Save(p.form, p.h.PathOf(QStringLiteral("page.dfu")));

        QProcess texts;
        texts.start(QStringLiteral(QUORVANE_CLI_PATH), {QStringLiteral("texts"), sample, QStringLiteral("german")});
        QVERIFY(texts.waitForFinished());
        QCOMPARE(texts.exitCode(), 0);
        QByteArray lines = texts.readAllStandardOutput();
        const QByteArray first = SampleRow(Small, 3, 0).toUtf8();
        QVERIFY(lines.startsWith(first + "\n"));
        lines.insert(first.size(), "!");
        const QString textFile = p.h.File(QStringLiteral("german.txt"), {lines.begin(), lines.end()});
        QProcess setTexts;
        setTexts.start(QStringLiteral(QUORVANE_CLI_PATH), {QStringLiteral("set-texts"), sample, QStringLiteral("german"),
                                                           textFile, QStringLiteral("-o"),
                                                           p.h.PathOf(QStringLiteral("cli.dfu"))});
        QVERIFY(setTexts.waitForFinished());
        QCOMPARE(setTexts.exitCode(), 0);

        const auto page = testing::ReadBytes(p.h.PathOf(QStringLiteral("page.dfu")));
        QVERIFY(!page.empty());
        QVERIFY(page != samples::MakeSampleLibrary(Small));
        QVERIFY(page == testing::ReadBytes(p.h.PathOf(QStringLiteral("cli.dfu"))));
        QVERIFY(p.h.Errors.isEmpty());
    }
};

QTEST_MAIN(LanguagesPageTest)
#include "LanguagesPageTest.moc"
