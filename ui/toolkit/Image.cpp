#include "ui/toolkit/Image.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "ui/toolkit/Errors.h"

namespace quorvane::ui {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::Clear() {
    picture_ = QImage();
    update();
}

QImage& TImage::Canvas() {
    if (picture_.isNull()) {
        picture_ = QImage(std::max(width(), 0), std::max(height(), 0), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void TImage::SetPixel(int x, int y, TColor color) {
    QImage& canvas = Canvas();
    if (!canvas.valid(x, y)) return;
    canvas.setPixel(x, y, qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
    update();
}

TColor TImage::Pixel(int x, int y) {
    QImage& canvas = Canvas();
    if (!canvas.valid(x, y)) return 0;
    const QRgb rgb = canvas.pixel(x, y);
    return MakeColor(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

void TImage::StretchDraw(const TImage& source, int width, int height) {
    QImage& canvas = Canvas();
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, width, height), source.Picture());
    update();
}

void TImage::LoadFromFile(const QString& path) {
    Clear();
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension != QStringLiteral("bmp") && extension != QStringLiteral("png"))
        throw EToolkitError(("Unknown picture file extension (." + extension + ")").toStdString());
    QImageReader reader(path, extension.toLatin1());
    QImage image = reader.read();
    if (image.isNull())
        throw EToolkitError(("Cannot read picture " + path + ": " + reader.errorString()).toStdString());
    picture_ = image.convertToFormat(QImage::Format_RGB32);
    if (AutoSize) resize(picture_.size());
    update();
}

void TImage::SaveToFile(const QString& path) const {
    if (picture_.isNull()) return;
    const bool png = QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
    const QImage out = png ? picture_ : picture_.convertToFormat(QImage::Format_RGB888);
    if (!out.save(path, png ? "PNG" : "BMP"))
        throw EToolkitError(("Cannot write picture " + path).toStdString());
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

}  // namespace quorvane::ui
