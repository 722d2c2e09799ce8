// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between two libraries, region by region of their maps: the
// pictures by their pixels, the texts by their lines, every other region by
// its bytes. For reviewing a theme or a translation before it is flashed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LibraryMap.h"
#include "core/PixelFormats.h"
#include "core/Sentence.h"

namespace quorvane {

struct TLibDocument;

enum class TDifferenceKind {
    FileSize,     // the files' sizes
    Bytes,        // a region compared byte by byte (header, unclaimed, suffix, a picture's header...)
    PictureSize,  // a picture's width or height
    Pixels,       // a picture of the same size, some of its pixels
    Line,         // a text line's field
    Checksum,     // the stored checksums
    OnlyInOld,    // a region the second library does not have
    OnlyInNew,    // a region the first library does not have
};

struct TDifference {
    TDifferenceKind Kind = TDifferenceKind::Bytes;
    TRegion Old;  // the region in the first library (in the second for OnlyInNew)
    TRegion New;  // the region in the second library (in the first for OnlyInOld)
    // Bytes: differing bytes, counted over the shorter region plus the
    // length by which the other is longer; Pixels: differing pixels.
    std::int64_t Count = 0;
    // Bytes: the offsets (in the first library) of the first and the last
    // differing byte.
    std::int64_t First = 0, Last = 0;
    // Pixels: the bounding box of the differing pixels, corners included.
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Every difference, in file order of the first library (those only in the
// second after the region before them). Nothing when the files are equal
// byte for byte. Linear in the files' sizes.
std::vector<TDifference> CompareLibraries(const TLibDocument& before, const TLibDocument& after);

// Why two libraries cannot be compared region by region ("model "12"
// variant 15 and model "12" variant 16"), or none when they can: both of a
// known model, the same model and the same variant.
std::optional<std::string> WhyNotComparable(const TLibDocument& before, const TLibDocument& after);
// The same, its parts apart for a face that says it in another language.
std::optional<TSentence> WhyNotComparableSentence(const TLibDocument& before, const TLibDocument& after);

// One difference as a line of text (UTF-8): "picture 3: 1,204 pixels differ
// in 40,10–200,90", "german line 20: "Helligkeit" → "Bildhelligkeit"",
// "unclaimed at 0x7fa2d: 3 bytes differ in 0x7fa30–0x7fa38".
std::string DescribeDifference(const TLibDocument& before, const TLibDocument& after, const TDifference& d);
// The same, its parts apart: the numbers, the names and the lines' texts.
TSentence DifferenceSentence(const TLibDocument& before, const TLibDocument& after, const TDifference& d);

// The differences as lines of text, in order, one per difference except
// that a language's lines whose texts are the same and whose bytes after
// the text differ (what writing the texts clears) are said in one line, in
// place of the first: "german: only the bytes after the text differ in 33
// lines: 4, 14, 24, ...".
std::vector<std::string> DescribeDifferences(const TLibDocument& before, const TLibDocument& after,
                                             const std::vector<TDifference>& differences);
std::vector<TSentence> DifferenceSentences(const TLibDocument& before, const TLibDocument& after,
                                           const std::vector<TDifference>& differences);

// The two pictures of a Pixels difference side by side with a third panel
// marking the differing pixels (red over a faded copy of the first).
TColorRaster SideBySide(const TLibDocument& before, const TLibDocument& after, const TDifference& d);

}  // namespace quorvane
