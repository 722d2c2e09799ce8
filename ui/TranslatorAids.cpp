// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages page as a translator uses it: the english text of the
// selected line under the editor, the caption above the editor following the
// line through transfers, undo and redo, and every position of a line seen
// at once in the list and in the editor, also for lines of 48 characters.
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

#include "ui/CoreTexts.h"
#include "ui/Unit1.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/Text.h"

namespace quorvane::ui {

namespace {

constexpr int LineFontHeight = 12;
constexpr int SmallestLineFontHeight = 8;

const std::string EnglishWord = "english";

// The pixels a QLineEdit keeps for itself left and right of its text: the
// frame and its fixed margin of two pixels on each side, and the cursor.
int EditorTextWidth(const QLineEdit* editor) {
    const int frame = editor->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, editor);
    return editor->width() - 2 * frame - 2 * 2 - 1;
}

// The list's rows without the frame, the vertical scroll bar and a row's own
// margin.
int ListTextWidth(const TListBox* list) {
    const int frame = list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, list);
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    return list->width() - 2 * frame - bar - 2 * 2;
}

}  // namespace

void TForm1::CreateTranslatorAids() {
    english_line_label = new TLabel(languages_panel);
    english_line_label->setTextFormat(Qt::PlainText);
    english_line_label->setFont(FixedPitchFont(LineFontHeight));
    english_line_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(english_line_label, 376, 156, 345, 34);
    english_line_label->hide();
    // Lines wider than the list can still be read whole.
    LanguageListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TForm1::ShowSelectedLineCaptions() {
    const bool rowSelected = CurrentLanguage != 0 && !NoLanguageSinceLoad && edt_line_maskedit->isEnabled() &&
                             SelectedLine >= 0 && SelectedLine < LanguageListBox->Count();
    if (!rowSelected) {
        english_line_label->hide();
        return;
    }
    // The caption names the line as the list now holds it: after a transfer,
    // an undo or a redo, not the text it had when it was selected.
    SetAutoSizedCaption(sel_line_label, ShownAsOneLine(LanguageListBox->Row(SelectedLine)));

    const int set = Lib.CurrentVariant.LanguageSet;
    const int english = LanguageSlot(set, "english");
    const std::vector<std::string> lines = english != 0 ? ReadLanguageLines(Lib, english) : std::vector<std::string>();
    if (english == 0 || english == CurrentLanguage || SelectedLine >= int(lines.size())) {
        english_line_label->hide();
        return;
    }
    const QString text = ShownAsOneLine(BytesToQString(lines[std::size_t(SelectedLine)]));
    QString shown = CoreText(EnglishWord) + QStringLiteral(": ") + text;
    // On two lines when one is too narrow for it: every character stays seen.
    if (QFontMetrics(english_line_label->font()).horizontalAdvance(shown) > english_line_label->width())
        shown = CoreText(EnglishWord) + QStringLiteral(":\n") + text;
    english_line_label->setText(shown);
    english_line_label->setAccessibleName(CoreText(EnglishWord) + QStringLiteral(": ") + text);
    english_line_label->show();
}

void TForm1::FitLineFont() {
    const int positions = std::max(edt_line_maskedit->MaxLength(), 1);
    const QString widest(positions, QLatin1Char('W'));
    QFont font = FixedPitchFont(LineFontHeight);
    for (int height = LineFontHeight; height >= SmallestLineFontHeight; --height) {
        font = FixedPitchFont(height);
        const int needed = QFontMetrics(font).horizontalAdvance(widest);
        if (needed <= EditorTextWidth(edt_line_maskedit) && needed <= ListTextWidth(LanguageListBox)) break;
    }
    edt_line_maskedit->setFont(font);
    LanguageListBox->setFont(font);
}

}  // namespace quorvane::ui
