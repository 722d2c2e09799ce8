// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An image control: a picture drawn at the top left of the control, clipped
// by the control's bounds.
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

    // The picture is a bitmap (Format_RGB32) or nothing. A control without
    // area (0 wide or high) never holds one.
    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }

    // Empties the picture; the control keeps its size.
    void Clear();

    // The canvas: on an empty image it first creates a white bitmap of the
    // control's size at that moment, and keeps it even if the control is
    // resized later. Pixels are read and set as 0x00BBGGRR; a pixel outside
    // the bitmap is not set and reads as 0.
    void SetPixel(int x, int y, TColor color);
    TColor Pixel(int x, int y);

    // The same, for a whole raster at once: raster (x, y) goes to canvas
    // (x, y); what lies outside the bitmap is dropped. An empty raster does
    // not touch the canvas, so it creates no bitmap.
    void SetPixels(const TColorRaster& raster);
    // The top-left width x height pixels of the canvas, row by row; pixels
    // outside the bitmap read as 0.
    TColorRaster Pixels(int width, int height);

    // Replaces the picture by `raster` and gives the control its size.
    void SetPicture(const TColorRaster& raster);
    // What is painted instead of the picture, which stays as it is (an
    // import shown as the library would store it). Clear drops it.
    void SetShownPixels(const TColorRaster& raster);
    // What is painted: those pixels, or else the picture.
    const QImage& ShownPicture() const { return shown_.isNull() ? picture_ : shown_; }

    // Scales the whole of `source`'s picture into the rectangle (0, 0) to
    // (width, height) of this control's canvas, without smoothing: every
    // pixel drawn is a pixel of the source. An empty source draws nothing.
    void StretchDraw(const TImage& source, int width, int height);

    // Loads a picture; the reader is picked by the file's extension, in any
    // case ("bmp", "png"). Throws EToolkitError when there is no reader for
    // the extension or the file cannot be read whole as a picture of that
    // kind (a bitmap cut short is refused, not filled in); the image is then
    // left empty.
    void LoadFromFile(const QString& path);

    // Writes the picture: an uncompressed 24-bit BMP, or PNG for a ".png"
    // name, through a temporary file beside it, so a failed write leaves an
    // existing file as it was. An empty picture writes nothing. Throws
    // EToolkitError when the file cannot be written.
    void SaveToFile(const QString& path) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage& Canvas();
    QImage picture_;
    QImage shown_;
};

}  // namespace quorvane::ui
