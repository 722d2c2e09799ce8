// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefiles/ImageFiles.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/FileIo.h"
#include "imagefiles/BmpFile.h"
#include "imagefiles/PngFile.h"

namespace quorvane {

namespace {

// OtherSize stays empty here, so a caller can tell these refusals from one over the picture's
// size.
TImageReadResult Failure(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

TImageReadResult DecodeImageFile(const std::uint8_t* data, std::size_t size,
                                 std::optional<TImageFileType> expected, std::optional<TImageSize> required) {
    const std::optional<TImageFileType> type = ImageFileTypeOfContent(data, size);
    // Content of neither kind also differs from an expected type, so text read as ftPng gives "not
    // a PNG file"; the next check matters only when no type was expected.
    if (expected && type != expected)
        return Failure(*expected == TImageFileType::ftPng ? "not a PNG file" : "not a BMP file");
    if (!type) return Failure("not a BMP or PNG file");
    return *type == TImageFileType::ftPng ? DecodePng(data, size, required) : DecodeBmp(data, size, required);
}

TImageReadResult ReadImageFile(const std::string& path, std::optional<TImageFileType> expected,
                               std::optional<TImageSize> required) {
    std::vector<std::uint8_t> bytes;
    const TFileResult read = ReadWholeFile(path, MaxImageFileSize, bytes);
    if (!read) return Failure(read.reason);
    TImageReadResult result = DecodeImageFile(bytes.data(), bytes.size(), expected, required);
    // The decoders know no file name, so it is added here; changing the result in place keeps
    // OtherSize.
    if (!result.Raster) result.Error = path + ": " + result.Error;
    return result;
}

std::optional<std::string> WhyNoImageFileOfSize(std::int32_t width, std::int32_t height) {
    // Widened before multiplying, since 65536 x 65536 overflows 32 bits. 8192 x 8192 is exactly
    // 2^26 and passes; 8192 x 8193 does not.
    if (width > 0 && height > 0 && std::int64_t(width) * height <= MaxImagePixels) return std::nullopt;
    return "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " image";
}

TImageEncodeResult EncodeImageFile(const TColorRaster& raster, TImageFileType type, const std::string& name) {
    // Must come before both encoders: EncodePng casts the sizes to unsigned types, where a
    // negative one turns huge.
    if (auto why = WhyNoImageFileOfSize(raster.Width, raster.Height)) return {std::nullopt, std::move(*why)};
    if (type == TImageFileType::ftBmp) return {EncodeBmp(raster), {}};
    TImageEncodeResult png{EncodePng(raster), {}};
    // PngProblem gives a cause only when libpng cannot be used; after any other failure the
    // message ends at "as PNG".
    if (!png.Bytes)
        png.Error = "cannot encode " + name + " as PNG" + (PngProblem().empty() ? std::string() : ": " + PngProblem());
    return png;
}

TFileResult WriteImageFile(const std::string& path, const TColorRaster& raster, TImageFileType type) {
    // Encoded completely in memory first, so a failure here returns before anything is written to
    // `path`.
    const TImageEncodeResult encoded = EncodeImageFile(raster, type, path);
    if (!encoded.Bytes) return TFileResult::Failure(encoded.Error);
    return WriteWholeFileAtomically(path, encoded.Bytes->data(), encoded.Bytes->size());
}

}  // namespace quorvane
