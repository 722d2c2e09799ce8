// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The library document as the page in the browser sees it: a TWebLibrary
// viewing the editing session's document (SessionBindings.cpp), and the BMP
// and PNG readers (PNG through libpng, linked in) and the BMP writer of the
// programs. The page asks these for every rule of the library; it keeps
// only what it shows.
//
// Bytes go in as Uint8Array and come out as views of the module's memory,
// which the page copies at once (a view dies when the memory grows).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/CodePage1252.h"
#include "core/LibDocument.h"
#include "core/LibraryDiff.h"
#include "core/LibraryMap.h"
#include "core/PartBytes.h"
#include "core/LibraryReport.h"
#include "core/RegionLegend.h"
#include "core/RegionTints.h"
#include "core/PictureRefusals.h"
#include "imagefiles/BmpFile.h"
#include "imagefiles/ImageFiles.h"
#include "imagefiles/PictureSize.h"
#include "imagefiles/PngFile.h"
#include "web/wasm/PageValues.h"
#include "web/wasm/WebSession.h"

namespace quorvane {
namespace {

std::string SizeText(std::int64_t width, std::int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The picture as the page shows it, { width, height, rgba }, or { error }.
val PictureResult(const TImageReadResult& read) {
    val result = val::object();
    if (!read.Raster) {
        result.set("error", read.Error);
        return result;
    }
    const std::vector<std::uint8_t> rgba = RgbaOf(*read.Raster);
    result.set("width", read.Raster->Width);
    result.set("height", read.Raster->Height);
    result.set("rgba", ViewOf(rgba.data(), rgba.size()).call<val>("slice"));
    return result;
}

// The picture in a BMP or PNG file by the programs' own readers; `type` is
// the one its name gives (the extension decides the reader, as in the
// window). A picture wider or taller than `target` could never go into it
// and is refused by the size in its header, before anything is decoded.
TImageReadResult ReadPictureFile(const std::vector<std::uint8_t>& data, TImageFileType type,
                                 const TImageEntry* target, int n) {
    if (ImageFileTypeOfContent(data.data(), data.size()) != type)
        return {std::nullopt, type == TImageFileType::ftPng ? "not a PNG file" : "not a BMP file"};
    const std::optional<TPictureSize> size = PictureSizeInHeader(data.data(), data.size());
    if (target && size && (size->Width > target->Width || size->Height > target->Height))
        return {std::nullopt, "the picture is " + SizeText(size->Width, size->Height) + ", larger than picture " +
                                  std::to_string(n) + " (" + SizeText(target->Width, target->Height) + ")"};
    return type == TImageFileType::ftPng ? DecodePng(data.data(), data.size()) : DecodeBmp(data.data(), data.size());
}

// The tint of each kind (model first) over `background` (0xRRGGBB), plain
// and alternate: entry 2 * kind + alternate, -1 for none.
val TintTable(int background) {
    const TRgb over{std::uint8_t(background >> 16), std::uint8_t(background >> 8), std::uint8_t(background)};
    val table = val::array();
    for (int kind = 0; kind <= int(TRegionKind::Unknown); ++kind) {
        for (const bool alternate : {false, true}) {
            const std::optional<TRgb> tint = RegionTintOver(TRegionKind(kind), alternate, over);
            table.call<void>("push", tint ? (tint->R << 16) | (tint->G << 8) | tint->B : -1);
        }
    }
    return table;
}

// The legend of the tints, the window's: [{ words, tint, alternates }],
// tint an index of TintTable (alternates: the next one too).
val TintLegendEntries() {
    val entries = val::array();
    for (const TLegendEntry& entry : RegionLegend()) {
        val e = val::object();
        e.set("words", std::string(entry.Words));
        e.set("tint", 2 * int(entry.Kind));
        e.set("alternates", entry.Alternates);
        entries.call<void>("push", e);
    }
    return entries;
}

class TWebLibrary {
public:
    // A view of the session's document: every change of it goes through the
    // session.
    explicit TWebLibrary(TWebSession& session) : Doc(session.Session.Document()) {}
    bool supported() const { return IsSupportedModel(Doc.ModelCode); }
    int size() const { return Doc.File.LibSize; }
    val bytes() const { return ViewOf(Doc.File.Data(), std::size_t(Doc.File.LibSize)); }
    int variantNumber() const { return Doc.VariantNumber; }
    std::string refusalReason() const { return RefusalReason(Doc); }
    val libraryParts() const { return StringArray(LibraryParts(Doc)); }
    val layoutProblems() const { return StringArray(LayoutProblems(Doc)); }
    std::string problemsInBrief() const { return ProblemsInBrief(LayoutProblems(Doc)); }

    // Pictures
    int imageCount() const { return Doc.ImageCount; }
    int imageWidth(int n) const { return Entry(n).Width; }
    int imageHeight(int n) const { return Entry(n).Height; }
    bool pixelAreaInside(int n) const { return PixelAreaInside(Doc, n); }
    double pixelAreaOffset(int n) const { return double(PixelAreaOffset(Doc, Clamped(n))); }
    double pixelAreaSize(int n) const { return double(PixelAreaSize(Doc, Clamped(n))); }
    val decodeImage(int n) {
        Out = RgbaOf(DecodeImage(Doc, n));
        return ViewOf(Out.data(), Out.size());
    }
    std::string exportRefusal(int n, bool shown) const { return ExportRefusal(Doc, n, shown); }
    // The picture in an image file to import beside picture n (any number
    // when none is shown), as { width, height, rgba } or { error }.
    val readPictureFile(const val& bytes, bool png, int n) const {
        const bool shown = n >= 1 && n <= Doc.ImageCount;
        return PictureResult(ReadPictureFile(CopyOf(bytes), png ? TImageFileType::ftPng : TImageFileType::ftBmp,
                                             shown ? &Entry(n) : nullptr, n));
    }
    // Languages
    int languageSet() const { return Doc.CurrentVariant.LanguageSet; }
    std::string languageName(int slot) const {
        return std::string(LanguageName(Doc.CurrentVariant.LanguageSet, slot).value_or(std::string_view()));
    }
    int languageSlot(const std::string& name) const { return LanguageSlot(Doc.CurrentVariant.LanguageSet, name); }
    int languageCount() const { return LanguageCount(Doc.CurrentVariant.LanguageSet); }
    int lineWidth() const { return Doc.CurrentVariant.LineWidth; }
    int lineCount() const { return LineCount(Doc); }
    int languageBlockSize() const { return Doc.CurrentVariant.LanguageBlockSize; }
    double languageBlockOffset(int slot) const { return double(LanguageBlockOffset(Doc, slot)); }
    bool languageBlockInside(int slot) const { return LanguageBlockInside(Doc, slot); }
    val readLanguageLines(int slot) const {
        std::vector<std::string> lines = ReadLanguageLines(Doc, slot);
        for (std::string& line : lines) line = BytesToUtf8(line);
        return StringArray(lines);
    }
    // A text as a line holds it: cut to LineWidth bytes.
    std::string fitLine(const std::string& text) const {
        return BytesToUtf8(FitLine(Doc, Utf8ToBytes(text).value_or(std::string())));
    }

    // The map of the bytes held, made anew (after every change of them):
    // { offsets: Float64Array, tints: Uint8Array }, each region's first byte
    // and its entry in TintTable.
    val regionMap() {
        Map = BuildLibraryMap(Doc);
        std::vector<double> offsets;
        std::vector<std::uint8_t> tints;
        offsets.reserve(Map.Regions.size());
        tints.reserve(Map.Regions.size());
        for (const TRegion& r : Map.Regions) {
            offsets.push_back(double(r.Offset));
            tints.push_back(std::uint8_t(2 * int(r.Kind) + (AlternateTint(r) ? 1 : 0)));
        }
        val result = val::object();
        result.set("offsets", val(emscripten::typed_memory_view(offsets.size(), offsets.data())).call<val>("slice"));
        result.set("tints", ViewOf(tints.data(), tints.size()).call<val>("slice"));
        return result;
    }
    // The bytes "Show bytes" selects, as the window's command finds them:
    // [first, last] offsets, or null when the map holds none of them.
    val pictureBytes(int n) const { return SpanValue(PictureBytes(BuildLibraryMap(Doc), n)); }
    val lineBytes(int slot, int line) const { return SpanValue(LineBytes(BuildLibraryMap(Doc), slot, line)); }
    // What lies at `offset`, in the words of the window's tooltip; empty
    // outside the map or when the map is not of the bytes held.
    std::string describePlace(double offset) const {
        const TRegion* region = Map.At(std::int64_t(offset));
        if (!region || Map.Regions.back().End() != Doc.File.LibSize) return {};
        return DescribePlace(Doc, *region, std::int64_t(offset));
    }

    // What differs between the library held and the one in `bytes`:
    // { problem } when they cannot be compared (with its problemSentence
    // when they are libraries of another model or variant), otherwise { lines, sentences,
    // pictures }, the lines as quorvane-cli diff prints them, each also as a
    // sentence with its parts apart (SentenceValue), and for each picture whose
    // pixels differ { n, width, height, rgba } of the pictures side by side.
    val compareWith(const val& bytes) const {
        TLibDocument other;
        other.File.Assign(CopyOf(bytes));
        val result = val::object();
        if (Interpret(other) == TIdentifyResult::Refused) {
            result.set("problem", "not supported: " + RefusalReason(other));
            return result;
        }
        if (const auto why = WhyNotComparableSentence(Doc, other)) {
            const TSentence problem{"%1; only libraries of the same model and variant are compared",
                                    {SentencePart(*why)}};
            result.set("problem", EnglishOf(problem));
            result.set("problemSentence", SentenceValue(problem));
            return result;
        }
        const std::vector<TDifference> differences = CompareLibraries(Doc, other);
        // The lines in English as quorvane-cli diff prints them, and the
        // same as sentences for the page to say in another language.
        const std::vector<TSentence> sentences = DifferenceSentences(Doc, other, differences);
        std::vector<std::string> lines;
        for (const TSentence& sentence : sentences) lines.push_back(EnglishOf(sentence));
        result.set("lines", StringArray(lines));
        result.set("sentences", SentenceArray(sentences));
        val pictures = val::array();
        for (const TDifference& d : differences) {
            if (d.Kind != TDifferenceKind::Pixels) continue;
            const TColorRaster side = SideBySide(Doc, other, d);
            const std::vector<std::uint8_t> rgba = RgbaOf(side);
            val picture = val::object();
            picture.set("n", d.Old.Picture);
            picture.set("width", side.Width);
            picture.set("height", side.Height);
            picture.set("rgba", ViewOf(rgba.data(), rgba.size()).call<val>("slice"));
            pictures.call<void>("push", picture);
        }
        result.set("pictures", pictures);
        return result;
    }

private:
    static val SpanValue(const std::optional<TByteSpan>& span) {
        if (!span) return val::null();
        val pair = val::array();
        pair.call<void>("push", double(span->First));
        pair.call<void>("push", double(span->Last));
        return pair;
    }
    int Clamped(int n) const { return n < 0 ? 0 : n > MaxImages ? MaxImages : n; }
    const TImageEntry& Entry(int n) const { return Doc.ImageTable[std::size_t(Clamped(n))]; }

    const TLibDocument& Doc;
    TLibraryMap Map;
    std::vector<std::uint8_t> Out;  // the last picture handed out
};

// Why a picture file of `size` bytes is not read at all, as the programs
// refuse it: empty when it is read.
std::string PictureFileSizeRefusal(double size) {
    if (size <= double(MaxImageFileSize)) return {};
    return "the file is too large (" + std::to_string(std::int64_t(size)) + " bytes, at most " +
           std::to_string(MaxImageFileSize) + ")";
}

// A BMP file of the canvas's colours, as the programs write it.
val EncodeBmpFile(int width, int height, const val& rgba) {
    const std::vector<std::uint8_t> bytes = BytesOf(rgba);
    if (width == 0 || height == 0 || !IsRgbaOf(width, height, bytes)) return val::null();
    const std::vector<std::uint8_t> file = EncodeBmp(RasterOf(width, height, bytes));
    return ViewOf(file.data(), file.size()).call<val>("slice");
}

// The character that shows `byte` in the hex view and the texts.
int ByteToCharacter(int byte) { return int(ByteToUnicode(std::uint8_t(byte))); }

// A text the code page can hold (the line editor takes nothing else).
bool CodePageHolds(const std::string& text) { return Utf8ToBytes(text).has_value(); }

double DfuCrcOf(const val& bytes) {
    const std::vector<std::uint8_t> data = BytesOf(bytes);
    return DfuCrc(data.data(), data.size());
}

}  // namespace
}  // namespace quorvane

EMSCRIPTEN_BINDINGS(quorvane) {
    using namespace quorvane;
    emscripten::class_<TWebLibrary>("Library")
        .constructor<TWebSession&>()
        .function("supported", &TWebLibrary::supported)
        .function("size", &TWebLibrary::size)
        .function("bytes", &TWebLibrary::bytes)
        .function("variantNumber", &TWebLibrary::variantNumber)
        .function("refusalReason", &TWebLibrary::refusalReason)
        .function("libraryParts", &TWebLibrary::libraryParts)
        .function("layoutProblems", &TWebLibrary::layoutProblems)
        .function("problemsInBrief", &TWebLibrary::problemsInBrief)
        .function("imageCount", &TWebLibrary::imageCount)
        .function("imageWidth", &TWebLibrary::imageWidth)
        .function("imageHeight", &TWebLibrary::imageHeight)
        .function("pixelAreaInside", &TWebLibrary::pixelAreaInside)
        .function("pixelAreaOffset", &TWebLibrary::pixelAreaOffset)
        .function("pixelAreaSize", &TWebLibrary::pixelAreaSize)
        .function("decodeImage", &TWebLibrary::decodeImage)
        .function("exportRefusal", &TWebLibrary::exportRefusal)
        .function("readPictureFile", &TWebLibrary::readPictureFile)
        .function("languageSet", &TWebLibrary::languageSet)
        .function("languageName", &TWebLibrary::languageName)
        .function("languageSlot", &TWebLibrary::languageSlot)
        .function("languageCount", &TWebLibrary::languageCount)
        .function("lineWidth", &TWebLibrary::lineWidth)
        .function("lineCount", &TWebLibrary::lineCount)
        .function("languageBlockSize", &TWebLibrary::languageBlockSize)
        .function("languageBlockOffset", &TWebLibrary::languageBlockOffset)
        .function("languageBlockInside", &TWebLibrary::languageBlockInside)
        .function("readLanguageLines", &TWebLibrary::readLanguageLines)
        .function("fitLine", &TWebLibrary::fitLine)
        .function("regionMap", &TWebLibrary::regionMap)
        .function("describePlace", &TWebLibrary::describePlace)
        .function("pictureBytes", &TWebLibrary::pictureBytes)
        .function("lineBytes", &TWebLibrary::lineBytes)
        .function("compareWith", &TWebLibrary::compareWith);
    emscripten::function("tintTable", &TintTable);
    emscripten::function("tintLegend", &TintLegendEntries);
    emscripten::function("pictureFileSizeRefusal", &PictureFileSizeRefusal);
    emscripten::function("encodeBmpFile", &EncodeBmpFile);
    emscripten::function("byteToCharacter", &ByteToCharacter);
    emscripten::function("codePageHolds", &CodePageHolds);
    emscripten::function("dfuCrc", &DfuCrcOf);
    emscripten::function("version", emscripten::optional_override([] { return std::string(QUORVANE_VERSION); }));
    emscripten::function("maxLibSize", emscripten::optional_override([] { return double(MaxLibSize); }));
}
