// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The library's map of its own bytes: every byte of the loaded file belongs
// to exactly one region, the regions in file order with no gap. The places
// come from the code that reads and writes the library (the picture chain
// ScanImages found, the pixel areas and the language lines), so the map
// cannot tell another story than export, import and the texts do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Sentence.h"

namespace quorvane {

struct TLibDocument;

enum class TRegionKind {
    Model,          // the two model characters at 27-28
    Version,        // the version digit
    Header,         // the other bytes before the first picture, carried along unread
    PictureHeader,  // a picture's 8-byte header: marker, width, height, two more bytes
    Pixels,         // a picture's pixel area
    Line,           // one text line's field of LineWidth bytes
    Unclaimed,      // bytes no part of the layout claims: padding, the end of the chain
    DfuSuffix,      // the DFU suffix before its checksum: device, product, vendor, version, "UFD", length
    Checksum,       // the last four bytes, the CRC-32 of all before them
    Unknown,        // a refused library's bytes other than its model characters
};

struct TRegion {
    std::int64_t Offset = 0;
    std::int64_t Size = 0;
    TRegionKind Kind = TRegionKind::Unknown;
    // Where the layout puts the region. It differs from Offset and Size only
    // for a damaged library: a part that reaches past the end of the file, or
    // one that begins under a part before it (then the map gives it only the
    // bytes after that part).
    std::int64_t ClaimedOffset = 0;
    std::int64_t ClaimedSize = 0;
    int Picture = 0;  // PictureHeader, Pixels: 1..ImageCount
    int Slot = 0;     // Line: the language slot, from 1
    int Line = 0;     // Line: the line number, from 0

    std::int64_t End() const { return Offset + Size; }
    bool Whole() const { return Offset == ClaimedOffset && Size == ClaimedSize; }
    bool operator==(const TRegion&) const = default;
};

class TLibraryMap {
public:
    // Every region, in file order; their sizes add up to the file's size.
    std::vector<TRegion> Regions;
    // What the layout puts where the file cannot hold it, in file order:
    // each part that reaches past the end (as LayoutProblems says it), each
    // part lying under another, a checksum place taken by the layout.
    std::vector<std::string> Problems;

    // The region that holds `offset`, or null outside 0 .. size - 1; binary
    // search over the regions.
    const TRegion* At(std::int64_t offset) const;
    // Its index in Regions, or Regions.size() outside the file.
    std::size_t IndexAt(std::int64_t offset) const;
};

// The map of the library `doc` holds, built in one pass over its layout. For
// a library IdentifyVariant refused: the model bytes when the file holds
// them, the rest "unknown".
TLibraryMap BuildLibraryMap(const TLibDocument& doc);

// The word for a kind in machine-readable output: "model", "version",
// "header", "picture_header", "pixels", "line", "unclaimed", "dfu_suffix",
// "checksum", "unknown".
std::string_view RegionKindName(TRegionKind kind);

// The name of a region's part of the layout, without its contents: "model",
// "picture 5 pixels", "german line 20", "DFU suffix", "CRC-32 of the file".
std::string RegionName(const TLibDocument& doc, const TRegion& region);

// What a region is, in words (UTF-8), for tables, tooltips and status lines:
// "picture 5 pixels 480 × 272 rgb565", "german line 20 "Einstellungen"",
// "CRC-32 of the file 0x1a2b3c4d: ok"; a damaged part says so after its
// name ("reaches past the end of the file: 4096 bytes at 0x1a2b").
std::string DescribeRegion(const TLibDocument& doc, const TRegion& region);
// The same, its parts apart: the numbers, the names and a line's text.
TSentence RegionSentence(const TLibDocument& doc, const TRegion& region);

// Where `offset` lies inside `region` and what is there, for a tooltip or a
// status line (UTF-8): "picture 5, row 12, x 40: rgb565 0x7BEF", "picture 5
// header, bytes 2-3: width 480", "german line 20, character 4 'n'",
// "german line 20, byte 30, after the text", "CRC-32 of the file: ok",
// "header, byte 5"; the region's description for the rest.
std::string DescribePlace(const TLibDocument& doc, const TRegion& region, std::int64_t offset);

// A line's text between double quotes, safe to print: its bytes shown by the
// Windows-1252 mapping, with \" \\ and \xNN for the quote, the backslash and
// the control characters.
std::string QuotedText(std::string_view bytes);

// The language name of `slot` in the library's set ("german"), or "language N".
std::string LanguageNameOf(const TLibDocument& doc, int slot);

// A picture's size in words: "480 × 272" (UTF-8).
std::string PictureSizeText(std::int32_t width, std::int32_t height);

// A checksum as the map and the comparison write it: "0x1a2b3c4d".
std::string Hex32Text(std::uint32_t value);

// "rgb565" or "rgb32", the library's pixel format.
std::string_view PixelFormatName(const TLibDocument& doc);

// The size of the DFU suffix, checksum included, and how it is recognised:
// "UFD" in its bytes 8-10 and its length in byte 11.
inline constexpr std::int64_t DfuSuffixSize = 16;

}  // namespace quorvane
