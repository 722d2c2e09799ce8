// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureRefusals.h"

#include "core/PixelFormats.h"

namespace quorvane {

// Tests run from the broadest cause to the narrowest, so the number is known to be in range before
// the image table is read with it, and zero-sized pictures are what remains at the end.
std::string ExportRefusal(const TLibDocument& doc, int n, bool shown) {
    if (shown) return {};
    if (n < 1 || n > doc.ImageCount) return "No picture is shown: choose one by its number first";
    const std::string picture = "Picture " + std::to_string(n);
    if (!PixelAreaInside(doc, n)) return picture + " lies partly outside the file: it has no pixels to export";
    const TImageEntry& e = doc.ImageTable[std::size_t(n)];
    return picture + " is " + std::to_string(e.Width) + " \u00D7 " + std::to_string(e.Height) +
           ": it has no pixels to export";
}

}  // namespace quorvane
