// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// export and import, end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include <QImage>

#include "CliTestSupport.h"
#include "imagefiles/ImageFiles.h"
#include "core/LibDocument.h"
#include "samples/SampleLibrary.h"
#include "tests/support/BmpFixtures.h"

namespace quorvane::clitest {
namespace {


// Runs export, import and verify on sample libraries and judges the files they leave. The command
// works on a path; Open and DecodeImage then read the same library directly, so a result can be
// compared with decoded pixels or with the bytes read before. Refusals are judged by status 1, by
// the error line and by what must not have been written. Open records a failed load as a test
// failure but still returns the document, so the test runs on. Tests make their own copy of the
// library, since import --in-place writes into the one it is given.
TLibDocument Open(const std::string& path) {
    TLibDocument doc;
    const TOpenResult opened = OpenLibrary(doc, path);
    EXPECT_TRUE(opened.file.ok) << opened.file.reason;
    return doc;
}

std::string SizeOf(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Starts at the highest byte and shifts it up as the lower ones follow: 41 01 00 00 gives 0x141,
// which is 321. The caller sees to it that at + bytes lies inside b; more than four bytes would
// not fit the result.
std::uint32_t LittleEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

// Pictures worth a round trip: the first (the 32-bit model's fixed slot), an
// odd width whose BMP rows need padding, and a small icon.
std::vector<int> RoundTripPictures(int variant) {
    const auto sizes = samples::SamplePictureSizes(variant);
    // Picture numbers count from 1 and sizes from 0, hence the + 1 where a number is added below.
    // Picture 1 is put in whatever its size.
    std::vector<int> numbers = {1};
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if ((sizes[i].Width == 321 && sizes[i].Height == 241) || sizes[i].Width == 16)
            numbers.push_back(int(i) + 1);
    return numbers;
}

TEST(CliExportImport, ExportedPicturesImportBackByteForByte) {
    // Variant 1 keeps two bytes a pixel and variant 15 is the 32-bit model, so both pixel formats
    // make the trip.
    for (int variant : {1, 15}) {
        const std::string lib = SampleCopy(variant);
        const std::vector<std::uint8_t> original = ReadBytes(lib);
        const TLibDocument doc = Open(lib);
        // Every chosen picture through BMP, the first also through PNG.
        std::vector<std::pair<int, std::string>> trips;
        for (int n : RoundTripPictures(variant)) trips.emplace_back(n, ".bmp");
        trips.emplace_back(1, ".png");
        for (const auto& [n, suffix] : trips) {
            SCOPED_TRACE("variant " + std::to_string(variant) + ", picture " + std::to_string(n) + suffix);
            const std::string image = FreshPath(suffix);
            const TRun exported = RunCli({"export", lib, std::to_string(n), image});
            ASSERT_EQ(exported.Status, 0) << exported.Err;
            const std::vector<std::uint8_t> file = ReadBytes(image);
            const auto read = DecodeImageFile(file.data(), file.size());
            ASSERT_TRUE(read.Raster) << read.Error;
            // The exported pixels are checked against the library's own before anything is
            // imported, so a fault in export shows here and is not mistaken for one in import.
            EXPECT_EQ(*read.Raster, DecodeImage(doc, n));

            const std::string out = FreshPath(".dfu");
            const TRun imported = RunCli({"import", lib, std::to_string(n), image, "-o", out});
            ASSERT_EQ(imported.Status, 0) << imported.Err;
            // The whole file has to match, checksum included: putting back the same pixels may
            // change nothing.
            EXPECT_TRUE(ReadBytes(out) == original);
            // Each trip writes a whole library, so it is removed at once and they do not pile up.
            std::filesystem::remove(out);
        }
    }
}

TEST(CliExport, BmpIsTwentyFourBitUncompressedAndPngIsPng) {
    const std::string lib = SampleCopy(1);
    const std::string bmp = FreshPath(".bmp");
    ASSERT_EQ(RunCli({"export", lib, "3", bmp}).Status, 0);  // 321 x 241
    const std::vector<std::uint8_t> b = ReadBytes(bmp);
    // A BMP begins with a file header of 14 bytes and an info header of 40; the fixed offsets read
    // below lie inside these 54.
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(LittleEndian(b, 18, 4), 321u);  // width
    EXPECT_EQ(LittleEndian(b, 22, 4), 241u);  // height
    EXPECT_EQ(LittleEndian(b, 28, 2), 24u);   // bits per pixel
    EXPECT_EQ(LittleEndian(b, 30, 4), 0u);    // BI_RGB, no compression
    // BMP rows are padded to a multiple of four bytes: 321 x 3 = 963 becomes 964.
    const std::size_t rowBytes = (321 * 3 + 3) / 4 * 4;
    // Offset 10 holds the place where the pixels start, so this leaves no room for bytes after the
    // last row.
    EXPECT_EQ(b.size(), LittleEndian(b, 10, 4) + rowBytes * 241);

    // The suffix is in capitals to show that the file type is chosen without regard to case.
    const std::string png = FreshPath(".PNG");
    ASSERT_EQ(RunCli({"export", lib, "3", png}).Status, 0);
    const std::vector<std::uint8_t> p = ReadBytes(png);
    ASSERT_GE(p.size(), 8u);
    // The eight bytes every PNG file starts with.
    EXPECT_EQ(std::string(p.begin(), p.begin() + 8), "\x89PNG\r\n\x1A\n");
}

TEST(CliExport, AllWritesEveryPictureWithPixelsUnderItsName) {
    const std::string lib = SampleCopy(15);
    const TLibDocument doc = Open(lib);
    const std::string dir = FreshPath("-pictures");
    const TRun run = RunCli({"export", lib, "--all", dir});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const auto sizes = samples::SamplePictureSizes(15);
    int written = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int n = int(i) + 1;
        const std::string name = "image_" + std::to_string(n) + "_" + std::to_string(sizes[i].Width) + "x" +
                                 std::to_string(sizes[i].Height) + ".bmp";
        const std::string path = dir + "/" + name;
        // A picture without pixels gets no file but keeps its number, so the numbers in the file
        // names may have gaps.
        if (sizes[i].Width == 0 || sizes[i].Height == 0) {
            EXPECT_FALSE(Exists(path)) << name;
            continue;
        }
        ++written;
        const std::vector<std::uint8_t> file = ReadBytes(path);
        const auto read = DecodeImageFile(file.data(), file.size());
        ASSERT_TRUE(read.Raster) << name << ": " << read.Error;
        EXPECT_EQ(*read.Raster, DecodeImage(doc, n)) << name;
    }
    // Counts all the entries of the folder, so a file beyond the expected ones fails as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              written);
}

TEST(CliExport, PicturesThatDoNotExistOrHaveNoPixelsAreRefused) {
    const std::string lib = SampleCopy(1);
    const auto sizes = samples::SamplePictureSizes(1);
    const auto empty = std::find_if(sizes.begin(), sizes.end(), [](auto s) { return s.Width == 0; });
    // Must hold before empty is used: the end iterator would turn into a number past the last
    // picture, and the case without pixels would go untested.
    ASSERT_NE(empty, sizes.end());
    // Numbers past 32 and 64 bits name no picture either.
    for (const std::string& n : {std::string("0"), std::to_string(sizes.size() + 1),
                                 std::to_string(empty - sizes.begin() + 1), std::string("4294967297"),
                                 std::string("18446744073709551622")}) {
        const std::string out = FreshPath(".bmp");
        // 4294967297 is 2^32 + 1 and 18446744073709551622 is 2^64 + 6. Cut to 32 or 64 bits they
        // would become 1 and 6, and a picture nobody asked for could be written.
        const TRun run = RunCli({"export", lib, n, out});
        EXPECT_EQ(run.Status, 1) << n;
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
        // The number must come back as it was typed, which a value cut to fewer bits could not
        // give. rfind with position 0 matches only at the start of the text.
        EXPECT_EQ(run.Err.rfind("error: " + lib + ": picture " + n + " ", 0), 0u) << run.Err;
        EXPECT_FALSE(Exists(out));
    }
}

TEST(CliImport, NewColoursAreReducedToThePixelFormatAndNothingElseChanges) {
    for (int variant : {1, 15}) {
        SCOPED_TRACE(variant);
        const std::string lib = SampleCopy(variant);
        const std::vector<std::uint8_t> original = ReadBytes(lib);
        const TLibDocument before = Open(lib);
        const int n = 2;
        const TImageEntry e = before.ImageTable[n];
        TColorRaster raster(e.Width, e.Height);
        // Each channel follows a pattern of its own, so swapped channels or swapped axes show up.
        // The casts wrap past 255: x = 37 gives 260, which is kept as 4.
        for (int y = 0; y < e.Height; ++y)
            for (int x = 0; x < e.Width; ++x)
                raster.At(x, y) = MakeColor(std::uint8_t(x * 7 + 1), std::uint8_t(y * 3 + 2), std::uint8_t(x ^ y));
        const std::string png = FreshPath(".png");
        ASSERT_TRUE(WriteImageFile(png, raster, TImageFileType::ftPng).ok);

        ASSERT_EQ(RunCli({"import", lib, std::to_string(n), png, "--in-place"}).Status, 0);
        const TLibDocument after = Open(lib);
        // The mask 0xF8FCF8 keeps the upper 5, 6 and 5 bits of the three channels, which is what a
        // pixel of two bytes can hold: 0xFF comes back as 0xF8 or 0xFC. Variant 15 keeps all eight
        // bits, so there the raster must return unchanged.
        TColorRaster expected = raster;
        if (variant != 15)
            for (TColor& c : expected.Pixels) c &= 0xF8FCF8;
        EXPECT_EQ(DecodeImage(after, n), expected);

        // Bytes outside the pixel area stay, except the fresh checksum.
        const std::vector<std::uint8_t> changed = ReadBytes(lib);
        const std::size_t areaStart = std::size_t(PixelAreaOffset(before, n));
        const std::size_t areaEnd = areaStart + std::size_t(PixelAreaSize(before, n));
        // std::equal reads as many bytes of original as the range in changed has, so the test must
        // stop here if the sizes differ.
        ASSERT_EQ(changed.size(), original.size());
        EXPECT_TRUE(std::equal(changed.begin(), changed.begin() + areaStart, original.begin()));
        // The last four bytes are left out because the checksum lies there; the verify run below
        // covers them.
        EXPECT_TRUE(std::equal(changed.begin() + areaEnd, changed.end() - 4, original.begin() + areaEnd));
        EXPECT_EQ(RunCli({"verify", lib}).Status, 0);
    }
}

TEST(CliImport, WrongSizeNamesBothSizesAndWritesNothing) {
    const std::string lib = SampleCopy(1);
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    const std::string bmp = FreshPath(".bmp");
    ASSERT_TRUE(WriteImageFile(bmp, TColorRaster(479, 272), TImageFileType::ftBmp).ok);
    const std::string out = FreshPath(".dfu");
    // Both kinds of target are tried, a new file and the library itself. After them out must not
    // exist and lib must still hold its original bytes, which is checked once at the end.
    for (const std::vector<std::string>& target : {std::vector<std::string>{"-o", out}, {"--in-place"}}) {
        std::vector<std::string> args = {"import", lib, "1", bmp};
        args.insert(args.end(), target.begin(), target.end());
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
        EXPECT_NE(run.Err.find("479 x 272"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("480 x 272"), std::string::npos) << run.Err;
    }
    // A picture without pixels is said to have none.
    const auto sizes = samples::SamplePictureSizes(1);
    const auto empty = std::find_if(sizes.begin(), sizes.end(), [](auto s) { return s.Width == 0; });
    ASSERT_NE(empty, sizes.end());
    const std::string n = std::to_string(empty - sizes.begin() + 1);
    const TRun run = RunCli({"import", lib, n, bmp, "--in-place"});
    EXPECT_EQ(run.Status, 1);
    // The full text is compared here. The picture was found by its width of 0 alone, so its height
    // is taken from the table and not assumed to be 0 as well.
    EXPECT_EQ(run.Err, "error: " + bmp + " is 479 x 272 but picture " + n + " has no pixels (" +
                           SizeOf(empty->Width, empty->Height) + ")\n");
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(ReadBytes(lib), original);
}

TEST(CliImport, DamagedOrForeignImageFilesAreRefusedWithoutACrash) {
    const std::string lib = SampleCopy(1);
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    const std::string good = FreshPath(".png");
    ASSERT_TRUE(WriteImageFile(good, TColorRaster(480, 272), TImageFileType::ftPng).ok);
    const std::vector<std::uint8_t> png = ReadBytes(good);
    const std::string goodBmp = FreshPath(".bmp");
    ASSERT_TRUE(WriteImageFile(goodBmp, TColorRaster(480, 272), TImageFileType::ftBmp).ok);
    const std::vector<std::uint8_t> bmp = ReadBytes(goodBmp);

    // From nothing at all to almost a picture: an empty file, plain text, a bare BMP signature,
    // half a PNG, a BMP that ends inside its headers and one whose pixels stop halfway.
    std::vector<std::vector<std::uint8_t>> files = {
        {},
        {'h', 'e', 'l', 'l', 'o', '\n'},
        {'B', 'M'},
        std::vector<std::uint8_t>(png.begin(), png.begin() + long(png.size() / 2)),
        std::vector<std::uint8_t>(bmp.begin(), bmp.begin() + 40),
        std::vector<std::uint8_t>(bmp.begin(), bmp.begin() + long(bmp.size() / 2)),
    };
    // A BMP header that claims 60000 x 60000 pixels.
    std::vector<std::uint8_t> huge(bmp.begin(), bmp.begin() + 200);
    // Low byte first, 0x60 and 0xEA make 0xEA60, which is 60000; width stands at offset 18 and
    // height at 22. Their two upper bytes are 0 already, since 480 and 272 fit in the lower two.
    huge[18] = huge[22] = 0x60;
    huge[19] = huge[23] = 0xEA;
    files.push_back(huge);

    const std::string out = FreshPath(".dfu");
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string image = FreshPath(".img");
        WriteBytes(image, files[i]);
        const TRun run = RunCli({"import", lib, "1", image, "-o", out});
        EXPECT_EQ(run.Status, 1) << "file " << i;
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << "file " << i << ": " << run.Err;
    }
    // A folder is tried apart from the damaged files because on Linux it can be opened for reading
    // like a file, and fails only when it is read.
    const TRun folder = RunCli({"import", lib, "1", TempDir(), "-o", out});
    EXPECT_EQ(folder.Status, 1);
    EXPECT_TRUE(IsOneErrorLine(folder.Err)) << folder.Err;
    // One check for all the runs above, since each was given the same out: a single refused image
    // that still wrote a library would show here.
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(ReadBytes(lib), original);
}

TEST(CliImport, APictureLargerThanItsSlotIsRefusedAndOneThatFillsItIsWritten) {
    // The 32-bit model's first picture owns 0x80000 bytes; a header of
    // 480 x 300 promises 576000 bytes of pixels, which would run over the
    // next picture's header. 510 x 257 fills the slot exactly.
    for (const auto& [width, height, fits] : {std::tuple{480, 300, false}, std::tuple{510, 257, true}}) {
        // At four bytes a pixel 510 x 257 takes 524280 bytes, and with the header's 8 that is
        // 524288, the slot's 0x80000. So the header counts towards the slot, and this is the
        // largest case that may pass.
        SCOPED_TRACE(SizeOf(width, height));
        const std::string lib = FreshPath(".dfu");
        std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(15);
        // The header holds the width at offset 2 and the height at 4, low byte first: 480 is
        // stored as E0 01 and 300 as 2C 01.
        bytes[ImageStart + 2] = std::uint8_t(width & 0xFF);
        bytes[ImageStart + 3] = std::uint8_t(width >> 8);
        bytes[ImageStart + 4] = std::uint8_t(height & 0xFF);
        bytes[ImageStart + 5] = std::uint8_t(height >> 8);
        WriteBytes(lib, bytes);
        // Taken before any import, to show afterwards that the library still lists as many
        // pictures and that no header behind the first one was overwritten.
        const int pictures = Open(lib).ImageCount;
        const std::string bmp = FreshPath(".bmp");
        // The image has the size the changed header gives, so a refusal can only come from the
        // slot and not from a mismatch of sizes.
        ASSERT_TRUE(WriteImageFile(bmp, TColorRaster(width, height), TImageFileType::ftBmp).ok);
        ASSERT_EQ(RunCli({"export", lib, "1", FreshPath(".bmp")}).Status, 0);  // reading stays

        const std::string out = FreshPath(".dfu");
        for (const std::vector<std::string>& target : {std::vector<std::string>{"-o", out}, {"--in-place"}}) {
            std::vector<std::string> args = {"import", lib, "1", bmp};
            args.insert(args.end(), target.begin(), target.end());
            const TRun run = RunCli(args);
            if (fits) {
                EXPECT_EQ(run.Status, 0) << run.Err;
                continue;
            }
            EXPECT_EQ(run.Status, 1);
            EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
            EXPECT_NE(run.Err.find("picture 1 (480 x 300) does not fit its slot of 524288 bytes"), std::string::npos)
                << run.Err;
        }
        // Of the two targets only -o writes this file, so it exists exactly when the picture fits.
        EXPECT_EQ(Exists(out), fits);
        EXPECT_EQ(Open(lib).ImageCount, pictures);
        // When the picture fits, the --in-place run has rewritten lib, so lib is compared byte for
        // byte only after a refusal.
        if (fits) {
            EXPECT_EQ(Open(out).ImageCount, pictures);
        } else {
            EXPECT_EQ(ReadBytes(lib), bytes);
        }
    }
}

TEST(CliImages, PictureReachingPastTheEndOfAShortFileIsRefused) {
    const std::string lib = SampleCopy(1);
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    // Picture 2 begins right behind picture 1: past an 8-byte header and two bytes for each of its
    // pixels.
    const auto sizes = samples::SamplePictureSizes(1);
    // Cut the file in the middle of picture 2's pixels; its header stays.
    const std::size_t second = ImageStart + 8 + std::size_t(sizes[0].Width) * sizes[0].Height * 2;
    // Leaves the header of picture 2 and the first 1000 bytes of its pixels, so its size can still
    // be read though its pixels cannot.
    bytes.resize(second + 8 + 1000);
    WriteBytes(lib, bytes);
    const std::string bmp = FreshPath(".bmp");
    // Made in the size picture 2 gives, so import has no mismatch of sizes to refuse and must
    // notice the missing bytes.
    ASSERT_TRUE(WriteImageFile(bmp, TColorRaster(sizes[1].Width, sizes[1].Height), TImageFileType::ftBmp).ok);

    const std::string dir = FreshPath("-all");
    const std::string out = FreshPath(".dfu");
    const std::vector<std::vector<std::string>> cases = {
        {"export", lib, "2", FreshPath(".bmp")},
        {"export", lib, "--all", dir},
        {"import", lib, "2", bmp, "-o", out},
    };
    for (const auto& args : cases) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Status, 1) << args[2];
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
        EXPECT_NE(run.Err.find("picture 2"), std::string::npos) << run.Err;
    }
    // A refused --all leaves not even its folder behind, although picture 1 could have been
    // written.
    EXPECT_FALSE(Exists(dir));
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(RunCli({"export", lib, "1", FreshPath(".bmp")}).Status, 0);  // picture 1 is whole
}

// Pictures far larger than the library's are refused by the size their
// header gives, before a pixel is decoded or made. No raster of 8192 x 8192
// (256 MiB) fits in an address space of 256 MiB: made first, the run would
// end "out of memory". AddressSanitizer reserves far more address space
// than that: under it only the words are checked.
TEST(CliImagesBySize, PicturesFarLargerThanTheTargetAreRefusedBeforeTheirPixelsAreMade) {
#if defined(__SANITIZE_ADDRESS__)
    // An empty optional sets no limit.
    const std::optional<std::uint64_t> AddressSpace;
#else
    // 256u << 20 is 268435456 bytes, exactly what 8192 x 8192 pixels of four bytes take. The
    // program itself needs part of that space, so such a raster cannot be made.
    const std::optional<std::uint64_t> AddressSpace = 256u << 20;
#endif
    const std::string lib = SampleCopy(10);  // picture 6 is 16 x 16
    // A compressed bitmap of 8192 x 8192 pixels in a few bytes: the end of the picture at once.
    const std::string rle = FreshPath(".bmp");
    // Compression 1 is the run-length coding for 8 bits a pixel, in which the bytes 0 and 1 end
    // the bitmap. The file stays tiny while its header promises 67 million pixels.
    WriteBytes(rle, testing::MakeBmp({.Width = 8192, .Height = 8192, .Bits = 8, .Compression = 1,
                                      .Palette = {{1, 2, 3}}, .Pixels = {0, 1}}));
    // A whole, valid PNG of 8192 x 8192 pixels, one bit each.
    QImage mono(8192, 8192, QImage::Format_Mono);
    // A new QImage has undefined pixels until it is filled. One colour throughout also lets the
    // PNG shrink to a small file.
    mono.fill(0);
    const std::string png = FreshPath(".png");
    ASSERT_TRUE(mono.save(QString::fromStdString(png), "PNG"));
    const std::string dir = FreshPath("-pictures");
    std::filesystem::create_directory(dir);
    // For --all the name gives the picture's number and size, so a name that says 16 x 16 over a
    // far larger picture tests the check against the name.
    std::filesystem::copy_file(png, dir + "/image_6_16x16.png");
    // A library whose last picture says 8193 x 8192, one pixel row more than
    // an image file is written with; its pixels lie inside the (sparse) file.
    const std::string huge = FreshPath(".dfu");
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    TLibDocument doc = Open(lib);
    // ImageTable is indexed by picture number, so ImageCount itself is the last entry. The last
    // picture is taken because no other picture's header lies behind it to be swallowed by the
    // larger size.
    const std::size_t header = std::size_t(doc.ImageTable[std::size_t(doc.ImageCount)].HeaderOffset);
    // Low byte first: 01 20 is 0x2001, a width of 8193, and 00 20 is 0x2000, a height of 8192.
    bytes[header + 2] = 0x01, bytes[header + 3] = 0x20, bytes[header + 4] = 0x00, bytes[header + 5] = 0x20;
    WriteBytes(huge, bytes);
    // Lengthens the file to end just where the picture's two bytes a pixel do: 8193 x 8192 x 2 =
    // 134234112, which still fits in 32 bits. Without this the picture would reach past the end of
    // the file and be refused for that instead.
    std::filesystem::resize_file(huge, header + 8 + 8193u * 8192u * 2u);
    const std::string out = FreshPath(".dfu");

    const struct {
        std::vector<std::string> Args;
        std::string Error;
    } cases[] = {
        {{"import", lib, "6", rle, "-o", out}, rle + " is 8192 x 8192 but picture 6 is 16 x 16"},
        {{"import", lib, "6", png, "-o", out}, png + " is 8192 x 8192 but picture 6 is 16 x 16"},
        {{"import", lib, "--all", dir, "-o", out},
         dir + "/image_6_16x16.png: the picture is 8192 x 8192, not the 16 x 16 its name says"},
        {{"export", huge, std::to_string(doc.ImageCount), FreshPath(".bmp")}, "cannot make a 8193 x 8192 image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args[0] + " " + c.Args[3]);
        // The limit applies to the program being run. A size check that came only after the pixels
        // were made would fail for want of memory, with another message than the one expected.
        const TRun run = RunCliWith(c.Args, std::nullopt, std::nullopt, AddressSpace);
        EXPECT_EQ(run.Status, 1);
        // The whole text is compared, so a further line or a message about memory fails the case.
        EXPECT_EQ(run.Err, "error: " + c.Error + "\n");
    }
    EXPECT_FALSE(Exists(out));
}

}  // namespace
}  // namespace quorvane::clitest
