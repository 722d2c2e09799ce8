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

// "image_<n>_<w>x<h>" and `extension` (".bmp"); read back in any case.
std::string PictureFileName(int n, const TImageEntry& entry, const std::string& extension);

// "picture 6 is 32 x 32", or "picture 7 has no pixels (0 x 16)": picture n
// in a sentence about sizes.
std::string PictureAndItsSize(int n, const TImageEntry& entry);

// The pictures that `dir` holds a file for, in the order of their numbers,
// each decoded and checked against the library at `libraryPath`. Files with
// other names are left, each with a warning when its name looks meant for a
// picture (image_..., or a picture's extension). Every
// problem is refused at once, each in its own message: a file named for a
// picture the library does not have, a name whose size is not the picture's,
// a file whose picture is not the size its name says or that cannot be read,
// two files for one picture, a picture whose pixels lie outside the file or
// do not fit its slot; and a folder without any picture file, which is the
// wrong folder rather than nothing to do. A file of another size is refused
// by its header, before its pixels are decoded. `output`, the library's
// target, must not be one of the files taken: writing it would destroy that
// picture.
std::vector<std::pair<int, TColorRaster>> ReadPictureFolder(const TLibDocument& doc, const std::string& libraryPath,
                                                            const std::string& dir, const std::string& output);

}  // namespace quorvane::cli
