// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefiles/BmpFile.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>

namespace quorvane {

namespace {

constexpr std::size_t FileHeaderSize = 14;

enum TCompression : std::uint32_t {
    BiRgb = 0,
    BiRle8 = 1,
    BiRle4 = 2,
    BiBitFields = 3,
    BiJpeg = 4,
    BiPng = 5,
    BiAlphaBitFields = 6,
};

// Thrown inside the reader, caught at its entry: the reason for a refusal.
struct TRefusal {
    std::string Why;
    std::optional<TImageSize> OtherSize;  // when refused for its size
};

[[noreturn]] void Refuse(std::string why) { throw TRefusal{std::move(why), std::nullopt}; }

std::uint32_t Le(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// One colour channel taken from a pixel value by its mask, scaled to 0..255.
struct TChannel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    std::uint64_t Max = 0;  // the channel's largest value; 0 for an empty mask

    explicit TChannel(std::uint32_t mask, const char* name) : Mask(mask) {
        if (mask == 0) return;
        Shift = std::countr_zero(mask);
        Max = mask >> Shift;
        // A mask with a gap would scramble the value's bits.
        if ((Max & (Max + 1)) != 0) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08x", mask);
            Refuse(std::string("its ") + name + " mask " + hex + " is not one run of bits");
        }
    }
    std::uint8_t Of(std::uint32_t pixel) const {
        if (Max == 0) return 0;
        // In 64 bits: a channel of more than 24 bits times 255 overflows 32.
        const std::uint64_t value = (pixel & Mask) >> Shift;
        return std::uint8_t((value * 255 + Max / 2) / Max);
    }
};

struct TBmpHeader {
    std::size_t PixelOffset = 0;
    std::uint32_t InfoSize = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;  // rows, whatever their order
    bool TopDown = false;
    int Bits = 0;
    std::uint32_t Compression = BiRgb;
    std::uint32_t ColorsUsed = 0;
    std::uint32_t Masks[3] = {};
    std::size_t PaletteOffset = 0;
    int PaletteEntrySize = 4;
};

// Sizes that a damaged header can push past 64 bits.
using TWide = unsigned __int128;

std::string Promise(std::size_t size, TWide needed) {
    constexpr TWide Max = INT64_MAX;
    return "the BMP file is cut short (" + std::to_string(size) + " bytes; its header promises " +
           (needed > Max ? "more than " + std::to_string(INT64_MAX) : std::to_string(std::uint64_t(needed))) + ")";
}

TBmpHeader ReadHeader(const std::uint8_t* data, std::size_t size, std::optional<TImageSize> required) {
    if (size < FileHeaderSize + 4) Refuse("the BMP file is cut short");
    TBmpHeader h;
    h.PixelOffset = Le(data + 10, 4);
    h.InfoSize = Le(data + FileHeaderSize, 4);
    const std::uint8_t* info = data + FileHeaderSize;
    if (h.InfoSize == 12) {
        if (size < FileHeaderSize + 12) Refuse("the BMP file is cut short or its header is damaged");
        h.Width = std::int32_t(Le(info + 4, 2));
        h.Height = std::int32_t(Le(info + 6, 2));
        h.Bits = int(Le(info + 10, 2));
        h.PaletteEntrySize = 3;
        if (h.Bits != 1 && h.Bits != 4 && h.Bits != 8 && h.Bits != 24)
            Refuse("a BMP with a core header has 1, 4, 8 or 24 bits per pixel, not " + std::to_string(h.Bits));
    } else if (h.InfoSize == 40 || h.InfoSize == 52 || h.InfoSize == 56 || h.InfoSize == 108 || h.InfoSize == 124) {
        if (size < FileHeaderSize + h.InfoSize) Refuse("the BMP file is cut short or its header is damaged");
        h.Width = std::int32_t(Le(info + 4, 4));
        h.Height = std::int32_t(Le(info + 8, 4));
        h.Bits = int(Le(info + 14, 2));
        h.Compression = Le(info + 16, 4);
        h.ColorsUsed = Le(info + 32, 4);
    } else if (h.InfoSize < 12 || size < FileHeaderSize + 12) {
        Refuse("the BMP file is cut short or its header is damaged");
    } else {
        Refuse("its header of " + std::to_string(h.InfoSize) +
               " bytes is none that this reader knows (12, 40, 52, 56, 108 or 124)");
    }
    if (h.Height < 0) {
        if (h.Height == INT32_MIN) Refuse("its height " + std::to_string(h.Height) + " is out of range");
        h.TopDown = true;
        h.Height = -h.Height;
    }
    if (h.Width <= 0 || h.Height == 0)
        Refuse("the picture has no pixels (" + std::to_string(h.Width) + " x " + std::to_string(h.Height) + ")");
    if (const TImageSize found{h.Width, h.Height}; required && found != *required)
        throw TRefusal{OtherSizeRefusal(found, *required), found};
    if (std::int64_t(h.Width) * h.Height > MaxImagePixels)
        Refuse("the picture is too large (" + std::to_string(h.Width) + " x " + std::to_string(h.Height) +
               " pixels, at most " + std::to_string(MaxImagePixels) + ")");

    switch (h.Compression) {
    case BiRgb: break;
    case BiRle8:
    case BiRle4:
        if (h.Bits != (h.Compression == BiRle8 ? 8 : 4))
            Refuse(std::string(h.Compression == BiRle8 ? "RLE8" : "RLE4") + " compression with " +
                   std::to_string(h.Bits) + " bits per pixel");
        if (h.TopDown) Refuse("a top-down BMP cannot be compressed");
        break;
    case BiBitFields:
    case BiAlphaBitFields:
        if (h.Bits != 16 && h.Bits != 32)
            Refuse("colour masks with " + std::to_string(h.Bits) + " bits per pixel (only 16 or 32)");
        break;
    case BiJpeg: Refuse("it holds a JPEG picture, which is not supported");
    case BiPng: Refuse("it holds a PNG picture inside the BMP, which is not supported");
    default: Refuse("its compression " + std::to_string(h.Compression) + " is not supported");
    }
    if (h.Bits != 1 && h.Bits != 4 && h.Bits != 8 && h.Bits != 16 && h.Bits != 24 && h.Bits != 32)
        Refuse(std::to_string(h.Bits) + " bits per pixel are not supported (1, 4, 8, 16, 24 or 32)");

    h.PaletteOffset = FileHeaderSize + h.InfoSize;
    if (h.Compression == BiBitFields || h.Compression == BiAlphaBitFields) {
        // A 40-byte header is followed by the masks; the longer ones hold them.
        std::size_t at = FileHeaderSize + 40;
        if (h.InfoSize == 40) {
            const std::size_t count = h.Compression == BiAlphaBitFields ? 4 : 3;
            if (size < at + 4 * count) Refuse("the BMP file is cut short inside its colour masks");
            h.PaletteOffset += 4 * count;
        }
        for (int i = 0; i < 3; ++i) h.Masks[i] = Le(data + at + 4 * i, 4);
    } else if (h.Bits == 16) {
        h.Masks[0] = 0x7C00, h.Masks[1] = 0x03E0, h.Masks[2] = 0x001F;
    } else if (h.Bits == 32) {
        h.Masks[0] = 0xFF0000, h.Masks[1] = 0xFF00, h.Masks[2] = 0xFF;
    }
    return h;
}

// The colours of an indexed bitmap. Files that store fewer entries than the
// header names (the pixels start earlier) get only the entries they have.
std::vector<TColor> ReadPalette(const TBmpHeader& h, const std::uint8_t* data, std::size_t size) {
    if (h.Bits > 8) return {};
    std::size_t count = std::size_t(1) << h.Bits;
    if (h.ColorsUsed != 0) count = std::min<std::size_t>(count, h.ColorsUsed);
    if (h.PixelOffset >= h.PaletteOffset)
        count = std::min(count, (h.PixelOffset - h.PaletteOffset) / std::size_t(h.PaletteEntrySize));
    if (h.PaletteOffset + count * std::size_t(h.PaletteEntrySize) > size)
        Refuse("the BMP file is cut short inside its palette");
    std::vector<TColor> palette(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = data + h.PaletteOffset + i * std::size_t(h.PaletteEntrySize);
        palette[i] = MakeColor(entry[2], entry[1], entry[0]);
    }
    return palette;
}

TColor PaletteColor(const std::vector<TColor>& palette, unsigned index, std::int64_t x, std::int64_t y) {
    if (index >= palette.size()) Refuse(PaletteIndexRefusal(x, y, index, palette.size()));
    return palette[index];
}

std::size_t RowBytes(const TBmpHeader& h) { return (std::size_t(h.Width) * std::size_t(h.Bits) + 31) / 32 * 4; }

// Uncompressed rows must all be in the file; checked before any pixel is made.
void RequireRowsInside(const TBmpHeader& h, std::size_t size) {
    const TWide needed = TWide(h.PixelOffset) + TWide(RowBytes(h)) * std::size_t(h.Height);
    if (needed > size) Refuse(Promise(size, needed));
}

void DecodeRows(const TBmpHeader& h, const std::uint8_t* data, const std::vector<TColor>& palette,
                TColorRaster& raster) {
    const std::size_t stride = RowBytes(h);
    const TChannel red(h.Masks[0], "red"), green(h.Masks[1], "green"), blue(h.Masks[2], "blue");
    for (std::int32_t row = 0; row < h.Height; ++row) {
        const std::uint8_t* in = data + h.PixelOffset + std::size_t(row) * stride;
        const std::int32_t y = h.TopDown ? row : h.Height - 1 - row;
        TColor* out = raster.Pixels.data() + std::size_t(y) * std::size_t(h.Width);
        switch (h.Bits) {
        case 24:
            for (std::int32_t x = 0; x < h.Width; ++x, in += 3) out[x] = MakeColor(in[2], in[1], in[0]);
            break;
        case 16:
        case 32: {
            const int bytes = h.Bits / 8;
            for (std::int32_t x = 0; x < h.Width; ++x, in += bytes) {
                const std::uint32_t v = Le(in, bytes);
                out[x] = MakeColor(red.Of(v), green.Of(v), blue.Of(v));
            }
            break;
        }
        default: {  // 1, 4 or 8 bits: palette indices, the leftmost pixel in the high bits
            const unsigned perByte = 8 / unsigned(h.Bits), mask = (1u << h.Bits) - 1;
            for (std::int32_t x = 0; x < h.Width; ++x) {
                const unsigned shift = unsigned(h.Bits) * (perByte - 1 - unsigned(x) % perByte);
                out[x] = PaletteColor(palette, (in[unsigned(x) / perByte] >> shift) & mask, x, y);
            }
        }
        }
    }
}

// RLE8 and RLE4: runs of one index (two alternating ones for RLE4), literal
// runs padded to a 16-bit boundary, and escapes for the end of a row, the end
// of the picture and a jump. Pixels that no run reaches take palette entry 0,
// as other readers give them; runs that reach past the row's end are cut
// there, as other readers do. A run costs only the pixels it draws, so that a
// hostile file of long runs past a narrow row costs no more than its size.
void DecodeRle(const TBmpHeader& h, const std::uint8_t* data, std::size_t size, const std::vector<TColor>& palette,
               TColorRaster& raster) {
    const bool rle4 = h.Compression == BiRle4;
    if (!palette.empty()) std::fill(raster.Pixels.begin(), raster.Pixels.end(), palette[0]);
    std::int64_t x = 0, row = 0;  // row counts from the bottom
    // Draws `count` pixels from x on, the i-th of index `indexAt(i)`.
    auto draw = [&](unsigned count, auto indexAt) {
        const std::int64_t y = h.Height - 1 - row;
        const std::int64_t drawn = std::clamp<std::int64_t>(h.Width - x, 0, count);
        for (std::int64_t i = 0; i < drawn; ++i)
            raster.Pixels[std::size_t(y) * std::size_t(h.Width) + std::size_t(x + i)] =
                PaletteColor(palette, indexAt(unsigned(i)), x + i, y);
        x += count;
    };
    if (h.PixelOffset > size) Refuse(Promise(size, h.PixelOffset));
    std::size_t at = h.PixelOffset;
    for (;;) {
        if (size - at < 2) {
            // Some writers leave out the final marker after the last row's end.
            if (row >= h.Height) return;
            Refuse("the BMP file is cut short inside its compressed pixels (at row " + std::to_string(row) + " of " +
                   std::to_string(h.Height) + " from the bottom)");
        }
        const unsigned count = data[at], value = data[at + 1];
        at += 2;
        if (count > 0) {
            if (row < h.Height)
                draw(count, [&](unsigned i) { return rle4 ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value; });
            continue;
        }
        if (value == 0) {  // end of row
            x = 0;
            ++row;
        } else if (value == 1) {  // end of picture
            return;
        } else if (value == 2) {  // jump right and up
            if (size - at < 2) Refuse("the BMP file is cut short inside its compressed pixels");
            x += data[at];
            row += data[at + 1];
            at += 2;
        } else {  // `value` literal indices
            const std::size_t bytes = rle4 ? (value + 1) / 2 : value;
            if (size - at < bytes) Refuse("the BMP file is cut short inside its compressed pixels");
            const std::uint8_t* literal = data + at;
            if (row < h.Height)
                draw(value, [&](unsigned i) {
                    return rle4 ? (i % 2 == 0 ? literal[i / 2] >> 4 : literal[i / 2] & 0xF) : literal[i];
                });
            at += std::min(size - at, bytes + bytes % 2);
        }
    }
}

}  // namespace

std::string PaletteIndexRefusal(std::int64_t x, std::int64_t y, unsigned index, std::size_t paletteSize) {
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") names colour " + std::to_string(index) +
           " of a palette of " + std::to_string(paletteSize);
}

std::string OtherSizeRefusal(TImageSize found, TImageSize required) {
    return "the picture is " + std::to_string(found.Width) + " x " + std::to_string(found.Height) + ", not " +
           std::to_string(required.Width) + " x " + std::to_string(required.Height);
}

TImageReadResult DecodeBmp(const std::uint8_t* data, std::size_t size, std::optional<TImageSize> required) {
    try {
        const TBmpHeader header = ReadHeader(data, size, required);
        const std::vector<TColor> palette = ReadPalette(header, data, size);
        const bool rle = header.Compression == BiRle8 || header.Compression == BiRle4;
        if (!rle) RequireRowsInside(header, size);
        TColorRaster raster(header.Width, header.Height);
        if (rle)
            DecodeRle(header, data, size, palette, raster);
        else
            DecodeRows(header, data, palette, raster);
        return {std::move(raster), {}};
    } catch (const TRefusal& refusal) {
        return {std::nullopt, refusal.Why, refusal.OtherSize};
    }
}

std::vector<std::uint8_t> EncodeBmp(const TColorRaster& raster) {
    const std::size_t stride = (std::size_t(raster.Width) * 3 + 3) / 4 * 4;
    const std::size_t pixelBytes = stride * std::size_t(raster.Height);
    constexpr std::size_t HeaderBytes = FileHeaderSize + 40;
    std::vector<std::uint8_t> out(HeaderBytes + pixelBytes, 0);
    auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
    };
    // 3937 dots per metre is 100 dots per inch, what the window has always written.
    constexpr std::uint32_t DotsPerMetre = 3937;
    out[0] = 'B', out[1] = 'M';
    put(2, std::uint32_t(out.size()), 4);
    put(10, HeaderBytes, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(raster.Width), 4);
    put(22, std::uint32_t(raster.Height), 4);
    put(26, 1, 2);   // planes
    put(28, 24, 2);  // bits per pixel
    put(34, std::uint32_t(pixelBytes), 4);
    put(38, DotsPerMetre, 4);
    put(42, DotsPerMetre, 4);
    for (std::int32_t y = 0; y < raster.Height; ++y) {
        std::uint8_t* row = out.data() + HeaderBytes + std::size_t(raster.Height - 1 - y) * stride;
        for (std::int32_t x = 0; x < raster.Width; ++x) {
            const TColor c = raster.At(x, y);
            row[3 * x] = BlueOf(c), row[3 * x + 1] = GreenOf(c), row[3 * x + 2] = RedOf(c);
        }
    }
    return out;
}

}  // namespace quorvane
