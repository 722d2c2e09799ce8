// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two stored pixel formats and the conversions between them and the
// Colour type used everywhere else: 24-bit 0x00BBGGRR, red in the low byte.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorvane {

struct TLibDocument;

using TColor = std::uint32_t;  // 0x00BBGGRR

enum class TImageFormat { ifRgb565, ifRgb32 };

// Width x Height colours, row-major, top row first: (x, y) at y * Width + x.
struct TColorRaster {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<TColor> Pixels;

    TColorRaster() = default;
    TColorRaster(std::int32_t width, std::int32_t height)
        : Width(width), Height(height), Pixels(std::size_t(width) * std::size_t(height)) {}
    TColor& At(std::int32_t x, std::int32_t y) { return Pixels[std::size_t(y) * Width + x]; }
    TColor At(std::int32_t x, std::int32_t y) const { return Pixels[std::size_t(y) * Width + x]; }
    bool operator==(const TColorRaster&) const = default;
};

inline constexpr TColor MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return TColor(red) | (TColor(green) << 8) | (TColor(blue) << 16);
}
inline constexpr std::uint8_t RedOf(TColor c) { return c & 0xFF; }
inline constexpr std::uint8_t GreenOf(TColor c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t BlueOf(TColor c) { return (c >> 16) & 0xFF; }

// Red 5 bits, green 6, blue 5 (bits 15-11, 10-5, 4-0); stored low byte first.
// Decoding leaves each channel's low bits zero; encoding drops them.
TColor DecodeRgb565(std::uint16_t word);
std::uint16_t EncodeRgb565(TColor color);

// The colour a pixel of `color` has once stored in `format` and read back:
// what the library will hold, so what the device will show, for it.
TColor StoredColor(TImageFormat format, TColor color);
// Every pixel of `raster` as StoredColor has it.
TColorRaster AsStored(TImageFormat format, TColorRaster raster);

// Four bytes: red, a byte without colour (written 0, ignored), blue, green.
TColor DecodeRgb32(const std::array<std::uint8_t, 4>& bytes);
std::array<std::uint8_t, 4> EncodeRgb32(TColor color);

// The format of every picture of the loaded library, decided by the model.
TImageFormat ImageFormatOf(const TLibDocument& doc);
std::int64_t BytesPerPixel(TImageFormat format);
std::int64_t BytesPerPixel(const TLibDocument& doc);

// File offset of picture n's first pixel and its pixel area's size in bytes;
// n must lie within 0..MaxImages.
std::int64_t PixelAreaOffset(const TLibDocument& doc, int n);
std::int64_t PixelAreaSize(const TLibDocument& doc, int n);

// File offset of the header that follows picture n: right behind its pixels
// in a chain; for the 32-bit model's first picture, the end of its fixed slot,
// whatever its header says.
std::int64_t NextHeaderOffset(const TLibDocument& doc, int n);

// How many bytes picture n may write from its first pixel on: up to the next
// picture's header. Less than PixelAreaSize only for the 32-bit model's first
// picture when its header promises more pixels than its slot holds.
std::int64_t WritableSize(const TLibDocument& doc, int n);

// True when picture n's pixels can be written without reaching into the next
// picture's header (reading such a picture is not affected).
bool PixelAreaFitsSlot(const TLibDocument& doc, int n);

// True when 1 <= n <= ImageCount and picture n's whole pixel area lies inside
// the loaded bytes. A picture whose area reaches past the end of the file
// (a shortened or foreign file) is neither decoded nor encoded.
bool PixelAreaInside(const TLibDocument& doc, int n);

// Picture n as a raster of its Width x Height; an empty raster (0 x 0) when
// PixelAreaInside(n) is false.
TColorRaster DecodeImage(const TLibDocument& doc, int n);

// Stores every pixel of `raster` into picture n's pixel area. Refused (false,
// nothing written) when PixelAreaInside(n) or PixelAreaFitsSlot(n) is false
// or the raster's size is not the picture's. Writes no byte outside the pixel
// area, and never the next picture's header.
bool EncodeImage(TLibDocument& doc, int n, const TColorRaster& raster);

}  // namespace quorvane
