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
#include "cli/InputOutput.h"
#include "cli/Library.h"
#include "imagefiles/ImageFiles.h"

namespace quorvane::cli {

namespace {

// The parts of a name like "image_3_480x272.png" (in any case), as digits.
struct TPictureName {
    // The three parts are kept as the digits written, so that a message can quote the name as it
    // was given. ParsePictureName makes sure that each has at least one digit; whether the numbers
    // fit the library is checked later.
    std::string Number;
    std::string Width;
    std::string Height;
};

// Only A to Z change; other bytes stay as they are, so a name keeps its length and the result does
// not depend on the locale.
std::string Lowercase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Empty text is refused too, so a name with a part missing, such as "image__480x272.png", is no
// picture name.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Cuts the name at its first underscore after the prefix and at the first x after that. For
// "image_3_480x272.png" the middle is "3_480x272", the underscore is at 1 and the x at 5, which
// gives "3", "480" and "272".
std::optional<TPictureName> ParsePictureName(const std::string& fileName) {
    const std::string name = Lowercase(fileName);
    const std::string_view prefix = "image_";
    if (!name.starts_with(prefix) || !(name.ends_with(".bmp") || name.ends_with(".png"))) return std::nullopt;
    // The 4 is the length of the extension with its dot. The subtraction cannot go below zero: the
    // prefix ends in an underscore and the extension starts with a dot, so the two never overlap,
    // and "image_.png" leaves an empty middle.
    const std::string_view middle = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
    const std::size_t underscore = middle.find('_');
    // The search starts at the underscore, so the x lies behind it and the width's length below
    // cannot wrap round.
    const std::size_t x = middle.find('x', underscore == std::string_view::npos ? 0 : underscore);
    if (underscore == std::string_view::npos || x == std::string_view::npos) return std::nullopt;
    TPictureName parts{std::string(middle.substr(0, underscore)),
                       std::string(middle.substr(underscore + 1, x - underscore - 1)),
                       std::string(middle.substr(x + 1))};
    // This also turns away names with something extra: "image_3_480x272_b.png" yields the height
    // "272_b".
    if (!AllDigits(parts.Number) || !AllDigits(parts.Width) || !AllDigits(parts.Height)) return std::nullopt;
    return parts;
}

// Whether a name not taken was probably meant for a picture.
bool LooksLikeAPictureName(const std::string& fileName) {
    const std::string name = Lowercase(fileName);
    return name.starts_with("image_") || name.ends_with(".bmp") || name.ends_with(".png");
}

// `digits` as the number it stands for when that is 1 to `largest`.
std::optional<std::int32_t> NumberUpTo(const std::string& digits, std::int32_t largest) {
    // The range is checked before the cast, so the narrowing loses nothing. With a largest of 0
    // every number is refused.
    const auto number = ParseWholeNumber(digits);
    if (!number || *number < 1 || *number > largest) return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

// "; it has a subfolder mytheme/ with 13" (files named for pictures), or
// nothing when no subfolder of `paths` holds any: a theme unzipped into a
// folder of its own is the usual reason a folder holds no picture file.
std::string SubfoldersWithPictureFiles(const std::vector<std::filesystem::path>& paths) {
    // Looks one level down only. A subfolder that cannot be opened counts as holding nothing,
    // since this merely adds a hint to a refusal already decided.
    std::vector<std::string> found;
    for (const std::filesystem::path& path : paths) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) continue;
        int count = 0;
        for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
            if (ParsePictureName(it->path().filename().string())) ++count;
        if (count > 0) found.push_back(path.filename().string() + "/ with " + std::to_string(count));
    }
    if (found.empty()) return {};
    std::string list;
    for (const std::string& f : found) list += (list.empty() ? "" : ", ") + f;
    return found.size() == 1 ? "; it has a subfolder " + list : "; it has subfolders " + list;
}

}  // namespace

// ParsePictureName reads this form back, so the two must change together.
std::string PictureFileName(int n, const TImageEntry& entry, const std::string& extension) {
    return "image_" + std::to_string(n) + "_" + std::to_string(entry.Width) + "x" + std::to_string(entry.Height) +
           extension;
}

std::string PictureAndItsSize(int n, const TImageEntry& entry) {
    const std::string size = SizeText(entry.Width, entry.Height);
    return "picture " + std::to_string(n) +
           (entry.Width > 0 && entry.Height > 0 ? " is " + size : " has no pixels (" + size + ")");
}

std::vector<std::pair<int, TColorRaster>> ReadPictureFolder(const TLibDocument& doc, const std::string& libraryPath,
                                                            const std::string& dir, const std::string& output) {
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    // The error_code forms report a failure through the variable instead of throwing. A listing
    // that breaks off midway is refused below, so a partial folder is never imported.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        paths.push_back(it->path());
    if (error) ThrowRefused("cannot read the folder " + dir + ": " + error.message());
    // A directory is listed in no set order. Sorting makes the messages, and which of two files
    // counts as the first, the same on every run.
    std::sort(paths.begin(), paths.end());

    std::vector<std::string> problems;
    std::map<int, std::string> fileOf;  // picture number -> the file taken for it
    std::vector<std::pair<int, TColorRaster>> pictures;
    for (const std::filesystem::path& path : paths) {
        const std::string shown = path.string();
        const std::string fileName = path.filename().string();
        const auto name = ParsePictureName(fileName);
        if (!name) {
            if (LooksLikeAPictureName(fileName))
                Warn(shown + ": not used: a picture's file is named image_<n>_<w>x<h>.bmp or .png");
            continue;
        }
        // This bound also guards the table access below, where the picture number is the index
        // itself.
        const auto number = NumberUpTo(name->Number, doc.ImageCount);
        if (!number) {
            problems.push_back(shown + ": the library has no picture " + name->Number + " (it has " +
                               std::to_string(doc.ImageCount) + ")");
            continue;
        }
        const int n = *number;
        // Files passed over above do not matter here, so the output may lie in the same folder as
        // long as it is none of the picture files.
        RequireOutputIsNotInput(output, shown, "picture");
        const TImageEntry& e = doc.ImageTable[n];
        // A failed emplace leaves the earlier entry and points to it, which supplies the first
        // file's name. With image_3_480x272.bmp and image_3_480x272.png, the .bmp sorts first and
        // the .png is reported. The number is taken before the size checks, so a second file is
        // reported even when the first has a problem of its own.
        if (const auto [first, fresh] = fileOf.emplace(n, shown); !fresh) {
            problems.push_back(shown + ": a second file for picture " + std::to_string(n) + " (the first is " +
                               first->second + ")");
            continue;
        }
        const auto width = ParseWholeNumber(name->Width), height = ParseWholeNumber(name->Height);
        // From here on the name's size equals the table's, which the message about the decoded
        // picture's size relies on.
        if (!width || !height || *width != e.Width || *height != e.Height) {
            problems.push_back(shown + ": named for a picture of " + name->Width + " x " + name->Height + ", but " +
                               PictureAndItsSize(n, e));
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
        // A file of another size is refused by its header, before its pixels are decoded.
        TImageReadResult image = ReadImageFile(shown, std::nullopt, TImageSize{e.Width, e.Height});
        // Tested before the missing raster, so that a wrong size gets a message with both sizes.
        // For a picture of 0 x 16, whose file name can match, the message says instead that it has
        // no pixels.
        if (image.OtherSize) {
            const std::string found = SizeText(image.OtherSize->Width, image.OtherSize->Height);
            problems.push_back(shown + ": the picture is " + found +
                               (e.Width > 0 && e.Height > 0 ? ", not the " + SizeText(e.Width, e.Height) + " its name says"
                                                            : ", but " + PictureAndItsSize(n, e)));
            continue;
        }
        if (!image.Raster) {
            problems.push_back(image.Error);
            continue;
        }
        pictures.emplace_back(n, std::move(*image.Raster));
    }
    // Comes before the test for an empty result, so a folder whose picture files all failed is not
    // said to hold none.
    if (!problems.empty()) ThrowRefused(problems);
    // Nothing to take is a mistake (the wrong folder), not a run that writes
    // the library unchanged.
    if (pictures.empty()) ThrowRefused("no picture files in " + dir + SubfoldersWithPictureFiles(paths));
    // The paths were sorted as text, which puts image_10 before image_2. The numbers are unique by
    // now, so no ties arise.
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return pictures;
}

}  // namespace quorvane::cli
