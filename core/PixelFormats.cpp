// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PixelFormats.h"

#include "core/LibDocument.h"

namespace quorvane {

// Converts pixels between their stored bytes and TColor, and works out from the model and the
// image table where a picture's pixels lie. The model alone decides the format, which sets the
// bytes per pixel and so the area's size. DecodeImage and EncodeImage both ask PixelAreaInside
// before they touch the file's bytes, and then walk the area with a bare pointer. Encoding also
// asks PixelAreaFitsSlot, since a write could reach the next header where a read does no harm.
TColor DecodeRgb565(std::uint16_t v) {
    const std::uint8_t red = static_cast<std::uint8_t>(((v >> 11) & 0x1F) * 8);
    const std::uint8_t green = static_cast<std::uint8_t>(((v >> 5) & 0x3F) * 4);
    const std::uint8_t blue = static_cast<std::uint8_t>((v & 0x1F) * 8);
    return MakeColor(red, green, blue);
}

std::uint16_t EncodeRgb565(TColor c) {
    // Integer division drops the low bits, and 2048 and 32 shift red by 11 and green by 5. Red
    // 255, green 130, blue 7 gives 31, 32 and 0, so 0xFC00, which decodes to 248, 128, 0.
    return static_cast<std::uint16_t>(2048 * (RedOf(c) / 8) + 32 * (GreenOf(c) / 4) + BlueOf(c) / 8);
}

TColor StoredColor(TImageFormat format, TColor color) {
    return format == TImageFormat::ifRgb565 ? DecodeRgb565(EncodeRgb565(color)) : DecodeRgb32(EncodeRgb32(color));
}

TColorRaster AsStored(TImageFormat format, TColorRaster raster) {
    for (TColor& c : raster.Pixels) c = StoredColor(format, c);
    return raster;
}

// Green is the last byte, after blue, hence index 3 before 2; b[1] is not read.
TColor DecodeRgb32(const std::array<std::uint8_t, 4>& b) { return MakeColor(b[0], b[3], b[2]); }

std::array<std::uint8_t, 4> EncodeRgb32(TColor c) { return {RedOf(c), 0, BlueOf(c), GreenOf(c)}; }

TImageFormat ImageFormatOf(const TLibDocument& doc) {
    return doc.ModelCode == Model12 ? TImageFormat::ifRgb32 : TImageFormat::ifRgb565;
}

std::int64_t BytesPerPixel(TImageFormat format) { return format == TImageFormat::ifRgb32 ? 4 : 2; }

std::int64_t BytesPerPixel(const TLibDocument& doc) { return BytesPerPixel(ImageFormatOf(doc)); }

std::int64_t PixelAreaOffset(const TLibDocument& doc, int n) {
    return std::int64_t(doc.ImageTable[n].HeaderOffset) + ImageHeaderSize;
}

std::int64_t PixelAreaSize(const TLibDocument& doc, int n) {
    const TImageEntry& e = doc.ImageTable[n];
    // Widened before multiplying, so that large header sizes do not overflow 32 bits.
    return std::int64_t(e.Width) * e.Height * BytesPerPixel(doc);
}

std::int64_t NextHeaderOffset(const TLibDocument& doc, int n) {
    // The first slot has a fixed length here, so the second header stays put whatever size the
    // first picture claims.
    if (doc.ModelCode == Model12 && n == 1) return ImageStart + FirstSlotSize;
    return PixelAreaOffset(doc, n) + PixelAreaSize(doc, n);
}

std::int64_t WritableSize(const TLibDocument& doc, int n) {
    // In a chain this equals PixelAreaSize, so the fit test can fail only for the fixed first
    // slot.
    return NextHeaderOffset(doc, n) - PixelAreaOffset(doc, n);
}

bool PixelAreaFitsSlot(const TLibDocument& doc, int n) { return PixelAreaSize(doc, n) <= WritableSize(doc, n); }

bool PixelAreaInside(const TLibDocument& doc, int n) {
    // The range test must come first: the offsets on its right index ImageTable with n unchecked.
    return n >= 1 && n <= doc.ImageCount &&
           doc.File.Holds(PixelAreaOffset(doc, n), PixelAreaSize(doc, n));
}

TColorRaster DecodeImage(const TLibDocument& doc, int n) {
    if (!PixelAreaInside(doc, n)) return {};
    const TImageEntry& e = doc.ImageTable[n];
    TColorRaster raster(e.Width, e.Height);
    const std::uint8_t* p = doc.File.Data() + PixelAreaOffset(doc, n);
    if (ImageFormatOf(doc) == TImageFormat::ifRgb32) {
        for (TColor& c : raster.Pixels) {
            c = DecodeRgb32({p[0], p[1], p[2], p[3]});
            p += 4;
        }
    } else {
        for (TColor& c : raster.Pixels) {
            c = DecodeRgb565(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
            p += 2;
        }
    }
    return raster;
}

bool EncodeImage(TLibDocument& doc, int n, const TColorRaster& raster) {
    if (!PixelAreaInside(doc, n) || !PixelAreaFitsSlot(doc, n)) return false;
    const TImageEntry& e = doc.ImageTable[n];
    // Pixels can be resized apart from Width and Height, so its length is checked too: the loops
    // below write one pixel per element and have no other bound.
    if (raster.Width != e.Width || raster.Height != e.Height ||
        raster.Pixels.size() != std::size_t(e.Width) * std::size_t(e.Height))
        return false;
    std::uint8_t* p = doc.File.Data() + PixelAreaOffset(doc, n);
    if (ImageFormatOf(doc) == TImageFormat::ifRgb32) {
        for (TColor c : raster.Pixels) {
            const auto bytes = EncodeRgb32(c);
            for (std::uint8_t b : bytes) *p++ = b;
        }
    } else {
        for (TColor c : raster.Pixels) {
            const std::uint16_t v = EncodeRgb565(c);
            *p++ = static_cast<std::uint8_t>(v & 0xFF);
            *p++ = static_cast<std::uint8_t>(v >> 8);
        }
    }
    return true;
}

}  // namespace quorvane
