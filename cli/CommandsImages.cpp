// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// export and import: pictures out to BMP/PNG files and back into the library.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "cli/CliFailure.h"
#include "cli/Commands.h"
#include "cli/InputOutput.h"
#include "cli/Library.h"
#include "cli/Output.h"
#include "cli/PictureFolder.h"
#include "imagefiles/ImageFiles.h"

namespace quorvane::cli {

namespace {

constexpr TKnownOption AllOption{"--all", true};

bool HasPixels(const TImageEntry& e) { return e.Width > 0 && e.Height > 0; }

// The type of file that `path` asks for: BMP or PNG by its extension, BMP
// for standard output; any other extension is refused.
TImageFileType ExportType(const std::string& path) {
    if (path == StandardStream) return TImageFileType::ftBmp;
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (extension != ".bmp" && extension != ".png")
        ThrowRefused(path + ": the name must end in .bmp or .png, the two kinds of file written");
    return ImageFileTypeForName(path);
}

std::vector<std::uint8_t> EncodeForExport(const TLibDocument& doc, int n, const std::string& path) {
    // Asked before the picture is decoded: the raster of a picture too large
    // to write would take gigabytes on its own.
    if (const auto why = WhyNoImageFileOfSize(doc.ImageTable[n].Width, doc.ImageTable[n].Height))
        ThrowRefused(*why);
    TImageEncodeResult encoded = EncodeImageFile(DecodeImage(doc, n), ExportType(path), path);
    if (!encoded.Bytes) ThrowRefused(encoded.Error);
    return std::move(*encoded.Bytes);
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, TOutput& out) {
    WriteOutput(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), out);
}

// Why a file cannot be written at `path`, or none when it can (as far as can
// be told before writing): the folder must take new files, and a file already
// there must be a regular one the user may write.
std::optional<std::string> WhyNotWritable(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write into the folder " + folder + ": " + std::strerror(errno);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) return path + ": not a regular file, so it cannot be replaced";
    const bool readOnly = ::geteuid() == 0 ? (st.st_mode & 0222) == 0 : ::access(path.c_str(), W_OK) != 0;
    if (readOnly) return path + ": the file is read-only";
    return std::nullopt;
}

int ExportAll(const TLibDocument& doc, const std::string& libraryPath, const std::string& dir, TOutput& out) {
    // Every picture is encoded and every target checked before the first
    // file is written, so that a refusal leaves the folder as it was.
    for (int n = 1; n <= doc.ImageCount; ++n) RequirePicture(doc, libraryPath, std::to_string(n));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir))
        ThrowRefused("cannot make the folder " + dir + (error ? ": " + error.message() : ""));
    struct TTarget {
        std::string Name;
        std::string Path;
        std::vector<std::uint8_t> Bytes;
    };
    std::vector<TTarget> targets;
    std::vector<std::string> problems;
    for (int n = 1; n <= doc.ImageCount; ++n) {
        const TImageEntry& e = doc.ImageTable[n];
        if (!HasPixels(e)) {
            Warn("skipped picture " + std::to_string(n) + ": " + SizeText(e.Width, e.Height) + " has no pixels");
            continue;
        }
        const std::string name = PictureFileName(n, e, ".bmp");
        const std::string path = (std::filesystem::path(dir) / name).string();
        RequireOutputIsNotInput(path, libraryPath, "library");
        if (const auto why = WhyNotWritable(path)) problems.push_back(*why);
        targets.push_back({name, path, EncodeForExport(doc, n, path)});
    }
    if (!problems.empty()) ThrowRefused(problems);
    for (const TTarget& t : targets) {
        WriteBytes(t.Path, t.Bytes, out);
        out << t.Name << '\n';
    }
    return ExitOk;
}

int RunExport(const TArguments& args, TOutput& out) {
    const auto dir = args.Value(AllOption.Name);
    RequirePositionals(args, dir ? 1 : 3);
    const std::string& path = args.Positionals[0];
    TLibDocument doc;
    if (!dir) RequireOutputIsNotInput(args.Positionals[2], path, "library");
    OpenSupportedLibrary(doc, path);
    if (dir) return ExportAll(doc, path, *dir, out);
    const int n = RequirePicture(doc, path, args.Positionals[1]);
    const TImageEntry& e = doc.ImageTable[n];
    if (!HasPixels(e))
        ThrowRefused(path + ": picture " + std::to_string(n) + " is " + SizeText(e.Width, e.Height) +
                     " and has no pixels to export");
    const std::string& target = args.Positionals[2];
    WriteBytes(target, EncodeForExport(doc, n, target), out);
    return ExitOk;
}

// "1, 4, 7".
std::string NumberList(const std::vector<std::pair<int, TColorRaster>>& pictures) {
    std::string list;
    for (const auto& [n, raster] : pictures) list += (list.empty() ? "" : ", ") + std::to_string(n);
    return list;
}

// Every picture that `dir` holds a file for; all are checked before the first
// is written.
int ImportAll(TLibDocument& doc, const std::string& input, const std::string& dir, const std::string& output,
              TOutput& out) {
    const auto pictures = ReadPictureFolder(doc, input, dir, output);
    for (const auto& [n, raster] : pictures)
        if (!EncodeImage(doc, n, raster))
            ThrowRefused(input + ": picture " + std::to_string(n) + " cannot be written");
    const std::string summary = "imported " + std::to_string(pictures.size()) + " of " +
                                std::to_string(doc.ImageCount) + " pictures: " + NumberList(pictures);
    PrintThenSaveLibrary(doc, output, summary + "\n", out);
    return ExitOk;
}

TImageReadResult ReadImageInput(const std::string& path, TImageSize required) {
    if (path != StandardStream) return ReadImageFile(path, std::nullopt, required);
    std::vector<std::uint8_t> bytes;
    ReadInput(path, MaxImageFileSize, bytes);
    TImageReadResult image = DecodeImageFile(bytes.data(), bytes.size(), std::nullopt, required);
    if (!image.Raster) image.Error = InputName(path) + ": " + image.Error;
    return image;
}

int RunImport(const TArguments& args, TOutput& out) {
    const auto dir = args.Value(AllOption.Name);
    RequirePositionals(args, dir ? 1 : 3);
    const std::string& input = args.Positionals[0];
    const std::string output = OutputPath(args, input);
    if (!dir) RequireOutputIsNotInput(output, args.Positionals[2], "picture");
    TLibDocument doc;
    OpenSupportedLibrary(doc, input);
    if (dir) return ImportAll(doc, input, *dir, output, out);
    const int n = RequirePicture(doc, input, args.Positionals[1]);
    RequirePictureFitsSlot(doc, input, n);
    const std::string& imagePath = args.Positionals[2];
    const TImageEntry& e = doc.ImageTable[n];
    // A file of another size is refused by its header, before its pixels are decoded.
    const TImageReadResult image = ReadImageInput(imagePath, {e.Width, e.Height});
    if (image.OtherSize)
        ThrowRefused(InputName(imagePath) + " is " + SizeText(image.OtherSize->Width, image.OtherSize->Height) +
                     " but " + PictureAndItsSize(n, e));
    if (!image.Raster) ThrowRefused(image.Error);
    if (!EncodeImage(doc, n, *image.Raster))
        ThrowRefused(input + ": picture " + std::to_string(n) + " cannot be written");
    SaveLibrary(doc, output);
    return ExitOk;
}

}  // namespace

std::vector<TCommand> ImageCommands() {
    return {
        {"export", "LIB N OUT | LIB --all DIR", "Write picture N, or every picture, to image files.",
         "OUT is written as PNG when its name ends in .png and as a 24-bit uncompressed\n"
         "BMP when it ends in .bmp; any other name is refused. OUT \"-\" writes the BMP\n"
         "to standard output; OUT may not be LIB itself. --all writes every picture into\n"
         "DIR (made when missing) as image_<n>_<w>x<h>.bmp and lists the names written;\n"
         "a picture without pixels is skipped with a warning on standard error. Every\n"
         "picture and every target is checked before the first file is written.\n",
         {AllOption}, RunExport},
        {"import", "LIB N IMAGE | LIB --all DIR (-o OUT | --in-place)",
         "Replace the pixels of picture N, or of all pictures, by BMP or PNG files.",
         "IMAGE must have exactly the size of picture N; \"-\" reads it from standard\n"
         "input; OUT may not be IMAGE itself. Its colours are reduced to the library's pixel format; any alpha\n"
         "channel is ignored. A picture whose header promises more pixels than its\n"
         "slot holds (the first picture of a model \"12\" library owns 0x80000 bytes)\n"
         "is refused: writing it would overwrite the next picture's header.\n"
         "\n"
         "--all takes, for every picture n, DIR/image_<n>_<w>x<h>.bmp or .png (the names\n"
         "export --all writes, in any case) when it exists; pictures without a file\n"
         "stay as they are, and other files are left, with a warning for each whose\n"
         "name looks meant for a picture (image_..., .bmp, .png). Everything is checked\n"
         "before anything is written: a file whose picture size differs from its name\n"
         "or from picture n, two files for one picture, a file named for a picture the\n"
         "library does not have (any number past its last) and a file for a picture\n"
         "that does not fit its slot are refused, each on its own line; so is a DIR\n"
         "without any picture file, naming its subfolders that hold some. Prints\n"
         "\"imported K of N pictures: 1, 4, 7\" before the library is written.\n",
         {OutputOption, InPlaceOption, AllOption}, RunImport},
    };
}

}  // namespace quorvane::cli
