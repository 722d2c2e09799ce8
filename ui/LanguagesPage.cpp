// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages page: list one language's lines, retype a line, and write the
// language back into the library.
//
// The rows, the language listed and what was retyped are the editing
// session's: the page shows them and hands it what the user typed.
//
// The editor's change handler runs nested inside every text assignment of the
// page, so the order of the state changes below is what the handler relies
// on: the session lists a language before a fill, SkipNextChange set before
// the editor is cleared, SelectedLine set before a row's text goes into the
// editor.
#include <algorithm>
#include <array>

#include "ui/CoreTexts.h"
#include "ui/Unit1.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Text.h"

namespace quorvane::ui {

namespace {

// An edit mask of `positions` optional characters. Its empty places are shown
// as a double low line: it looks like the usual "_" blank, yet apart from a
// "_" of the line, and no line can hold it (the code page has no such sign).
QString LineMask(int positions, QChar blank = QChar(u'\u2017')) {
    return QStringLiteral("<>") + QString(positions, QLatin1Char('c')) + QStringLiteral(";0;") + blank;
}

// A language's name as its button says it, in 70 pixels: a language whose
// word for it is longer says it shortened ("Franz.").
struct TButtonCaption {
    const char* Name;
    const char* Comment;
};
const TButtonCaption ButtonCaptions[] = {
    QT_TRANSLATE_NOOP3("quorvane::ui::TForm1", "english", "language button"),
    QT_TRANSLATE_NOOP3("quorvane::ui::TForm1", "chinese", "language button"),
    QT_TRANSLATE_NOOP3("quorvane::ui::TForm1", "german", "language button"),
    QT_TRANSLATE_NOOP3("quorvane::ui::TForm1", "french", "language button"),
    QT_TRANSLATE_NOOP3("quorvane::ui::TForm1", "spanish", "language button"),
};

QString ButtonCaption(std::string_view name) {
    for (const TButtonCaption& caption : ButtonCaptions)
        if (name == caption.Name) return TForm1::tr(caption.Name, caption.Comment);
    return QString::fromLatin1(name);
}

TButton* MakeLanguageButton(QWidget* parent, const QString& caption, int left) {
    auto* b = new TButton(ButtonCaption(caption.toStdString()), parent);
    Place(b, left, 9, 70, 20);
    b->setEnabled(false);
    return b;
}

QFont LineFont() { return FixedPitchFont(12); }

std::array<TButton*, MaxLanguages> LanguageButtons(const TForm1& f) {
    return {f.lang1_button, f.lang2_button, f.lang3_button, f.lang4_button, f.lang5_button};
}

// The label sizes itself to its caption, so that a whole line of 48
// characters can be read in it, on one line whatever bytes it holds.
void SetLabelCaption(TLabel* label, const QString& caption) { SetAutoSizedCaption(label, ShownAsOneLine(caption)); }

QString LanguageCaption(int set, int slot) {
    return CoreText(QString::fromLatin1(LanguageName(set, slot).value_or(std::string_view())));
}

}  // namespace

void TForm1::CreateLanguagesPage() {
    QWidget* page = languages_panel;
    lang1_button = MakeLanguageButton(page, QStringLiteral("english"), 13);
    lang2_button = MakeLanguageButton(page, QStringLiteral("chinese"), 101);
    lang3_button = MakeLanguageButton(page, QStringLiteral("german"), 189);
    lang4_button = MakeLanguageButton(page, QStringLiteral("french"), 277);
    lang5_button = MakeLanguageButton(page, QStringLiteral("spanish"), 365);

    hor1lang_bevel = new TBevel(page);
    Place(hor1lang_bevel, 7, 38, 713, 3);

    LanguageListBox = new TListBox(page);
    LanguageListBox->setFont(LineFont());
    LanguageListBox->SetItemHeight(15);
    Place(LanguageListBox, 5, 48, 364, 243);

    sel_line_label = new TLabel(tr("Select text"), page);
    sel_line_label->setTextFormat(Qt::PlainText);  // line texts are never markup
    sel_line_label->setFont(LineFont());
    Place(sel_line_label, 376, 48, 77, 15);

    edt_line_maskedit = new TMaskEdit(page);
    edt_line_maskedit->setFont(LineFont());
    Place(edt_line_maskedit, 374, 66, 347, 23);
    edt_line_maskedit->SetEditMask(LineMask(32, QLatin1Char(' ')));
    edt_line_maskedit->SetText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWx"));
    edt_line_maskedit->setEnabled(false);

    transfer_language_button = new TButton(tr("transfer language"), page);
    Place(transfer_language_button, 492, 102, 93, 21);
    transfer_language_button->hide();

    pending_label = new TLabel(page);
    pending_label->setTextFormat(Qt::PlainText);
    Place(pending_label, 374, 132, 347, 15);
    pending_label->hide();

    // As on screen: the language buttons left to right above the list, then
    // the editor and the transfer button beside it.
    QWidget* order[] = {lang1_button,    lang2_button,      lang3_button,            lang4_button, lang5_button,
                        LanguageListBox, edt_line_maskedit, transfer_language_button};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    connect(lang1_button, &QPushButton::clicked, this, &TForm1::lang1_buttonClick);
    connect(lang2_button, &QPushButton::clicked, this, &TForm1::lang2_buttonClick);
    connect(lang3_button, &QPushButton::clicked, this, &TForm1::lang3_buttonClick);
    connect(lang4_button, &QPushButton::clicked, this, &TForm1::lang4_buttonClick);
    connect(lang5_button, &QPushButton::clicked, this, &TForm1::lang5_buttonClick);
    connect(transfer_language_button, &QPushButton::clicked, this, &TForm1::transfer_language_buttonClick);
    LanguageListBox->OnClick = [this] { LanguageListBoxClick(); };
    edt_line_maskedit->OnChange = [this] { edt_line_maskeditChange(); };
}

void TForm1::languages_buttonClick() {
    const auto buttons = LanguageButtons(*this);
    for (TButton* b : buttons) b->show();
    const int set = Lib.CurrentVariant.LanguageSet;
    const int count = LanguageCount(set);
    // Only what the session lists is offered: no language without a variant,
    // never the chinese texts.
    for (int slot = 1; slot <= count; ++slot) {
        buttons[slot - 1]->setText(ButtonCaption(LanguageName(set, slot).value_or(std::string_view())));
        buttons[slot - 1]->setEnabled(Session.LanguageListable(slot));
    }
    for (int slot = count + 1; slot <= MaxLanguages; ++slot) buttons[slot - 1]->hide();

    HexEditor1->hide();
    images_panel->hide();
    languages_panel->show();
}

void TForm1::lang1_buttonClick() { ChooseLanguage(1); }
void TForm1::lang2_buttonClick() { ChooseLanguage(2); }
void TForm1::lang3_buttonClick() { ChooseLanguage(3); }
void TForm1::lang4_buttonClick() { ChooseLanguage(4); }
void TForm1::lang5_buttonClick() { ChooseLanguage(5); }

void TForm1::ChooseLanguage(int slot) {
    const bool firstSinceLoad = NoLanguageSinceLoad;
    // The list is refilled from the library, also for the language shown.
    if (!MayLeave(TLeave::OtherLanguage) || !Session.ChooseLanguage(slot)) return;
    ShowListedLanguage();
    // The fill cleared what was typed while no language was listed: no
    // change of a row, so the first row selected is still swallowed.
    if (firstSinceLoad) SkipNextChange = true;
}

void TForm1::ShowListedLanguage() {
    const int slot = CurrentLanguage;
    ResetLanguageButtonFonts();
    SetBold(LanguageButtons(*this)[slot - 1], true);
    transfer_language_button->setText(tr("transfer %1").arg(
                                      LanguageCaption(Lib.CurrentVariant.LanguageSet, slot)));
    FillLanguageList();
    LanguageListBox->SetTopIndex(ListTopIndex);
    transfer_language_button->hide();
    ShowPendingLineEdits();
}

void TForm1::FillLanguageList() {
    SkipNextChange = true;
    LanguageListBox->Clear();
    for (const std::string& text : Session.Listed().Rows()) LanguageListBox->Append(BytesToQString(text));
    edt_line_maskedit->setEnabled(false);
    edt_line_maskedit->SetText(QString());
    SetLabelCaption(sel_line_label, tr("Select text"));
    english_line_label->hide();
}

void TForm1::LanguageListBoxClick() {
    const int row = LanguageListBox->ItemIndex();
    if (row < 0) return;
    SelectedLine = row;
    const QString text = LanguageListBox->Row(row);
    SetLabelCaption(sel_line_label, text);
    edt_line_maskedit->SetText(text);
    edt_line_maskedit->setEnabled(true);
    ListTopIndex = LanguageListBox->TopIndex();
    ShowSelectedLineCaptions();
}

void TForm1::edt_line_maskeditChange() {
    if (NoLanguageSinceLoad || !HoldsSupportedLib()) return;
    if (SkipNextChange) {
        SkipNextChange = false;
        transfer_language_button->hide();
        return;
    }
    // The editor takes only characters of the code page, so the text always
    // converts. A row of another list cannot be meant: the session drops
    // such a change rather than growing the list.
    if (!Session.RetypeLine(SelectedLine, QStringToBytes(edt_line_maskedit->Text()).value_or(std::string())))
        return;
    LanguageListBox->SetRow(SelectedLine, BytesToQString(Session.Listed().Rows()[std::size_t(SelectedLine)]));
    transfer_language_button->show();
    ShowPendingLineEdits();
}

void TForm1::transfer_language_buttonClick() {
    // A list shorter than the block (a block outside a damaged file gives an
    // empty list) is refused by the session and nothing is written.
    if (!Session.TransferLanguage()) return;
    PushRecordedStep();
    LibBytesChanged();
}

void TForm1::RefillLanguageList() {
    if (NoLanguageSinceLoad) return;
    // Row by row: the selection, the first visible row and the line editor's
    // text stay as they are. The session's rows keep what was retyped.
    const std::vector<std::string>& rows = Session.Listed().Rows();
    if (int(rows.size()) == LanguageListBox->Count()) {
        for (int i = 0; i < LanguageListBox->Count(); ++i)
            if (const QString text = BytesToQString(rows[std::size_t(i)]); LanguageListBox->Row(i) != text)
                LanguageListBox->SetRow(i, text);
        return;
    }
    const int top = LanguageListBox->TopIndex();
    LanguageListBox->Clear();
    for (const std::string& text : rows) LanguageListBox->Append(BytesToQString(text));
    LanguageListBox->SetTopIndex(top);
}

int TForm1::PendingLineCount() const { return Session.PendingLineCount(); }

void TForm1::ShowPendingLineEdits() {
    const int pending = PendingLineCount();
    if (pending == 0) {
        pending_label->hide();
        return;
    }
    const QString language = LanguageCaption(Lib.CurrentVariant.LanguageSet, CurrentLanguage);
    pending_label->setText(tr("%n retyped line(s) not transferred to %1 yet", nullptr, pending).arg(language));
    pending_label->show();
    transfer_language_button->show();
}

void TForm1::ResetLanguageButtonFonts() {
    for (TButton* b : LanguageButtons(*this)) SetBold(b, false);
}

void TForm1::SetLineEditorMask() {
    const int width = Lib.CurrentVariant.LineWidth;
    if (width == 32 || width == 48) edt_line_maskedit->SetEditMask(LineMask(width));
    FitLineFont();
}

void TForm1::ResetLanguagesPage() {
    LanguageListBox->Clear();
    ResetLanguageButtonFonts();
    transfer_language_button->hide();
    SetLabelCaption(sel_line_label, tr("Select language"));
    // A reload keeps the language listed: clearing the editor is no retyping.
    SkipNextChange = true;
    edt_line_maskedit->SetText(QString());
    pending_label->hide();
    english_line_label->hide();
}

}  // namespace quorvane::ui
