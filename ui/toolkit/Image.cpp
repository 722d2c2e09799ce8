// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/Image.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

#include "imagefiles/ImageFiles.h"
#include "ui/toolkit/ErrorSentence.h"
#include "ui/toolkit/Errors.h"
#include "ui/toolkit/FileNameText.h"

namespace quorvane::ui {

namespace {

// QImage keeps RGB32 pixels as 0xffRRGGBB; the form speaks 0x00BBGGRR.
QRgb ToQRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
TColor FromQRgb(QRgb rgb) {
    // The alpha byte of the QRgb is dropped, as a TColor has no place for it.
    return MakeColor(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

// The width x height pixels at the top left of `image`; those it does not
// have stay 0.
TColorRaster RasterOf(const QImage& image, int width, int height) {
    // Negative sizes count as 0, so the loops below do nothing for them.
    TColorRaster raster(std::max(width, 0), std::max(height, 0));
    const int w = std::min(raster.Width, image.width());
    const int h = std::min(raster.Height, image.height());
    for (int y = 0; y < h; ++y) {
        // Reading a line as QRgb needs an image of four bytes per pixel, which Format_RGB32 gives.
        // constScanLine reads without detaching the image's shared data.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        TColor* to = raster.Pixels.data() + std::size_t(y) * std::size_t(raster.Width);
        for (int x = 0; x < w; ++x) to[x] = FromQRgb(line[x]);
    }
    return raster;
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::Clear() {
    // Both images go together, so that no shown pixels outlive the picture they stood in for.
    picture_ = QImage();
    shown_ = QImage();
    update();
}

QImage& TImage::Canvas() {
    // For a control without area the result stays a null image, and each caller has to cope with
    // that: valid() is then false, and width() and height() are 0.
    if (picture_.isNull() && width() > 0 && height() > 0) {
        picture_ = QImage(width(), height(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void TImage::SetPixel(int x, int y, TColor color) {
    QImage& canvas = Canvas();
    // Checked first because QImage::setPixel needs a position inside the image; this also covers
    // the null canvas.
    if (!canvas.valid(x, y)) return;
    canvas.setPixel(x, y, ToQRgb(color));
    update();
}

TColor TImage::Pixel(int x, int y) {
    // Even reading can create the bitmap: on an empty 10 x 10 control, Pixel(3, 3) returns white
    // and HasPicture() is true from then on.
    const QImage& canvas = Canvas();
    return canvas.valid(x, y) ? FromQRgb(canvas.pixel(x, y)) : 0;
}

void TImage::SetPixels(const TColorRaster& raster) {
    // This has to come before Canvas(), which would otherwise create the white bitmap.
    if (raster.Width <= 0 || raster.Height <= 0) return;
    QImage& canvas = Canvas();
    // The smaller of both sizes bounds the copy: an 8 x 8 raster on a 5 x 20 canvas copies 5
    // columns and 8 rows. A null canvas gives 0, and nothing is written.
    const int w = std::min(raster.Width, canvas.width());
    const int h = std::min(raster.Height, canvas.height());
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        // Raster rows follow each other without padding, so row y starts at y * Width; the canvas
        // is stepped by scanLine instead, since QImage may pad its lines.
        const TColor* from = raster.Pixels.data() + std::size_t(y) * std::size_t(raster.Width);
        for (int x = 0; x < w; ++x) line[x] = ToQRgb(from[x]);
    }
    update();
}

TColorRaster TImage::Pixels(int width, int height) {
    return RasterOf(Canvas(), width, height);
}

void TImage::SetPicture(const TColorRaster& raster) {
    picture_ = QImage();
    shown_ = QImage();
    // An empty raster leaves the control without a picture but at its present size.
    if (raster.Width <= 0 || raster.Height <= 0) return update();
    resize(raster.Width, raster.Height);
    // Allocated here so that Canvas() finds a bitmap of exactly the raster's size and does not
    // make one of the control's size. QImage leaves the new pixels uninitialised; SetPixels then
    // covers every one of them.
    picture_ = QImage(raster.Width, raster.Height, QImage::Format_RGB32);
    SetPixels(raster);
}

void TImage::SetShownPixels(const TColorRaster& raster) {
    // An empty raster makes shown_ null, so painting falls back to the picture. While shown_ is
    // set, changes made by SetPixel or SetPixels reach picture_ but are not seen.
    shown_ = QImage(std::max(raster.Width, 0), std::max(raster.Height, 0), QImage::Format_RGB32);
    for (int y = 0; y < shown_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        for (int x = 0; x < shown_.width(); ++x) line[x] = ToQRgb(raster.At(x, y));
    }
    update();
}

void TImage::StretchDraw(const TImage& source, int width, int height) {
    if (!source.HasPicture() || width <= 0 || height <= 0) return;
    QImage& canvas = Canvas();
    // A control without area has no canvas to paint on.
    if (canvas.isNull()) return;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The rectangle may be larger than the canvas; the painter clips what lies outside, and canvas
    // pixels beyond the rectangle stay as they were. A 2 x 2 source drawn at 4 x 4 turns each
    // pixel into a 2 x 2 block.
    painter.drawImage(QRect(0, 0, width, height), source.Picture());
    painter.end();
    update();
}

void TImage::LoadFromFile(const QString& path) {
    // Emptied before anything can throw, so a failed load leaves no earlier picture behind.
    Clear();
    // The extension decides the reader, as it does for every picture the
    // form loads: a PNG named ".bmp" is a bad bitmap, not a PNG.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension != QStringLiteral("bmp") && extension != QStringLiteral("png"))
        throw EToolkitError(tr("Cannot read the picture %1: only .bmp and .png files are read")
                                .arg(path)
                                .toLocal8Bit()
                                .toStdString());
    // The name goes to the reader as the system's own bytes, so names that are not UTF-8 can be
    // opened too.
    const TImageReadResult read = ReadImageFile(
        LocalFileName(path),
        extension == QStringLiteral("png") ? TImageFileType::ftPng : TImageFileType::ftBmp);
    if (!read.Raster)
        throw EToolkitError(FailureSentence(tr("Cannot read the picture"), path, read.Error).toLocal8Bit().toStdString());
    // As in SetPicture, the bitmap must exist before SetPixels, or the picture would be cut to the
    // control's size.
    picture_ = QImage(read.Raster->Width, read.Raster->Height, QImage::Format_RGB32);
    SetPixels(*read.Raster);
    // Without AutoSize the control keeps its size, and a larger picture is only clipped when
    // painted, not cut.
    if (AutoSize) resize(picture_.size());
    update();
}

void TImage::SaveToFile(const QString& path) const {
    if (picture_.isNull()) return;
    // Written whole to a temporary file and then renamed, like a library.
    const std::string file = LocalFileName(path);
    // What is saved is picture_ in full, not the shown pixels and not just the part the control
    // has room for.
    const TFileResult written = WriteImageFile(file, RasterOf(picture_, picture_.width(), picture_.height()), ImageFileTypeForName(file));
    if (!written)
        throw EToolkitError(
            FailureSentence(tr("Cannot save the picture"), path, written.reason).toLocal8Bit().toStdString());
}

void TImage::paintEvent(QPaintEvent*) {
    // Shown pixels only replace an existing picture: without one, nothing is painted even when
    // shown_ is set.
    if (picture_.isNull()) return;
    QPainter painter(this);
    // Pixel for pixel, also on a screen of scaled pixels: never smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, ShownPicture());
}

}  // namespace quorvane::ui
