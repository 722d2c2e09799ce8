// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Variant.h"

#include "core/LibDocument.h"

namespace quorvane {

// Recognises a library by its model bytes and version digit and puts the matching layout row in
// force. IdentifyVariant drives the rest: it forms the model code, finds the digit, looks up the
// row and has SelectVariant copy it into the document.
bool IsSupportedModel(std::uint16_t modelCode) {
    return modelCode == Model6 || modelCode == Model8 || modelCode == Model10 ||
           modelCode == Model12;
}

std::int64_t VersionDigitOffset(std::uint16_t modelCode) {
    switch (modelCode) {
        case Model6: return 36;
        case Model8: return 38;
        case Model10: return 37;
        case Model12: return 39;
        default: return -1;
    }
}

int FindVariant(std::uint16_t modelCode, std::uint8_t digit) {
    for (int number = 1; number <= MaxVariantNumber; ++number) {
        // Both must match, since digit '3' occurs for Model6 (row 3) and Model8 (row 5).
        const auto& row = VariantTable[number];
        if (row && row->Model == modelCode && row->VersionDigit == digit) return number;
    }
    return 0;
}

void SelectVariant(TLibDocument& doc, int variantNumber) {
    // A number outside the table throws, but an empty row is not checked for, so callers must pass
    // a number FindVariant returned.
    const TLibVariant& row = *VariantTable.at(variantNumber);
    doc.CurrentVariant.TextBase = row.TextBase;
    doc.CurrentVariant.LineWidth = row.LineWidth;
    doc.CurrentVariant.LanguageBlockSize = row.LinesPerLanguage * row.LineWidth;
    doc.CurrentVariant.LanguageSet = row.LanguageSet;
}

TIdentifyResult IdentifyVariant(TLibDocument& doc) {
    const TLibFile& file = doc.File;
    // Cleared first, so a refusal leaves no earlier library's number or digit behind.
    doc.VariantNumber = 0;
    doc.VersionByte.reset();
    if (!file.Holds(ModelOffset, 2)) {
        doc.ModelCode = 0;
        return TIdentifyResult::Refused;
    }
    doc.ModelCode = static_cast<std::uint16_t>(file.Data()[ModelOffset] * 256 + file.Data()[ModelOffset + 1]);
    if (!IsSupportedModel(doc.ModelCode)) return TIdentifyResult::Refused;

    const std::int64_t digitOffset = VersionDigitOffset(doc.ModelCode);
    if (file.Holds(digitOffset, 1)) {
        doc.VersionByte = file.Data()[digitOffset];
        doc.VariantNumber = FindVariant(doc.ModelCode, *doc.VersionByte);
        if (doc.VariantNumber != 0) SelectVariant(doc, doc.VariantNumber);
    }
    // A known model is supported even without a row; VariantNumber 0 tells callers so.
    return TIdentifyResult::Supported;
}

}  // namespace quorvane
