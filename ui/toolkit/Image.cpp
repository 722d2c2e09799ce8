#include "ui/toolkit/Image.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

#include "ui/toolkit/Errors.h"

namespace quorvane::ui {

namespace {

// QImage keeps RGB32 pixels as 0xffRRGGBB; the form speaks 0x00BBGGRR.
QRgb ToQRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
TColor FromQRgb(QRgb rgb) {
    return MakeColor(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

bool IsPngName(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::Clear() {
    picture_ = QImage();
    update();
}

QImage& TImage::Canvas() {
    if (picture_.isNull() && width() > 0 && height() > 0) {
        picture_ = QImage(width(), height(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void TImage::SetPixel(int x, int y, TColor color) {
    QImage& canvas = Canvas();
    if (!canvas.valid(x, y)) return;
    canvas.setPixel(x, y, ToQRgb(color));
    update();
}

TColor TImage::Pixel(int x, int y) {
    const QImage& canvas = Canvas();
    return canvas.valid(x, y) ? FromQRgb(canvas.pixel(x, y)) : 0;
}

void TImage::SetPixels(const TColorRaster& raster) {
    if (raster.Width <= 0 || raster.Height <= 0) return;
    QImage& canvas = Canvas();
    const int w = std::min(raster.Width, canvas.width());
    const int h = std::min(raster.Height, canvas.height());
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        const TColor* from = raster.Pixels.data() + std::size_t(y) * std::size_t(raster.Width);
        for (int x = 0; x < w; ++x) line[x] = ToQRgb(from[x]);
    }
    update();
}

TColorRaster TImage::Pixels(int width, int height) {
    TColorRaster raster(std::max(width, 0), std::max(height, 0));
    if (raster.Pixels.empty()) return raster;
    const QImage& canvas = Canvas();
    const int w = std::min(raster.Width, canvas.width());
    const int h = std::min(raster.Height, canvas.height());
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        TColor* to = raster.Pixels.data() + std::size_t(y) * std::size_t(raster.Width);
        for (int x = 0; x < w; ++x) to[x] = FromQRgb(line[x]);
    }
    return raster;
}

void TImage::StretchDraw(const TImage& source, int width, int height) {
    if (!source.HasPicture() || width <= 0 || height <= 0) return;
    QImage& canvas = Canvas();
    if (canvas.isNull()) return;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, width, height), source.Picture());
    painter.end();
    update();
}

void TImage::LoadFromFile(const QString& path) {
    Clear();
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension != QStringLiteral("bmp") && extension != QStringLiteral("png"))
        throw EToolkitError(
            QStringLiteral("Unknown picture file extension (.%1)").arg(extension).toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EToolkitError(
            QStringLiteral("Cannot open picture %1: %2").arg(path, file.errorString()).toStdString());
    QImageReader reader(&file, extension.toLatin1());
    // The extension decides the reader, as it does for every picture the
    // form loads: a PNG named ".bmp" is a bad bitmap, not a PNG.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        throw EToolkitError(
            QStringLiteral("Cannot read picture %1: %2").arg(path, reader.errorString()).toStdString());
    picture_ = image.convertToFormat(QImage::Format_RGB32);
    if (AutoSize) resize(picture_.size());
    update();
}

void TImage::SaveToFile(const QString& path) const {
    if (picture_.isNull()) return;
    const bool png = IsPngName(path);
    QImageWriter writer(path, png ? "PNG" : "BMP");
    // Qt's BMP writer stores an image without alpha as an uncompressed
    // bottom-up 24-bit bitmap.
    if (!writer.write(picture_))
        throw EToolkitError(
            QStringLiteral("Cannot write picture %1: %2").arg(path, writer.errorString()).toStdString());
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace quorvane::ui
