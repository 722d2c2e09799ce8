// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The library document: the loaded library and everything the rest of the
// program knows about it. One instance lives as long as its owner (the main
// window, or one run of the command-line tool); nothing here knows of windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/ImageTable.h"
#include "core/LanguageTables.h"
#include "core/LibFile.h"
#include "core/PixelFormats.h"
#include "core/Variant.h"

namespace quorvane {

struct TLibDocument {
    TLibFile File;

    // Bytes 27 * 256 + 28, formed at every load, kept for a refused library too.
    std::uint16_t ModelCode = 0;
    // The raw version digit read at the last load; none when the library was
    // refused or is too short to hold it.
    std::optional<std::uint8_t> VersionByte;
    // The row chosen at the last load, 0 when its digit chose none.
    int VariantNumber = 0;
    // The values in force: those of the last row chosen in this document's life.
    TCurrentVariant CurrentVariant;

    TImageTable ImageTable{};
    std::int32_t ImageCount = 0;
};

// The steps of a load that involve no window: LoadLib, IdentifyVariant and,
// for a supported library, ScanImages. A refused library leaves ImageCount 0.
// On a failed read the document is unchanged and the reason is returned.
struct TOpenResult {
    TFileResult file;
    TIdentifyResult identity = TIdentifyResult::Refused;
};
TOpenResult OpenLibrary(TLibDocument& doc, const std::string& path);

// IdentifyVariant and ScanImages on the bytes already held.
TIdentifyResult Interpret(TLibDocument& doc);

}  // namespace quorvane
