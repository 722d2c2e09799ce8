// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Libraries for the session's tests: small samples of two layouts, refused
// and damaged ones, and a picture of the size a picture of the library has.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ImageTable.h"
#include "core/LanguageTables.h"
#include "core/LibraryReport.h"
#include "core/PixelFormats.h"
#include "core/Variant.h"
#include "samples/SampleLibrary.h"
#include "session/EditingSession.h"

namespace quorvane::testing {

using TBytes = std::vector<std::uint8_t>;

// The smallest samples: two variants of one model, whose text layouts differ.
inline const TBytes& SmallLibrary(int which = 0) {
    static const TBytes first = samples::MakeSampleLibrary(10);
    static const TBytes second = samples::MakeSampleLibrary(11);
    return which == 0 ? first : second;
}

// The sample with its model characters changed to a model no device has.
inline TBytes RefusedLibrary() {
    TBytes bytes = SmallLibrary();
    bytes[27] = 'Q';
    bytes[28] = 'Q';
    return bytes;
}

// The sample with a version digit that chooses no variant.
inline TBytes LibraryWithoutVariant() {
    TBytes bytes = SmallLibrary();
    bytes[std::size_t(VersionDigitOffset(std::uint16_t(bytes[27] << 8 | bytes[28])))] = 'Z';
    return bytes;
}

inline TLibFile FileOf(TBytes bytes) {
    TLibFile file;
    file.Assign(std::move(bytes));
    return file;
}

inline TBytes HeldBytes(const TEditingSession& s) {
    const TLibFile& f = s.Document().File;
    return TBytes(f.Data(), f.Data() + f.LibSize);
}

// A picture of picture n's size, every pixel `colour`.
inline TColorRaster RasterFor(const TEditingSession& s, int n, TColor colour) {
    const TImageEntry& e = s.Document().ImageTable[std::size_t(n)];
    TColorRaster raster;
    raster.Width = e.Width;
    raster.Height = e.Height;
    raster.Pixels.assign(std::size_t(e.Width) * std::size_t(e.Height), colour);
    return raster;
}

// The words of the status line, every part in full.
inline std::string StatusWords(const TEditingSession& s) { return WholeStatusLine(StatusParts(s.StatusFacts())); }

}  // namespace quorvane::testing
