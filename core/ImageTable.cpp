// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ImageTable.h"

#include "core/LibDocument.h"

namespace quorvane {

namespace {

// Bytes 0..5 of a header are the ones interpreted: marker, width, height.
constexpr std::int64_t InterpretedHeaderBytes = 6;

TImageEntry ReadEntry(const TLibFile& file, std::int64_t headerOffset) {
    return {static_cast<std::int32_t>(headerOffset), file.ReadU16(headerOffset + 2),
            file.ReadU16(headerOffset + 4)};
}

}  // namespace

void ScanImages(TLibDocument& doc) {
    const TLibFile& file = doc.File;
    const std::int64_t textBase = doc.CurrentVariant.TextBase;
    std::uint16_t marker = Marker16Bit;
    std::int64_t p = ImageStart;
    int n = 1;

    if (doc.ModelCode == Model12) {
        // The first slot's picture is taken without a marker test; when its
        // header is not in the file, nothing follows.
        if (!file.Holds(p, InterpretedHeaderBytes)) {
            doc.ImageCount = 0;
            return;
        }
        doc.ImageTable[n] = ReadEntry(file, p);
        p = NextHeaderOffset(doc, n++);
        marker = Marker32Bit;
    }

    while (p < textBase && n <= MaxImages && file.Holds(p, InterpretedHeaderBytes) &&
           file.ReadU16(p) == marker) {
        doc.ImageTable[n] = ReadEntry(file, p);
        p = NextHeaderOffset(doc, n++);
    }
    doc.ImageCount = n - 1;
}

}  // namespace quorvane
