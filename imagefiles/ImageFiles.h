// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BMP and PNG files of one picture, for the window and the command-line tool
// alike: no window toolkit, BMP by our own reader and writer, PNG through
// libpng. Reading never trusts the file: any damage ends in an error message
// that says what is wrong, never in a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LibFile.h"
#include "core/PixelFormats.h"

namespace quorvane {

enum class TImageFileType { ftBmp, ftPng };

// Pictures of more pixels are refused before any is decoded: a few bytes of
// compressed data can promise gigabytes of them.
inline constexpr std::int64_t MaxImagePixels = std::int64_t(1) << 26;

// Image files larger than this are not pictures of a device library.
inline constexpr std::int64_t MaxImageFileSize = 256LL << 20;

// PNG when `path` ends in ".png" (any case), BMP otherwise.
TImageFileType ImageFileTypeForName(const std::string& path);

// BMP or PNG by the first bytes of a file ("BM" or PNG's signature); none
// for anything else.
std::optional<TImageFileType> ImageFileTypeOfContent(const std::uint8_t* data, std::size_t size);

// A picture's width and height in pixels.
struct TImageSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const TImageSize&) const = default;
};

struct TImageReadResult {
    std::optional<TColorRaster> Raster;  // the picture, when it could be read
    std::string Error;                   // why not, otherwise
    // The size the file's header gives, when the file was refused for not
    // being of the size required of it.
    std::optional<TImageSize> OtherSize = std::nullopt;
};

// Decodes the bytes of a BMP or PNG file, recognised by their content, or
// only of the `expected` type when one is given (the window's reader follows
// the file's extension: a PNG named ".bmp" is a bad bitmap). An alpha channel
// is dropped: the colours are taken as they are. A file whose header gives
// another size than `required` is refused as soon as its header is read,
// before the time and memory its pixels would cost.
TImageReadResult DecodeImageFile(const std::uint8_t* data, std::size_t size,
                                 std::optional<TImageFileType> expected = std::nullopt,
                                 std::optional<TImageSize> required = std::nullopt);

// Reads and decodes the file at `path`.
TImageReadResult ReadImageFile(const std::string& path,
                               std::optional<TImageFileType> expected = std::nullopt,
                               std::optional<TImageSize> required = std::nullopt);

// Why no image file of `width` x `height` pixels is written ("cannot make a
// 0 x 16 image"); none when one is. Asked before a picture is decoded for
// export, whose raster alone could take gigabytes.
std::optional<std::string> WhyNoImageFileOfSize(std::int32_t width, std::int32_t height);

struct TImageEncodeResult {
    std::optional<std::vector<std::uint8_t>> Bytes;  // the file's bytes, when it could be made
    std::string Error;                               // why not, otherwise
};

// The bytes of `raster` as a 24-bit uncompressed BMP or a 24-bit PNG; `name`
// is the file's name in the error message.
TImageEncodeResult EncodeImageFile(const TColorRaster& raster, TImageFileType type, const std::string& name);

// Writes `raster` as EncodeImageFile makes it, atomically.
TFileResult WriteImageFile(const std::string& path, const TColorRaster& raster, TImageFileType type);

}  // namespace quorvane
