// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LibraryMap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/CodePage1252.h"
#include "core/LibDocument.h"
#include "core/LibraryReport.h"

namespace quorvane {

namespace {

// The DFU suffix's signature "UFD" lies 8 bytes before the end, its length
// byte 5 before it.
constexpr std::int64_t SuffixSignatureFromEnd = 8;
constexpr std::int64_t SuffixLengthFromEnd = 5;
// Counted within DfuSuffixSize, so the suffix region proper is 16 - 4 = 12 bytes long.
constexpr std::int64_t ChecksumSize = 4;

// Lays the parts of the layout end to end in file order: the bytes between
// two parts become "unclaimed", a part is cut to the end of the file, and a
// part that begins under the one before keeps only the bytes after it.
class TMapBuilder {
public:
    // FileSize is taken once here, so the file must keep its size while the map is built. The
    // document and the map are held by reference and must outlive the builder.
    TMapBuilder(const TLibDocument& doc, TLibraryMap& map) : Doc(doc), Map(map), FileSize(doc.File.LibSize) {}

    // Adds the part [offset, offset + size) as described by `region`; false
    // when none of it lies in the file after the parts already laid.
    bool Claim(TRegion region, std::int64_t offset, std::int64_t size) {
        // The claimed place is kept before any cutting, so that Whole() and DamageText can compare
        // it with the bytes the region was given.
        region.ClaimedOffset = offset;
        region.ClaimedSize = size;
        // In a file of 100 bytes with Cursor at 40, a claim of 20 bytes at 30 gets 40 to 49, and a
        // claim of 20 bytes at 90 gets 90 to 99.
        const std::int64_t end = std::min(offset + size, FileSize);
        const std::int64_t start = std::max(offset, Cursor);
        // Noted before the return below, so a part lying wholly under the others leaves a problem
        // even though it gets no region. An empty part hides nothing and is not noted.
        if (offset < Cursor && size > 0) NoteUnder(region);
        // Cursor stays where it is on this path, and no gap is laid either, so the next claim
        // starts from the same place.
        if (start >= end) return false;
        // The gap must go in before the region: this keeps Regions in file order, and keeps Cursor
        // equal to the end of the last region.
        FillTo(start);
        region.Offset = start;
        region.Size = end - start;
        Map.Regions.push_back(region);
        Cursor = end;
        return true;
    }

    // The bytes up to `offset` that no part claims.
    void FillTo(std::int64_t offset) {
        // An offset past the end fills just the rest of the file, and one at or behind Cursor adds
        // nothing, so no region of size 0 is made.
        offset = std::min(offset, FileSize);
        if (offset <= Cursor) return;
        TRegion gap;
        gap.Kind = TRegionKind::Unclaimed;
        // A gap is claimed exactly where it lies, so Whole() holds for it and no damage is
        // reported.
        gap.Offset = gap.ClaimedOffset = Cursor;
        gap.Size = gap.ClaimedSize = offset - Cursor;
        Map.Regions.push_back(gap);
        Cursor = offset;
    }

    std::int64_t Position() const { return Cursor; }

private:
    // Must run before the new region is pushed, while Regions.back() is still the part that ends
    // at Cursor. The region passed in needs its claimed place and its numbers, but not yet its
    // Offset and Size.
    void NoteUnder(const TRegion& region) {
        const TRegion* before = Map.Regions.empty() ? nullptr : &Map.Regions.back();
        Map.Problems.push_back(RegionName(Doc, region) + " (" + std::to_string(region.ClaimedSize) + " bytes at " +
                               HexNumber(region.ClaimedOffset) + ") begins under " +
                               (before ? RegionName(Doc, *before) : std::string("the part before it")));
    }

    const TLibDocument& Doc;
    TLibraryMap& Map;
    const std::int64_t FileSize;
    std::int64_t Cursor = 0;
};

// The caller sets Picture, Slot or Line where the kind needs them; Claim fills in the four place
// fields.
TRegion OfKind(TRegionKind kind) {
    TRegion region;
    region.Kind = kind;
    return region;
}

// With the model bytes present this gives unknown, model, unknown. A file too short for them
// becomes a single unknown region, and an empty file gives no region at all.
void MapRefused(const TLibDocument& doc, TMapBuilder& builder) {
    if (doc.File.Holds(ModelOffset, 2)) {
        builder.Claim(OfKind(TRegionKind::Unknown), 0, ModelOffset);
        builder.Claim(OfKind(TRegionKind::Model), ModelOffset, 2);
    }
    // Position() is read after the claims above, so this takes exactly what is left; when that is
    // nothing, the size is 0 and Claim adds no region.
    builder.Claim(OfKind(TRegionKind::Unknown), builder.Position(), doc.File.LibSize - builder.Position());
}

// The version digit's place depends on the model, so the header is laid in pieces around the model
// bytes and the digit. The claims run in rising order because Claim takes any start behind Cursor
// for an overlap.
void MapHeader(const TLibDocument& doc, TMapBuilder& builder) {
    const std::int64_t digit = VersionDigitOffset(doc.ModelCode);
    builder.Claim(OfKind(TRegionKind::Header), 0, ModelOffset);
    builder.Claim(OfKind(TRegionKind::Model), ModelOffset, 2);
    builder.Claim(OfKind(TRegionKind::Header), ModelOffset + 2, digit - (ModelOffset + 2));
    builder.Claim(OfKind(TRegionKind::Version), digit, 1);
    builder.Claim(OfKind(TRegionKind::Header), digit + 1, ImageStart - (digit + 1));
}

void MapPictures(const TLibDocument& doc, TMapBuilder& builder) {
    for (int n = 1; n <= doc.ImageCount; ++n) {
        TRegion region = OfKind(TRegionKind::PictureHeader);
        region.Picture = n;
        builder.Claim(region, doc.ImageTable[n].HeaderOffset, ImageHeaderSize);
        // Claim takes its region by value, so the places it wrote for the header are not in this
        // copy; just the picture number carries over.
        region.Kind = TRegionKind::Pixels;
        builder.Claim(region, PixelAreaOffset(doc, n), PixelAreaSize(doc, n));
    }
}

void MapTexts(const TLibDocument& doc, TMapBuilder& builder) {
    // Without a row of its own the values in force are an earlier library's.
    if (doc.VariantNumber == 0) return;
    // If the pictures already reach past TextBase this adds nothing, and Claim then notes each
    // line that begins under them.
    builder.FillTo(doc.CurrentVariant.TextBase);
    const std::int64_t width = doc.CurrentVariant.LineWidth;
    for (int slot = 1; slot <= LanguageCount(doc.CurrentVariant.LanguageSet); ++slot) {
        for (int line = 0; line < LineCount(doc); ++line) {
            const std::int64_t offset = LineOffset(doc, slot, line);
            // Ends the walk over all slots, not just this one. A line that starts inside the file
            // but runs past its end still goes to Claim, which cuts it.
            if (offset >= doc.File.LibSize) return;
            TRegion region = OfKind(TRegionKind::Line);
            region.Slot = slot;
            region.Line = line;
            builder.Claim(region, offset, width);
        }
    }
}

bool HasSuffixSignature(const TLibFile& file) {
    // The size is checked first because both reads below count back from the end. In a file of
    // 1000 bytes the signature is looked for at 992 and the length byte at 995, just before the
    // checksum at 996.
    if (!file.Holds(file.LibSize - DfuSuffixSize, DfuSuffixSize)) return false;
    const std::uint8_t* signature = file.Data() + file.LibSize - SuffixSignatureFromEnd;
    return std::memcmp(signature, "UFD", 3) == 0 && file.Data()[file.LibSize - SuffixLengthFromEnd] == DfuSuffixSize;
}

// The suffix and the checksum take the end of the file unless the layout
// reaches into it: then the bytes belong to the part that reads and writes
// them, and the map says where the checksum would go.
void MapSuffix(const TLibDocument& doc, TLibraryMap& map, TMapBuilder& builder) {
    const TLibFile& file = doc.File;
    // A file this short has no place for a checksum; its bytes are left to the last FillTo in
    // BuildLibraryMap.
    if (file.LibSize < ChecksumSize) return;
    const std::int64_t checksumAt = file.LibSize - ChecksumSize;
    // A layout that ends exactly at checksumAt leaves the checksum its place, hence the strict
    // comparison.
    if (builder.Position() > checksumAt) {
        // The regions laid so far cover every byte before Position(), which is past checksumAt, so
        // At finds a region and the pointer is not null.
        const TRegion* holder = map.At(checksumAt);
        map.Problems.push_back("the checksum's place, the last 4 bytes, lies in " + RegionName(doc, *holder) +
                               "; saving writes the checksum over it");
        return;
    }
    // Negative for a file shorter than the suffix, and then the test of Position() fails. With
    // 1000 bytes the suffix takes 984 to 995 and the checksum 996 to 999; if the layout ends at
    // 990, the six bytes up to 995 become unclaimed when the checksum is claimed.
    const std::int64_t suffixAt = file.LibSize - DfuSuffixSize;
    if (builder.Position() <= suffixAt && HasSuffixSignature(file))
        builder.Claim(OfKind(TRegionKind::DfuSuffix), suffixAt, DfuSuffixSize - ChecksumSize);
    builder.Claim(OfKind(TRegionKind::Checksum), checksumAt, ChecksumSize);
}

std::string Hex16(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x", value & 0xFFFFu);
    return text;
}

std::string SuffixText(const TLibFile& file, const TRegion& region) {
    const std::int64_t at = region.Offset;
    // The fields are read at fixed distances from the region's start, so a region shorter than the
    // full 12 bytes is given by its name alone.
    if (region.Size < DfuSuffixSize - ChecksumSize) return "DFU suffix";
    return "DFU suffix: device " + Hex16(file.ReadU16(at)) + ", product " + Hex16(file.ReadU16(at + 2)) +
           ", vendor " + Hex16(file.ReadU16(at + 4)) + ", DFU version " + Hex16(file.ReadU16(at + 6));
}

std::string VersionRegionText(const TLibDocument& doc) {
    // Read without a check: a Version region exists just when the file holds this byte, so call
    // this for such a region only.
    const std::uint8_t byte = doc.File.Data()[VersionDigitOffset(doc.ModelCode)];
    char text[48];
    // A byte outside printable ASCII is written as a number, so 0x07 gives "version 0x07" and no
    // control character reaches the output.
    if (byte >= 0x20 && byte < 0x7F) std::snprintf(text, sizeof text, "version '%c'", byte);
    else std::snprintf(text, sizeof text, "version 0x%02x", byte);
    return std::string(text) +
           (doc.VariantNumber ? " (variant " + std::to_string(doc.VariantNumber) + ")" : " (no variant)");
}

std::string ModelText(const TLibFile& file) {
    // The bytes in the file have no closing NUL, so the view carries its length. A refused library
    // can hold anything here, and QuotedText escapes what cannot be shown.
    return "model " + QuotedText(std::string_view(reinterpret_cast<const char*>(file.Data()) + ModelOffset, 2));
}

std::string SizeText(const TImageEntry& e) { return PictureSizeText(e.Width, e.Height); }

// What follows the name of a part the file does not hold whole.
std::string DamageText(const TLibDocument& doc, const TRegion& region) {
    if (region.Whole()) return {};
    const std::string claimed = std::to_string(region.ClaimedSize) + " bytes at " + HexNumber(region.ClaimedOffset);
    // A part may both begin under another and run past the end; the end is tested first, so that
    // is the damage reported. Both texts start with a comma because they are joined directly to
    // the description.
    if (region.ClaimedOffset + region.ClaimedSize > doc.File.LibSize)
        return ", reaches past the end of the file: " + claimed;
    return ", begins under the part before it: " + claimed;
}

}  // namespace

std::size_t TLibraryMap::IndexAt(std::int64_t offset) const {
    // Turning these cases away, with the first region starting at 0, guarantees that upper_bound
    // below never returns the beginning, so the subtraction cannot wrap.
    if (Regions.empty() || offset < 0 || offset >= Regions.back().End()) return Regions.size();
    // Finds the first region starting after the offset; the one before it holds the offset, as
    // there are no gaps. With regions starting at 0, 27 and 29, offset 28 finds index 2 and gives
    // 1. Regions must stay sorted for this.
    const auto after = std::upper_bound(Regions.begin(), Regions.end(), offset,
                                        [](std::int64_t o, const TRegion& r) { return o < r.Offset; });
    return std::size_t(after - Regions.begin()) - 1;
}

// The pointer leads into Regions and is no longer valid once that vector changes or the map is
// gone.
const TRegion* TLibraryMap::At(std::int64_t offset) const {
    const std::size_t index = IndexAt(offset);
    return index < Regions.size() ? &Regions[index] : nullptr;
}

TLibraryMap BuildLibraryMap(const TLibDocument& doc) {
    TLibraryMap map;
    TMapBuilder builder(doc, map);
    if (!IsSupportedModel(doc.ModelCode)) {
        MapRefused(doc, builder);
        return map;
    }
    // This assigns the whole list, so it must come before the claims, which append their own
    // problems to it.
    map.Problems = LayoutProblems(doc);
    // These steps must keep this order, since Cursor only moves forward: a part claimed late would
    // be cut or lost under the ones after it. The suffix comes last because it takes just what the
    // layout left.
    MapHeader(doc, builder);
    MapPictures(doc, builder);
    MapTexts(doc, builder);
    MapSuffix(doc, map, builder);
    // Covers what no step took, such as the last two bytes when the layout ends two bytes before
    // the end of the file and the checksum got no region.
    builder.FillTo(doc.File.LibSize);
    return map;
}

std::string_view RegionKindName(TRegionKind kind) {
    // There is no default, so a compiler that warns about unhandled enumerators points out a kind
    // added without a word.
    switch (kind) {
        case TRegionKind::Model: return "model";
        case TRegionKind::Version: return "version";
        case TRegionKind::Header: return "header";
        case TRegionKind::PictureHeader: return "picture_header";
        case TRegionKind::Pixels: return "pixels";
        case TRegionKind::Line: return "line";
        case TRegionKind::Unclaimed: return "unclaimed";
        case TRegionKind::DfuSuffix: return "dfu_suffix";
        case TRegionKind::Checksum: return "checksum";
        case TRegionKind::Unknown: break;
    }
    return "unknown";
}

std::string LanguageNameOf(const TLibDocument& doc, int slot) {
    const auto name = LanguageName(doc.CurrentVariant.LanguageSet, slot);
    return name ? std::string(*name) : "language " + std::to_string(slot);
}

std::string PictureSizeText(std::int32_t width, std::int32_t height) {
    // The multiplication sign is written as its two UTF-8 bytes. The space after it also ends the
    // hex escape, which would otherwise take in any hex digit that followed.
    return std::to_string(width) + " \xC3\x97 " + std::to_string(height);
}

std::string Hex32Text(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

std::string_view PixelFormatName(const TLibDocument& doc) {
    return ImageFormatOf(doc) == TImageFormat::ifRgb32 ? "rgb32" : "rgb565";
}

// Uses the kind and the numbers but not the places, so it also works for a region not yet laid, as
// NoteUnder needs.
std::string RegionName(const TLibDocument& doc, const TRegion& region) {
    switch (region.Kind) {
        case TRegionKind::Model: return "model";
        case TRegionKind::Version: return "version";
        case TRegionKind::Header: return "header";
        case TRegionKind::PictureHeader: return "picture " + std::to_string(region.Picture) + " header";
        case TRegionKind::Pixels: return "picture " + std::to_string(region.Picture) + " pixels";
        case TRegionKind::Line: return LanguageNameOf(doc, region.Slot) + " line " + std::to_string(region.Line);
        case TRegionKind::Unclaimed: return "unclaimed";
        case TRegionKind::DfuSuffix: return "DFU suffix";
        case TRegionKind::Checksum: return "CRC-32 of the file";
        case TRegionKind::Unknown: break;
    }
    return "unknown";
}

TSentence RegionSentence(const TLibDocument& doc, const TRegion& region) {
    const TLibFile& file = doc.File;
    const TSentencePart name = WordsPart(RegionName(doc, region));
    TSentence said;
    switch (region.Kind) {
        case TRegionKind::Model: said = {"%1", {WordsPart(ModelText(file))}}; break;
        case TRegionKind::Version: said = {"%1", {WordsPart(VersionRegionText(doc))}}; break;
        case TRegionKind::PictureHeader:
            said = {"%1 %2", {name, VerbatimPart(SizeText(doc.ImageTable[region.Picture]))}};
            break;
        case TRegionKind::Pixels:
            said = {"%1 %2 %3",
                    {name, VerbatimPart(SizeText(doc.ImageTable[region.Picture])),
                     VerbatimPart(std::string(PixelFormatName(doc)))}};
            break;
        case TRegionKind::Line: {
            // Reads by Offset and Size, not by the claimed place, so a cut line shows just the
            // bytes given to it and the read does not pass the end of the file.
            const std::string text = QuotedText(FieldText(file.Data() + region.Offset, std::size_t(region.Size)));
            said = {"%1 %2", {name, VerbatimPart(text)}};
            break;
        }
        case TRegionKind::DfuSuffix: said = {"%1", {WordsPart(SuffixText(file, region))}}; break;
        case TRegionKind::Checksum: {
            const std::uint32_t stored = file.StoredChecksum(), computed = file.ComputedChecksum();
            if (stored == computed) said = {"%1 %2: ok", {name, VerbatimPart(Hex32Text(stored))}};
            else
                said = {"%1 %2: wrong, computed %3",
                        {name, VerbatimPart(Hex32Text(stored)), VerbatimPart(Hex32Text(computed))}};
            break;
        }
        default: said = {"%1", {name}};
    }
    const std::string damage = DamageText(doc, region);
    if (damage.empty()) return said;
    // The finished sentence becomes the first part of a new one, so every kind can report damage
    // without a pattern of its own. No space stands between the two because the damage text brings
    // its comma.
    return {"%1%2", {SentencePart(std::move(said)), WordsPart(damage)}};
}

std::string DescribeRegion(const TLibDocument& doc, const TRegion& region) {
    return EnglishOf(RegionSentence(doc, region));
}

namespace {

std::string PixelPlace(const TLibDocument& doc, const TRegion& r, std::int64_t offset) {
    const TImageEntry& e = doc.ImageTable[r.Picture];
    const std::int64_t bpp = BytesPerPixel(doc);
    // Counted from the claimed start, so rows stay right when the front of the area is cut. With
    // the area at 1000, 2 bytes per pixel and width 480, offset 2001 is in pixel 500, which starts
    // at 2000: row 1, x 20.
    const std::int64_t pixel = (offset - r.ClaimedOffset) / bpp;
    const std::int64_t first = r.ClaimedOffset + pixel * bpp;
    std::string place = "picture " + std::to_string(r.Picture) + ", row " + std::to_string(pixel / e.Width) +
                        ", x " + std::to_string(pixel % e.Width);
    // A pixel that begins under an earlier part or is cut by the end of the file gets its place
    // but no value.
    if (first < r.Offset || !doc.File.Holds(first, bpp)) return place;
    const std::uint8_t* p = doc.File.Data() + first;
    char value[32];
    if (bpp == 4) {
        const TColor c = DecodeRgb32({p[0], p[1], p[2], p[3]});
        std::snprintf(value, sizeof value, ": rgb32 #%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
    } else {
        // The low byte comes first in the file: EF 7B reads as 0x7BEF.
        std::snprintf(value, sizeof value, ": rgb565 0x%04X", unsigned(p[0] | (p[1] << 8)));
    }
    return place + value;
}

std::string HeaderPlace(const TLibDocument& doc, const TRegion& r, std::int64_t offset) {
    const TImageEntry& e = doc.ImageTable[r.Picture];
    const std::int64_t at = offset - r.ClaimedOffset;
    const std::string name = RegionName(doc, r);
    // Either byte of a pair gives the same answer, so offsets 2 and 3 both name the width.
    if (at < 2) return name + ", bytes 0-1: marker " + HexNumber(doc.File.ReadU16(r.ClaimedOffset));
    if (at < 4) return name + ", bytes 2-3: width " + std::to_string(e.Width);
    if (at < 6) return name + ", bytes 4-5: height " + std::to_string(e.Height);
    return name + ", byte " + std::to_string(at) + ", not read";
}

std::string LinePlace(const TLibDocument& doc, const TRegion& r, std::int64_t offset) {
    const std::int64_t at = offset - r.ClaimedOffset;
    const std::string_view text = FieldText(doc.File.Data() + r.Offset, std::size_t(r.Size));
    const std::string name = RegionName(doc, r);
    // Here `at` counts from the claimed start but `text` begins at the given one, so they match
    // only if the front of the line is uncut; otherwise no character is named.
    if (r.Offset != r.ClaimedOffset || at >= std::int64_t(text.size()))
        return name + ", byte " + std::to_string(at) + ", after the text";
    // The character as QuotedText shows it, between single quotes.
    std::string shown = QuotedText(text.substr(std::size_t(at), 1));
    shown = shown.substr(1, shown.size() - 2);
    // Between single quotes the double quote needs no backslash; an escaped backslash or control
    // character stays as it is.
    if (shown == "\\\"") shown = "\"";
    return name + ", character " + std::to_string(at) + " '" + shown + "'";
}

}  // namespace

// The offset must lie inside the region; this is not checked here. Cases that break out of the
// switch get the region's full description.
std::string DescribePlace(const TLibDocument& doc, const TRegion& region, std::int64_t offset) {
    switch (region.Kind) {
        case TRegionKind::Pixels: return PixelPlace(doc, region, offset);
        case TRegionKind::PictureHeader: return HeaderPlace(doc, region, offset);
        case TRegionKind::Line: return LinePlace(doc, region, offset);
        case TRegionKind::Checksum: {
            if (!region.Whole()) break;
            const bool ok = doc.File.StoredChecksum() == doc.File.ComputedChecksum();
            return RegionName(doc, region) + (ok ? ": ok" : ": wrong, saving writes a fresh one");
        }
        case TRegionKind::Header:
        case TRegionKind::Unclaimed:
        case TRegionKind::Unknown:
            // Counted within this region: the header is laid in pieces, so the number starts again
            // at 0 after the model bytes and after the version digit.
            return RegionName(doc, region) + ", byte " + std::to_string(offset - region.Offset) + " of " +
                   std::to_string(region.Size);
        default: break;
    }
    return DescribeRegion(doc, region);
}

std::string QuotedText(std::string_view bytes) {
    std::string quoted = "\"";
    for (const char c : bytes) {
        // Where char is signed, 0xE4 would be negative and pass the test for control characters
        // below, so the comparisons use the unsigned value.
        const auto byte = static_cast<std::uint8_t>(c);
        // Bytes from 0x80 to 0x9F are escaped just when the mapping leaves them a control code
        // below 0xA0. The euro sign at 0x80 maps to U+20AC and is shown as a character.
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0 && ByteToUnicode(byte) < 0xA0)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        } else {
            quoted += BytesToUtf8(std::string_view(&c, 1));
        }
    }
    return quoted + "\"";
}

}  // namespace quorvane
