// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// export and import: pictures out to BMP/PNG files and back into the library.
#include <filesystem>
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

void ExportOne(const TLibDocument& doc, int n, const std::string& path, TOutput& out) {
    const TImageEncodeResult encoded = EncodeImageFile(DecodeImage(doc, n), ExportType(path), path);
    if (!encoded.Bytes) ThrowRefused(encoded.Error);
    const std::vector<std::uint8_t>& bytes = *encoded.Bytes;
    WriteOutput(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), out);
}

int ExportAll(const TLibDocument& doc, const std::string& dir, TOutput& out) {
    // Every picture is checked before the first file is written.
    for (int n = 1; n <= doc.ImageCount; ++n) RequirePicture(doc, std::to_string(n));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir))
        ThrowRefused("cannot make the folder " + dir + (error ? ": " + error.message() : ""));
    for (int n = 1; n <= doc.ImageCount; ++n) {
        const TImageEntry& e = doc.ImageTable[n];
        const std::string name = PictureFileName(n, e, ".bmp");
        if (!HasPixels(e)) {
            out << "skipped picture " << n << ": " << SizeText(e.Width, e.Height) << " has no pixels\n";
            continue;
        }
        ExportOne(doc, n, (std::filesystem::path(dir) / name).string(), out);
        out << name << '\n';
    }
    return ExitOk;
}

int RunExport(const TArguments& args, TOutput& out) {
    const auto dir = args.Value(AllOption.Name);
    RequirePositionals(args, dir ? 1 : 3);
    TLibDocument doc;
    OpenSupportedLibrary(doc, args.Positionals[0]);
    if (dir) return ExportAll(doc, *dir, out);
    const int n = RequirePicture(doc, args.Positionals[1]);
    const TImageEntry& e = doc.ImageTable[n];
    if (!HasPixels(e))
        ThrowRefused("picture " + std::to_string(n) + " is " + SizeText(e.Width, e.Height) +
                     " and has no pixels to export");
    ExportOne(doc, n, args.Positionals[2], out);
    return ExitOk;
}

// Every picture that `dir` holds a file for; all are checked before the first
// is written.
int ImportAll(TLibDocument& doc, const std::string& dir, const std::string& output, TOutput& out) {
    const auto pictures = ReadPictureFolder(doc, dir);
    for (const auto& [n, raster] : pictures)
        if (!EncodeImage(doc, n, raster)) ThrowRefused("picture " + std::to_string(n) + " cannot be written");
    SaveLibrary(doc, output);
    out << "imported " << pictures.size() << " of " << doc.ImageCount << " pictures\n";
    return ExitOk;
}

TImageReadResult ReadImageInput(const std::string& path) {
    if (path != StandardStream) return ReadImageFile(path);
    std::vector<std::uint8_t> bytes;
    ReadInput(path, MaxImageFileSize, bytes);
    TImageReadResult image = DecodeImageFile(bytes.data(), bytes.size());
    if (!image.Raster) image.Error = InputName(path) + ": " + image.Error;
    return image;
}

int RunImport(const TArguments& args, TOutput& out) {
    const auto dir = args.Value(AllOption.Name);
    RequirePositionals(args, dir ? 1 : 3);
    const std::string& input = args.Positionals[0];
    const std::string output = OutputPath(args, input);
    TLibDocument doc;
    OpenSupportedLibrary(doc, input);
    if (dir) return ImportAll(doc, *dir, output, out);
    const int n = RequirePicture(doc, args.Positionals[1]);
    RequirePictureFitsSlot(doc, n);
    const std::string& imagePath = args.Positionals[2];
    const TImageReadResult image = ReadImageInput(imagePath);
    if (!image.Raster) ThrowRefused(image.Error);
    const TImageEntry& e = doc.ImageTable[n];
    if (image.Raster->Width != e.Width || image.Raster->Height != e.Height)
        ThrowRefused(InputName(imagePath) + " is " + SizeText(image.Raster->Width, image.Raster->Height) +
                     " but picture " + std::to_string(n) + " is " + SizeText(e.Width, e.Height));
    if (!EncodeImage(doc, n, *image.Raster)) ThrowRefused("picture " + std::to_string(n) + " cannot be written");
    SaveLibrary(doc, output);
    return ExitOk;
}

}  // namespace

std::vector<TCommand> ImageCommands() {
    return {
        {"export", "LIB N OUT | LIB --all DIR", "Write picture N, or every picture, to image files.",
         "OUT is written as PNG when its name ends in .png and as a 24-bit uncompressed\n"
         "BMP when it ends in .bmp; any other name is refused. OUT \"-\" writes the BMP\n"
         "to standard output. --all writes every picture into DIR (made when missing) as\n"
         "image_<n>_<w>x<h>.bmp and lists the names; pictures without pixels are skipped.\n",
         {AllOption}, RunExport},
        {"import", "LIB N IMAGE | LIB --all DIR (-o OUT | --in-place)",
         "Replace the pixels of picture N, or of all pictures, by BMP or PNG files.",
         "IMAGE must have exactly the size of picture N; \"-\" reads it from standard\n"
         "input. Its colours are reduced to the library's pixel format; any alpha\n"
         "channel is ignored. A picture whose header promises more pixels than its\n"
         "slot holds (the first picture of a model \"12\" library owns 0x80000 bytes)\n"
         "is refused: writing it would overwrite the next picture's header.\n"
         "\n"
         "--all takes, for every picture n, DIR/image_<n>_<w>x<h>.bmp or .png (the names\n"
         "export --all writes) when it exists; other files are ignored and pictures\n"
         "without a file stay as they are. Everything is checked before anything is\n"
         "written: a file whose picture size differs from its name or from picture n,\n"
         "two files for one picture, a file named for a picture the library does not\n"
         "have and a file for a picture that does not fit its slot are refused, each on\n"
         "its own line. Prints \"imported K of N pictures\".\n",
         {OutputOption, InPlaceOption, AllOption}, RunImport},
    };
}

}  // namespace quorvane::cli
