// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// map: the table and the JSON cover the file once, in order; the pictures'
// and lines' regions hold what export and texts give; texts are printed
// safely; --at names one region.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

#include "CliTestSupport.h"
#include "core/LibDocument.h"

namespace quorvane::clitest {
namespace {

// Runs the map command on sample libraries and altered copies, and checks its table and JSON
// against the library's own bytes and the output of other commands. MapJson turns one --json run
// into an object, and Lines splits printed output for comparing row by row. The coverage tests
// walk the regions with a running offset, so a gap, an overlap or a wrong order shows at the first
// region concerned. The tests work on files of their own from SampleCopy or FreshPath, so damaging
// one cannot disturb another.
QJsonObject MapJson(const std::string& lib) {
    const TRun run = RunCli({"map", lib, "--json"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    QJsonParseError error;
    // On a parse failure fromJson returns a null document, whose object() is empty. The caller
    // then gets an object without keys, and its own checks fail rather than crash.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.Out.substr(0, 2000);
    return doc.object();
}

// getline drops the line ends, so "a\nb\n" and "a\nb" both give {"a", "b"}. An empty line in the
// middle stays as an empty string, which keeps an index equal to the library's line number.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(CliMap, JsonCoversTheFileAndEachPartHoldsWhatExportAndTextsGive) {
    for (const int variant : {1, 15}) {
        SCOPED_TRACE(variant);
        const std::string lib = SampleCopy(variant);
        const std::vector<std::uint8_t> bytes = ReadBytes(lib);
        const QJsonObject map = MapJson(lib);
        EXPECT_EQ(map["size"].toInteger(), qint64(bytes.size()));
        EXPECT_TRUE(map["supported"].toBool());
        EXPECT_TRUE(map["problems"].toArray().isEmpty());
        // The offset at which the following region has to begin. Starting from 0, requiring each
        // region to begin here with a size above 0, and ending at the file's size together rule
        // out gaps and overlaps.
        std::int64_t next = 0;
        std::map<std::string, std::vector<std::string>> texts;  // language -> line texts in order
        int pictures = 0;
        for (const QJsonValue& value : map["regions"].toArray()) {
            const QJsonObject r = value.toObject();
            const std::int64_t offset = r["offset"].toInteger(), size = r["size"].toInteger();
            ASSERT_EQ(offset, next);
            ASSERT_GT(size, 0);
            next = offset + size;
            const std::string kind = r["kind"].toString().toStdString();
            if (kind == "line") {
                auto& lines = texts[r["language"].toString().toStdString()];
                // A region's line number must equal the count of lines gathered so far for its
                // language: 0 for the first, 1 for the second. The vector therefore ends up in
                // line order without sorting.
                ASSERT_EQ(r["line"].toInt(), int(lines.size()));
                lines.push_back(r["text"].toString().toStdString());
            }
            if (kind == "pixels" && variant == 1) {
                // The stored RGB565 words are the exported picture's colours.
                const int n = r["picture"].toInt(), w = r["width"].toInt(), h = r["height"].toInt();
                // Two bytes a pixel and no padding between rows. The index computed below relies
                // on this.
                ASSERT_EQ(size, std::int64_t(w) * h * 2);
                const std::string png = FreshPath(".png");
                ASSERT_EQ(RunCli({"export", lib, std::to_string(n), png}).Status, 0);
                const QImage image(QString::fromStdString(png));
                ASSERT_EQ(image.size(), QSize(w, h));
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        // With w = 480, the pixel x = 2, y = 1 lies (480 + 2) * 2 = 964 bytes
                        // after the region's start. The low byte comes first: 0x1F 0xF8 reads as
                        // the word 0xF81F.
                        const std::size_t at = std::size_t(offset + (std::int64_t(y) * w + x) * 2);
                        const unsigned word = bytes[at] | (bytes[at + 1] << 8);
                        const QRgb c = image.pixel(x, y);
                        // The 5-bit and 6-bit channels are shifted up and their low bits left at
                        // zero, so the word 0xFFFF has to come out as (248, 252, 248), not as full
                        // white. qRgb sets the alpha to 255, so the exported pixel must be opaque
                        // as well.
                        ASSERT_EQ(qRgb(int((word >> 11) << 3), int(((word >> 5) & 0x3F) << 2), int((word & 0x1F) << 3)),
                                  c)
                            << n << " " << x << "," << y;
                    }
                ++pictures;
            }
        }
        EXPECT_EQ(next, std::int64_t(bytes.size()));
        // Without this check, a map that listed no pixel regions would pass the comparison above
        // without comparing anything.
        if (variant == 1) EXPECT_GT(pictures, 5);
        ASSERT_FALSE(texts.empty());
        for (const auto& [language, lines] : texts) {
            const TRun run = RunCli({"texts", lib, language});
            ASSERT_EQ(run.Status, 0) << run.Err;
            // Compares the number of lines as well as their words. toStdString gives UTF-8, so
            // texts has to print UTF-8 too.
            EXPECT_EQ(Lines(run.Out), lines) << language;
        }
    }
}

TEST(CliMap, TableRowsFollowEachOtherAndSayWhatEachRegionIs) {
    const std::string lib = SampleCopy(15);
    const TRun run = RunCli({"map", lib});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> rows = Lines(run.Out);
    ASSERT_GT(rows.size(), 1000u);
    EXPECT_EQ(rows[0].rfind("offset", 0), 0u);
    std::int64_t next = 0;
    // Row 0 is the heading, so the walk begins at row 1.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        std::istringstream row(rows[i]);
        std::string offset;
        std::int64_t size = 0;
        row >> offset >> size;
        // Base 16 lets stoll accept the 0x prefix, while the size column is read as decimal. A row
        // with offset 0x0000001b and size 2 moves next from 27 to 29.
        ASSERT_EQ(std::stoll(offset, nullptr, 16), next) << rows[i];
        next += size;
    }
    EXPECT_EQ(next, std::int64_t(ReadBytes(lib).size()));
    // Whole rows are compared, so the column widths are fixed along with the words. The picture's
    // size is 480 * 272 * 4 = 522240 bytes.
    for (const char* expected : {"0x0000001b         2  model          model \"12\"",
                                 "0x0000022d    522240  pixels         picture 1 pixels 480 \xC3\x97 272 rgb32",
                                 "0x00752a25        12  dfu_suffix     DFU suffix: device 0xffff, product 0x1234, "
                                 "vendor 0x0483, DFU version 0x011a"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), expected), rows.end()) << expected;
    EXPECT_NE(run.Out.find("  line           german line 3 \"german 003: Boot picture \xC3\xA9\xC3\xBC\xC3\x9F "
                           "\xE2\x82\xAC\"\n"),
              std::string::npos);
}

TEST(CliMap, TextsWithQuotesAndControlBytesArePrintedSafely) {
    const std::string lib = SampleCopy(10);
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    TLibDocument doc;
    doc.File.Assign(bytes);
    Interpret(doc);
    // The place is looked up in the intact bytes, before the text at that place is overwritten.
    const std::int64_t field = LineOffset(doc, 3, 20);  // german in set 0
    const std::string raw = std::string("a\"b\\c\x1b[2J\x9d\n", 11);
    std::copy(raw.begin(), raw.end(), bytes.begin() + field);
    // The NUL ends the new text, so what is left of the former text behind it is not read as part
    // of the line.
    bytes[std::size_t(field) + raw.size()] = 0;
    const std::string damaged = FreshPath(".dfu");
    WriteBytes(damaged, bytes);

    const TRun table = RunCli({"map", damaged, "--at", std::to_string(field)});
    ASSERT_EQ(table.Status, 0) << table.Err;
    // A quote and a backslash get a backslash before them, and control bytes become \x with two
    // digits. The line feed inside the text is printed as \x0a, so the region still takes one row.
    EXPECT_NE(table.Out.find("german line 20 \"a\\\"b\\\\c\\x1b[2J\\x9d\\x0a\"\n"), std::string::npos) << table.Out;
    // A raw escape byte followed by [2J would clear the screen of a terminal showing the table.
    EXPECT_EQ(table.Out.find('\x1b'), std::string::npos);

    const TRun json = RunCli({"map", damaged, "--at", std::to_string(field), "--json"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    EXPECT_EQ(json.Out.find('\x1b'), std::string::npos);
    // JSON itself does not demand an escape for U+009D, so its UTF-8 form is looked for
    // separately.
    EXPECT_EQ(json.Out.find("\xC2\x9D"), std::string::npos);
    // With --at, the JSON is the one region's object, not a map with a list of regions. Parsing it
    // must give back the exact characters, so the escapes lose nothing.
    const QJsonObject region = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object();
    EXPECT_EQ(region["text"].toString(), QString::fromUtf8("a\"b\\c\x1b[2J\xC2\x9D\n"));  // 0x9d is undefined in 1252: U+009D
}

TEST(CliMap, AtNamesTheRegionOfOneOffset) {
    const std::string lib = SampleCopy(15);
    const TRun hex = RunCli({"map", lib, "--at", "0x73E325"});
    // 7594789 is 0x73E325 in decimal. The region is 48 bytes long, so its last byte is 0x73E325 +
    // 47 = 0x73E354.
    const TRun decimal = RunCli({"map", lib, "--at", "7594789"});
    ASSERT_EQ(hex.Status, 0) << hex.Err;
    EXPECT_EQ(hex.Out, "0x0073e325        48  line           english line 0 \"english 000: Settings\"\n");
    EXPECT_EQ(decimal.Out, hex.Out);
    const TRun inside = RunCli({"map", lib, "--at", "0x0073e354"});  // the last byte of that line
    EXPECT_EQ(inside.Out, hex.Out);
    // With --json, the place of the byte too, in the words of the hex views' tooltips.
    const TRun place = RunCli({"map", lib, "--at", "0x73E327", "--json"});
    ASSERT_EQ(place.Status, 0) << place.Err;
    const QJsonObject at = QJsonDocument::fromJson(QByteArray::fromStdString(place.Out)).object();
    EXPECT_EQ(at["what"].toString(), QString::fromUtf8("english line 0 \"english 000: Settings\""));
    // 0x73E327 is two bytes into the line, and counting from 0 the character there is the "g" of
    // "english".
    EXPECT_EQ(at["place"].toString(), QString::fromUtf8("english line 0, character 2 'g'"));

    // The file's size is the first offset that has no byte, so it tests the bound exactly. A
    // well-formed offset outside the file gives status 1, while one that is not a number gives 2.
    const std::string size = std::to_string(ReadBytes(lib).size());
    const TRun past = RunCli({"map", lib, "--at", size});
    EXPECT_EQ(past.Status, 1);
    EXPECT_TRUE(IsOneErrorLine(past.Err)) << past.Err;
    EXPECT_NE(past.Err.find("lies outside the file"), std::string::npos);
    for (const char* bad : {"0x", "12x", "-3", "0xZZ", ""}) {
        const TRun run = RunCli({"map", lib, "--at", bad});
        EXPECT_EQ(run.Status, 2) << bad;
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
    }
}

TEST(CliMap, RefusedAndDamagedLibrariesMapWhatCanBeSaid) {
    const std::string foreign = FreshPath(".dfu");
    std::vector<std::uint8_t> bytes(64, 'z');
    WriteBytes(foreign, bytes);
    const TRun refused = RunCli({"map", foreign});
    ASSERT_EQ(refused.Status, 0) << refused.Err;
    // The file is not a library, yet the rows still cover it: 27 + 2 + 35 = 64 bytes. The two
    // model bytes are shown as they stand.
    EXPECT_EQ(Lines(refused.Out), (std::vector<std::string>{
                                      "offset          size  kind           what",
                                      "0x00000000        27  unknown        unknown",
                                      "0x0000001b         2  model          model \"zz\"",
                                      "0x0000001d        35  unknown        unknown",
                                  }));

    std::vector<std::uint8_t> cut = ReadBytes(SampleCopy(10));
    // Cutting the end off leaves regions that reach past the file. The run still succeeds, and the
    // problems are told on standard output with the table.
    cut.resize(cut.size() - 5000);
    const std::string damaged = FreshPath(".dfu");
    WriteBytes(damaged, cut);
    const TRun run = RunCli({"map", damaged});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find(", reaches past the end of the file: 32 bytes at "), std::string::npos);
    EXPECT_NE(run.Out.find("problem: the spanish texts ("), std::string::npos) << run.Out.substr(run.Out.size() - 800);
    EXPECT_EQ(RunCli({"map", FreshPath(".dfu")}).Status, 1);  // no such file
}

}  // namespace
}  // namespace quorvane::clitest
