// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words for what the window refuses: a greyed transfer button says why under
// it, an export with nothing to export says so before any dialog, and the
// line editor says why it did not take a key, beside it, until the next key
// it takes.
#include "core/PictureRefusals.h"
#include "ui/CoreTexts.h"
#include "ui/Unit1.h"
#include "ui/toolkit/Fonts.h"

namespace quorvane::ui {

namespace {

QString Size(int width, int height) { return QStringLiteral("%1 \u00D7 %2").arg(width).arg(height); }

TLabel* MakeNote(QWidget* page, int left, int top, int width, int height, Qt::Alignment alignment) {
    auto* note = new TLabel(page);
    note->setTextFormat(Qt::PlainText);
    note->setFont(FormFont(SansFont, 10));
    note->setAlignment(alignment | Qt::AlignVCenter);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, ToQColor(clMaroon));
    note->setPalette(palette);
    Place(note, left, top, width, height);
    note->hide();
    return note;
}

}  // namespace

void TForm1::CreateRefusalNotes() {
    // Between the export and import buttons, under the transfer button.
    transfer_note_label = MakeNote(images_panel, 224, 279, 286, 14, Qt::AlignHCenter);
    // Between the editor and the transfer button.
    line_note_label = MakeNote(languages_panel, 376, 90, 345, 12, Qt::AlignLeft);
    edt_line_maskedit->OnRefusal = [this](const QString& why) { ShowLineNote(why); };
}

QString TForm1::TransferRefusal() const {
    using R = TEditingSession::TTransferRefusal;
    const int n = CurrentImage;
    const QImage& imported = Image2->Picture();
    const R why = Session.PictureTransferRefusal(n, PictureImported(), imported.width(), imported.height());
    if (why == R::None) return {};
    if (why == R::NoPicture) return tr("choose a picture to transfer into");
    const TImageEntry& e = Lib.ImageTable[n];
    switch (why) {
        case R::OutsideFile: return tr("picture %1 lies partly outside the file").arg(n);
        case R::NoPixels:
            return tr("picture %1 is %2: it has no pixels to transfer into").arg(n).arg(Size(e.Width, e.Height));
        case R::LargerThanSlot:
            return tr("picture %1 is larger than its slot of %2 bytes").arg(n).arg(ImageHeaderSize + WritableSize(Lib, n));
        case R::NothingImported: return tr("import a picture of %1 to transfer it").arg(Size(e.Width, e.Height));
        default:
            return tr("picture %1 is %2; the import is %3")
                .arg(n)
                .arg(Size(e.Width, e.Height), Size(imported.width(), imported.height()));
    }
}

void TForm1::ShowTransferNote() {
    const bool off = transfer_bitmap_button->isVisibleTo(images_panel) && !transfer_bitmap_button->isEnabled();
    const QString why = off ? TransferRefusal() : QString();
    transfer_note_label->setText(why);
    transfer_note_label->setVisible(!why.isEmpty());
}

QString TForm1::ExportRefusal() const {
    return CoreText(quorvane::ExportRefusal(Lib, CurrentImage, Image1->HasPicture()));
}

void TForm1::ShowLineNote(const QString& why) {
    line_note_label->setText(why);
    line_note_label->setVisible(!why.isEmpty());
}

}  // namespace quorvane::ui
