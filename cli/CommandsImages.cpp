// export and import: pictures out to BMP/PNG files and back into the library.
#include <filesystem>
#include <ostream>
#include <system_error>

#include "cli/CliFailure.h"
#include "cli/Commands.h"
#include "imagefiles/ImageFiles.h"
#include "cli/Library.h"

namespace quorvane::cli {

namespace {

constexpr TKnownOption AllOption{"--all", true};

std::string SizeText(std::int32_t width, std::int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

bool HasPixels(const TImageEntry& e) { return e.Width > 0 && e.Height > 0; }

void ExportOne(const TLibDocument& doc, int n, const std::string& path) {
    const TFileResult written = WriteImageFile(path, DecodeImage(doc, n), ImageFileTypeForName(path));
    if (!written) ThrowRefused(written.reason);
}

int ExportAll(const TLibDocument& doc, const std::string& dir, std::ostream& out) {
    // Every picture is checked before the first file is written.
    for (int n = 1; n <= doc.ImageCount; ++n) RequirePicture(doc, std::to_string(n));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir))
        ThrowRefused("cannot make the folder " + dir + (error ? ": " + error.message() : ""));
    for (int n = 1; n <= doc.ImageCount; ++n) {
        const TImageEntry& e = doc.ImageTable[n];
        const std::string name = "image_" + std::to_string(n) + "_" + std::to_string(e.Width) + "x" +
                                 std::to_string(e.Height) + ".bmp";
        if (!HasPixels(e)) {
            out << "skipped picture " << n << ": " << SizeText(e.Width, e.Height) << " has no pixels\n";
            continue;
        }
        ExportOne(doc, n, (std::filesystem::path(dir) / name).string());
        out << name << '\n';
    }
    return ExitOk;
}

int RunExport(const TArguments& args, std::ostream& out) {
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
    ExportOne(doc, n, args.Positionals[2]);
    return ExitOk;
}

int RunImport(const TArguments& args, std::ostream&) {
    RequirePositionals(args, 3);
    const std::string& input = args.Positionals[0];
    const std::string output = OutputPath(args, input);
    TLibDocument doc;
    OpenSupportedLibrary(doc, input);
    const int n = RequirePicture(doc, args.Positionals[1]);
    RequirePictureFitsSlot(doc, n);
    const std::string& imagePath = args.Positionals[2];
    const TImageReadResult image = ReadImageFile(imagePath);
    if (!image.Raster) ThrowRefused(image.Error);
    const TImageEntry& e = doc.ImageTable[n];
    if (image.Raster->Width != e.Width || image.Raster->Height != e.Height)
        ThrowRefused(imagePath + " is " + SizeText(image.Raster->Width, image.Raster->Height) +
                     " but picture " + std::to_string(n) + " is " + SizeText(e.Width, e.Height));
    if (!EncodeImage(doc, n, *image.Raster)) ThrowRefused("picture " + std::to_string(n) + " cannot be written");
    SaveLibrary(doc, output);
    return ExitOk;
}

}  // namespace

std::vector<TCommand> ImageCommands() {
    return {
        {"export", "LIB N OUT | LIB --all DIR", "Write picture N, or every picture, to image files.",
         "OUT is written as PNG when its name ends in .png, otherwise as a 24-bit\n"
         "uncompressed BMP. --all writes every picture into DIR (made when missing) as\n"
         "image_<n>_<w>x<h>.bmp and lists the names; pictures without pixels are skipped.\n",
         {AllOption}, RunExport},
        {"import", "LIB N IMAGE (-o OUT | --in-place)", "Replace the pixels of picture N by a BMP or PNG file.",
         "IMAGE must have exactly the size of picture N. Its colours are reduced to the\n"
         "library's pixel format; any alpha channel is ignored. A picture whose header\n"
         "promises more pixels than its slot holds (the first picture of a model \"12\"\n"
         "library owns 0x80000 bytes) is refused: writing it would overwrite the next\n"
         "picture's header.\n",
         {OutputOption, InPlaceOption}, RunImport},
    };
}

}  // namespace quorvane::cli
