// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChangesDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <map>
#include <string>

#include "core/LibDocument.h"
#include "core/LibraryDiff.h"
#include "ui/FileNames.h"
#include "ui/CoreTexts.h"
#include "ui/Unit1.h"
#include "ui/toolkit/ErrorSentence.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

namespace {

// Copies the raster row by row into a 32-bit image. Pixels holds the rows one after the other:
// with a Width of 4, the pixel at x 1, y 2 is entry 2 * 4 + 1 = 9.
QImage ImageOf(const TColorRaster& raster) {
    QImage image(raster.Width, raster.Height, QImage::Format_RGB32);
    for (std::int32_t y = 0; y < raster.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int32_t x = 0; x < raster.Width; ++x) {
            // Both factors are widened before they are multiplied, so the index is not computed in
            // 32 bits.
            const TColor c = raster.Pixels[std::size_t(y) * std::size_t(raster.Width) + std::size_t(x)];
            line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
        }
    }
    return image;
}

// The parent owns the label. Plain text is set because a line can quote the library's own texts,
// and a "<b>" in one must be shown as typed and not taken as markup.
QLabel* LineLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("ChangeLine"));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The lines that say the differences, each changed picture's pair of
// pictures under its line.
void ListDifferences(QVBoxLayout* list, QWidget* parent, const TLibDocument& before, const TLibDocument& after) {
    const std::vector<TDifference> differences = CompareLibraries(before, after);
    if (differences.empty()) {
        list->addWidget(LineLabel(TForm1::tr("No differences: the file on disk holds the library shown here."),
                                  parent));
        return;
    }
    // Keyed by the English words of a pixel difference. The pointers lead into `differences`,
    // which must not change while the map is in use.
    std::map<std::string, const TDifference*> pictures;
    for (const TDifference& d : differences)
        if (d.Kind == TDifferenceKind::Pixels) pictures[DescribeDifference(before, after, d)] = &d;
    for (const TSentence& sentence : DifferenceSentences(before, after, differences)) {
        const QString line = CoreText(sentence);
        list->addWidget(LineLabel(line, parent));
        // Looked up by the English words and not by `line`, which may be translated by now.
        // DescribeDifference and EnglishOf must therefore word a pixel difference alike, or its
        // pictures are left out.
        const auto picture = pictures.find(EnglishOf(sentence));
        if (picture == pictures.end()) continue;
        auto* sheet = new QLabel(parent);
        sheet->setObjectName(QStringLiteral("ChangePicture"));
        sheet->setPixmap(QPixmap::fromImage(ImageOf(SideBySide(before, after, *picture->second))));
        sheet->setAccessibleName(line);
        list->addWidget(sheet);
    }
}

}  // namespace

void ShowChangesOnDisk(QWidget* owner, const TLibDocument& shown, const QString& fileName) {
    TLibDocument disk;
    const TFileResult read = disk.File.LoadLib(LocalPath(fileName));
    if (!read) {
        ShowError(owner, FailureSentence(TForm1::tr("Cannot compare with the file on disk"), fileName, read.reason));
        return;
    }
    // The file is read into a document of its own, so `shown` stays as it is. Interpret runs after
    // the load has succeeded and before the comparison.
    Interpret(disk);

    // Lives on the stack: the widgets made below have it as parent or ancestor and go with it on
    // return.
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("ChangesDialog"));
    dialog.setWindowTitle(TForm1::tr("Changes on Disk"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(
        TForm1::tr("Before: the library shown here. After: %1 on disk. Pictures: before, after, and the "
                       "differing pixels in red.")
            .arg(QFileInfo(fileName).fileName()),
        &dialog);
    heading->setObjectName(QStringLiteral("ChangesHeading"));
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    auto* scroll = new QScrollArea(&dialog);
    scroll->setObjectName(QStringLiteral("ChangesList"));
    auto* content = new QWidget(scroll);
    auto* list = new QVBoxLayout(content);
    // A reason found here takes the place of the whole list, and no regions are compared.
    if (const auto why = WhyNotComparableSentence(shown, disk))
        list->addWidget(
            LineLabel(TForm1::tr("The libraries cannot be compared region by region: %1").arg(CoreText(*why)), content));
    else
        ListDifferences(list, content, shown, disk);
    // Takes up the spare height, so a short list stays at the top.
    list->addStretch();
    // The content already has its layout here, as QScrollArea needs; from now on the scroll area
    // owns it.
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setAccessibleName(TForm1::tr("Differences"));
    layout->addWidget(scroll);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so the button box reports it as rejected, which ends exec().
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(800, 520);
    dialog.exec();
}

// Does nothing unless a supported library is held and CanReload() agrees.
void TForm1::CompareWithFileOnDisk() {
    if (HoldsSupportedLib() && CanReload()) ShowChangesOnDisk(this, Lib, LoadedFileName);
}

}  // namespace quorvane::ui
