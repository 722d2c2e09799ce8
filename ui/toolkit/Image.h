// An image control: a picture drawn at the top left of the control.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "core/PixelFormats.h"

namespace quorvane::ui {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // With AutoSize on, loading a picture gives the control the picture's size.
    bool AutoSize = false;

    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }

    // Empties the picture; the control keeps its size.
    void Clear();

    // The canvas: on an empty image it first creates a white bitmap of the
    // control's size at that moment, and keeps it even if the control is
    // resized later. Pixels are read and set as 0x00BBGGRR.
    void SetPixel(int x, int y, TColor color);
    TColor Pixel(int x, int y);

    // Scales the whole of `source`'s picture into the rectangle (0, 0) to
    // (width, height) of this control's canvas, without smoothing.
    void StretchDraw(const TImage& source, int width, int height);

    // Loads a picture; the reader is picked by the file's extension. Throws
    // EToolkitError when there is no reader for it or the file is not a
    // picture of that kind; the image is then left empty.
    void LoadFromFile(const QString& path);

    // Writes the picture (BMP, or PNG for a ".png" name); an empty picture
    // writes nothing. Throws EToolkitError when the file cannot be written.
    void SaveToFile(const QString& path) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage& Canvas();
    QImage picture_;
};

}  // namespace quorvane::ui
