// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// import --all, the way back of export --all, and the command-line habits of
// export and import: "-" for standard output and input, the two extensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>

#include "CliTestSupport.h"
#include "core/LibDocument.h"
#include "imagefiles/ImageFiles.h"
#include "samples/SampleLibrary.h"

namespace quorvane::clitest {
namespace {

namespace fs = std::filesystem;

// Exports copies of the sample libraries into folders of pictures, alters files in those folders,
// imports them again and compares exit status, printed text and library bytes with what is
// expected. The expected file names and the success line are derived from the sample's list of
// picture sizes, in which picture n stands at index n - 1. Several tests of refused input also
// compare the library's bytes from before and after the run, so that an error which still wrote
// something is caught. The last test moves a single picture through standard output and input
// instead of a folder.
std::string Name(int variant, int n, const std::string& extension) {
    // Picture numbers start at 1. at() throws for n = 0 or a number past the end, so a wrong
    // number in a test can't quietly give a wrong name. For variant 15 and n = 6 with ".bmp" the
    // result is image_6_32x32.bmp.
    const samples::TPictureSize s = samples::SamplePictureSizes(variant).at(std::size_t(n - 1));
    return "image_" + std::to_string(n) + "_" + std::to_string(s.Width) + "x" + std::to_string(s.Height) + extension;
}

// A folder holding what export --all writes for `lib`.
std::string ExportedFolder(const std::string& lib) {
    const std::string dir = FreshPath("-pictures");
    const TRun run = RunCli({"export", lib, "--all", dir});
    // EXPECT and not ASSERT: gtest's fatal checks return without a value and can't stand in a
    // function that returns a string. After a failed export the caller still gets the path and
    // goes on.
    EXPECT_EQ(run.Status, 0) << run.Err;
    return dir;
}

// The line import --all prints when it takes every picture with pixels of
// the sample of `variant` but those in `left`.
std::string ImportedLine(int variant, const std::vector<int>& left = {}) {
    const std::vector<samples::TPictureSize> sizes = samples::SamplePictureSizes(variant);
    std::string list;
    int count = 0;
    for (int n = 1; n <= int(sizes.size()); ++n) {
        const samples::TPictureSize s = sizes[std::size_t(n - 1)];
        // One side of 0 is enough to leave a picture out: 0 x 16 has a height but no pixels.
        if (s.Width == 0 || s.Height == 0 || std::find(left.begin(), left.end(), n) != left.end()) continue;
        // The old value of count picks the separator, so the first number gets none.
        list += (count++ ? ", " : "") + std::to_string(n);
    }
    // The second number counts all pictures, those without pixels too. Variant 15 has 13, of which
    // picture 7 is empty, so a full import reads "imported 12 of 13 pictures: 1, 2, 3, 4, 5, 6, 8,
    // ...", and with picture 3 in `left` it reads 11 of 13.
    return "imported " + std::to_string(count) + " of " + std::to_string(sizes.size()) + " pictures: " + list + "\n";
}

std::string Uppercase(std::string text) {
    // toupper is undefined for negative values other than EOF, so the char goes through unsigned
    // char first. The x between width and height becomes X as well.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The extension of `path` chooses the file format. A failed write ends this helper but not the
// test that called it, as a gtest ASSERT returns from the current function alone.
void WriteSolidPicture(const std::string& path, int width, int height, TColor colour) {
    TColorRaster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) raster.At(x, y) = colour;
    ASSERT_TRUE(WriteImageFile(path, raster, ImageFileTypeForName(path)).ok);
}

TEST(CliImportAll, EveryPictureOfEverySampleComesBackByteForByte) {
    for (int variant : samples::AllVariantNumbers()) {
        SCOPED_TRACE(variant);
        const std::string lib = SampleCopy(variant);
        const std::string dir = ExportedFolder(lib);
        // The result goes to a new file, so `lib` remains as the reference for the byte
        // comparison.
        const std::string out = FreshPath(".dfu");
        const TRun run = RunCli({"import", lib, "--all", dir, "-o", out});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, ImportedLine(variant));
        // Comparing inside EXPECT_TRUE keeps gtest from printing the contents of two whole
        // libraries on a mismatch.
        EXPECT_TRUE(ReadBytes(out) == ReadBytes(lib));
    }
}

TEST(CliImportAll, TakesBmpAndPngFilesInAnyCaseLeavesPicturesWithoutAFileAndWarnsOfNamesNotUsed) {
    const int variant = 15;
    const std::string lib = SampleCopy(variant);
    const std::string dir = ExportedFolder(lib);
    // Picture 2 comes back as a PNG of one colour, named in capitals, and
    // picture 4 as a BMP whose extension alone is in capitals; picture 3 has no file.
    fs::remove(dir + "/" + Name(variant, 2, ".bmp"));
    fs::remove(dir + "/" + Name(variant, 3, ".bmp"));
    // The stem keeps its lower case here, while picture 2 below has its whole name in capitals, so
    // both ways of mixing case are covered.
    fs::rename(dir + "/" + Name(variant, 4, ".bmp"), dir + "/" + Name(variant, 4, ".BMP"));
    const samples::TPictureSize size2 = samples::SamplePictureSizes(variant)[1];
    const std::string png = dir + "/" + Uppercase(Name(variant, 2, ".png"));
    // The picture must have the size its name gives, or the import would refuse the file instead
    // of taking it.
    WriteSolidPicture(png, size2.Width, size2.Height, MakeColor(0x20, 0x80, 0xF0));
    WriteText(dir + "/notes.txt", "other files are left without a word");
    WriteText(dir + "/image_3.bmp", "a name of another form is left with a warning");
    WriteText(dir + "/" + Name(variant, 3, ".jpg"), "and so is another extension");
    WriteText(dir + "/logo.png", "and a picture under another name");

    const TRun run = RunCli({"import", lib, "--all", dir, "--in-place"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Picture 3 has no usable file: its BMP is gone, and neither image_3.bmp nor the .jpg counts.
    // The run still succeeds with 11 of 13.
    EXPECT_EQ(run.Out, ImportedLine(variant, {3}));
    const std::string notUsed = ": not used: a picture's file is named image_<n>_<w>x<h>.bmp or .png\n";
    // The warnings are expected in the byte order of the file names: image_3.bmp comes before
    // image_3_... because '.' (0x2E) sorts before '_' (0x5F). notes.txt must not appear at all.
    EXPECT_EQ(run.Err, "warning: " + dir + "/image_3.bmp" + notUsed + "warning: " + dir + "/" +
                           Name(variant, 3, ".jpg") + notUsed + "warning: " + dir + "/logo.png" + notUsed);
    // The same bytes as importing picture 2 alone into the sample.
    const std::string alone = FreshPath(".dfu");
    // This needs a new sample copy, because `lib` was already changed in place. Equal results show
    // that the unchanged files and the missing picture 3 altered no bytes.
    ASSERT_EQ(RunCli({"import", SampleCopy(variant), "2", png, "-o", alone}).Status, 0);
    EXPECT_TRUE(ReadBytes(lib) == ReadBytes(alone));
}

struct TFolderFault {
    std::string Name;
    // A plain function pointer, so each lambda in the table has to do without captures and gets
    // its folder as the argument.
    void (*Make)(const std::string& dir);
    std::string File;      // the file the error names
    std::string Fragment;  // of the message
};

TEST(CliImportAll, EachFaultyFileIsRefusedOnItsOwnLineAndNothingIsWritten) {
    const int variant = 15;  // pictures 5, 6 and 7 are 64 x 64, 32 x 32 and 0 x 16
    // The order of the rows matters, because all of them are also applied one after another to a
    // single folder. The second row renames picture 6's BMP away and the third puts a file back
    // under that name; the later rows that copy from it would throw if they ran in between. The
    // row that cuts the file short comes last, so that the copies are made from a whole picture.
    const std::vector<TFolderFault> faults = {
        {"a picture the library does not have",
         [](const std::string& dir) { fs::copy_file(dir + "/" + Name(15, 6, ".bmp"), dir + "/image_14_32x32.bmp"); },
         "image_14_32x32.bmp", "the library has no picture 14 (it has 13)"},
        {"a name whose size is not the picture's",
         [](const std::string& dir) {
             // The pixels stay 32 x 32; it's the name alone that disagrees with the library.
             fs::rename(dir + "/" + Name(15, 6, ".bmp"), dir + "/image_6_64x64.bmp");
         },
         "image_6_64x64.bmp", "named for a picture of 64 x 64, but picture 6 is 32 x 32"},
        {"a file whose picture is not the size of its name",
         [](const std::string& dir) {
             // In a fresh folder the target exists, and copy_file would throw without
             // overwrite_existing. In the shared folder the target was renamed away by the row
             // before.
             fs::copy_file(dir + "/" + Name(15, 5, ".bmp"), dir + "/" + Name(15, 6, ".bmp"),
                           fs::copy_options::overwrite_existing);
         },
         Name(15, 6, ".bmp"), "the picture is 64 x 64, not the 32 x 32 its name says"},
        {"a name for a picture without pixels",
         [](const std::string& dir) { fs::copy_file(dir + "/" + Name(15, 6, ".bmp"), dir + "/image_7_32x32.bmp"); },
         "image_7_32x32.bmp", "named for a picture of 32 x 32, but picture 7 has no pixels (0 x 16)"},
        {"a file for a picture without pixels under its name",
         [](const std::string& dir) { fs::copy_file(dir + "/" + Name(15, 6, ".bmp"), dir + "/image_7_0x16.bmp"); },
         "image_7_0x16.bmp", "the picture is 32 x 32, but picture 7 has no pixels (0 x 16)"},
        {"two files for one picture",
         [](const std::string& dir) { WriteSolidPicture(dir + "/" + Name(15, 6, ".png"), 32, 32, 0); },
         Name(15, 6, ".png"), "a second file for picture 6 (the first is "},
        {"picture number 0, which no library has",
         [](const std::string& dir) { fs::copy_file(dir + "/" + Name(15, 6, ".bmp"), dir + "/image_0_32x32.bmp"); },
         "image_0_32x32.bmp", "the library has no picture 0 (it has 13)"},
        {"a picture number past 32 bits",
         [](const std::string& dir) {
             // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1 and pass for an existing
             // picture, so the message must show the full number.
             fs::copy_file(dir + "/" + Name(15, 6, ".bmp"), dir + "/image_4294967297_32x32.bmp");
         },
         "image_4294967297_32x32.bmp", "the library has no picture 4294967297 (it has 13)"},
        {"a picture number past 64 bits",
         [](const std::string& dir) {
             // 18446744073709551622 is 2^64 + 6, which would wrap to picture 6 in 64 bits, and 32
             // x 32 is that picture's real size. The capitals also check that the error gives the
             // name as it stands in the folder.
             fs::copy_file(dir + "/" + Name(15, 6, ".bmp"), dir + "/IMAGE_18446744073709551622_32X32.BMP");
         },
         "IMAGE_18446744073709551622_32X32.BMP", "the library has no picture 18446744073709551622 (it has 13)"},
        {"a damaged file",
         [](const std::string& dir) { fs::resize_file(dir + "/" + Name(15, 6, ".bmp"), 100); },
         Name(15, 6, ".bmp"), ""},
    };
    const std::string out = FreshPath(".dfu");
    const std::string lib = SampleCopy(variant);
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    const std::string all = ExportedFolder(lib);
    for (const TFolderFault& fault : faults) {
        SCOPED_TRACE(fault.Name);
        // A fresh export for each row keeps the faults apart, so exactly one error line can be
        // demanded. `all` collects the same faults for the run after the loop.
        const std::string dir = ExportedFolder(lib);
        fault.Make(dir);
        fault.Make(all);
        const TRun run = RunCli({"import", lib, "--all", dir, "-o", out});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, "");
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
        // rfind with position 0 looks at the start of the text alone, so this is a "starts with"
        // check.
        EXPECT_EQ(run.Err.rfind("error: " + dir + "/" + fault.File + ": ", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find(fault.Fragment), std::string::npos) << run.Err;
    }
    // All of them in one folder, every one reported in one run: picture 6 ends
    // with a damaged BMP, a PNG and a BMP named for another size.
    const TRun run = RunCli({"import", lib, "--all", all, "--in-place"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("image_14_32x32.bmp: the library has no picture 14"), std::string::npos) << run.Err;
    // The message is left open: this file is a further file for picture 6 and also named for the
    // wrong size, and either reason would do.
    EXPECT_NE(run.Err.find("image_6_64x64.bmp: "), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(Name(15, 6, ".png") + ": a second file for picture 6"), std::string::npos) << run.Err;
    // The runs in the loop share `out`, so one check after them covers them all.
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(ReadBytes(lib), original);
}

TEST(CliImportAll, APictureLargerThanItsSlotIsRefusedLikeASingleImport) {
    // The 32-bit model's first picture owns 0x80000 bytes; a header of
    // 480 x 300 promises 576000 bytes of pixels.
    const std::string lib = FreshPath(".dfu");
    std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(15);
    // The header holds width and height as 16-bit values, low byte first: 480 is 0x01E0, stored as
    // E0 01, and 300 is 0x012C, stored as 2C 01. The slot's 0x80000 bytes are 524288, fewer than
    // the 576000 that the pixels need.
    bytes[ImageStart + 2] = std::uint8_t(480 & 0xFF);
    bytes[ImageStart + 3] = std::uint8_t(480 >> 8);
    bytes[ImageStart + 4] = std::uint8_t(300 & 0xFF);
    bytes[ImageStart + 5] = std::uint8_t(300 >> 8);
    WriteBytes(lib, bytes);
    const std::string dir = ExportedFolder(lib);
    // Makes sure that the export followed the changed header; without this file the import below
    // would fail for another reason.
    ASSERT_TRUE(Exists(dir + "/image_1_480x300.bmp"));
    const TRun run = RunCli({"import", lib, "--all", dir, "--in-place"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
    EXPECT_EQ(run.Err.rfind("error: " + dir + "/image_1_480x300.bmp: picture 1 (480 x 300) does not fit its slot", 0),
              0u)
        << run.Err;
    EXPECT_EQ(ReadBytes(lib), bytes);
}

TEST(CliImportAll, AFolderWithoutPictureFilesIsRefusedAndNamesTheSubfoldersThatHaveThem) {
    const std::string lib = SampleCopy(15);
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    // A save, even of the same bytes, would give the library the time of now.
    const fs::file_time_type longAgo = fs::last_write_time(lib) - std::chrono::hours(24 * 365);
    fs::last_write_time(lib, longAgo);
    // A theme unzipped into a subfolder of its own: 12 files, one for every
    // picture with pixels, and a folder of notes beside it.
    const std::string unzipped = FreshPath("-unzipped");
    fs::create_directory(unzipped);
    fs::rename(ExportedFolder(lib), unzipped + "/mytheme");
    fs::create_directory(unzipped + "/notes");
    WriteText(unzipped + "/notes/readme.txt", "no picture here");
    // Two of them, the second with two files.
    const std::string two = FreshPath("-two");
    fs::create_directory(two);
    fs::rename(ExportedFolder(lib), two + "/a");
    fs::create_directory(two + "/b");
    // One PNG and one BMP in capitals, so the count of 2 for b/ shows that subfolders are searched
    // by the same naming rules as the folder itself.
    WriteSolidPicture(two + "/b/image_5_64x64.png", 64, 64, 0);
    WriteSolidPicture(two + "/b/IMAGE_6_32X32.BMP", 32, 32, 0);
    const std::string empty = FreshPath("-empty");
    fs::create_directory(empty);
    WriteText(empty + "/logo.png", "a picture under another name");

    // The wording changes with the count: "a subfolder" for one, "subfolders" with a
    // comma-separated list for two. notes/ isn't listed because it holds no picture file, and
    // logo.png gets its warning before the error.
    const struct {
        std::string Dir;
        std::string Err;
    } cases[] = {
        {unzipped, "error: no picture files in " + unzipped + "; it has a subfolder mytheme/ with 12\n"},
        {two, "error: no picture files in " + two + "; it has subfolders a/ with 12, b/ with 2\n"},
        {empty, "warning: " + empty + "/logo.png: not used: a picture's file is named image_<n>_<w>x<h>.bmp or .png\n"
                "error: no picture files in " + empty + "\n"},
    };
    const std::string out = FreshPath(".dfu");
    for (const auto& c : cases) {
        // Both ways of naming the target must be refused alike. The first element is spelled out
        // as a vector to give the braced list its element type.
        for (const std::vector<std::string>& target : {std::vector<std::string>{"-o", out}, {"--in-place"}}) {
            SCOPED_TRACE(c.Dir + " " + target[0]);
            std::vector<std::string> args = {"import", lib, "--all", c.Dir};
            args.insert(args.end(), target.begin(), target.end());
            const TRun run = RunCli(args);
            EXPECT_EQ(run.Status, 1);
            EXPECT_EQ(run.Out, "");
            EXPECT_EQ(run.Err, c.Err);
        }
    }
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(ReadBytes(lib), original);
    EXPECT_EQ(fs::last_write_time(lib), longAgo);
}

TEST(CliImportAll, AMissingFolderIsRefused) {
    const std::string lib = SampleCopy(1);
    // FreshPath gives a path without creating anything there, so the folder is missing.
    const TRun run = RunCli({"import", lib, "--all", FreshPath("-none"), "--in-place"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
}

TEST(CliExportImport, StandardOutputAndInputAndTheTwoExtensions) {
    const std::string lib = SampleCopy(15);
    const std::string bmp = FreshPath(".bmp");
    ASSERT_EQ(RunCli({"export", lib, "4", bmp}).Status, 0);
    const TRun toStdout = RunCli({"export", lib, "4", "-"});
    ASSERT_EQ(toStdout.Status, 0) << toStdout.Err;
    // Standard output must carry the bare file, with no message or line end added to it.
    EXPECT_EQ(toStdout.Out, ReadText(bmp));
    // Upper-case extensions are the same kinds of file.
    EXPECT_EQ(RunCli({"export", lib, "4", FreshPath(".PNG")}).Status, 0);
    // The last extension decides, so ".bmp.txt" is refused although it contains .bmp. The refusal
    // has to come before the output file is created.
    for (const char* extension : {".jpg", ".bmp.txt", ""}) {
        const std::string other = FreshPath(extension);
        const TRun run = RunCli({"export", lib, "4", other});
        EXPECT_EQ(run.Status, 1) << extension;
        EXPECT_NE(run.Err.find(".bmp or .png"), std::string::npos) << run.Err;
        EXPECT_FALSE(Exists(other)) << extension;
    }

    const std::string viaStdin = FreshPath(".dfu");
    // The path is joined directly to -o here, a form the other tests don't use. Importing the
    // picture into the sample it came from must give back the same bytes.
    const TRun in = RunCliWithInput({"import", SampleCopy(15), "4", "-", "-o" + viaStdin}, toStdout.Out);
    ASSERT_EQ(in.Status, 0) << in.Err;
    EXPECT_TRUE(ReadBytes(viaStdin) == ReadBytes(lib));
    // The input starts with BM, the signature of a bitmap, but no valid header follows, so the
    // signature alone must not be enough. The error names <stdin> where a path would stand.
    const TRun damaged = RunCliWithInput({"import", lib, "4", "-", "--in-place"}, "BM not a bitmap");
    EXPECT_EQ(damaged.Status, 1);
    EXPECT_EQ(damaged.Err.rfind("error: <stdin>: ", 0), 0u) << damaged.Err;
}

}  // namespace
}  // namespace quorvane::clitest
