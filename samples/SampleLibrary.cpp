// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "samples/SampleLibrary.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "core/FileIo.h"
#include "core/LibDocument.h"

namespace quorvane::samples {

namespace {

// The chain drawn after the first slot (or from 549 on the 16-bit models):
// large and scaled pictures, the 320 x 240 edge and just past it, icons, and
// one picture without pixels.
constexpr std::array<TPictureSize, 12> ChainSizes = {{
    {480, 272}, {320, 240}, {321, 241}, {64, 64}, {32, 32}, {0, 16},
    {48, 48}, {321, 240}, {16, 16}, {200, 100}, {480, 272}, {24, 24},
}};
constexpr TPictureSize FirstSlotPicture = {480, 272};

// The DFU suffix: device, product, vendor, DFU version 1.1a, "UFD", length 16,
// then the checksum.
constexpr std::array<std::uint8_t, 12> SuffixBeforeChecksum = {
    0xFF, 0xFF, 0x34, 0x12, 0x83, 0x04, 0x1A, 0x01, 'U', 'F', 'D', 16,
};

const TLibVariant& Row(int variantNumber) {
    if (variantNumber < 0 || variantNumber > MaxVariantNumber || !VariantTable[variantNumber])
        throw std::invalid_argument("no variant row " + std::to_string(variantNumber));
    return *VariantTable[variantNumber];
}

std::int64_t PixelBytes(TPictureSize s, std::int64_t bytesPerPixel) {
    return std::int64_t(s.Width) * s.Height * bytesPerPixel;
}

// Words of the device's menus, so that lines read like a real translation.
constexpr std::array<const char*, 12> MenuWords = {
    "Settings", "Brightness", "Language", "Boot picture", "Volume", "Date and time",
    "Reset", "Firmware", "Battery", "Display", "About", "Network",
};

void PutU16(std::vector<std::uint8_t>& bytes, std::int64_t at, std::uint16_t v) {
    bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void DrawPicture(std::vector<std::uint8_t>& bytes, std::int64_t header, int number,
                 TPictureSize size, bool rgb32) {
    PutU16(bytes, header, rgb32 ? Marker32Bit : Marker16Bit);
    PutU16(bytes, header + 2, static_cast<std::uint16_t>(size.Width));
    PutU16(bytes, header + 4, static_cast<std::uint16_t>(size.Height));
    PutU16(bytes, header + 6, static_cast<std::uint16_t>(number));  // not interpreted
    std::uint8_t* p = bytes.data() + header + ImageHeaderSize;
    for (int y = 0; y < size.Height; ++y) {
        for (int x = 0; x < size.Width; ++x) {
            const TColor c = SamplePixel(number, x, y);
            if (rgb32) {
                for (std::uint8_t b : EncodeRgb32(c)) *p++ = b;
            } else {
                const std::uint16_t v = EncodeRgb565(c);
                *p++ = static_cast<std::uint8_t>(v & 0xFF);
                *p++ = static_cast<std::uint8_t>(v >> 8);
            }
        }
    }
}

}  // namespace

std::vector<int> AllVariantNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= MaxVariantNumber; ++n)
        if (VariantTable[n]) numbers.push_back(n);
    return numbers;
}

std::vector<TPictureSize> SamplePictureSizes(int variantNumber) {
    const TLibVariant& row = Row(variantNumber);
    const bool rgb32 = row.Model == Model12;
    const std::int64_t bpp = rgb32 ? 4 : 2;
    std::vector<TPictureSize> sizes;
    std::int64_t p = ImageStart;
    if (rgb32) {
        sizes.push_back(FirstSlotPicture);
        p = ImageStart + FirstSlotSize;
    }
    // Take each picture of the list that still ends before the text base.
    for (TPictureSize s : ChainSizes) {
        const std::int64_t next = p + ImageHeaderSize + PixelBytes(s, bpp);
        if (next + ImageHeaderSize > row.TextBase) continue;
        sizes.push_back(s);
        p = next;
    }
    return sizes;
}

TColor SamplePixel(int number, int x, int y) {
    // Horizontal and vertical gradients, a stripe every 16 rows, and dark
    // blocks in rows like words on a line of text.
    const int band = (y / 8 + number) % 4;
    const bool word = (y % 24) < 12 && ((x / 6 + y / 24 + number) % 5) != 0 && (x % 48) < 40;
    std::uint8_t red = static_cast<std::uint8_t>((x * 255) / std::max(1, 479));
    std::uint8_t green = static_cast<std::uint8_t>((y * 255) / std::max(1, 271));
    std::uint8_t blue = static_cast<std::uint8_t>((number * 37 + band * 40) & 0xFF);
    if ((y / 16) % 2 == 0) blue = static_cast<std::uint8_t>(255 - blue);
    if (word && (y / 24) % 3 == number % 3) red = green = blue = 24;
    return MakeColor(red, green, blue);
}

std::string SampleLineText(int variantNumber, int slot, int line) {
    const TLibVariant& row = Row(variantNumber);
    const std::string language(*LanguageName(row.LanguageSet, slot));
    if (line % 10 == 9) return {};  // an empty line every ten
    char number[8];
    std::snprintf(number, sizeof number, "%03d", line);
    std::string text = language + " " + number + ": " + MenuWords[line % MenuWords.size()];
    if (line % 10 == 3) {  // bytes of 0x80 and above: e with acute, u with umlaut, sharp s, euro
        text += " \xE9\xFC\xDF \x80";
    }
    if (line % 10 == 6) {  // a line that fills its whole field, with no NUL
        while (text.size() < row.LineWidth) text += '.';
    }
    return text.substr(0, row.LineWidth);
}

bool SampleLineHasBytesAfterNul(int /*variantNumber*/, int /*slot*/, int line) {
    return line % 10 == 4;
}

std::vector<std::uint8_t> MakeSampleLibrary(int variantNumber) {
    const TLibVariant& row = Row(variantNumber);
    const bool rgb32 = row.Model == Model12;
    const int languages = LanguageCount(row.LanguageSet);
    const std::int64_t blockSize = std::int64_t(row.LinesPerLanguage) * row.LineWidth;
    const std::int64_t size = row.TextBase + languages * blockSize + 16;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size), 0);

    // A readable prefix; the model characters and version digit go over it.
    const std::string banner = "DfuSe sample library for Quorvane, generated. ";
    for (std::int64_t i = 0; i < ImageStart; ++i) bytes[i] = static_cast<std::uint8_t>(banner[i % banner.size()]);
    bytes[ModelOffset] = static_cast<std::uint8_t>(row.Model >> 8);
    bytes[ModelOffset + 1] = static_cast<std::uint8_t>(row.Model & 0xFF);
    bytes[VersionDigitOffset(row.Model)] = row.VersionDigit;

    const std::vector<TPictureSize> sizes = SamplePictureSizes(variantNumber);
    const std::int64_t bpp = rgb32 ? 4 : 2;
    std::int64_t p = ImageStart;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        DrawPicture(bytes, p, int(i) + 1, sizes[i], rgb32);
        p += ImageHeaderSize + PixelBytes(sizes[i], bpp);
        if (rgb32 && i == 0) p = ImageStart + FirstSlotSize;
    }
    // The chain ends at the zero marker that follows the last picture.

    for (int slot = 1; slot <= languages; ++slot) {
        const std::int64_t block = row.TextBase + (slot - 1) * blockSize;
        for (int line = 0; line < row.LinesPerLanguage; ++line) {
            std::uint8_t* field = bytes.data() + block + std::int64_t(line) * row.LineWidth;
            const std::string text = SampleLineText(variantNumber, slot, line);
            std::copy(text.begin(), text.end(), field);
            if (SampleLineHasBytesAfterNul(variantNumber, slot, line) && text.size() + 4 < row.LineWidth) {
                const char junk[] = "old";
                std::copy(junk, junk + 3, field + text.size() + 1);
            }
        }
    }

    std::copy(SuffixBeforeChecksum.begin(), SuffixBeforeChecksum.end(), bytes.end() - 16);
    TLibFile file;
    file.Assign(std::move(bytes));
    file.StoreChecksum();
    std::vector<std::uint8_t> out(file.LibBytes.begin(), file.LibBytes.begin() + file.LibSize);
    return out;
}

bool WriteSampleLibrary(int variantNumber, const std::string& path) {
    const std::vector<std::uint8_t> bytes = MakeSampleLibrary(variantNumber);
    return WriteWholeFileAtomically(path, bytes.data(), bytes.size()).ok;
}

}  // namespace quorvane::samples
