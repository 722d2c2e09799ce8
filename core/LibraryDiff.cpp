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

std::vector<TRegionKey> KeysOf(const TLibraryMap& map) {
    std::vector<TRegionKey> keys;
    keys.reserve(map.Regions.size());
    std::map<TRegionKind, int> seen;
    for (const TRegion& r : map.Regions) {
        const bool numbered =
            r.Kind == TRegionKind::PictureHeader || r.Kind == TRegionKind::Pixels || r.Kind == TRegionKind::Line;
        keys.emplace_back(r.Kind, r.Picture, r.Slot, r.Line, numbered ? 0 : seen[r.Kind]++);
    }
    return keys;
}

class TComparison {
public:
    TComparison(const TLibDocument& before, const TLibDocument& after) : A(before), B(after) {}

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

    void Add(TDifferenceKind kind, const TRegion& ra, const TRegion& rb) {
        TDifference d;
        d.Kind = kind;
        d.Old = ra;
        d.New = rb;
        Found.emplace_back(kind == TDifferenceKind::OnlyInNew ? rb.Offset : ra.Offset, d);
    }

    std::vector<TDifference> InFileOrder() {
        std::stable_sort(Found.begin(), Found.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<TDifference> list;
        list.reserve(Found.size());
        for (auto& [offset, d] : Found) list.push_back(std::move(d));
        return list;
    }

private:
    const std::uint8_t* BytesOf(const TLibDocument& doc, const TRegion& r) const {
        return doc.File.Data() + r.Offset;
    }

    bool SameBytes(const TRegion& ra, const TRegion& rb) const {
        return ra.Size == rb.Size && std::memcmp(BytesOf(A, ra), BytesOf(B, rb), std::size_t(ra.Size)) == 0;
    }

    void Bytes(const TRegion& ra, const TRegion& rb) {
        if (SameBytes(ra, rb)) return;
        const std::uint8_t* pa = BytesOf(A, ra);
        const std::uint8_t* pb = BytesOf(B, rb);
        const std::int64_t common = std::min(ra.Size, rb.Size);
        TDifference d;
        d.Kind = TDifferenceKind::Bytes;
        d.Old = ra;
        d.New = rb;
        d.First = -1;
        for (std::int64_t i = 0; i < common; ++i) {
            if (pa[i] == pb[i]) continue;
            if (d.First < 0) d.First = ra.Offset + i;
            d.Last = ra.Offset + i;
            ++d.Count;
        }
        if (ra.Size != rb.Size) {
            if (d.First < 0) d.First = ra.Offset + common;
            d.Last = ra.Offset + std::max(ra.Size, rb.Size) - 1;
            d.Count += std::max(ra.Size, rb.Size) - common;
        }
        Found.emplace_back(ra.Offset, d);
    }

    void PictureHeader(const TRegion& ra, const TRegion& rb) {
        const TImageEntry& ea = A.ImageTable[ra.Picture];
        const TImageEntry& eb = B.ImageTable[rb.Picture];
        if (ea.Width != eb.Width || ea.Height != eb.Height) Add(TDifferenceKind::PictureSize, ra, rb);
        else Bytes(ra, rb);
    }

    void Pixels(const TRegion& ra, const TRegion& rb) {
        const TImageEntry& ea = A.ImageTable[ra.Picture];
        const TImageEntry& eb = B.ImageTable[rb.Picture];
        if (ea.Width != eb.Width || ea.Height != eb.Height) return;  // said by the header's difference
        if (!ra.Whole() || !rb.Whole() || ra.Size != rb.Size) return Bytes(ra, rb);
        if (SameBytes(ra, rb)) return;
        const std::int64_t bpp = BytesPerPixel(A);
        const std::size_t rowBytes = std::size_t(ea.Width * bpp);
        TDifference d;
        d.Kind = TDifferenceKind::Pixels;
        d.Old = ra;
        d.New = rb;
        d.Left = ea.Width;
        d.Top = ea.Height;
        d.Right = d.Bottom = -1;
        const std::uint8_t* pa = BytesOf(A, ra);
        const std::uint8_t* pb = BytesOf(B, rb);
        for (std::int32_t y = 0; y < ea.Height; ++y, pa += rowBytes, pb += rowBytes) {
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
    std::vector<std::pair<std::int64_t, TDifference>> Found;
};

std::string ChecksumText(const TLibDocument& doc) {
    const std::uint32_t stored = doc.File.StoredChecksum();
    return Hex32Text(stored) + (stored == doc.File.ComputedChecksum() ? " (ok)" : " (wrong)");
}

std::string LineText(const TLibDocument& doc, const TRegion& r) {
    return QuotedText(FieldText(doc.File.Data() + r.Offset, std::size_t(r.Size)));
}

std::string SizeOf(const TImageEntry& e) { return PictureSizeText(e.Width, e.Height); }

std::string NameWithPlace(const TLibDocument& doc, const TRegion& r) {
    const std::string name = RegionName(doc, r);
    return r.Kind == TRegionKind::Unclaimed || r.Kind == TRegionKind::Header || r.Kind == TRegionKind::Unknown
               ? name + " at " + HexNumber(r.Offset)
               : name;
}

std::string BytesText(const TLibDocument& doc, const TDifference& d) {
    const std::string where = d.Count == 1 ? " byte differs at " + HexNumber(d.First)
                                           : " bytes differ in " + HexNumber(d.First) + Dash + HexNumber(d.Last);
    return NameWithPlace(doc, d.Old) + ": " + GroupedNumber(d.Count) + where;
}

std::string PixelsText(const TDifference& d) {
    const std::string corner = std::to_string(d.Left) + "," + std::to_string(d.Top);
    if (d.Count == 1) return "picture " + std::to_string(d.Old.Picture) + ": 1 pixel differs at " + corner;
    return "picture " + std::to_string(d.Old.Picture) + ": " + GroupedNumber(d.Count) + " pixels differ in " +
           corner + Dash + std::to_string(d.Right) + "," + std::to_string(d.Bottom);
}

std::string LineDifferenceText(const TLibDocument& a, const TLibDocument& b, const TDifference& d) {
    const std::string before = LineText(a, d.Old), after = LineText(b, d.New);
    const std::string name = RegionName(a, d.Old) + ": ";
    if (before == after) return name + before + ", bytes after its end differ";
    return name + before + Arrow + after;
}

}  // namespace

std::string GroupedNumber(std::int64_t value) {
    std::string digits = std::to_string(value);
    for (int at = int(digits.size()) - 3; at > (digits[0] == '-' ? 1 : 0); at -= 3) digits.insert(std::size_t(at), ",");
    return digits;
}

std::optional<std::string> WhyNotComparable(const TLibDocument& before, const TLibDocument& after) {
    const auto identity = [](const TLibDocument& doc) {
        const std::string model{char(doc.ModelCode >> 8), char(doc.ModelCode & 0xFF)};
        return "model \"" + model + "\" " +
               (doc.VariantNumber ? "variant " + std::to_string(doc.VariantNumber) : std::string("without a variant"));
    };
    if (before.ModelCode == after.ModelCode && before.VariantNumber == after.VariantNumber) return std::nullopt;
    return identity(before) + " and " + identity(after);
}

std::vector<TDifference> CompareLibraries(const TLibDocument& before, const TLibDocument& after) {
    const TLibraryMap mapA = BuildLibraryMap(before), mapB = BuildLibraryMap(after);
    const std::vector<TRegionKey> keysA = KeysOf(mapA), keysB = KeysOf(mapB);
    std::map<TRegionKey, std::size_t> indexB;
    for (std::size_t i = 0; i < keysB.size(); ++i) indexB.emplace(keysB[i], i);
    std::vector<bool> matchedB(keysB.size(), false);

    TComparison comparison(before, after);
    if (before.File.LibSize != after.File.LibSize) {
        TRegion whole;
        whole.Size = before.File.LibSize;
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

std::string DescribeDifference(const TLibDocument& a, const TLibDocument& b, const TDifference& d) {
    switch (d.Kind) {
        case TDifferenceKind::FileSize:
            return "size: " + GroupedNumber(a.File.LibSize) + Arrow + GroupedNumber(b.File.LibSize) + " bytes";
        case TDifferenceKind::Bytes:
            if (d.Old.Kind == TRegionKind::DfuSuffix) return DescribeRegion(a, d.Old) + Arrow + DescribeRegion(b, d.New);
            return BytesText(a, d);
        case TDifferenceKind::PictureSize:
            return "picture " + std::to_string(d.Old.Picture) + ": " + SizeOf(a.ImageTable[d.Old.Picture]) + Arrow +
                   SizeOf(b.ImageTable[d.New.Picture]);
        case TDifferenceKind::Pixels: return PixelsText(d);
        case TDifferenceKind::Line: return LineDifferenceText(a, b, d);
        case TDifferenceKind::Checksum: return "checksum: " + ChecksumText(a) + Arrow + ChecksumText(b);
        case TDifferenceKind::OnlyInOld: return DescribeRegion(a, d.Old) + ": only in the first library";
        case TDifferenceKind::OnlyInNew: break;
    }
    return DescribeRegion(b, d.New) + ": only in the second library";
}

std::vector<std::string> DescribeDifferences(const TLibDocument& a, const TLibDocument& b,
                                             const std::vector<TDifference>& differences) {
    const auto onlyAfterText = [&](const TDifference& d) {
        return d.Kind == TDifferenceKind::Line && LineText(a, d.Old) == LineText(b, d.New);
    };
    // The lines of each language that differ only after their text.
    std::map<int, std::vector<int>> quiet;
    for (const TDifference& d : differences)
        if (onlyAfterText(d)) quiet[d.Old.Slot].push_back(d.Old.Line);
    std::vector<std::string> lines;
    for (const TDifference& d : differences) {
        if (!onlyAfterText(d) || quiet[d.Old.Slot].size() == 1) {
            lines.push_back(DescribeDifference(a, b, d));
            continue;
        }
        std::vector<int>& numbers = quiet[d.Old.Slot];
        if (numbers.empty()) continue;  // said with the first
        std::string line = LanguageNameOf(a, d.Old.Slot) + ": only the bytes after the text differ in " +
                           std::to_string(numbers.size()) + " lines: ";
        for (std::size_t i = 0; i < numbers.size(); ++i) line += (i ? ", " : "") + std::to_string(numbers[i]);
        lines.push_back(line);
        numbers.clear();
    }
    return lines;
}

TColorRaster SideBySide(const TLibDocument& before, const TLibDocument& after, const TDifference& d) {
    constexpr std::int32_t Gap = 4;
    constexpr TColor GapColour = MakeColor(64, 64, 64);
    constexpr TColor Marked = MakeColor(255, 0, 0);
    const TColorRaster old = DecodeImage(before, d.Old.Picture);
    const TColorRaster now = DecodeImage(after, d.New.Picture);
    const std::int32_t w = old.Width, h = old.Height;
    TColorRaster sheet(3 * w + 2 * Gap, h);
    std::fill(sheet.Pixels.begin(), sheet.Pixels.end(), GapColour);
    const auto faded = [](TColor c) {
        return MakeColor(std::uint8_t((RedOf(c) + 510) / 3), std::uint8_t((GreenOf(c) + 510) / 3),
                         std::uint8_t((BlueOf(c) + 510) / 3));
    };
    const std::int64_t bpp = BytesPerPixel(before);
    const std::uint8_t* pa = before.File.Data() + d.Old.Offset;
    const std::uint8_t* pb = after.File.Data() + d.New.Offset;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            const std::int64_t at = (std::int64_t(y) * w + x) * bpp;
            const bool differs = std::memcmp(pa + at, pb + at, std::size_t(bpp)) != 0;
            sheet.At(x, y) = old.At(x, y);
            sheet.At(w + Gap + x, y) = now.At(x, y);
            sheet.At(2 * (w + Gap) + x, y) = differs ? Marked : faded(old.At(x, y));
        }
    return sheet;
}

}  // namespace quorvane
