// Reading BMP and PNG files, in process: damaged files of every length.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "CliTestSupport.h"
#include "imagefiles/ImageFiles.h"

namespace quorvane::cli {
namespace {

TColorRaster Pattern(int width, int height) {
    TColorRaster r(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) r.At(x, y) = MakeColor(std::uint8_t(x * 40), std::uint8_t(y * 50), 0x7F);
    return r;
}

std::vector<std::uint8_t> Encoded(const TColorRaster& raster, TImageFileType type) {
    const std::string path = clitest::FreshPath(type == TImageFileType::ftPng ? ".png" : ".bmp");
    EXPECT_TRUE(WriteImageFile(path, raster, type).ok);
    return clitest::ReadBytes(path);
}

TEST(DecodeImageFile, EveryCutOfAValidFileIsRefusedOrReadWhole) {
    const TColorRaster raster = Pattern(5, 3);
    for (TImageFileType type : {TImageFileType::ftBmp, TImageFileType::ftPng}) {
        const std::vector<std::uint8_t> whole = Encoded(raster, type);
        const auto full = DecodeImageFile(whole.data(), whole.size());
        ASSERT_TRUE(full.Raster) << full.Error;
        EXPECT_EQ(*full.Raster, raster);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + long(length));
            const auto r = DecodeImageFile(cut.data(), cut.size());
            // Refused, or (a PNG cut inside its end marker, after every pixel)
            // read whole: never a picture with made-up rows.
            if (r.Raster) {
                EXPECT_EQ(*r.Raster, raster) << length;
            } else {
                EXPECT_FALSE(r.Error.empty()) << length;
            }
            if (type == TImageFileType::ftBmp) {
                EXPECT_FALSE(r.Raster) << length;
            }
        }
    }
}

TEST(DecodeImageFile, AlphaIsDroppedAndOtherFormatsRefused) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(200, 100, 50, 128));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    const auto r = DecodeImageFile(reinterpret_cast<const std::uint8_t*>(png.constData()), std::size_t(png.size()));
    ASSERT_TRUE(r.Raster) << r.Error;
    EXPECT_EQ(r.Raster->At(0, 0), MakeColor(10, 20, 30));
    EXPECT_EQ(r.Raster->At(1, 0), MakeColor(200, 100, 50));

    QByteArray gif = "GIF89a";
    gif.append(64, '\0');
    const auto refused = DecodeImageFile(reinterpret_cast<const std::uint8_t*>(gif.constData()), std::size_t(gif.size()));
    EXPECT_FALSE(refused.Raster);
    EXPECT_EQ(refused.Error, "not a BMP or PNG file");
}

TEST(ImageFileTypeForName, PngOnlyForThePngSuffixInAnyCase) {
    EXPECT_EQ(ImageFileTypeForName("a.png"), TImageFileType::ftPng);
    EXPECT_EQ(ImageFileTypeForName("dir/A.PnG"), TImageFileType::ftPng);
    EXPECT_EQ(ImageFileTypeForName("a.bmp"), TImageFileType::ftBmp);
    EXPECT_EQ(ImageFileTypeForName("png"), TImageFileType::ftBmp);
    EXPECT_EQ(ImageFileTypeForName("a.png.out"), TImageFileType::ftBmp);
}

}  // namespace
}  // namespace quorvane::cli
