// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PictureFolder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "cli/Arguments.h"
#include "cli/CliFailure.h"
#include "cli/Library.h"
#include "imagefiles/ImageFiles.h"

namespace quorvane::cli {

namespace {

struct TPictureName {
    int Number;
    std::int32_t Width;
    std::int32_t Height;
};

std::optional<long long> NumberBetween(std::string_view name, std::size_t& at, std::string_view end) {
    const std::size_t stop = name.find(end, at);
    if (stop == std::string_view::npos) return std::nullopt;
    const auto number = ParseWholeNumber(name.substr(at, stop - at));
    at = stop + end.size();
    return number;
}

// The number and size in a name like "image_3_480x272.png", or none for any
// other name.
std::optional<TPictureName> ParsePictureName(std::string_view name) {
    const std::string_view prefix = "image_";
    if (!name.starts_with(prefix) || !(name.ends_with(".bmp") || name.ends_with(".png"))) return std::nullopt;
    name.remove_suffix(4);
    std::size_t at = prefix.size();
    const auto n = NumberBetween(name, at, "_");
    const auto w = n ? NumberBetween(name, at, "x") : std::nullopt;
    const auto h = w ? ParseWholeNumber(name.substr(at)) : std::nullopt;
    constexpr long long Largest = 0x7FFFFFFF;
    if (!h || *n > Largest || *w > Largest || *h > Largest) return std::nullopt;
    return TPictureName{int(*n), std::int32_t(*w), std::int32_t(*h)};
}

}  // namespace

std::string PictureFileName(int n, const TImageEntry& entry, const std::string& extension) {
    return "image_" + std::to_string(n) + "_" + std::to_string(entry.Width) + "x" + std::to_string(entry.Height) +
           extension;
}

std::vector<std::pair<int, TColorRaster>> ReadPictureFolder(const TLibDocument& doc, const std::string& dir) {
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        paths.push_back(it->path());
    if (error) ThrowRefused("cannot read the folder " + dir + ": " + error.message());
    std::sort(paths.begin(), paths.end());

    std::vector<std::string> problems;
    std::map<int, std::string> fileOf;  // picture number -> the file taken for it
    std::vector<std::pair<int, TColorRaster>> pictures;
    for (const std::filesystem::path& path : paths) {
        const auto name = ParsePictureName(path.filename().string());
        if (!name) continue;
        const std::string shown = path.string();
        const int n = name->Number;
        if (n < 1 || n > doc.ImageCount) {
            problems.push_back(shown + ": the library has no picture " + std::to_string(n) + " (it has " +
                               std::to_string(doc.ImageCount) + ")");
            continue;
        }
        const TImageEntry& e = doc.ImageTable[n];
        if (const auto [first, fresh] = fileOf.emplace(n, shown); !fresh) {
            problems.push_back(shown + ": a second file for picture " + std::to_string(n) + " (the first is " +
                               first->second + ")");
            continue;
        }
        if (name->Width != e.Width || name->Height != e.Height) {
            problems.push_back(shown + ": named for a picture of " + SizeText(name->Width, name->Height) +
                               ", but picture " + std::to_string(n) + " is " + SizeText(e.Width, e.Height));
            continue;
        }
        if (!PixelAreaInside(doc, n)) {
            problems.push_back(shown + ": the pixels of picture " + std::to_string(n) +
                               " reach past the end of the library");
            continue;
        }
        if (const auto why = SlotOverflow(doc, n)) {
            problems.push_back(shown + ": " + *why);
            continue;
        }
        TImageReadResult image = ReadImageFile(shown);
        if (!image.Raster) {
            problems.push_back(image.Error);
            continue;
        }
        if (image.Raster->Width != e.Width || image.Raster->Height != e.Height) {
            problems.push_back(shown + ": the picture is " + SizeText(image.Raster->Width, image.Raster->Height) +
                               ", not the " + SizeText(e.Width, e.Height) + " its name says");
            continue;
        }
        pictures.emplace_back(n, std::move(*image.Raster));
    }
    if (!problems.empty()) ThrowRefused(problems);
    return pictures;
}

}  // namespace quorvane::cli
