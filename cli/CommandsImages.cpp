// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// export and import: pictures out to BMP/PNG files and back into the library.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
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
constexpr TKnownOption ForceOption{"--force", false};

bool HasPixels(const TImageEntry& e) { return e.Width > 0 && e.Height > 0; }

// The type of file that `path` asks for: BMP or PNG by its extension, BMP
// for standard output; any other extension is refused.
TImageFileType ExportType(const std::string& path) {
    if (path == StandardStream) return TImageFileType::ftBmp;
    std::string extension = std::filesystem::path(path).extension().string();
    // Only this copy is lowered, so "A.PNG" passes the test; ImageFileTypeForName gets the path as
    // typed.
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

// The folders of `dir` that do not exist yet, the innermost first, and the
// nearest one that does, into which the first of them is made.
struct TFolderPlan {
    std::vector<std::string> ToMake;
    std::string Existing;
};

TFolderPlan PlanFolder(const std::string& dir) {
    TFolderPlan plan;
    std::filesystem::path at = dir;
    std::error_code error;
    while (!std::filesystem::exists(std::filesystem::symlink_status(at, error)) && at.has_relative_path()) {
        plan.ToMake.push_back(at.string());
        at = at.parent_path().empty() ? std::filesystem::path(".") : at.parent_path();
    }
    plan.Existing = at.string();
    return plan;
}

// Refused unless new files can be made in `folder` (an existing one): one
// message for the folder, not one for each picture.
void RequireWritableFolder(const std::string& folder, const std::string& dir) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        ThrowRefused("cannot write into the folder " + dir + ": " + std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) ThrowRefused("cannot write into the folder " + dir + ": " + folder + " is not a folder");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        ThrowRefused("cannot write into the folder " + dir + ": " + std::strerror(errno));
}

// Why the picture file at `path`, which exists (perhaps as a link), cannot be
// replaced: checked where it really is, following links.
std::optional<std::string> WhyNotReplaceable(const std::string& path) {
    // A link is followed to the file it names, which a save makes when it is
    // not there yet (as the system does, up to 40 links).
    std::filesystem::path real = path;
    std::error_code error;
    for (int links = 0; links < 40 && std::filesystem::is_symlink(real, error); ++links) {
        const std::filesystem::path next = std::filesystem::read_symlink(real, error);
        if (error) return path + ": " + error.message();
        real = next.is_absolute() ? next : real.parent_path() / next;
    }
    struct stat st {};
    if (::stat(real.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return path + ": this is a folder, not a picture file";
        if (!S_ISREG(st.st_mode)) return path + ": not a regular file, so it cannot be replaced";
        const bool readOnly = ::geteuid() == 0 ? (st.st_mode & 0222) == 0 : ::access(real.c_str(), W_OK) != 0;
        if (readOnly) return path + ": the file is read-only";
    }
    const std::string folder = real.has_parent_path() ? real.parent_path().string() : std::string(".");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return path + ": cannot write into the folder " + folder + " it leads to: " + std::strerror(errno);
    return std::nullopt;
}

std::string Lowercase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The files of `dir` by their names in lowercase, the way import --all
// matches them (none when it cannot be read, which the writes then say).
std::multimap<std::string, std::string> FilesByLowercaseName(const std::string& dir) {
    std::multimap<std::string, std::string> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        files.emplace(Lowercase(name), name);
    }
    return files;
}

// Another file that import --all would take for the picture whose file is
// `name` (the same name in another case, or the .png of a .bmp), which would
// then find two files for it.
std::optional<std::string> OtherFileForPicture(const std::multimap<std::string, std::string>& files,
                                               const std::string& name) {
    const std::string lower = Lowercase(name);
    const std::string stem = lower.substr(0, lower.size() - 4);
    for (const std::string& twin : {stem + ".bmp", stem + ".png"}) {
        const auto [first, last] = files.equal_range(twin);
        for (auto it = first; it != last; ++it)
            if (it->second != name) return it->second;
    }
    return std::nullopt;
}

struct TExportTarget {
    std::string Name;
    std::string Path;
    std::vector<std::uint8_t> Bytes;
    bool Existed = false;
};

// Writes every target; when one fails, the files this run made and the
// folders it made are removed again before the refusal.
void WriteTargets(const std::vector<TExportTarget>& targets, const TFolderPlan& plan, TOutput& out) {
    std::vector<std::string> made;  // folders first, then files
    const auto undo = [&] {
        for (auto it = made.rbegin(); it != made.rend(); ++it) ::remove(it->c_str());
    };
    try {
        for (auto folder = plan.ToMake.rbegin(); folder != plan.ToMake.rend(); ++folder) {
            if (::mkdir(folder->c_str(), 0777) != 0)
                ThrowRefused("cannot make the folder " + *folder + ": " + std::strerror(errno));
            made.push_back(*folder);
        }
        for (const TExportTarget& t : targets) {
            WriteBytes(t.Path, t.Bytes, out);
            if (!t.Existed) made.push_back(t.Path);
        }
    } catch (const TCliFailure& failure) {
        if (made.empty()) throw;
        undo();
        throw TCliFailure(failure.ExitCode, failure.what() + std::string("; the files and folders this run had made "
                                                                         "were removed"));
    }
}

int ExportAll(const TLibDocument& doc, const std::string& libraryPath, const std::string& dir, bool force,
              TOutput& out) {
    // Every picture is encoded and every target checked before the first
    // file or folder is made, so that a refusal leaves everything as it was.
    for (int n = 1; n <= doc.ImageCount; ++n) RequirePicture(doc, libraryPath, std::to_string(n));
    const TFolderPlan plan = PlanFolder(dir);
    RequireWritableFolder(plan.Existing, dir);
    const auto files = plan.ToMake.empty() ? FilesByLowercaseName(dir) : std::multimap<std::string, std::string>{};
    std::vector<TExportTarget> targets;
    std::vector<std::string> problems;
    for (int n = 1; n <= doc.ImageCount; ++n) {
        const TImageEntry& e = doc.ImageTable[n];
        if (!HasPixels(e)) {
            Warn("skipped picture " + std::to_string(n) + ": " + SizeText(e.Width, e.Height) + " has no pixels");
            continue;
        }
        TExportTarget target{PictureFileName(n, e, ".bmp"), {}, {}, false};
        target.Path = (std::filesystem::path(dir) / target.Name).string();
        RequireOutputIsNotInput(target.Path, libraryPath, "library");
        RequireOutputIsNotStandardOutput(target.Path);
        struct stat st {};
        target.Existed = plan.ToMake.empty() && ::lstat(target.Path.c_str(), &st) == 0;
        if (target.Existed) {
            if (const auto why = WhyNotReplaceable(target.Path)) problems.push_back(*why);
            else if (!force) problems.push_back(target.Path + ": already there; --force replaces it");
        }
        if (const auto other = OtherFileForPicture(files, target.Name))
            problems.push_back((std::filesystem::path(dir) / *other).string() + ": another file for picture " +
                               std::to_string(n) + ", which import --all would take besides " + target.Name +
                               "; remove or rename it");
        target.Bytes = EncodeForExport(doc, n, target.Path);
        targets.push_back(std::move(target));
    }
    if (!problems.empty()) ThrowRefused(problems);
    // The list goes out first: when standard output cannot take it, nothing
    // is written.
    for (const TExportTarget& t : targets) out << t.Name << '\n';
    if (!out.Flush())
        ThrowRefused("cannot write standard output: " + std::string(std::strerror(errno)) + "; nothing was written");
    WriteTargets(targets, plan, out);
    return ExitOk;
}

int RunExport(const TArguments& args, TOutput& out) {
    const auto dir = args.Value(AllOption.Name);
    RequirePositionals(args, dir ? 1 : 3);
    const std::string& path = args.Positionals[0];
    if (args.Has(ForceOption.Name) && !dir) ThrowUsage("--force goes with --all");
    TLibDocument doc;
    if (!dir) RequireOutputIsNotInput(args.Positionals[2], path, "library");
    OpenSupportedLibrary(doc, path);
    if (dir) return ExportAll(doc, path, *dir, args.Has(ForceOption.Name), out);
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
        {"export", "LIB N OUT | LIB --all DIR [--force]", "Write picture N, or every picture, to image files.",
         "OUT is written as PNG when its name ends in .png and as a 24-bit uncompressed\n"
         "BMP when it ends in .bmp; any other name is refused. OUT \"-\" writes the BMP\n"
         "to standard output; OUT may not be LIB itself. --all writes every picture into\n"
         "DIR (made when missing) as image_<n>_<w>x<h>.bmp and lists the names written;\n"
         "a picture without pixels is skipped with a warning on standard error. Files\n"
         "already in DIR under those names are refused, each named, unless --force is\n"
         "given (then they are replaced); another file that import --all would take\n"
         "for a picture written (its .png, its name in another case) is refused. Every\n"
         "picture and every target (followed through links) is checked before the\n"
         "first file or folder is made; the list is printed first (when standard\n"
         "output cannot take it, nothing is written), and a write that fails later\n"
         "removes the files and folders this run made.\n",
         {AllOption, ForceOption}, RunExport},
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
