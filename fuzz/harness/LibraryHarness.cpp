// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/LibDocument.h"
#include "core/LibraryDiff.h"
#include "core/LibraryMap.h"
#include "fuzz/harness/FuzzHarness.h"
#include "samples/SampleLibrary.h"

namespace quorvane::fuzz {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The state a load leaves once the sample of `variantNumber` was loaded: its
// model, variant row and image table. The bytes are dropped, as the next load
// replaces them anyway; everything else survives into that load.
TLibDocument AfterSample(int variantNumber) {
    TLibDocument doc;
    doc.File.Assign(samples::MakeSampleLibrary(variantNumber));
    Interpret(doc);
    doc.File = TLibFile{};
    return doc;
}

// While it lives, the spare byte and everything after it in the array are off
// limits: under AddressSanitizer any read or write there is reported. Nothing
// may copy the array meanwhile (a copy reads the spare byte too).
class TFence {
public:
    explicit TFence(TLibFile& file)
        : Start(file.LibBytes.data() + file.LibSize), Length(file.LibBytes.capacity() - std::size_t(file.LibSize)) {
        ASAN_POISON_MEMORY_REGION(Start, Length);
    }
    ~TFence() { ASAN_UNPOISON_MEMORY_REGION(Start, Length); }
    TFence(const TFence&) = delete;
    TFence& operator=(const TFence&) = delete;

private:
    std::uint8_t* Start;
    std::size_t Length;
};

// The ranges of the document that the operations were allowed to change.
using TRanges = std::vector<std::pair<std::int64_t, std::int64_t>>;  // offset, count

void Allow(TRanges& mayChange, std::int64_t offset, std::int64_t count) { mayChange.emplace_back(offset, count); }

// The first byte outside every range of `mayChange` that differs, or -1.
std::int64_t FirstForbiddenChange(const std::uint8_t* before, const std::uint8_t* after, std::int64_t size,
                                  TRanges mayChange) {
    std::sort(mayChange.begin(), mayChange.end());
    mayChange.emplace_back(size, 0);
    std::int64_t from = 0;
    for (const auto& [offset, count] : mayChange) {
        if (offset > from && std::memcmp(before + from, after + from, std::size_t(offset - from)) != 0)
            for (std::int64_t i = from; i < offset; ++i)
                if (before[i] != after[i]) return i;
        from = std::max(from, offset + count);
    }
    return -1;
}

// Every picture decoded and encoded back: the picture reads the same, and the
// only bytes that may change are the colourless bytes of 32-bit pixels.
std::string ExercisePictures(TLibDocument& doc, TRanges& mayChange) {
    for (int n = 1; n <= doc.ImageCount; ++n) {
        const std::string which = "picture " + std::to_string(n) + ": ";
        const TImageEntry entry = doc.ImageTable[n];
        const TColorRaster before = DecodeImage(doc, n);
        if (!PixelAreaInside(doc, n)) {
            if (before != TColorRaster{}) return which + "decoded although it reaches past the end";
            if (EncodeImage(doc, n, before)) return which + "encoded although it reaches past the end";
            continue;
        }
        if (before.Width != entry.Width || before.Height != entry.Height ||
            before.Pixels.size() != std::size_t(entry.Width) * std::size_t(entry.Height))
            return which + "decoded to a raster of the wrong size";
        const TColorRaster wider(entry.Width + 1, entry.Height);
        if (EncodeImage(doc, n, wider)) return which + "a raster of the wrong size was encoded";
        // Only the bytes up to the next picture's header may be written: the
        // 32-bit model's first picture can promise more than its slot holds.
        if (ImageFormatOf(doc) == TImageFormat::ifRgb32)
            Allow(mayChange, PixelAreaOffset(doc, n), std::min(PixelAreaSize(doc, n), WritableSize(doc, n)));
        if (!PixelAreaFitsSlot(doc, n)) {
            if (EncodeImage(doc, n, before)) return which + "encoded over the next picture's header";
            continue;
        }
        if (!EncodeImage(doc, n, before)) return which + "its own decoded raster was refused";
        if (DecodeImage(doc, n) != before) return which + "reads differently after encoding";
    }
    return {};
}

// Every slot read and written back: the lines read the same, and only the
// blocks that were written may change.
std::string ExerciseLanguages(TLibDocument& doc, TRanges& mayChange) {
    const int lineCount = LineCount(doc);
    const int width = doc.CurrentVariant.LineWidth;
    for (int slot = 1; slot <= MaxLanguages; ++slot) {
        const std::string which = "language slot " + std::to_string(slot) + ": ";
        const std::vector<std::string> lines = ReadLanguageLines(doc, slot);
        if (!LanguageBlockInside(doc, slot)) {
            if (!lines.empty()) return which + "read although its block lies outside the file";
            if (WriteLanguageLines(doc, slot, std::vector<std::string>(std::size_t(lineCount), "x")))
                return which + "written although its block lies outside the file";
            continue;
        }
        if (lines.size() != std::size_t(lineCount)) return which + "read the wrong number of lines";
        for (const std::string& line : lines)
            if (line.size() > std::size_t(width) || line.find('\0') != std::string::npos)
                return which + "read a line wider than the line width or holding a NUL";
        if (lineCount > 0 && WriteLanguageLines(doc, slot, std::vector<std::string>(lines.begin(), lines.end() - 1)))
            return which + "written from too few lines";
        if (!WriteLanguageLines(doc, slot, lines)) return which + "its own lines were refused";
        Allow(mayChange, LanguageBlockOffset(doc, slot), doc.CurrentVariant.LanguageBlockSize);
        if (ReadLanguageLines(doc, slot) != lines) return which + "reads differently after writing";
    }
    return {};
}

// The map: every byte in one region, in order, each found by its first and
// last byte and put in words there; the library equal to itself.
std::string ExerciseMap(const TLibDocument& doc) {
    const TLibraryMap map = BuildLibraryMap(doc);
    std::int64_t next = 0;
    for (const TRegion& r : map.Regions) {
        if (r.Offset != next || r.Size <= 0) return "map: a gap, an overlap or an empty region at " + std::to_string(next);
        if (map.At(r.Offset) != &r || map.At(r.End() - 1) != &r) return "map: a region not found at its own bytes";
        if (DescribeRegion(doc, r).empty() || DescribePlace(doc, r, r.Offset).empty() ||
            DescribePlace(doc, r, r.End() - 1).empty())
            return "map: a region without words";
        next = r.End();
    }
    if (next != doc.File.LibSize) return "map: the regions end at " + std::to_string(next);
    if (!CompareLibraries(doc, doc).empty()) return "compared with itself, the library differs";
    return {};
}

std::string Exercise(TLibDocument& doc, const std::uint8_t* data, std::size_t size) {
    doc.File.Assign(Bytes(data, data + size));
    const std::int32_t libSize = doc.File.LibSize;
    const std::uint8_t spare = doc.File.LibBytes[std::size_t(libSize)];
    TRanges mayChange;
    std::string fault;
    {
        TFence fence(doc.File);
        Interpret(doc);
        if (doc.ImageCount < 0 || doc.ImageCount > MaxImages) fault = "ImageCount out of range";
        if (fault.empty()) fault = ExerciseMap(doc);
        if (fault.empty()) fault = ExercisePictures(doc, mayChange);
        if (fault.empty()) fault = ExerciseLanguages(doc, mayChange);
        if (fault.empty()) {
            doc.File.StoreChecksum();
            if (libSize >= 4) {
                Allow(mayChange, libSize - 4, 4);
                if (doc.File.StoredChecksum() != doc.File.ComputedChecksum()) fault = "the stored checksum is wrong";
            }
        }
    }
    if (!fault.empty()) return fault;
    if (doc.File.LibSize != libSize || doc.File.LibBytes.size() != size + 1 || doc.File.LibBytes[size] != spare)
        return "the size of the document or its spare byte changed";
    if (const std::int64_t i = FirstForbiddenChange(data, doc.File.Data(), libSize, mayChange); i >= 0)
        return "byte " + std::to_string(i) + " changed, which no operation may touch";
    return {};
}

}  // namespace

std::string RunLibraryInput(const std::uint8_t* data, std::size_t size) {
    // A model "10" sample leaves a TextBase that a 270 KB input reaches; a
    // model "12" sample leaves 32-bit pictures' values and a TextBase 7 MiB out.
    static const TLibDocument fresh;
    static const TLibDocument afterTen = AfterSample(10);
    static const TLibDocument afterTwelve = AfterSample(15);
    const struct {
        const char* name;
        const TLibDocument& start;
    } states[] = {{"fresh document", fresh}, {"after sample 10", afterTen}, {"after sample 15", afterTwelve}};
    for (const auto& state : states) {
        TLibDocument doc = state.start;
        if (std::string fault = Exercise(doc, data, size); !fault.empty()) return std::string(state.name) + ": " + fault;
    }
    return {};
}

}  // namespace quorvane::fuzz
