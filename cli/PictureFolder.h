// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of picture files named the way `export --all` names them,
// image_<n>_<w>x<h>.bmp or .png, read back for `import --all`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/LibDocument.h"

namespace quorvane::cli {

// "image_<n>_<w>x<h>" and `extension` (".bmp").
std::string PictureFileName(int n, const TImageEntry& entry, const std::string& extension);

// The pictures that `dir` holds a file for, each with its number, decoded
// and checked against the library. Files with other names are ignored. Every
// problem is refused at once, each in its own message: a file named for a
// picture the library does not have, a name whose size is not the picture's,
// a file whose picture is not the size its name says or that cannot be read,
// two files for one picture, a picture whose pixels lie outside the file or
// do not fit its slot.
std::vector<std::pair<int, TColorRaster>> ReadPictureFolder(const TLibDocument& doc, const std::string& dir);

}  // namespace quorvane::cli
