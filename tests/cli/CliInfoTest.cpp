// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// info, images, verify and fix-checksum.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "CliTestSupport.h"
#include "cli/Library.h"
#include "core/FileIo.h"
#include "core/ImageTable.h"
#include "core/LibFile.h"
#include "core/Variant.h"
#include "samples/SampleLibrary.h"

namespace quorvane::clitest {
namespace {

// Runs the commands that report on a library or repair its checksum, and compares their output
// with values worked out here from the library's bytes, the variant table and the sample's picture
// sizes. JSON output is parsed first, so those checks depend on keys and values and not on
// spacing. Damaged libraries are made by patching or cutting a sample's bytes and writing them to
// a file before the command runs. Two tests open the library inside the test process instead,
// because they have to shorten the file between two steps of reading or saving.
QJsonDocument ParseJson(const std::string& text) {
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    // On broken JSON the returned document is null and its object() or array() is empty, so the
    // caller's checks fail without a crash.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return doc;
}

std::uint32_t StoredChecksum(const std::vector<std::uint8_t>& bytes) {
    const std::size_t n = bytes.size();
    // The checksum is the last four bytes, low byte first: 78 56 34 12 reads as 0x12345678. The
    // top byte is widened to unsigned before the shift, since a value from 0x80 up shifted by 24
    // doesn't fit an int. At least four bytes are needed.
    return bytes[n - 4] | (bytes[n - 3] << 8) | (bytes[n - 2] << 16) | (std::uint32_t(bytes[n - 1]) << 24);
}

std::string Hex32(std::uint32_t v) {
    char text[16];
    // Zeros fill the number to eight digits, so 0x1a gives 0x0000001a. With the final zero byte
    // that takes 11 of the 16 characters.
    std::snprintf(text, sizeof text, "0x%08x", v);
    return text;
}

// Facts written out by hand for one variant, as a check that doesn't lean on the variant table.
// The order of Languages counts, because the lists are compared element by element.
struct TInfoCase {
    int Variant;
    const char* Model;
    const char* PixelFormat;
    std::vector<const char*> Languages;
};

TEST(CliInfo, JsonHoldsExactlyTheContractKeysWithTheLibrarysValues) {
    // A model is two characters, so "6 " and "8 " keep their trailing space in the JSON.
    const std::vector<TInfoCase> cases = {
        {1, "6 ", "rgb565", {"english", "german", "chinese"}},
        {5, "8 ", "rgb565", {"english", "german", "chinese", "french"}},
        {11, "10", "rgb565", {"english", "chinese", "german", "french", "spanish"}},
        {15, "12", "rgb32", {"english", "french", "german", "chinese"}},
    };
    for (const TInfoCase& c : cases) {
        SCOPED_TRACE(c.Variant);
        const std::string lib = SampleCopy(c.Variant);
        const std::vector<std::uint8_t> bytes = ReadBytes(lib);
        const TLibVariant& row = *VariantTable[c.Variant];
        const TRun run = RunCli({"info", lib, "--json"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        const QJsonObject o = ParseJson(run.Out).object();
        QStringList keys = o.keys();
        // Both key lists are sorted, so their order doesn't matter, but a key added to the output
        // or lost from it fails the test. A new JSON key has to be added to the list below.
        keys.sort();
        QStringList expected = {"size", "model", "model_code", "version_byte", "variant", "text_base",
                                "line_width", "lines_per_language", "language_set", "languages",
                                "pixel_format", "image_count", "checksum_stored", "checksum_computed",
                                "checksum_ok", "layout"};
        expected.sort();
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(o["size"].toInteger(), qint64(bytes.size()));
        EXPECT_EQ(o["model"].toString().toStdString(), c.Model);
        EXPECT_EQ(o["model_code"].toInteger(), row.Model);
        // The version byte is given as the number of its character, not as the digit: '5' would
        // appear as 53.
        EXPECT_EQ(o["version_byte"].toInteger(), row.VersionDigit);
        EXPECT_EQ(o["variant"].toInteger(), c.Variant);
        EXPECT_EQ(o["text_base"].toInteger(), row.TextBase);
        EXPECT_EQ(o["line_width"].toInteger(), row.LineWidth);
        EXPECT_EQ(o["lines_per_language"].toInteger(), row.LinesPerLanguage);
        EXPECT_EQ(o["language_set"].toInteger(), row.LanguageSet);
        QStringList languages;
        for (const QJsonValue& v : o["languages"].toArray()) languages << v.toString();
        QStringList expectedLanguages;
        for (const char* l : c.Languages) expectedLanguages << l;
        EXPECT_EQ(languages, expectedLanguages);
        EXPECT_EQ(o["pixel_format"].toString().toStdString(), c.PixelFormat);
        EXPECT_EQ(o["image_count"].toInteger(), qint64(samples::SamplePictureSizes(c.Variant).size()));
        EXPECT_EQ(o["checksum_stored"].toInteger(), StoredChecksum(bytes));
        // The checksum covers everything except the last four bytes, which hold it.
        EXPECT_EQ(o["checksum_computed"].toInteger(), DfuCrc(bytes.data(), bytes.size() - 4));
        EXPECT_TRUE(o["checksum_ok"].isBool());
        EXPECT_TRUE(o["checksum_ok"].toBool());
        // The whole object is compared, so a sound library must have an empty "problems" array;
        // leaving the key out would fail.
        EXPECT_EQ(o["layout"].toObject(), (QJsonObject{{"ok", true}, {"problems", QJsonArray()}}));
    }
}

TEST(CliInfo, ReadableFormShowsTheSameFacts) {
    const TRun run = RunCli({"info", SampleCopy(15)});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // These are fragments of the output, with the column spacing included. 0x3132 is the model
    // "12" as two characters, 0x31 and 0x32.
    for (const char* line : {"model:              \"12\" (0x3132)", "variant:            15",
                             "line width:         48", "languages:          english, french, german, chinese",
                             "pixel format:       rgb32", "(ok)"})
        EXPECT_NE(run.Out.find(line), std::string::npos) << line << "\n" << run.Out;
}

TEST(CliInfo, DigitWithoutRowGivesNullVariantAndZeroLayout) {
    const std::string lib = SampleCopy(15);
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    // No row of the variant table fits this digit for the model. The checksum isn't renewed, and
    // info has to succeed all the same.
    bytes[VersionDigitOffset(Model12)] = '5';
    WriteBytes(lib, bytes);
    const TRun run = RunCli({"info", lib, "--json"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const QJsonObject o = ParseJson(run.Out).object();
    EXPECT_TRUE(o["variant"].isNull());
    EXPECT_EQ(o["version_byte"].toInteger(), '5');
    // The default of -1 tells a missing or non-numeric value from a real 0.
    for (const char* key : {"text_base", "line_width", "lines_per_language", "language_set"})
        EXPECT_EQ(o[key].toInteger(-1), 0) << key;
    EXPECT_TRUE(o["languages"].toArray().isEmpty());
    // With TextBase 0 only the fixed first slot of the 32-bit model is taken.
    EXPECT_EQ(o["image_count"].toInteger(), 1);

    // info can do without a row, but texts can't, so the same library is refused here. The message
    // shows the digit as 0x35, the character '5'.
    const TRun texts = RunCli({"texts", lib, "english"});
    EXPECT_EQ(texts.Status, 1);
    EXPECT_TRUE(IsOneErrorLine(texts.Err)) << texts.Err;
    EXPECT_EQ(texts.Err.rfind("error: " + lib + ": this library's version digit (0x35)", 0), 0u) << texts.Err;
}

TEST(CliInfo, FileTooShortForTheDigitGivesNullVersionByte) {
    const std::string lib = FreshPath(".dfu");
    // 32 bytes are enough to hold the two model characters but end before the version digit.
    // That's why version_byte must be null here and not 0.
    std::vector<std::uint8_t> bytes(32, 0);
    bytes[ModelOffset] = '1';
    bytes[ModelOffset + 1] = '2';
    WriteBytes(lib, bytes);
    const TRun run = RunCli({"info", lib, "--json"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const QJsonObject o = ParseJson(run.Out).object();
    EXPECT_EQ(o["size"].toInteger(), 32);
    EXPECT_EQ(o["model"].toString(), "12");
    EXPECT_TRUE(o["version_byte"].isNull());
    EXPECT_TRUE(o["variant"].isNull());
    EXPECT_EQ(o["image_count"].toInteger(-1), 0);
    // With an image count of 0, even picture 1 doesn't exist.
    EXPECT_EQ(RunCli({"export", lib, "1", FreshPath(".bmp")}).Status, 1);
}

TEST(CliInfo, WrongChecksumIsReportedNotRefused) {
    const std::string lib = SampleCopy(1);
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    // The stored checksum is left alone, so it no longer fits the contents.
    bytes[1000] ^= 0x55;
    WriteBytes(lib, bytes);
    const TRun run = RunCli({"info", lib, "--json"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const QJsonObject o = ParseJson(run.Out).object();
    // The default of true makes a missing key fail this check as well.
    EXPECT_FALSE(o["checksum_ok"].toBool(true));
    EXPECT_EQ(o["checksum_stored"].toInteger(), StoredChecksum(bytes));
    EXPECT_EQ(o["checksum_computed"].toInteger(), DfuCrc(bytes.data(), bytes.size() - 4));
}

TEST(CliImages, RowsFollowTheHeaderChainInBothForms) {
    for (int variant : {1, 15}) {
        SCOPED_TRACE(variant);
        const std::string lib = SampleCopy(variant);
        const auto sizes = samples::SamplePictureSizes(variant);
        const bool rgb32 = variant == 15;
        std::vector<std::int64_t> offsets;
        std::int64_t p = ImageStart;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            offsets.push_back(p);
            // A picture takes an 8-byte header plus its pixels, at 4 or 2 bytes each. In variant
            // 15 the 64 x 64 picture 5 takes 8 + 16384 = 16392 bytes, and the 0 x 16 picture 7
            // just its 8-byte header.
            p += 8 + std::int64_t(sizes[i].Width) * sizes[i].Height * (rgb32 ? 4 : 2);
            // In the 32-bit model the first picture owns a slot of fixed size, so the second one
            // starts after the slot however small the first is.
            if (rgb32 && i == 0) p = ImageStart + FirstSlotSize;
        }

        const TRun json = RunCli({"images", lib, "--json"});
        ASSERT_EQ(json.Status, 0) << json.Err;
        const QJsonArray rows = ParseJson(json.Out).array();
        // Must hold before the loop, which takes its row numbers from `sizes`.
        ASSERT_EQ(rows.size(), qsizetype(sizes.size()));
        std::string expectedText;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const QJsonObject row = rows[qsizetype(i)].toObject();
            // keys() returns the names in alphabetical order, so the expected list is written that
            // way too.
            EXPECT_EQ(row.keys(), (QStringList{"height", "number", "offset", "width"}));
            EXPECT_EQ(row["number"].toInteger(), qint64(i + 1));
            EXPECT_EQ(row["offset"].toInteger(), offsets[i]);
            EXPECT_EQ(row["width"].toInteger(), sizes[i].Width);
            EXPECT_EQ(row["height"].toInteger(), sizes[i].Height);
            // The plain form is built from the same values: four columns separated by tabs, one
            // line per picture and no heading.
            expectedText += std::to_string(i + 1) + "\t" + std::to_string(offsets[i]) + "\t" +
                            std::to_string(sizes[i].Width) + "\t" + std::to_string(sizes[i].Height) + "\n";
        }
        const TRun text = RunCli({"images", lib});
        EXPECT_EQ(text.Out, expectedText);
    }
}

TEST(CliImages, LibraryWithoutPicturesGivesAnEmptyList) {
    const std::string lib = SampleCopy(1);
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    bytes[ImageStart + 1] = 0;  // the first marker is no longer 0x1000
    WriteBytes(lib, bytes);
    const TRun run = RunCli({"images", lib, "--json"});
    ASSERT_EQ(run.Status, 0);
    EXPECT_TRUE(ParseJson(run.Out).array().isEmpty());
}

TEST(CliChecksum, VerifyReportsBothChecksums) {
    const std::string lib = SampleCopy(1);
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    const TRun ok = RunCli({"verify", lib});
    EXPECT_EQ(ok.Status, 0);
    EXPECT_EQ(ok.Out, "checksum ok " + Hex32(StoredChecksum(bytes)) + "\n");
    EXPECT_EQ(ok.Err, "");

    bytes[ImageStart + 100] ^= 0x01;
    WriteBytes(lib, bytes);
    // The flipped bit changes the computed checksum, while the stored one stays as it was. The
    // same verdict is expected twice: alone on standard output, and after the library's path in
    // the error line.
    const std::string verdict = "checksum mismatch: stored " + Hex32(StoredChecksum(bytes)) + ", computed " +
                                Hex32(DfuCrc(bytes.data(), bytes.size() - 4));
    const TRun bad = RunCli({"verify", lib});
    EXPECT_EQ(bad.Status, 1);
    EXPECT_EQ(bad.Out, verdict + "\n");
    EXPECT_EQ(bad.Err, "error: " + lib + ": " + verdict + "\n");
}

TEST(CliInfo, AMappedLibraryCutShortWhileReadEndsInOneErrorLine) {
    // info maps the file; another program cuts it before the checksum has
    // read it all. The pages lost past the new end must end the command with
    // its error line, not a crash.
    const std::string lib = SampleCopy(15);
    const std::vector<std::uint8_t> bytes = ReadBytes(lib);
    TLibDocument doc;
    // Opened in this process and not through RunCli, so that the file can be cut at a known
    // moment. The two checksum checks show that the mapping reads correctly before the cut.
    cli::OpenSupportedLibraryToRead(doc, lib);
    EXPECT_EQ(doc.File.StoredChecksum(), StoredChecksum(bytes));
    EXPECT_EQ(doc.File.ComputedChecksum(), DfuCrc(bytes.data(), bytes.size() - 4));
    EXPECT_TRUE(doc.File.LibBytes.empty());  // nothing copied
    ASSERT_EQ(::truncate(lib.c_str(), 100000), 0);
    // EXPECT_EXIT runs the call in a child process, so the exit with status 1 ends the child and
    // the test goes on. Touching a mapped page past the new end of the file raises SIGBUS, which
    // has to be turned into this message.
    EXPECT_EXIT(doc.File.ComputedChecksum(), ::testing::ExitedWithCode(1),
                "^error: cannot read " + lib + " whole: it changed while being read\n$");
}

TEST(CliChecksum, AMappedLibraryCutShortWhileSavedEndsInOneErrorAndLeavesNoFile) {
    // fix-checksum writes from the mapping; another program cuts the input
    // just before a window goes out (the kernel finds its pages gone) or just
    // after (the checksum of the next window finds them gone). Either way
    // the save fails with one reason and leaves neither the target nor its
    // temporary file behind.
    for (const bool afterWriting : {false, true}) {
        SCOPED_TRACE(afterWriting ? "cut after a window was written" : "cut before a window is written");
        const std::string lib = SampleCopy(15);
        const std::string folder = FreshPath("-out");
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        const std::string out = folder + "/out.dfu";
        TLibDocument doc;
        cli::OpenSupportedLibraryToRead(doc, lib);
        // Stands in for the write call of the save and cuts the library on one side of the real
        // write. When several windows are written the cut repeats, but shortening to the same
        // 100000 bytes again changes nothing. The hook is set before EXPECT_EXIT, so the child
        // process has it too.
        SetWriteFunctionForTesting([&](int fd, const void* buf, std::size_t count) -> long {
            if (!afterWriting && ::truncate(lib.c_str(), 100000) != 0) return -1;
            const long written = ::write(fd, buf, count);
            if (afterWriting && ::truncate(lib.c_str(), 100000) != 0) return -1;
            return written;
        });
        if (afterWriting) {
            // Here the checksum code in this process touches the lost pages, which ends the
            // process, so the save has to run in a child.
            EXPECT_EXIT(cli::SaveLibrary(doc, out), ::testing::ExitedWithCode(1),
                        "^error: cannot read " + lib + " whole: it changed while being read\n$");
        } else {
            // Here the kernel meets the lost pages inside the write, which fails without a signal.
            // SaveLib can therefore return its reason, and no child process is needed.
            const TFileResult saved = doc.File.SaveLib(out);
            EXPECT_EQ(saved.reason, "cannot write " + out + ": the file copied changed while being read");
        }
        // The hook refers to variables of this pass of the loop, so it has to be removed before
        // they go out of scope.
        SetWriteFunctionForTesting({});
        // An empty folder rules out both the target and a leftover temporary file. The check works
        // for the child's run too, since the folder is on disk.
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

TEST(CliChecksum, FixChecksumRewritesOnlyTheLastFourBytes) {
    const std::string lib = SampleCopy(15);
    std::vector<std::uint8_t> damaged = ReadBytes(lib);
    damaged[ImageStart + 100] ^= 0x01;
    WriteBytes(lib, damaged);

    const std::string out = FreshPath(".dfu");
    const TRun run = RunCli({"fix-checksum", lib, "-o", out});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadBytes(lib), damaged);  // the input stays as it was
    const std::vector<std::uint8_t> fixed = ReadBytes(out);
    ASSERT_EQ(fixed.size(), damaged.size());
    // The comparison stops four bytes before the end, where the new checksum is allowed to differ.
    EXPECT_TRUE(std::equal(fixed.begin(), fixed.end() - 4, damaged.begin()));
    EXPECT_EQ(StoredChecksum(fixed), DfuCrc(fixed.data(), fixed.size() - 4));
    EXPECT_EQ(RunCli({"verify", out}).Status, 0);

    ASSERT_EQ(RunCli({"fix-checksum", lib, "--in-place"}).Status, 0);
    // Both ways of naming the target must give the same bytes.
    EXPECT_EQ(ReadBytes(lib), fixed);
}

TEST(CliChecksum, FailedWriteLeavesInputUntouched) {
    const std::string lib = SampleCopy(1);
    std::vector<std::uint8_t> damaged = ReadBytes(lib);
    // Changes the stored checksum itself, so the command has something to correct and the later
    // comparison would notice a write to the input.
    damaged.back() ^= 0xFF;
    WriteBytes(lib, damaged);
    // The parent folder doesn't exist, so the output can't be created there.
    const TRun run = RunCli({"fix-checksum", lib, "-o", TempDir() + "/missing-folder/out.dfu"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
    EXPECT_EQ(ReadBytes(lib), damaged);
}

// A library cut to 100 bytes that keeps the model bytes of "10" and a right
// checksum: every command still reads it, and each one says it is damaged.
TEST(CliLayout, TruncatedLibraryIsReportedAsDamaged) {
    std::vector<std::uint8_t> bytes = ReadBytes(SampleCopy(10));
    bytes.resize(100);
    const std::uint32_t crc = DfuCrc(bytes.data(), bytes.size() - 4);
    // Stores the checksum low byte first, the reverse of StoredChecksum: 0x12345678 becomes 78 56
    // 34 12 in bytes 96 to 99.
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + std::size_t(i)] = std::uint8_t(crc >> (8 * i));
    const std::string lib = FreshPath(".dfu");
    WriteBytes(lib, bytes);
    // One line for the pictures, then one for each language in the library's own order. The text
    // blocks follow one another without a gap: 10528 is 0x2920, and 0x35d25 + 0x2920 = 0x38645,
    // where the Chinese texts start.
    const std::vector<std::string> problems = {
        "the pictures start at 0x225, past the end of the file (100 bytes)",
        "the english texts (10528 bytes at 0x35d25) reach past the end of the file (100 bytes)",
        "the chinese texts (10528 bytes at 0x38645) reach past the end of the file (100 bytes)",
        "the german texts (10528 bytes at 0x3af65) reach past the end of the file (100 bytes)",
        "the french texts (10528 bytes at 0x3d885) reach past the end of the file (100 bytes)",
        "the spanish texts (10528 bytes at 0x401a5) reach past the end of the file (100 bytes)",
    };

    const TRun json = RunCli({"info", lib, "--json"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    // info puts the damage into its normal output, so standard error stays empty; verify and
    // fix-checksum below give a warning instead.
    EXPECT_EQ(json.Err, "");
    const QJsonObject layout = ParseJson(json.Out).object()["layout"].toObject();
    EXPECT_FALSE(layout["ok"].toBool(true));
    QJsonArray expected;
    for (const std::string& p : problems) expected.append(QString::fromStdString(p));
    EXPECT_EQ(layout["problems"].toArray(), expected);

    const TRun text = RunCli({"info", lib});
    ASSERT_EQ(text.Status, 0) << text.Err;
    std::string lines = "layout:             damaged, reaching past the end:\n";
    for (const std::string& p : problems) lines += "  " + p + "\n";
    EXPECT_NE(text.Out.find(lines), std::string::npos) << text.Out;

    // The warning joins all problems with "; " into a single line.
    std::string warning = "warning: " + lib + ": damaged library: ";
    for (std::size_t i = 0; i < problems.size(); ++i) warning += (i ? "; " : "") + problems[i];
    warning += "\n";
    const TRun verify = RunCli({"verify", lib});
    // Damage to the layout doesn't change the verdict: the checksum fits, so the status is 0
    // despite the warning.
    EXPECT_EQ(verify.Status, 0);
    EXPECT_EQ(verify.Out, "checksum ok " + Hex32(crc) + "\n");
    EXPECT_EQ(verify.Err, warning);

    // With a wrong checksum the verdict and its error line follow the warning.
    bytes[50] ^= 0xFF;
    // Byte 50 lies outside the last four bytes, so the stored checksum is still `crc`.
    // fix-checksum must name it as the old value.
    WriteBytes(lib, bytes);
    const TRun mismatch = RunCli({"verify", lib});
    EXPECT_EQ(mismatch.Status, 1);
    EXPECT_EQ(mismatch.Err.rfind(warning + "error: " + lib + ": checksum mismatch: ", 0), 0u) << mismatch.Err;

    const std::string out = FreshPath(".dfu");
    const TRun fix = RunCli({"fix-checksum", lib, "-o", out});
    EXPECT_EQ(fix.Status, 0);
    EXPECT_EQ(fix.Out, "checksum " + Hex32(DfuCrc(bytes.data(), bytes.size() - 4)) + " (was " + Hex32(crc) + ")\n");
    EXPECT_EQ(fix.Err, warning);
    // The repair keeps the length at 100 bytes and doesn't try to fill in what was cut off.
    EXPECT_EQ(ReadBytes(out).size(), 100u);

    // A sound library gets no warning.
    EXPECT_EQ(RunCli({"verify", SampleCopy(10)}).Err, "");
}

}  // namespace
}  // namespace quorvane::clitest
