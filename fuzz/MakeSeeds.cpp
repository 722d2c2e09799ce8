// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of every fuzz target into DIR/library,
// DIR/texts_file and DIR/image_file. Seeds stay small: hand-made libraries
// that keep a sample's first bytes and carry a few tiny pictures, and only
// the smallest sample whole, so that its language blocks are there to mutate.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "cli/TextFile.h"
#include "core/LibDocument.h"
#include "fuzz/harness/FuzzHarness.h"
#include "samples/SampleLibrary.h"
#include "tests/support/BmpFixtures.h"

namespace {

using namespace quorvane;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Replaces a file of the same name, so a second run over the same DIR overwrites the seeds it
// wrote before.
void Write(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open shows up here too, as writing to a stream without an open file puts it in an
    // error state.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Stores `v` low byte first. It never grows `bytes`, so the caller must have resized it to at
// least at + 2.
void PutU16(Bytes& bytes, std::size_t at, std::uint16_t v) {
    bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Appends a picture of `width` x `height` drawn like the samples' picture `number`.
void AppendPicture(Bytes& bytes, std::uint16_t marker, int width, int height, int number) {
    const std::size_t at = bytes.size();
    // The header takes 8 bytes: marker, width and height fill the first six, and the resize leaves
    // the last two zero. Pixels are appended behind it, so a picture with a zero side is a bare
    // header.
    bytes.resize(at + 8);
    PutU16(bytes, at, marker);
    PutU16(bytes, at + 2, std::uint16_t(width));
    PutU16(bytes, at + 4, std::uint16_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const TColor c = samples::SamplePixel(number, x, y);
            if (marker == Marker32Bit) {
                for (std::uint8_t b : EncodeRgb32(c)) bytes.push_back(b);
            } else {
                // Two bytes per pixel, low byte first: 0xF800 is stored as 00 F8.
                const std::uint16_t v = EncodeRgb565(c);
                bytes.push_back(std::uint8_t(v & 0xFF));
                bytes.push_back(std::uint8_t(v >> 8));
            }
        }
}

// A sample's first bytes up to the picture run, a short chain of tiny
// pictures, a foreign marker that ends it, and a checksum.
Bytes SmallLibrary(const Bytes& sample, bool rgb32, bool withChain) {
    // The sample must hold at least ImageStart bytes, or the end iterator would lie past its end.
    Bytes bytes(sample.begin(), sample.begin() + ImageStart);
    const std::uint16_t marker = rgb32 ? Marker32Bit : Marker16Bit;
    AppendPicture(bytes, marker, 6, 4, 1);
    // Zeros fill the rest of the first slot, so that the second header lands exactly FirstSlotSize
    // bytes after ImageStart. The 16-bit pictures follow each other without a gap: the first takes
    // 8 + 6 * 4 * 2 = 56 bytes, so the second starts at ImageStart + 56.
    if (rgb32 && withChain) bytes.resize(std::size_t(ImageStart + FirstSlotSize), 0);
    if (!rgb32 || withChain) {
        AppendPicture(bytes, marker, 4, 3, 2);
        // No width but a height of 5: a header that promises rows and has no pixels, in the middle
        // of the chain.
        AppendPicture(bytes, marker, 0, 5, 3);
        AppendPicture(bytes, marker, 2, 2, 4);
    }
    // Eight zero bytes stand where the next header would be, and their zero marker ends the chain.
    // The last four are room for the checksum, which StoreChecksum writes into the end of the
    // file.
    bytes.resize(bytes.size() + 8 + 4, 0);
    TLibFile file;
    file.Assign(bytes);
    file.StoreChecksum();
    // LibBytes holds a spare byte after the document, so only the first LibSize bytes go into the
    // seed.
    return Bytes(file.LibBytes.begin(), file.LibBytes.begin() + file.LibSize);
}

void LibrarySeeds(const fs::path& dir) {
    // Works as a flag: the one key ever inserted is Model12, so the insert succeeds for the first
    // such variant and fails for the later ones.
    std::set<std::uint16_t> chainedTwelve;
    for (int variant : samples::AllVariantNumbers()) {
        const Bytes sample = samples::MakeSampleLibrary(variant);
        const bool rgb32 = VariantTable[variant]->Model == Model12;
        // Without the chain a 32-bit library gets just its first picture, while a 16-bit one gets
        // all four whatever this argument says.
        Write(dir / ("small-" + std::to_string(variant)), SmallLibrary(sample, rgb32, false));
        // One model "12" seed reaches the chain after the first slot.
        if (rgb32 && chainedTwelve.insert(Model12).second)
            Write(dir / ("chain-" + std::to_string(variant)), SmallLibrary(sample, true, true));
        if (variant == 10) {
            Write(dir / "sample-10", sample);
            // The language blocks end past the end of this one.
            const std::size_t cut = std::size_t(VariantTable[10]->TextBase) + 3 * 32 * 329 / 2;
            // The product is taken before the division: 31584 / 2 keeps 15792 bytes from TextBase
            // on. The sample must be at least that long.
            Write(dir / "sample-10-cut", Bytes(sample.begin(), sample.begin() + cut));
        }
    }
    // Files too short for the model characters or the version digit.
    for (std::size_t size : {0, 3, 28, 29, 39}) {
        Bytes bytes(size, 0);
        // Index 28 exists only from 29 bytes on, so sizes 29 and 39 get both characters and the
        // shorter files stay all zero.
        if (size > 28) { bytes[27] = '6'; bytes[28] = ' '; }
        Write(dir / ("tiny-" + std::to_string(size)), bytes);
    }
}

void TextsSeeds(const fs::path& dir) {
    // The same list, in the same order, that RunTextsFileInput indexes with an input's first byte.
    const std::vector<std::pair<int, int>> shapes = fuzz::TextFileShapes();
    // The doubled backslashes put escapes into the file as text: \x00 arrives as four characters,
    // not as a NUL byte. The other odd entries are an empty line, UTF-8 sequences and 48 letters
    // that overfill a width of 32.
    const std::vector<std::string> handMade = {
        "Settings", "", std::string("\\\\ back\\\\slash \\x01\\x7f"), "caf\xC3\xA9 \xE2\x82\xAC 100",
        std::string(48, 'W'), "two\\x00words", "\xC2\x81\xC2\x9D", "Reset", "About", "Battery",
        "Display", "Network", "Volume", "Language", "Firmware", "end"};
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const auto [lineCount, lineWidth] = shapes[index];
        std::string text;
        int variant = 0;
        // Zero stays when no variant has this shape; if several do, the last one supplies the
        // text.
        for (int v : samples::AllVariantNumbers())
            if (VariantTable[v]->LinesPerLanguage == lineCount && VariantTable[v]->LineWidth == lineWidth) variant = v;
        if (variant != 0) {
            std::vector<std::string> lines;
            for (int line = 0; line < lineCount; ++line) lines.push_back(samples::SampleLineText(variant, 1, line));
            text = cli::FormatTextsFile(lines);
        } else {
            for (int line = 0; line < lineCount; ++line) {
                std::string t = handMade[std::size_t(line) % handMade.size()];
                // Cuts bytes of the file's text, not characters: at width 32 the 48 letters become
                // a line that is exactly full.
                if (t.size() > std::size_t(lineWidth)) t.resize(std::size_t(lineWidth));
                text += t + (line % 2 ? "\r\n" : "\n");
            }
        }
        // The braces make a vector of one byte holding the index, which the harness reads back as
        // its choice of shape.
        Bytes bytes{std::uint8_t(index)};
        bytes.insert(bytes.end(), text.begin(), text.end());
        Write(dir / ("shape-" + std::to_string(index)), bytes);
    }
}

void ImageSeeds(const fs::path& dir) {
    // An odd width makes row padding matter: a 24-bit BMP row has 15 bytes of pixels and takes 16.
    QImage colours(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x)
            colours.setPixel(x, y, qRgba(x * 50, y * 100, 255 - x * 40, 128 + x * 20));
    const struct {
        const char* name;
        QImage::Format format;
        const char* type;
    } kinds[] = {
        {"rgb24.bmp", QImage::Format_RGB888, "bmp"},    {"argb.bmp", QImage::Format_ARGB32, "bmp"},
        {"indexed.bmp", QImage::Format_Indexed8, "bmp"}, {"mono.bmp", QImage::Format_Mono, "bmp"},
        {"rgb24.png", QImage::Format_RGB888, "png"},    {"argb.png", QImage::Format_ARGB32, "png"},
        {"indexed.png", QImage::Format_Indexed8, "png"}, {"gray.png", QImage::Format_Grayscale8, "png"},
        {"rgba64.png", QImage::Format_RGBA64, "png"},
    };
    for (const auto& kind : kinds) {
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, kind.type);
        // The picture is the same for each kind; this conversion and the encoder chosen above make
        // the files differ.
        if (!writer.write(colours.convertToFormat(kind.format)))
            throw std::runtime_error(std::string("cannot encode ") + kind.name);
        Write(dir / kind.name, Bytes(encoded.begin(), encoded.end()));
    }
    // The bitmap layouts no writer at hand makes: compressed, masked, core.
    const std::vector<std::array<std::uint8_t, 3>> palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // The pixel bytes are hand-coded. In rle8.bmp, 2, 1 draws two pixels of colour 1; 0, 3, 2, 3,
    // 0, 0 gives three literal pixels and a padding byte; 0, 0 ends the row. Then 0, 2, 2, 0 jumps
    // two pixels right, leaving them in colour 0, and 0, 1 ends the picture. Indices must stay
    // below the palette's four entries, or DecodeBmp refuses the file.
    const struct {
        const char* name;
        testing::TBmpLayout layout;
    } bitmaps[] = {
        {"rle8.bmp", {.Width = 5, .Height = 3, .Bits = 8, .Compression = 1, .Palette = palette,
                      .Pixels = {2, 1, 0, 3, 2, 3, 0, 0, 0, 0, 0, 2, 2, 0, 3, 2, 0, 0, 5, 3, 0, 1}}},
        {"rle4.bmp", {.Width = 5, .Height = 2, .Bits = 4, .Compression = 2, .Palette = palette,
                      .Pixels = {5, 0x12, 0, 0, 0, 5, 0x12, 0x30, 0x10, 0, 0, 1}}},
        {"core4.bmp", {.InfoSize = 12, .Width = 3, .Height = 2, .Bits = 4, .Palette = palette,
                       .Pixels = {0x03, 0x10, 0, 0, 0x12, 0x30, 0, 0}}},
        {"masks565.bmp", {.Width = 3, .Height = -2, .Bits = 16, .Compression = 3, .Masks = {0xF800, 0x07E0, 0x001F},
                          .Pixels = {0, 0, 0x10, 0x84, 0xFF, 0xFF, 0, 0, 0, 0xF8, 0xE0, 0x07, 0x1F, 0, 0, 0}}},
        {"v5masks32.bmp", {.InfoSize = 124, .Width = 2, .Height = 1, .Bits = 32, .Compression = 3,
                           .Masks = {0x0000FF00, 0x00FF0000, 0xFF000000}, .Pixels = {1, 2, 3, 4, 5, 6, 7, 8}}},
    };
    // A negative Height, as in masks565.bmp, means that the top row comes first.
    for (const auto& bitmap : bitmaps) Write(dir / bitmap.name, testing::MakeBmp(bitmap.layout));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quorvane_fuzz_seeds DIR\n";
        return 2;
    }
    try {
        const fs::path root = argv[1];
        // The directories must exist before the first Write, because an ofstream creates files but
        // no directories. Ones that already exist are no error.
        for (const char* target : {"library", "texts_file", "image_file"}) fs::create_directories(root / target);
        LibrarySeeds(root / "library");
        TextsSeeds(root / "texts_file");
        ImageSeeds(root / "image_file");
    } catch (const std::exception& e) {
        std::cerr << "quorvane_fuzz_seeds: " << e.what() << "\n";
        // Status 1 means that writing or encoding failed, possibly with some seeds already
        // written; 2 is kept for a wrong command line.
        return 1;
    }
    return 0;
}
