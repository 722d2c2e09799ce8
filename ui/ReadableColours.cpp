// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form names its text colours for a light window: black and blue hex
// digits, a red notice, maroon notes. On a dark desktop each is lightened
// until it reads on the background it is painted on.
#include "ui/Unit1.h"
#include "ui/toolkit/Contrast.h"

namespace quorvane::ui {

namespace {

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

}  // namespace

void TForm1::ColourTexts() {
    const QColor base = WindowColor();
    const QColor window = palette().color(QPalette::Window);
    HexEditor1->Colors = {
        .Background = base,
        .PositionBackground = ToQColor(clMaroon),
        .PositionText = ToQColor(clWhite),
        .ChangedBackground = ToQColor(0x00A8FFFF),
        .ChangedText = ToQColor(clMaroon),
        .CursorFrame = ReadableOn(ToQColor(clNavy), base),
        .Offset = ReadableOn(ToQColor(clBlack), base),
        .OddColumn = ReadableOn(ToQColor(clBlue), base),
        .EvenColumn = ReadableOn(ToQColor(clNavy), base),
    };
    HexEditor1->Refresh();
    SetTextColour(Label1, ReadableOn(ToQColor(clRed), window));
    for (TLabel* note : {transfer_note_label, line_note_label}) SetTextColour(note, ReadableOn(ToQColor(clMaroon), window));
}

}  // namespace quorvane::ui
