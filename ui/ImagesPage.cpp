// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The images page: show a picture of the library, export it, import a BMP
// beside it and transfer that into the picture's pixels.
#include <QFileInfo>
#include <QString>
#include <algorithm>

#include "core/PictureScaling.h"
#include "ui/Unit1.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/StrToIntDef.h"

namespace quorvane::ui {

namespace {

// A picture is written as the type its name ends in.
const char* const BitmapFilter =
    QT_TRANSLATE_NOOP("quorvane::ui::TForm1", "Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*");
// Both kinds of picture at once first: a PNG is never hidden behind a filter.
const char* const ImportFilter = QT_TRANSLATE_NOOP("quorvane::ui::TForm1",
    "Pictures (*.bmp *.png)|*.bmp;*.png|Bitmap files (*.bmp)|*.bmp|PNG files (*.png)|*.png|All files (*.*)|*.*");

QString SizeCaption(int width, int height) { return QString::asprintf("%d X %d", width, height); }

// True when the imported picture can go into picture CurrentImage: one is
// imported, and the session can write it there (its size is the picture's,
// whose pixels lie inside the file and its slot).
bool TransferFits(const TForm1& form) {
    const QImage& imported = form.Image2->Picture();
    return form.PictureImported() &&
           form.Session.PictureTransferable(form.CurrentImage, imported.width(), imported.height());
}

}  // namespace

void TForm1::CreateImagesPage() {
    TPanel* page = images_panel;
    const QString scaledCaption = tr("(scaled)");

    panel_image1 = new TPanel(page);
    Place(panel_image1, 22, 7, 322, 242);
    Image1 = new TImage(panel_image1);
    Place(Image1, 1, 1, 480, 272);
    Image1scaled = new TImage(panel_image1);
    Place(Image1scaled, 1, 1, 480, 272);

    panel_image2 = new TPanel(page);
    Place(panel_image2, 384, 7, 322, 242);
    Image2 = new TImage(panel_image2);
    Place(Image2, 1, 1, 0, 272);
    Image2->AutoSize = true;
    Image2->hide();
    Image2scaled = new TImage(panel_image2);
    Place(Image2scaled, 1, 1, 480, 272);

    vert1image_bevel = new TBevel(page);
    Place(vert1image_bevel, 363, 9, 3, 240);

    size_image1_label = new TLabel(QStringLiteral("size_image1"), page);
    size_image1_label->setFont(FormFont(SansFont, 8));
    Place(size_image1_label, 22, 252, 58, 13);
    size_image2_label = new TLabel(QStringLiteral("size_image2"), page);
    size_image2_label->setFont(FormFont(SansFont, 8));
    size_image2_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(size_image2_label, 648, 252, 58, 13);
    // Sized to their caption, which the form's width cuts with other fonts.
    scaled_image1_label = new TLabel(page);
    Place(scaled_image1_label, 22, 268, 37, 13);
    SetAutoSizedCaption(scaled_image1_label, scaledCaption);
    scaled_image2_label = new TLabel(page);
    Place(scaled_image2_label, 668, 268, 37, 13);
    SetAutoSizedCaption(scaled_image2_label, scaledCaption);
    for (TLabel* label : {size_image1_label, size_image2_label, scaled_image1_label, scaled_image2_label})
        label->hide();

    export_bmp_button = new TButton(tr("export bmp"), page);
    Place(export_bmp_button, 147, 266, 75, 21);
    transfer_bitmap_button = new TButton(tr("<<     transfer bmp    <<"), page);
    Place(transfer_bitmap_button, 294, 256, 145, 21);
    transfer_bitmap_button->hide();
    transfer_bitmap_button->setEnabled(false);
    import_bmp_button = new TButton(tr("import bmp"), page);
    Place(import_bmp_button, 512, 266, 75, 21);

    QWidget* order[] = {panel_image1, panel_image2, export_bmp_button, transfer_bitmap_button,
                        import_bmp_button};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    connect(export_bmp_button, &QPushButton::clicked, this, &TForm1::export_bmp_buttonClick);
    connect(transfer_bitmap_button, &QPushButton::clicked, this, &TForm1::transfer_bitmap_buttonClick);
    connect(import_bmp_button, &QPushButton::clicked, this, &TForm1::import_bmp_buttonClick);
}

void TForm1::images_buttonClick() {
    const bool anyPicture = Lib.ImageCount != 0;
    nr_edit->setEnabled(anyPicture);
    UpDown_nr->setEnabled(anyPicture);
    // The page is not redrawn: it shows what it showed when last visible.
    ShowImagesView();
}

void TForm1::nr_editChange() {
    const int n = StrToIntDef(nr_edit->Text(), 1);
    if (n >= 1 && n <= Lib.ImageCount) {
        ShowImage(n);
        for (QWidget* w : {static_cast<QWidget*>(size_image1_label), static_cast<QWidget*>(transfer_bitmap_button),
                           static_cast<QWidget*>(export_bmp_button), static_cast<QWidget*>(import_bmp_button)})
            w->show();
        transfer_bitmap_button->setEnabled(TransferFits(*this));
        ShowTransferNote();
        export_bmp_button->setEnabled(ExportRefusal().isEmpty());
        return;
    }
    // CurrentImage keeps its value: export still names the picture last shown.
    Image1->Clear();
    Image1scaled->Clear();
    for (QWidget* w : {static_cast<QWidget*>(size_image1_label), static_cast<QWidget*>(scaled_image1_label),
                       static_cast<QWidget*>(transfer_bitmap_button), static_cast<QWidget*>(export_bmp_button),
                       static_cast<QWidget*>(import_bmp_button)})
        w->hide();
    ShowTransferNote();
}

void TForm1::ShowImage(int n) {
    const TImageEntry& e = Lib.ImageTable[n];
    Image1->Clear();
    Image1scaled->Clear();
    CurrentImage = n;
    size_image1_label->setText(SizeCaption(e.Width, e.Height));
    if (!PixelAreaInside(Lib, n)) {
        // A shortened or foreign file whose header promises pixels past its
        // end: nothing can be drawn, and the control is not grown to a size
        // (up to 65535 x 65535) whose canvas would take gigabytes.
        scaled_image1_label->hide();
        Image1->show();
        Image1scaled->hide();
        ShowError(this, tr("Picture %1 (%2) lies partly outside the file: it cannot be shown")
                            .arg(n)
                            .arg(SizeCaption(e.Width, e.Height)));
        return;
    }
    // The size first, so that the canvas made by drawing is the picture's.
    Image1->resize(e.Width, e.Height);
    Image1->SetPixels(DecodeImage(Lib, n));
    ApplyScaling(Image1, Image1scaled, scaled_image1_label, e.Width, e.Height);
}

void TForm1::ApplyScaling(TImage* full, TImage* scaled, TLabel* label, int w, int h) {
    // Both halves show a pixel in the colour the library holds for it, so
    // the same stored value looks the same on either side of a transfer.
    TColorRaster shown = full->Pixels(w, h);
    if (full == Image2) {
        shown = AsStored(ImageFormatOf(Lib), std::move(shown));
        full->SetShownPixels(shown);
    }
    // A picture larger than its half's inner area is shrunk to fit it whole.
    const QSize area = full->parentWidget()->contentsRect().size();
    const TPictureFit fit = FitPicture(w, h, area.width(), area.height());
    if (fit.Scaled()) {
        scaled->SetPicture(ScaledDown(shown, fit.Width, fit.Height));
        // The right half's caption keeps its right edge under the panel's.
        const int right = label->geometry().right();
        SetAutoSizedCaption(label, tr("scaled to %1 %").arg(fit.Percent));
        if (label == scaled_image2_label) label->move(right - label->width() + 1, label->y());
        label->show();
        full->hide();
        scaled->show();
    } else {
        scaled->Clear();
        label->hide();
        full->show();
        scaled->hide();
    }
}

void TForm1::RescalePictures() {
    if (Image1->HasPicture()) ApplyScaling(Image1, Image1scaled, scaled_image1_label, Image1->Picture().width(), Image1->Picture().height());
    if (PictureImported()) ApplyScaling(Image2, Image2scaled, scaled_image2_label, Image2->Picture().width(), Image2->Picture().height());
}

void TForm1::export_bmp_buttonClick() {
    // Said before the dialog: a dialog followed by nothing tells the user nothing.
    if (const QString why = ExportRefusal(); !why.isEmpty()) {
        ShowError(this, why);
        return;
    }
    // Before any picture has been shown this names entry 0, all zero.
    const TImageEntry& e = Lib.ImageTable[std::clamp(CurrentImage, 0, MaxImages)];
    SaveDialog2.Filter = tr(BitmapFilter);
    SaveDialog2.InitialDir = QFileInfo(LoadedFileName).absolutePath();
    SaveDialog2.FileName = QString::asprintf("image_%d_%dx%d.bmp", CurrentImage, e.Width, e.Height);
    SaveDialog2.Refusal = [this](const QString& path) {
        if (!IsLoadedFile(path)) return QString();
        return QStringLiteral("%1 is the library loaded here: exporting the picture onto it would destroy the "
                              "library, so nothing was written. Choose another name.")
            .arg(QFileInfo(path).fileName());
    };
    if (!SaveDialog2.Execute()) return;
    // Always the full-size picture, never the scaled copy; nothing when empty.
    Image1->SaveToFile(SaveDialog2.FileName);
}

void TForm1::import_bmp_buttonClick() {
    OpenDialog2.Filter = tr(ImportFilter);
    // Beside the library, or where the last picture came from.
    OpenDialog2.InitialDir = QFileInfo(LoadedFileName).absolutePath();
    if (!OpenDialog2.Execute()) return;
    ImportPicture(OpenDialog2.FileName);
}

void TForm1::ImportPicture(const QString& fileName) {
    // The previous import is gone from here on, also when the file turns out
    // not to be a picture: then the right half stays empty and the transfer
    // button disabled while the toolkit's error reaches the error box.
    DiscardImport();
    Image2->LoadFromFile(fileName);

    const int w = Image2->Picture().width();
    const int h = Image2->Picture().height();
    size_image2_label->setText(SizeCaption(w, h));
    size_image2_label->show();
    Image2->show();
    transfer_bitmap_button->show();
    transfer_bitmap_button->setEnabled(TransferFits(*this));
    ShowTransferNote();
    ApplyScaling(Image2, Image2scaled, scaled_image2_label, w, h);
}

void TForm1::transfer_bitmap_buttonClick() {
    if (!TransferFits(*this)) return;
    const int n = CurrentImage;
    const TImageEntry& e = Lib.ImageTable[n];
    if (!Session.TransferPicture(n, Image2->Pixels(e.Width, e.Height))) return;
    PushRecordedStep();
    // Shown as the library now holds it: a 16-bit library drops the low bits.
    LibBytesChanged();
}

void TForm1::RedrawShownPicture() {
    // Only a picture on screen is drawn again; an empty half stays empty.
    const int n = CurrentImage;
    if (!Image1->HasPicture() || n < 1 || n > Lib.ImageCount || !PixelAreaInside(Lib, n)) return;
    ShowImage(n);
}

void TForm1::DiscardImport() {
    Image2->Clear();
    Image2scaled->Clear();
    size_image2_label->hide();
    scaled_image2_label->hide();
    // Nothing is imported, so nothing can be transferred until the next import.
    transfer_bitmap_button->setEnabled(false);
    ShowTransferNote();
}

bool TForm1::PictureImported() const { return Image2->HasPicture(); }

}  // namespace quorvane::ui
