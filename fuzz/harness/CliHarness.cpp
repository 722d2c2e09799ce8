// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "imagefiles/ImageFiles.h"
#include "cli/TextFile.h"
#include "core/Variant.h"
#include "fuzz/harness/FuzzHarness.h"

namespace quorvane::fuzz {

// The set drops duplicate shapes and sorts the rest, so the order is stable for a given
// VariantTable. A new row can shift the positions, and with them the shape that a kept input's
// first byte picks.
std::vector<std::pair<int, int>> TextFileShapes() {
    std::set<std::pair<int, int>> shapes = {{1, 32}, {3, 48}, {16, 32}};
    for (const auto& row : VariantTable)
        if (row) shapes.insert({row->LinesPerLanguage, row->LineWidth});
    return {shapes.begin(), shapes.end()};
}

std::string RunTextsFileInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::pair<int, int>> shapes = TextFileShapes();
    // Must come first: an empty input has no byte to pick a shape, and size - 1 below would wrap
    // around.
    if (size == 0) return {};
    const auto [lineCount, lineWidth] = shapes[data[0] % shapes.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const cli::TTextsParseResult parsed = cli::ParseTextsFile(text, lineCount, lineWidth);
    if (!parsed.ok()) {
        // Refusing an input is a valid outcome, but only with a message.
        if (parsed.Error.empty()) return "refused without a reason";
        return {};
    }
    if (parsed.Lines.size() != std::size_t(lineCount)) return "accepted the wrong number of lines";
    for (const std::string& line : parsed.Lines)
        if (line.size() > std::size_t(lineWidth) || line.find('\0') != std::string::npos)
            return "accepted a line wider than the line width or holding a NUL";
    // What texts prints for these lines reads back as the same lines.
    const cli::TTextsParseResult again = cli::ParseTextsFile(cli::FormatTextsFile(parsed.Lines), lineCount, lineWidth);
    if (!again.ok()) return "its own printed form is refused at line " + std::to_string(again.ErrorLine) + ": " + again.Error;
    // Compares the parsed lines, not the text, since the printed form may differ from the input in
    // its line endings or escapes.
    if (again.Lines != parsed.Lines) return "its own printed form reads back differently";
    return {};
}

std::string RunImageFileInput(const std::uint8_t* data, std::size_t size) {
    const TImageReadResult result = DecodeImageFile(data, size);
    if (!result.Raster) return result.Error.empty() ? "refused without a reason" : std::string();
    const TColorRaster& raster = *result.Raster;
    // The signs are checked before the casts, which would turn -1 into a huge size. The product is
    // taken in std::size_t, so two large sides do not overflow an int.
    if (raster.Width < 0 || raster.Height < 0 ||
        raster.Pixels.size() != std::size_t(raster.Width) * std::size_t(raster.Height))
        return "the raster's size does not match its pixels";
    // A colour may use only its low 24 bits.
    for (TColor c : raster.Pixels)
        if (c >> 24) return "a colour with a non-zero top byte";
    return {};
}

}  // namespace quorvane::fuzz
