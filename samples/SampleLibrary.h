// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sample libraries for tests, benchmarks, fuzz seeds and the demo: a valid
// library of any of the eleven variants, with model characters and version
// digit in place, a picture chain from offset 549, readable language blocks
// and a correct checksum. Real libraries cannot be shipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PixelFormats.h"

namespace quorvane::samples {

struct TPictureSize {
    std::int32_t Width;
    std::int32_t Height;
};

// The pictures of the sample of `variantNumber`, in chain order (for model
// "12" the first is the one in the fixed first slot).
std::vector<TPictureSize> SamplePictureSizes(int variantNumber);

// The colour of pixel (x, y) of picture `number` as the generator draws it,
// before it is reduced to the library's pixel format: gradients, stripes and
// blocks like lines of text, different for every picture.
TColor SamplePixel(int number, int x, int y);

// The text of line `line` of language slot `slot` (what reading the line
// gives back). Some are empty, some fill the whole LineWidth, some hold bytes
// of 0x80 and above; some fields carry other bytes after their first NUL.
std::string SampleLineText(int variantNumber, int slot, int line);

// True when the generator leaves bytes after the NUL of this line's field.
bool SampleLineHasBytesAfterNul(int variantNumber, int slot, int line);

// The whole sample library: the bytes of a ".dfu" file.
std::vector<std::uint8_t> MakeSampleLibrary(int variantNumber);

// The variant numbers that have a row: 1, 2, 3, 5, 6, 7, 10, 11, 15, 16, 17.
std::vector<int> AllVariantNumbers();

// Writes the sample of `variantNumber` to `path`; false on failure.
bool WriteSampleLibrary(int variantNumber, const std::string& path);

}  // namespace quorvane::samples
