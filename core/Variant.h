// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which device model and library version a loaded library is, and the few
// layout numbers that follow from it. A library does not describe its own
// layout: everything comes from the built-in table below.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quorvane {

struct TLibDocument;

// The four supported model codes: byte 27 * 256 + byte 28.
inline constexpr std::uint16_t Model6 = 0x3620;   // "6" and a blank
inline constexpr std::uint16_t Model8 = 0x3820;   // "8" and a blank
inline constexpr std::uint16_t Model10 = 0x3130;  // "10"
inline constexpr std::uint16_t Model12 = 0x3132;  // "12", the 32-bit pixel model

inline constexpr std::int64_t ModelOffset = 27;

// File offset of the first picture header in every supported library.
inline constexpr std::int32_t ImageStart = 549;

struct TLibVariant {
    std::uint16_t Model;        // the model code that chooses this row
    std::uint8_t VersionDigit;  // the raw digit byte that chooses it
    std::int32_t TextBase;      // first language block; end of the image area
    std::uint8_t LineWidth;     // bytes per text line: 32 or 48
    std::int32_t LinesPerLanguage;
    std::uint8_t LanguageSet;   // 0..3, a row of LanguageSetTable
};

// Variant numbers 1..17; numbers 0, 4, 8, 9, 12, 13 and 14 have no row.
inline constexpr int MaxVariantNumber = 17;
inline constexpr std::array<std::optional<TLibVariant>, MaxVariantNumber + 1> VariantTable = {{
    std::nullopt,
    TLibVariant{Model6, '1', 0x17C525, 32, 272, 1},
    TLibVariant{Model6, '2', 0x182725, 32, 316, 0},
    TLibVariant{Model6, '3', 0x186625, 32, 319, 0},
    std::nullopt,
    TLibVariant{Model8, '3', 0x17ED25, 32, 284, 2},
    TLibVariant{Model8, '4', 0x184D25, 32, 328, 0},
    TLibVariant{Model8, '5', 0x187F25, 32, 331, 0},
    std::nullopt,
    std::nullopt,
    TLibVariant{Model10, '1', 0x35D25, 32, 329, 0},
    TLibVariant{Model10, '2', 0x35D25, 32, 330, 0},
    std::nullopt,
    std::nullopt,
    std::nullopt,
    TLibVariant{Model12, '6', 0x73E325, 48, 436, 3},
    TLibVariant{Model12, '7', 0x7547A5, 48, 480, 0},
    TLibVariant{Model12, '8', 0x7547A5, 48, 480, 0},
}};

// The variant values in force. All 0 until a row is chosen; never reset, so a
// row once chosen stays in force across later loads until another is chosen.
struct TCurrentVariant {
    std::int32_t TextBase = 0;
    std::int32_t LineWidth = 0;
    std::int32_t LanguageBlockSize = 0;  // LinesPerLanguage * LineWidth
    std::int32_t LanguageSet = 0;

    bool operator==(const TCurrentVariant&) const = default;
};

enum class TIdentifyResult { Refused, Supported };

bool IsSupportedModel(std::uint16_t modelCode);

// Offset of the version digit for a supported model.
std::int64_t VersionDigitOffset(std::uint16_t modelCode);

// The variant number that `modelCode` and `digit` choose, 0 for none.
int FindVariant(std::uint16_t modelCode, std::uint8_t digit);

// Forms ModelCode from bytes 27-28 and, for a supported model, chooses the
// row named by the version digit. A library too short to hold bytes 27-28 is
// refused with ModelCode 0; a supported one too short to hold its digit is
// handled as a digit without a row. Without a row CurrentVariant keeps the
// values it had.
TIdentifyResult IdentifyVariant(TLibDocument& doc);

// Copies row `variantNumber` (one that has a row) into CurrentVariant.
void SelectVariant(TLibDocument& doc, int variantNumber);

}  // namespace quorvane
