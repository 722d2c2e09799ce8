#include "imagefiles/ImageFiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/FileIo.h"

namespace quorvane {

namespace {

// Image files larger than this are not pictures of a device library.
constexpr std::int64_t MaxImageFileSize = 256LL << 20;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";

const char* FormatOfContent(const std::uint8_t* data, std::size_t size) {
    const std::string_view head(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 8));
    if (head == PngSignature) return "png";
    if (head.size() >= 2 && head[0] == 'B' && head[1] == 'M') return "bmp";
    return nullptr;
}

TImageReadResult Failure(std::string why) { return {std::nullopt, std::move(why)}; }

std::uint32_t Le(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// QImage reads a BMP whose pixel rows are cut short without complaint and
// makes up the missing rows; a cut file is refused here instead. Returns the
// complaint, or an empty text when the uncompressed pixel rows are all there
// (compressed files are left to QImage).
std::string CheckBmpIsWhole(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t FileHeader = 14;
    if (size < FileHeader + 4) return "the BMP file is cut short";
    const std::uint32_t infoSize = Le(data + FileHeader, 4);
    std::int64_t width = 0, height = 0, bits = 0, compression = 0;
    if (infoSize == 12 && size >= FileHeader + 12) {
        width = Le(data + 18, 2);
        height = Le(data + 20, 2);
        bits = Le(data + 24, 2);
    } else if (infoSize >= 40 && size >= FileHeader + 40) {
        width = std::int32_t(Le(data + 18, 4));
        height = std::int32_t(Le(data + 22, 4));
        bits = Le(data + 28, 2);
        compression = Le(data + 30, 4);
    } else {
        return "the BMP file is cut short or its header is damaged";
    }
    constexpr std::int64_t Rgb = 0, BitFields = 3, AlphaBitFields = 6;
    if (compression != Rgb && compression != BitFields && compression != AlphaBitFields) return {};
    if (width <= 0 || bits <= 0) return {};  // QImage refuses these itself
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    // A damaged header can promise more than 64 bits can count.
    const __int128 needed = __int128(Le(data + 10, 4)) + __int128(rowBytes) * (height < 0 ? -height : height);
    if (needed > __int128(size))
        return "the BMP file is cut short (" + std::to_string(size) + " bytes; its header promises " +
               (needed > INT64_MAX ? "more than " + std::to_string(INT64_MAX) : std::to_string(std::int64_t(needed))) +
               ")";
    return {};
}

// libpng reports a damaged file on stderr by itself before QImage sees the
// failure; while a file is decoded, descriptor 2 points to /dev/null so that
// a failing command still prints its one error line only.
class TMutedStderr {
public:
    TMutedStderr() {
        std::fflush(stderr);
        Saved = ::dup(2);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (Saved >= 0 && null >= 0) ::dup2(null, 2);
        if (null >= 0) ::close(null);
    }
    ~TMutedStderr() {
        if (Saved < 0) return;
        std::fflush(stderr);
        ::dup2(Saved, 2);
        ::close(Saved);
    }
    TMutedStderr(const TMutedStderr&) = delete;
    TMutedStderr& operator=(const TMutedStderr&) = delete;

private:
    int Saved = -1;
};

}  // namespace

TImageFileType ImageFileTypeForName(const std::string& path) {
    if (path.size() < 4) return TImageFileType::ftBmp;
    std::string suffix = path.substr(path.size() - 4);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".png" ? TImageFileType::ftPng : TImageFileType::ftBmp;
}

TImageReadResult DecodeImageFile(const std::uint8_t* data, std::size_t size,
                                 std::optional<TImageFileType> expected) {
    const char* format = FormatOfContent(data, size);
    if (expected) {
        const char* wanted = *expected == TImageFileType::ftPng ? "png" : "bmp";
        if (!format || std::string_view(format) != wanted)
            return Failure(*expected == TImageFileType::ftPng ? "not a PNG file" : "not a BMP file");
    }
    if (!format) return Failure("not a BMP or PNG file");
    if (format == std::string_view("bmp"))
        if (std::string cut = CheckBmpIsWhole(data, size); !cut.empty()) return Failure(cut);
    // Only the two handlers built into QtGui, chosen by the signature above:
    // no plug-in gets to interpret the bytes.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    QImage image;
    TMutedStderr muted;
    if (!reader.read(&image) || image.isNull())
        return Failure("cannot read the " + std::string(format == std::string_view("png") ? "PNG" : "BMP") +
                       " image: " + reader.errorString().toStdString());
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return Failure("cannot convert the image to colours");

    TColorRaster raster(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            raster.At(x, y) = MakeColor(std::uint8_t(qRed(row[x])), std::uint8_t(qGreen(row[x])),
                                        std::uint8_t(qBlue(row[x])));
    }
    return {std::move(raster), {}};
}

TImageReadResult ReadImageFile(const std::string& path, std::optional<TImageFileType> expected) {
    std::vector<std::uint8_t> bytes;
    const TFileResult read = ReadWholeFile(path, MaxImageFileSize, bytes);
    if (!read) return Failure(read.reason);
    TImageReadResult result = DecodeImageFile(bytes.data(), bytes.size(), expected);
    if (!result.Raster) result.Error = path + ": " + result.Error;
    return result;
}

TFileResult WriteImageFile(const std::string& path, const TColorRaster& raster, TImageFileType type) {
    QImage image(raster.Width, raster.Height, QImage::Format_RGB888);
    if (image.isNull()) return TFileResult::Failure("cannot make a " + std::to_string(raster.Width) + " x " +
                                                    std::to_string(raster.Height) + " image");
    for (int y = 0; y < raster.Height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < raster.Width; ++x) {
            const TColor c = raster.At(x, y);
            row[3 * x] = RedOf(c);
            row[3 * x + 1] = GreenOf(c);
            row[3 * x + 2] = BlueOf(c);
        }
    }
    // QImage writes every image that is not indexed as a 24-bit uncompressed BMP.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, type == TImageFileType::ftPng ? "png" : "bmp");
    if (!writer.write(image))
        return TFileResult::Failure("cannot encode " + path + ": " + writer.errorString().toStdString());
    return WriteWholeFileAtomically(path, reinterpret_cast<const std::uint8_t*>(encoded.constData()),
                                    std::size_t(encoded.size()));
}

void SilenceImageLibraryMessages() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

}  // namespace quorvane
