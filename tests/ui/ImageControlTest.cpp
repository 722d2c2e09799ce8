// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The image control: its canvas, pixels, stretch drawing, loading and saving,
// as the images page relies on them.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/toolkit/Errors.h"
#include "ui/toolkit/Image.h"

using namespace quorvane;
using namespace quorvane::ui;

namespace {

// A checkerboard of black and white single pixels: any smoothing shows as grey.
QImage Checkerboard(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    // The sum x + y decides the colour: (0, 0) is even and black, (1, 0) is odd and white. The
    // loading test compares exactly these two pixels.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

// A file that cannot be opened gives an empty array, so a caller's startsWith check fails and ends
// the test before U32At indexes into nothing.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads four bytes, lowest first: 05 00 00 00 gives 5. Each goes through quint8, because a signed
// char of 0x80 or more would spread its sign over the higher bytes. The array must reach at + 3.
quint32 U32At(const QByteArray& b, int at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}

}  // namespace

class ImageControlTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The format is passed apart from the name, so a file can hold another kind than its extension
    // says. All tests share dir_, and writing a name again replaces the earlier file.
    QString Write(const QString& name, const QImage& image, const char* format) {
        const QString path = dir_.filePath(name);
        if (!image.save(path, format)) qFatal("cannot write a test picture");
        return path;
    }

private slots:
    // Clear drops the bitmap only. AutoSize follows a loaded picture, but losing the picture must
    // not shrink the control to nothing.
    void emptiedPictureKeepsTheControlsSize() {
        TImage image;
        image.AutoSize = true;
        image.LoadFromFile(Write("a.bmp", Checkerboard(7, 5), "BMP"));
        QCOMPARE(image.size(), QSize(7, 5));
        image.Clear();
        QVERIFY(!image.HasPicture());
        QCOMPARE(image.size(), QSize(7, 5));
    }

    // The bitmap takes the control's size when it is first needed and does not follow later
    // resizes. Pixel (8, 8) is therefore inside the 10 x 10 control but outside the 4 x 3 bitmap:
    // the write is dropped and the read gives 0.
    void canvasOfAnEmptyImageIsWhiteAtTheSizeOfThatMomentAndIsKept() {
        TImage image;
        image.resize(4, 3);
        QVERIFY(!image.HasPicture());
        QCOMPARE(image.Pixel(3, 2), TColor(0x00FFFFFF));
        QCOMPARE(image.Picture().size(), QSize(4, 3));
        image.resize(10, 10);
        image.SetPixel(8, 8, 0x00123456);  // outside the kept bitmap: not set
        QCOMPARE(image.Picture().size(), QSize(4, 3));
        QCOMPARE(image.Pixel(8, 8), TColor(0));

        TImage noArea;
        // With a width of 0 there is no canvas to make, so even a SetPixel leaves the control
        // without a picture.
        noArea.resize(0, 16);
        noArea.SetPixel(0, 0, 0x00123456);
        QVERIFY(!noArea.HasPicture());
    }

    void pixelsAreSetAndReadAsBlueGreenRed() {
        TImage image;
        image.resize(2, 2);
        image.SetPixel(1, 0, 0x00332211);
        QCOMPARE(image.Pixel(1, 0), TColor(0x00332211));
        // Red sits in the lowest byte of a TColor, so 0x00332211 is red 0x11, green 0x22, blue
        // 0x33. Looking into the QImage catches a swap made both on writing and on reading, which
        // Pixel alone would hide.
        QCOMPARE(image.Picture().pixel(1, 0), qRgb(0x11, 0x22, 0x33));

        // The whole-raster forms agree with the single pixels and clip to the bitmap.
        TColorRaster raster(3, 2);
        // The largest value is 6 * 0x00010203 = 0x00060C12. No byte carries into the next, so the
        // six colours all differ.
        for (int i = 0; i < 6; ++i) raster.Pixels[i] = TColor(0x00010203 * (i + 1));
        image.SetPixels(raster);
        QCOMPARE(image.Pixel(1, 1), raster.At(1, 1));
        const TColorRaster back = image.Pixels(3, 2);
        QCOMPARE(back.At(0, 0), raster.At(0, 0));
        QCOMPARE(back.At(1, 1), raster.At(1, 1));
        QCOMPARE(back.At(2, 0), TColor(0));  // column 2 lies outside the 2 x 2 bitmap

        TImage untouched;
        untouched.resize(5, 5);
        // An empty raster must not bring a white canvas into being, although the control has an
        // area of 5 x 5.
        untouched.SetPixels(TColorRaster());
        QVERIFY(!untouched.HasPicture());
    }

    void stretchDrawScalesTheWholePictureWithoutSmoothing_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::newRow("down to two thirds") << QSize(480, 272) << QSize(320, 180);
        QTest::newRow("up") << QSize(5, 4) << QSize(17, 13);
    }
    // The source holds four colours only, so any other colour in the result is a blend. The red
    // and blue corners show that the whole picture was scaled and not a part of it cut out.
    void stretchDrawScalesTheWholePictureWithoutSmoothing() {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        TImage full;
        full.resize(source);
        full.SetPixels([&] {
            TColorRaster r(source.width(), source.height());
            for (int y = 0; y < r.Height; ++y)
                for (int x = 0; x < r.Width; ++x) r.At(x, y) = (x + y) % 2 ? 0x00FFFFFF : 0;
            r.At(0, 0) = 0x000000FF;                            // red top-left corner
            r.At(r.Width - 1, r.Height - 1) = 0x00FF0000;       // blue bottom-right corner
            return r;
        }());
        TImage scaled;
        scaled.resize(target);
        scaled.StretchDraw(full, target.width(), target.height());
        QCOMPARE(scaled.Picture().size(), target);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const TColor c = scaled.Pixel(x, y);
                if (c != 0 && c != 0x00FFFFFF && c != 0x000000FF && c != 0x00FF0000)
                    QFAIL(qPrintable(QStringLiteral("blended colour %1 at %2,%3").arg(c, 0, 16).arg(x).arg(y)));
            }
        QCOMPARE(scaled.Pixel(0, 0), TColor(0x000000FF));
        QCOMPARE(scaled.Pixel(target.width() - 1, target.height() - 1), TColor(0x00FF0000));
    }

    void stretchDrawOfAnEmptySourceDrawsNothing() {
        TImage empty, target;
        target.resize(3, 3);
        // The target has an area, yet it must stay without a picture instead of gaining a white
        // canvas.
        target.StretchDraw(empty, 3, 3);
        QVERIFY(!target.HasPicture());
    }

    void loadingPicksTheReaderByExtensionInAnyCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bmp") << "p.bmp" << QByteArray("BMP");
        QTest::newRow("BMP upper case") << "P2.BMP" << QByteArray("BMP");
        QTest::newRow("png") << "p.png" << QByteArray("PNG");
    }
    void loadingPicksTheReaderByExtensionInAnyCase() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const QImage source = Checkerboard(9, 6);
        TImage image;
        image.AutoSize = true;
        image.LoadFromFile(Write(name, source, format.constData()));
        QCOMPARE(image.size(), QSize(9, 6));
        // Whatever the file's own format, the control holds its pixels as Format_RGB32.
        QCOMPARE(image.Picture().format(), QImage::Format_RGB32);
        QCOMPARE(image.Pixel(1, 0), TColor(0x00FFFFFF));
        QCOMPARE(image.Pixel(0, 0), TColor(0));
    }

    void aFileThatIsNotAPictureOfItsKindIsAnErrorAndLeavesTheImageEmpty_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no reader for the extension") << "p.jpg" << QByteArray("whatever");
        QTest::newRow("no extension") << "picture" << QByteArray("whatever");
        QTest::newRow("garbage bmp") << "bad.bmp" << QByteArray("BM this is not a bitmap at all");
        QTest::newRow("empty bmp") << "empty.bmp" << QByteArray();
        QTest::newRow("garbage png") << "bad.png" << QByteArray("\x89PNG\r\n\x1a\n broken");
        // The empty name is a marker: the test then uses the path of missing.bmp, which it never
        // creates.
        QTest::newRow("missing file") << "" << QByteArray();
    }
    void aFileThatIsNotAPictureOfItsKindIsAnErrorAndLeavesTheImageEmpty() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QString path = dir_.filePath(QStringLiteral("missing.bmp"));
        if (!name.isEmpty()) {
            path = dir_.filePath(name);
            // The end of this block destroys f and so closes the file; the content is on disk
            // before LoadFromFile opens it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        }
        TImage image;
        image.AutoSize = true;
        // A good picture is loaded first, so that the last check proves the failed load emptied
        // the control.
        image.LoadFromFile(Write("good.bmp", Checkerboard(3, 3), "BMP"));
        QVERIFY_THROWS_EXCEPTION(EToolkitError, image.LoadFromFile(path));
        QVERIFY(!image.HasPicture());
    }

    // The extension alone picks the reader. PNG data under a .bmp name goes to the bitmap reader
    // and is refused, not recognised by its content.
    void aPngNamedBmpIsNotReadAsPng() {
        const QString path = Write("looks.bmp", Checkerboard(4, 4), "PNG");
        TImage image;
        QVERIFY_THROWS_EXCEPTION(EToolkitError, image.LoadFromFile(path));
    }

    void savingWritesAnUncompressedBottomUp24BitBitmap() {
        TImage image;
        image.resize(5, 3);
        // The first SetPixel makes a white 5 x 3 canvas, which is why the untouched pixel (2, 1)
        // is expected white below.
        image.SetPixel(0, 0, 0x00332211);
        image.SetPixel(4, 2, 0x00C0B0A0);
        const QString path = dir_.filePath(QStringLiteral("out.bmp"));
        image.SaveToFile(path);
        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.startsWith("BM"));
        QCOMPARE(U32At(bytes, 18), 5u);                 // width
        QCOMPARE(qint32(U32At(bytes, 22)), 3);          // positive height: bottom-up rows
        // The field at 28 is 16 bits wide; the mask removes the two bytes of the compression field
        // read along with it.
        QCOMPARE(U32At(bytes, 28) & 0xFFFF, 24u);       // bits per pixel
        QCOMPARE(U32At(bytes, 30), 0u);                 // BI_RGB, no compression
        const QImage back(path);
        QCOMPARE(back.size(), QSize(5, 3));
        // The mask drops the alpha byte, which qRgb sets to 0xFF. A row of 5 pixels is 15 bytes
        // padded to 16, so the pixel in another row also checks the padding.
        QCOMPARE(back.pixel(0, 0) & 0xFFFFFF, qRgb(0x11, 0x22, 0x33) & 0xFFFFFF);
        QCOMPARE(back.pixel(4, 2) & 0xFFFFFF, qRgb(0xA0, 0xB0, 0xC0) & 0xFFFFFF);
        QCOMPARE(back.pixel(2, 1) & 0xFFFFFF, 0xFFFFFFu);
    }

    void savingUnderAPngNameWritesPng() {
        TImage image;
        image.resize(2, 2);
        image.SetPixel(1, 1, 0x00010203);
        const QString path = dir_.filePath(QStringLiteral("out.PNG"));
        image.SaveToFile(path);
        QVERIFY(ReadAll(path).startsWith("\x89PNG"));
        QCOMPARE(QImage(path).pixel(1, 1) & 0xFFFFFF, qRgb(3, 2, 1) & 0xFFFFFF);
    }

    // Saving must neither make a canvas nor throw: without a picture no file appears.
    void savingAnEmptyPictureWritesNothing() {
        TImage image;
        image.resize(5, 5);
        const QString path = dir_.filePath(QStringLiteral("nothing.bmp"));
        image.SaveToFile(path);
        QVERIFY(!QFile::exists(path));
    }

    void aFailedWriteIsAnError() {
        TImage image;
        image.resize(2, 2);
        // The control needs a picture here, since saving an empty one returns without trying to
        // write.
        image.SetPixel(0, 0, 0);
        QVERIFY_THROWS_EXCEPTION(EToolkitError,
                                 image.SaveToFile(dir_.filePath(QStringLiteral("no/such/folder/x.bmp"))));
    }
};

QTEST_MAIN(ImageControlTest)
#include "ImageControlTest.moc"
