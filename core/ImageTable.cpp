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
    const std::int64_t bytesPerPixel = BytesPerPixel(doc);
    std::uint16_t marker = Marker16Bit;
    std::int64_t p = ImageStart;
    int n = 1;

    if (doc.ModelCode == Model12) {
        marker = Marker32Bit;
        if (file.Holds(p, InterpretedHeaderBytes)) doc.ImageTable[n++] = ReadEntry(file, p);
        p = ImageStart + FirstSlotSize;
        if (n == 1) {  // the first slot's header is not in the file: nothing follows
            doc.ImageCount = 0;
            return;
        }
    }

    while (p < textBase && n <= MaxImages && file.Holds(p, InterpretedHeaderBytes) &&
           file.ReadU16(p) == marker) {
        const TImageEntry entry = ReadEntry(file, p);
        doc.ImageTable[n++] = entry;
        p += ImageHeaderSize + std::int64_t(entry.Width) * entry.Height * bytesPerPixel;
    }
    doc.ImageCount = n - 1;
}

}  // namespace quorvane
