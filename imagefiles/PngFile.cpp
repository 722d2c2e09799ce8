// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefiles/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <optional>
#include <string>

#include "core/OnDemandLibrary.h"
#include "imagefiles/BmpFile.h"

namespace quorvane {

namespace {

// libpng, opened the first time a PNG file is read or written; the functions
// used, each by its name in <png.h>.
#define QUORVANE_PNG_FUNCTIONS(F)                                                                   \
    F(png_create_read_struct) F(png_create_write_struct) F(png_create_info_struct)                 \
    F(png_destroy_read_struct) F(png_destroy_write_struct) F(png_set_longjmp_fn) F(png_longjmp)     \
    F(png_error) F(png_get_error_ptr) F(png_get_io_ptr) F(png_set_read_fn) F(png_set_write_fn)      \
    F(png_read_info) F(png_get_image_width) F(png_get_image_height) F(png_get_color_type)           \
    F(png_set_expand) F(png_set_scale_16) F(png_set_strip_alpha) F(png_set_gray_to_rgb)             \
    F(png_set_interlace_handling) F(png_read_update_info) F(png_get_rowbytes) F(png_read_image)     \
    F(png_read_row) F(png_read_end) F(png_set_IHDR) F(png_set_pHYs) F(png_write_info)               \
    F(png_write_image) F(png_write_end) F(png_get_PLTE) F(png_set_packing)

struct TLibPng {
    QUORVANE_PNG_FUNCTIONS(QUORVANE_FUNCTION_POINTER)
    std::string Problem;  // why libpng cannot be used; empty when it can
};

#if !QUORVANE_PNG_LINKED
// The library whose ABI <png.h> describes; the build names it.
constexpr const char* LibPngName = QUORVANE_PNG_SONAME;
#endif

TLibPng OpenLibPng() {
#if QUORVANE_PNG_LINKED
    // The browser's module has libpng linked in: nothing to open.
    TLibPng png;
#define QUORVANE_TAKE_PNG(name) png.name = &::name;
    QUORVANE_PNG_FUNCTIONS(QUORVANE_TAKE_PNG)
#undef QUORVANE_TAKE_PNG
    return png;
#else
    TOnDemandLibrary library(LibPngName);
    TLibPng png;
#define QUORVANE_FIND_PNG(name) QUORVANE_FIND_FUNCTION(library, png, name)
    QUORVANE_PNG_FUNCTIONS(QUORVANE_FIND_PNG)
#undef QUORVANE_FIND_PNG
    if (!library.Problem().empty())
        png.Problem = std::string("PNG files need ") + LibPngName + ", which cannot be used: " + library.Problem();
    return png;
#endif
}

const TLibPng& LibPng() {
    static const TLibPng png = OpenLibPng();
    return png;
}

// png_jmpbuf, through the table.
std::jmp_buf& JumpBufferOf(png_structp png) {
    return *LibPng().png_set_longjmp_fn(png, std::longjmp, sizeof(std::jmp_buf));
}

// libpng reports an error by a long jump back to the setjmp of the call that
// failed. The functions that call setjmp below hold only plain data, so that
// the jump skips no destructor; the C++ objects live in their callers.
struct TPngState {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    const std::uint8_t* Data = nullptr;
    std::size_t Size = 0;
    std::size_t At = 0;
    std::vector<std::uint8_t>* Out = nullptr;
    char Error[200] = "";
    // A palette picture's colours; its rows are then read as one index a byte.
    png_colorp Palette = nullptr;
    int PaletteSize = 0;
    bool Indexed = false;
};

TPngState& StateOf(png_structp png) { return *static_cast<TPngState*>(LibPng().png_get_error_ptr(png)); }

void OnError(png_structp png, png_const_charp message) {
    TPngState& state = StateOf(png);
    std::strncpy(state.Error, message, sizeof state.Error - 1);
    LibPng().png_longjmp(png, 1);
}

// Warnings (an unknown chunk, a damaged ancillary one) change nothing the
// reader returns, and a failing command prints one line only.
void OnWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep to, png_size_t count) {
    TPngState& state = StateOf(png);
    if (state.Size - state.At < count) LibPng().png_error(png, "the file is cut short");
    std::memcpy(to, state.Data + state.At, count);
    state.At += count;
}

void WriteToMemory(png_structp png, png_bytep from, png_size_t count) {
    std::vector<std::uint8_t>& out = *static_cast<TPngState*>(LibPng().png_get_io_ptr(png))->Out;
    out.insert(out.end(), from, from + count);
}

void NoFlush(png_structp) {}

// The header, and the transformations to 8-bit RGB rows, or to one palette
// index a byte for a palette picture (libpng would give an index past the
// palette black); `passes` is 1, or 7 for an interlaced file. False on an error.
bool ReadHeader(TPngState& s, png_uint_32& width, png_uint_32& height, int& passes) {
    if (setjmp(JumpBufferOf(s.Png))) return false;
    LibPng().png_set_read_fn(s.Png, &s, ReadFromMemory);
    LibPng().png_read_info(s.Png, s.Info);
    width = LibPng().png_get_image_width(s.Png, s.Info);
    height = LibPng().png_get_image_height(s.Png, s.Info);
    const int type = LibPng().png_get_color_type(s.Png, s.Info);
    s.Indexed = type == PNG_COLOR_TYPE_PALETTE;
    if (s.Indexed) {
        if (LibPng().png_get_PLTE(s.Png, s.Info, &s.Palette, &s.PaletteSize) == 0)
            LibPng().png_error(s.Png, "a palette picture without a palette");
        LibPng().png_set_packing(s.Png);  // 1, 2 and 4-bit indices to a byte each
    } else {
        LibPng().png_set_expand(s.Png);  // low grey depths to 8 bits, tRNS to alpha
    }
    // 16-bit channels rounded to 8 bits (round(v / 257)), not cut.
    LibPng().png_set_scale_16(s.Png);
    LibPng().png_set_strip_alpha(s.Png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) LibPng().png_set_gray_to_rgb(s.Png);
    passes = LibPng().png_set_interlace_handling(s.Png);
    LibPng().png_read_update_info(s.Png, s.Info);
    if (LibPng().png_get_rowbytes(s.Png, s.Info) != std::size_t(width) * (s.Indexed ? 1 : 3))
        LibPng().png_error(s.Png, "unexpected row layout");
    return true;
}

bool ReadImage(TPngState& s, png_bytepp rows) {
    if (setjmp(JumpBufferOf(s.Png))) return false;
    LibPng().png_read_image(s.Png, rows);
    return true;
}

bool ReadRow(TPngState& s, png_bytep row) {
    if (setjmp(JumpBufferOf(s.Png))) return false;
    LibPng().png_read_row(s.Png, row, nullptr);
    return true;
}

// The chunks after the pixels, up to the end marker, with their checksums.
bool ReadEnd(TPngState& s) {
    if (setjmp(JumpBufferOf(s.Png))) return false;
    LibPng().png_read_end(s.Png, nullptr);
    return true;
}

// Appends `count` pixels of `in`, RGB or palette indices; the reason, when an
// index lies past the palette.
std::optional<std::string> AppendPixels(const TPngState& s, TColorRaster& raster, const std::uint8_t* in,
                                        std::size_t count) {
    if (!s.Indexed) {
        for (std::size_t i = 0; i < count; ++i, in += 3) raster.Pixels.push_back(MakeColor(in[0], in[1], in[2]));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (in[i] >= s.PaletteSize) {
            const std::size_t at = raster.Pixels.size();
            return PaletteIndexRefusal(std::int64_t(at % std::size_t(raster.Width)),
                                       std::int64_t(at / std::size_t(raster.Width)), in[i],
                                       std::size_t(s.PaletteSize));
        }
        const png_color& c = s.Palette[in[i]];
        raster.Pixels.push_back(MakeColor(c.red, c.green, c.blue));
    }
    return std::nullopt;
}

bool WriteAll(TPngState& s, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
    if (setjmp(JumpBufferOf(s.Png))) return false;
    LibPng().png_set_write_fn(s.Png, &s, WriteToMemory, NoFlush);
    LibPng().png_set_IHDR(s.Png, s.Info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // 3937 dots per metre is 100 dots per inch, what the window has always written.
    LibPng().png_set_pHYs(s.Png, s.Info, 3937, 3937, PNG_RESOLUTION_METER);
    LibPng().png_write_info(s.Png, s.Info);
    LibPng().png_write_image(s.Png, rows);
    LibPng().png_write_end(s.Png, s.Info);
    return true;
}

}  // namespace

const std::string& PngProblem() { return LibPng().Problem; }

TImageReadResult DecodePng(const std::uint8_t* data, std::size_t size, std::optional<TImageSize> required) {
    if (!PngProblem().empty()) return {std::nullopt, PngProblem()};
    TPngState s;
    s.Data = data;
    s.Size = size;
    s.Png = LibPng().png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, OnError, OnWarning);
    if (s.Png) s.Info = LibPng().png_create_info_struct(s.Png);
    if (!s.Info) {
        LibPng().png_destroy_read_struct(&s.Png, nullptr, nullptr);
        return {std::nullopt, "out of memory while reading the PNG image"};
    }
    struct TFree {
        TPngState& s;
        ~TFree() { LibPng().png_destroy_read_struct(&s.Png, &s.Info, nullptr); }
    } free{s};
    auto failure = [&] { return TImageReadResult{std::nullopt, std::string("cannot read the PNG image: ") + s.Error}; };

    png_uint_32 width = 0, height = 0;
    int passes = 1;
    if (!ReadHeader(s, width, height, passes)) return failure();
    // PNG sizes are at most 2^31 - 1; libpng refuses larger ones.
    if (const TImageSize found{std::int32_t(width), std::int32_t(height)}; required && found != *required)
        return {std::nullopt, OtherSizeRefusal(found, *required), found};
    if (std::uint64_t(width) * height > std::uint64_t(MaxImagePixels))
        return {std::nullopt, "the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) +
                                  " pixels, at most " + std::to_string(MaxImagePixels) + ")"};
    // Reserved, not filled: a file cut short is refused before the memory
    // its header promises is touched.
    TColorRaster raster;
    raster.Width = std::int32_t(width);
    raster.Height = std::int32_t(height);
    raster.Pixels.reserve(std::size_t(width) * height);
    const std::size_t rowBytes = std::size_t(width) * (s.Indexed ? 1 : 3);
    if (passes == 1) {
        std::vector<std::uint8_t> row(rowBytes);
        for (png_uint_32 y = 0; y < height; ++y) {
            if (!ReadRow(s, row.data())) return failure();
            if (auto why = AppendPixels(s, raster, row.data(), width)) return {std::nullopt, std::move(*why)};
        }
    } else {  // every pass adds to every row
        std::vector<std::uint8_t> pixels(rowBytes * height);
        std::vector<png_bytep> rows(height);
        for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + std::size_t(y) * rowBytes;
        if (!ReadImage(s, rows.data())) return failure();
        if (auto why = AppendPixels(s, raster, pixels.data(), std::size_t(width) * height))
            return {std::nullopt, std::move(*why)};
    }
    if (!ReadEnd(s)) return failure();
    return {std::move(raster), {}};
}

std::optional<std::vector<std::uint8_t>> EncodePng(const TColorRaster& raster) {
    if (!PngProblem().empty()) return std::nullopt;
    std::vector<std::uint8_t> pixels(raster.Pixels.size() * 3);
    for (std::size_t i = 0; i < raster.Pixels.size(); ++i) {
        const TColor c = raster.Pixels[i];
        pixels[3 * i] = RedOf(c), pixels[3 * i + 1] = GreenOf(c), pixels[3 * i + 2] = BlueOf(c);
    }
    std::vector<png_bytep> rows(std::size_t(raster.Height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = pixels.data() + y * std::size_t(raster.Width) * 3;

    std::vector<std::uint8_t> out;
    TPngState s;
    s.Out = &out;
    s.Png = LibPng().png_create_write_struct(PNG_LIBPNG_VER_STRING, &s, OnError, OnWarning);
    if (s.Png) s.Info = LibPng().png_create_info_struct(s.Png);
    const bool written = s.Info && WriteAll(s, png_uint_32(raster.Width), png_uint_32(raster.Height), rows.data());
    LibPng().png_destroy_write_struct(&s.Png, &s.Info);
    if (!written) return std::nullopt;
    return out;
}

}  // namespace quorvane
