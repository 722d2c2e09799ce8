// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LibDocument.h"

namespace quorvane {

TIdentifyResult Interpret(TLibDocument& doc) {
    const TIdentifyResult identity = IdentifyVariant(doc);
    if (identity == TIdentifyResult::Refused) {
        doc.ImageCount = 0;  // the table describes bytes no longer held
        return identity;
    }
    ScanImages(doc);
    return identity;
}

TOpenResult OpenLibrary(TLibDocument& doc, const std::string& path) {
    TOpenResult result;
    result.file = doc.File.LoadLib(path);
    if (result.file) result.identity = Interpret(doc);
    return result;
}

}  // namespace quorvane
