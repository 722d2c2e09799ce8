// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LibraryDiff.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "core/LibDocument.h"
#include "core/LibraryReport.h"

namespace quorvane {

namespace {

constexpr const char* Arrow = " \xE2\x86\x92 ";  // →
constexpr const char* Dash = "\xE2\x80\x93";     // –

// Which region of the other library stands for a region: a picture's by its
// number, a line by its slot and number, any other by its kind and how many
// of that kind came before it.
using TRegionKey = std::tuple<TRegionKind, int, int, int, int>;

// The key at index i belongs to map.Regions[i]; CompareLibraries relies on the two lists running
// in step.
std::vector<TRegionKey> KeysOf(const TLibraryMap& map) {
    std::vector<TRegionKey> keys;
    keys.reserve(map.Regions.size());
    std::map<TRegionKind, int> seen;
    for (const TRegion& r : map.Regions) {
        const bool numbered =
            r.Kind == TRegionKind::PictureHeader || r.Kind == TRegionKind::Pixels || r.Kind == TRegionKind::Line;
        // Kinds without a number of their own are told apart by a running count, so the first
        // region of such a kind gets 0 and the second 1. Pictures and lines get 0 here, because
        // their picture or slot and line numbers already set them apart.
        keys.emplace_back(r.Kind, r.Picture, r.Slot, r.Line, numbered ? 0 : seen[r.Kind]++);
    }
    return keys;
}

// Collects the differences between two documents, each stored with the file offset it is sorted
// by. It holds references only, so both documents must outlive it.
class TComparison {
public:
    TComparison(const TLibDocument& before, const TLibDocument& after) : A(before), B(after) {}

    // Both regions must come from equal keys: only ra.Kind is looked at, and rb is taken to be of
    // the same kind. ra always refers to A and rb to B.
    void Region(const TRegion& ra, const TRegion& rb) {
        switch (ra.Kind) {
            case TRegionKind::PictureHeader: PictureHeader(ra, rb); break;
            case TRegionKind::Pixels: Pixels(ra, rb); break;
            case TRegionKind::Line:
                if (ra.Size != rb.Size || !SameBytes(ra, rb)) Add(TDifferenceKind::Line, ra, rb);
                break;
            case TRegionKind::Checksum:
                if (!SameBytes(ra, rb)) Add(TDifferenceKind::Checksum, ra, rb);
                break;
            default: Bytes(ra, rb);
        }
    }

    // Records a difference that concerns a region as a whole, without positions inside it. For a
    // region found in one library only, the caller passes that region twice.
    void Add(TDifferenceKind kind, const TRegion& ra, const TRegion& rb) {
        TDifference d;
        d.Kind = kind;
        d.Old = ra;
        d.New = rb;
        // A region only in the new library has no place in the old one, so it is sorted by its new
        // offset among the old offsets of the others.
        Found.emplace_back(kind == TDifferenceKind::OnlyInNew ? rb.Offset : ra.Offset, d);
    }

    // The stable sort keeps differences at equal offsets in the order they were added. The entries
    // are moved out of Found, so this is called once, after the last region.
    std::vector<TDifference> InFileOrder() {
        std::stable_sort(Found.begin(), Found.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<TDifference> list;
        list.reserve(Found.size());
        for (auto& [offset, d] : Found) list.push_back(std::move(d));
        return list;
    }

private:
    // The document is const, so this picks the Data() that also serves a mapped library, whose
    // LibBytes is empty.
    const std::uint8_t* BytesOf(const TLibDocument& doc, const TRegion& r) const {
        return doc.File.Data() + r.Offset;
    }

    bool SameBytes(const TRegion& ra, const TRegion& rb) const {
        // The sizes are compared first, so memcmp never reads past the end of the shorter region.
        return ra.Size == rb.Size && std::memcmp(BytesOf(A, ra), BytesOf(B, rb), std::size_t(ra.Size)) == 0;
    }

    // Positions are offsets in the old file, and bytes beyond the shorter region count as
    // differing. With an old region of 10 bytes at 100 and a new one of 12 that starts with the
    // same 10, First is 110, Last is 111 and Count is 2.
    void Bytes(const TRegion& ra, const TRegion& rb) {
        if (SameBytes(ra, rb)) return;
        const std::uint8_t* pa = BytesOf(A, ra);
        const std::uint8_t* pb = BytesOf(B, rb);
        const std::int64_t common = std::min(ra.Size, rb.Size);
        TDifference d;
        d.Kind = TDifferenceKind::Bytes;
        d.Old = ra;
        d.New = rb;
        // -1 means that no differing byte has been met yet; 0 would not do, as it is a real file
        // offset.
        d.First = -1;
        for (std::int64_t i = 0; i < common; ++i) {
            if (pa[i] == pb[i]) continue;
            if (d.First < 0) d.First = ra.Offset + i;
            d.Last = ra.Offset + i;
            ++d.Count;
        }
        if (ra.Size != rb.Size) {
            if (d.First < 0) d.First = ra.Offset + common;
            // When the new region is the longer one, Last lies past the end of the old region.
            d.Last = ra.Offset + std::max(ra.Size, rb.Size) - 1;
            d.Count += std::max(ra.Size, rb.Size) - common;
        }
        Found.emplace_back(ra.Offset, d);
    }

    void PictureHeader(const TRegion& ra, const TRegion& rb) {
        const TImageEntry& ea = A.ImageTable[ra.Picture];
        const TImageEntry& eb = B.ImageTable[rb.Picture];
        // A changed size is reported in place of the header's bytes, and Pixels then stays silent
        // about the same picture.
        if (ea.Width != eb.Width || ea.Height != eb.Height) Add(TDifferenceKind::PictureSize, ra, rb);
        else Bytes(ra, rb);
    }

    void Pixels(const TRegion& ra, const TRegion& rb) {
        const TImageEntry& ea = A.ImageTable[ra.Picture];
        const TImageEntry& eb = B.ImageTable[rb.Picture];
        if (ea.Width != eb.Width || ea.Height != eb.Height) return;  // said by the header's difference
        // Pixel coordinates make sense only when both regions hold the complete picture in equally
        // many bytes; otherwise the difference is given as plain byte offsets.
        if (!ra.Whole() || !rb.Whole() || ra.Size != rb.Size) return Bytes(ra, rb);
        if (SameBytes(ra, rb)) return;
        // The pixel size is taken from A and used for both pictures, so both libraries must store
        // pixels in the same number of bytes.
        const std::int64_t bpp = BytesPerPixel(A);
        const std::size_t rowBytes = std::size_t(ea.Width * bpp);
        TDifference d;
        d.Kind = TDifferenceKind::Pixels;
        d.Old = ra;
        d.New = rb;
        // The box starts inside out, so the first differing pixel sets all four sides. Its corners
        // are inclusive: in a 10 by 8 picture with differences at 3,2 and 7,5 it ends as Left 3,
        // Top 2, Right 7, Bottom 5, with Count 2.
        d.Left = ea.Width;
        d.Top = ea.Height;
        d.Right = d.Bottom = -1;
        const std::uint8_t* pa = BytesOf(A, ra);
        const std::uint8_t* pb = BytesOf(B, rb);
        for (std::int32_t y = 0; y < ea.Height; ++y, pa += rowBytes, pb += rowBytes) {
            // Equal rows are skipped with one comparison; the pointers still advance in the loop
            // header.
            if (std::memcmp(pa, pb, rowBytes) == 0) continue;
            for (std::int32_t x = 0; x < ea.Width; ++x) {
                if (std::memcmp(pa + x * bpp, pb + x * bpp, std::size_t(bpp)) == 0) continue;
                ++d.Count;
                d.Left = std::min(d.Left, x);
                d.Right = std::max(d.Right, x);
                d.Top = std::min(d.Top, y);
                d.Bottom = std::max(d.Bottom, y);
            }
        }
        Found.emplace_back(ra.Offset, d);
    }

    const TLibDocument& A;
    const TLibDocument& B;
    // The first of each pair is the offset InFileOrder sorts by.
    std::vector<std::pair<std::int64_t, TDifference>> Found;
};

// ComputedChecksum goes through the whole file, so each call costs a full pass over the library.
TSentence ChecksumSentence(const TLibDocument& doc) {
    const std::uint32_t stored = doc.File.StoredChecksum();
    return {stored == doc.File.ComputedChecksum() ? "%1 (ok)" : "%1 (wrong)", {VerbatimPart(Hex32Text(stored))}};
}

// The text ends at the field's first NUL, so two lines whose bytes differ can still give the same
// text here. LineDifferenceSentence and DifferenceSentences both build on that.
std::string LineText(const TLibDocument& doc, const TRegion& r) {
    return QuotedText(FieldText(doc.File.Data() + r.Offset, std::size_t(r.Size)));
}

std::string SizeOf(const TImageEntry& e) { return PictureSizeText(e.Width, e.Height); }

TSentencePart NameWithPlace(const TLibDocument& doc, const TRegion& r) {
    const std::string name = RegionName(doc, r);
    if (r.Kind == TRegionKind::Unclaimed || r.Kind == TRegionKind::Header || r.Kind == TRegionKind::Unknown)
        return SentencePart({"%1 at %2", {WordsPart(name), VerbatimPart(HexNumber(r.Offset))}});
    return WordsPart(name);
}

TSentencePart RegionPart(const TLibDocument& doc, const TRegion& r) { return SentencePart(RegionSentence(doc, r)); }

// The range runs from the first to the last differing byte, and equal bytes may lie between them,
// so the count can be smaller than the range. With a count of 1 both ends are the same offset and
// one is enough.
TSentence BytesSentence(const TLibDocument& doc, const TDifference& d) {
    if (d.Count == 1)
        return {"%1: 1 byte differs at %2", {NameWithPlace(doc, d.Old), VerbatimPart(HexNumber(d.First))}};
    return {std::string("%1: %2 bytes differ in %3") + Dash + "%4",
            {NameWithPlace(doc, d.Old), CountPart(d.Count), VerbatimPart(HexNumber(d.First)),
             VerbatimPart(HexNumber(d.Last))}};
}

// The two corners are those of the box around the differing pixels, as in 3,2 and 7,5; pixels
// inside it may be equal.
TSentence PixelsSentence(const TDifference& d) {
    const auto corner = [](std::int32_t x, std::int32_t y) {
        return VerbatimPart(std::to_string(x) + "," + std::to_string(y));
    };
    const TSentencePart picture = VerbatimPart(std::to_string(d.Old.Picture));
    if (d.Count == 1) return {"picture %1: 1 pixel differs at %2", {picture, corner(d.Left, d.Top)}};
    return {std::string("picture %1: %2 pixels differ in %3") + Dash + "%4",
            {picture, CountPart(d.Count), corner(d.Left, d.Top), corner(d.Right, d.Bottom)}};
}

TSentence LineDifferenceSentence(const TLibDocument& a, const TLibDocument& b, const TDifference& d) {
    const std::string before = LineText(a, d.Old), after = LineText(b, d.New);
    const TSentencePart name = WordsPart(RegionName(a, d.Old));
    // A line is reported only when its bytes or its size differ, so equal texts mean that the
    // change lies behind the first NUL.
    if (before == after) return {"%1: %2, bytes after its end differ", {name, VerbatimPart(before)}};
    return {std::string("%1: %2") + Arrow + "%3", {name, VerbatimPart(before), VerbatimPart(after)}};
}

TSentence ModelAndVariant(const TLibDocument& doc) {
    // The high byte is the first character: a ModelCode of 0x4142 gives "AB".
    const TSentencePart model = VerbatimPart({char(doc.ModelCode >> 8), char(doc.ModelCode & 0xFF)});
    if (!doc.VariantNumber) return {"model \"%1\" without a variant", {model}};
    return {"model \"%1\" variant %2", {model, VerbatimPart(std::to_string(doc.VariantNumber))}};
}

}  // namespace

// No value means the two can be compared. Two libraries of the same model that both chose no
// variant pass as well, since both numbers are 0.
std::optional<TSentence> WhyNotComparableSentence(const TLibDocument& before, const TLibDocument& after) {
    if (before.ModelCode == after.ModelCode && before.VariantNumber == after.VariantNumber) return std::nullopt;
    return TSentence{"%1 and %2", {SentencePart(ModelAndVariant(before)), SentencePart(ModelAndVariant(after))}};
}

std::optional<std::string> WhyNotComparable(const TLibDocument& before, const TLibDocument& after) {
    if (const auto why = WhyNotComparableSentence(before, after)) return EnglishOf(*why);
    return std::nullopt;
}

// Pairs the regions of the two maps by key, compares each pair, and reports what is left over on
// either side. It does not ask WhyNotComparable itself; that is up to the caller.
std::vector<TDifference> CompareLibraries(const TLibDocument& before, const TLibDocument& after) {
    const TLibraryMap mapA = BuildLibraryMap(before), mapB = BuildLibraryMap(after);
    const std::vector<TRegionKey> keysA = KeysOf(mapA), keysB = KeysOf(mapB);
    std::map<TRegionKey, std::size_t> indexB;
    // emplace keeps the first region of a key; a later one with the same key would stay unmatched
    // and be listed as only in the new library.
    for (std::size_t i = 0; i < keysB.size(); ++i) indexB.emplace(keysB[i], i);
    std::vector<bool> matchedB(keysB.size(), false);

    TComparison comparison(before, after);
    if (before.File.LibSize != after.File.LibSize) {
        TRegion whole;
        whole.Size = before.File.LibSize;
        // Both sides carry the old size; DifferenceSentence takes the two sizes from the documents
        // instead.
        comparison.Add(TDifferenceKind::FileSize, whole, whole);
    }
    for (std::size_t i = 0; i < keysA.size(); ++i) {
        const auto match = indexB.find(keysA[i]);
        if (match == indexB.end()) {
            comparison.Add(TDifferenceKind::OnlyInOld, mapA.Regions[i], mapA.Regions[i]);
            continue;
        }
        matchedB[match->second] = true;
        comparison.Region(mapA.Regions[i], mapB.Regions[match->second]);
    }
    for (std::size_t i = 0; i < keysB.size(); ++i)
        if (!matchedB[i]) comparison.Add(TDifferenceKind::OnlyInNew, mapB.Regions[i], mapB.Regions[i]);
    std::vector<TDifference> list = comparison.InFileOrder();
    // The size, when it differs, comes first whatever region starts at 0.
    std::stable_partition(list.begin(), list.end(),
                          [](const TDifference& d) { return d.Kind == TDifferenceKind::FileSize; });
    return list;
}

// The documents must be the ones the difference was found in, in the same order, because its
// offsets and picture numbers are looked up in them again.
TSentence DifferenceSentence(const TLibDocument& a, const TLibDocument& b, const TDifference& d) {
    // A std::string, because two character literals cannot be joined with +.
    const std::string arrow = Arrow;
    switch (d.Kind) {
        case TDifferenceKind::FileSize:
            return {"size: %1" + arrow + "%2 bytes", {CountPart(a.File.LibSize), CountPart(b.File.LibSize)}};
        case TDifferenceKind::Bytes:
            // A changed suffix is described by its old and new content rather than by byte
            // offsets.
            if (d.Old.Kind == TRegionKind::DfuSuffix)
                return {"%1" + arrow + "%2", {RegionPart(a, d.Old), RegionPart(b, d.New)}};
            return BytesSentence(a, d);
        case TDifferenceKind::PictureSize:
            return {"picture %1: %2" + arrow + "%3",
                    {VerbatimPart(std::to_string(d.Old.Picture)), VerbatimPart(SizeOf(a.ImageTable[d.Old.Picture])),
                     VerbatimPart(SizeOf(b.ImageTable[d.New.Picture]))}};
        case TDifferenceKind::Pixels: return PixelsSentence(d);
        case TDifferenceKind::Line: return LineDifferenceSentence(a, b, d);
        case TDifferenceKind::Checksum:
            return {"checksum: %1" + arrow + "%2",
                    {SentencePart(ChecksumSentence(a)), SentencePart(ChecksumSentence(b))}};
        case TDifferenceKind::OnlyInOld: return {"%1: only in the first library", {RegionPart(a, d.Old)}};
        // Leaves the switch for the return below it, so that the function ends with a return on
        // every path.
        case TDifferenceKind::OnlyInNew: break;
    }
    return {"%1: only in the second library", {RegionPart(b, d.New)}};
}

std::string DescribeDifference(const TLibDocument& a, const TLibDocument& b, const TDifference& d) {
    return EnglishOf(DifferenceSentence(a, b, d));
}

std::vector<TSentence> DifferenceSentences(const TLibDocument& a, const TLibDocument& b,
                                           const std::vector<TDifference>& differences) {
    const auto onlyAfterText = [&](const TDifference& d) {
        // The kind is tested first, since only a line's region can be read as text.
        return d.Kind == TDifferenceKind::Line && LineText(a, d.Old) == LineText(b, d.New);
    };
    // The lines of each language that differ only after their text.
    std::map<int, std::vector<int>> quiet;
    for (const TDifference& d : differences)
        if (onlyAfterText(d)) quiet[d.Old.Slot].push_back(d.Old.Line);
    std::vector<TSentence> sentences;
    for (const TDifference& d : differences) {
        // A lone line of this sort gets its own sentence, which also shows its text. The size is
        // looked up only for such lines, so other kinds add no entry to the map.
        if (!onlyAfterText(d) || quiet[d.Old.Slot].size() == 1) {
            sentences.push_back(DifferenceSentence(a, b, d));
            continue;
        }
        std::vector<int>& numbers = quiet[d.Old.Slot];
        if (numbers.empty()) continue;  // said with the first
        std::string list;
        for (std::size_t i = 0; i < numbers.size(); ++i) list += (i ? ", " : "") + std::to_string(numbers[i]);
        sentences.push_back({"%1: only the bytes after the text differ in %2 lines: %3",
                             {WordsPart(LanguageNameOf(a, d.Old.Slot)),
                              CountPart(std::int64_t(numbers.size()), false), VerbatimPart(list)}});
        // The empty list marks this language as done; its size is now 0, not 1, so later lines of
        // it reach the check above and are skipped.
        numbers.clear();
    }
    return sentences;
}

std::vector<std::string> DescribeDifferences(const TLibDocument& a, const TLibDocument& b,
                                             const std::vector<TDifference>& differences) {
    std::vector<std::string> lines;
    for (const TSentence& sentence : DifferenceSentences(a, b, differences)) lines.push_back(EnglishOf(sentence));
    return lines;
}

// Draws the old picture, the new one and a map of the changes next to each other. It suits a
// difference of kind Pixels: both pictures must be complete and of one size, because the old width
// and height also steer the reads from the new one.
TColorRaster SideBySide(const TLibDocument& before, const TLibDocument& after, const TDifference& d) {
    constexpr std::int32_t Gap = 4;
    constexpr TColor GapColour = MakeColor(64, 64, 64);
    constexpr TColor Marked = MakeColor(255, 0, 0);
    const TColorRaster old = DecodeImage(before, d.Old.Picture);
    const TColorRaster now = DecodeImage(after, d.New.Picture);
    const std::int32_t w = old.Width, h = old.Height;
    // Three panels with two gaps: a picture 100 wide gives a sheet 308 wide, with panels starting
    // at 0, 104 and 208.
    TColorRaster sheet(3 * w + 2 * Gap, h);
    std::fill(sheet.Pixels.begin(), sheet.Pixels.end(), GapColour);
    // Mixes one third of the colour with two thirds of white (2 * 255 = 510), so 0 becomes 170 and
    // 255 stays 255. The result always fits a byte, and the marked pixels stand out against it.
    const auto faded = [](TColor c) {
        return MakeColor(std::uint8_t((RedOf(c) + 510) / 3), std::uint8_t((GreenOf(c) + 510) / 3),
                         std::uint8_t((BlueOf(c) + 510) / 3));
    };
    const std::int64_t bpp = BytesPerPixel(before);
    const std::uint8_t* pa = before.File.Data() + d.Old.Offset;
    const std::uint8_t* pb = after.File.Data() + d.New.Offset;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            // Rows follow each other without padding: at width 100 and 2 bytes per pixel, pixel
            // 5,2 starts at byte 410. The product is formed in 64 bits.
            const std::int64_t at = (std::int64_t(y) * w + x) * bpp;
            // The stored bytes are compared, not the decoded colours, so the marked pixels are the
            // same ones that TComparison::Pixels counted.
            const bool differs = std::memcmp(pa + at, pb + at, std::size_t(bpp)) != 0;
            sheet.At(x, y) = old.At(x, y);
            sheet.At(w + Gap + x, y) = now.At(x, y);
            sheet.At(2 * (w + Gap) + x, y) = differs ? Marked : faded(old.At(x, y));
        }
    return sheet;
}

}  // namespace quorvane
