// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// diff: nothing against itself; against import and set-texts exactly the
// picture and the lines they changed; exit 2 for what cannot be compared.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

#include "CliTestSupport.h"
#include "samples/SampleLibrary.h"

namespace quorvane::clitest {
namespace {

// Runs diff on sample libraries and on copies changed by import, by set-texts or by flipping
// single bits, then compares status, text output and JSON. Status 0 stands for the same, 1 for a
// difference and 2 for a comparison that could not be made. Commands that prepare a changed
// library are checked with ASSERT, so diff is not judged on a file that was never written. Lines
// splits the output at line feeds and adds no empty entry for a final one, which lets the tests
// count and compare whole lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The right arrow U+2192 as UTF-8 bytes, with a space on each side; diff puts it between the old
// and the new value.
constexpr const char* Arrow = " \xE2\x86\x92 ";

TEST(CliDiff, ALibraryAgainstItselfIsTheSameAndSaysNothing) {
    const std::string lib = SampleCopy(15);
    const TRun run = RunCli({"diff", lib, lib});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
    const TRun json = RunCli({"diff", lib, SampleCopy(15), "--json"});
    EXPECT_EQ(json.Status, 0) << json.Err;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object();
    // toBool() gives false for a missing key, so this check and the one on the checksum also fail
    // when the JSON lacks the entry.
    EXPECT_TRUE(o["same"].toBool());
    EXPECT_TRUE(o["differences"].toArray().isEmpty());
    EXPECT_TRUE(o["checksums"].toObject()["first"].toObject()["ok"].toBool());
}

TEST(CliDiff, AfterImportExactlyThatPictureDiffersAndItsSideBySideIsWritten) {
    const std::string lib = SampleCopy(10);
    const std::string png = FreshPath(".png");
    ASSERT_EQ(RunCli({"export", lib, "2", png}).Status, 0);
    const QImage original(QString::fromStdString(png));
    QImage image = original;
    // The coordinates below are fixed, so the size has to be right before pixels are read and set.
    ASSERT_EQ(image.size(), QSize(64, 64));
    // Pure black in a 11 x 3 box, at 12 pixels where the sample was not black.
    int changed = 0;
    for (int y = 20; y <= 22; ++y)
        for (int x = 30; x <= 40; ++x) {
            // A pixel that is black already would not differ, so it must not be counted either.
            if (image.pixel(x, y) == qRgb(0, 0, 0)) continue;
            image.setPixel(x, y, qRgb(0, 0, 0));
            ++changed;
        }
    // Three rows of eleven columns: 33 means that no pixel of the box was black before. Only then
    // do the count and the corners 30,20 and 40,22 in diff's line follow from the box.
    ASSERT_EQ(changed, 33);
    ASSERT_TRUE(image.save(QString::fromStdString(png)));
    const std::string themed = FreshPath(".dfu");
    ASSERT_EQ(RunCli({"import", lib, "2", png, "-o", themed}).Status, 0);

    const std::string dir = FreshPath("");
    const TRun run = RunCli({"diff", lib, themed, "--images", dir});
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = Lines(run.Out);
    // One line for the picture and one for the checksum, which changes with the pixels; anything
    // more would be a difference import should not have made.
    ASSERT_EQ(lines.size(), 2u) << run.Out;
    // The literal is split after the dash because a hex escape takes every hex digit that follows:
    // joined, \x93 and 40 would be read as \x9340.
    EXPECT_EQ(lines[0], "picture 2: 33 pixels differ in 30,20\xE2\x80\x93" "40,22");
    EXPECT_EQ(lines[1].rfind("checksum: 0x", 0), 0u) << lines[1];

    const QImage sheet(QString::fromStdString(dir + "/picture_2.png"));
    // Three panels of 64 pixels with two gaps of 4 between them: they start at x = 0, 68 and 136
    // and hold the old picture, the new one and the marked one.
    ASSERT_EQ(sheet.size(), QSize(3 * 64 + 8, 64));
    for (int x = 30; x <= 40; ++x) {
        EXPECT_EQ(sheet.pixel(x, 21), original.pixel(x, 21));  // the old picture
        EXPECT_EQ(sheet.pixel(68 + x, 21), qRgb(0, 0, 0));      // the new one
    }
    EXPECT_EQ(sheet.pixel(2 * 68 + 30, 20), qRgb(255, 0, 0));   // marked
    EXPECT_NE(sheet.pixel(2 * 68 + 29, 20), qRgb(255, 0, 0));   // outside the box
}

TEST(CliDiff, AfterSetTextsExactlyTheRetypedLinesDiffer) {
    const int variant = 15;
    const std::string lib = SampleCopy(variant);
    const TRun texts = RunCli({"texts", lib, "german"});
    ASSERT_EQ(texts.Status, 0) << texts.Err;
    std::vector<std::string> lines = Lines(texts.Out);
    // Element 20 is the line diff calls 20, so the lines count from 0.
    lines[20] = "Bildhelligkeit";
    // The quotes test the escaping: the plain output shows each with a backslash before it, while
    // the parsed JSON below gives them back bare.
    lines[33] = "Sprache \"neu\"";
    std::string file;
    for (const std::string& line : lines) file += line + "\n";
    const std::string txt = FreshPath(".txt");
    WriteText(txt, file);
    const std::string translated = FreshPath(".dfu");
    ASSERT_EQ(RunCli({"set-texts", lib, "german", txt, "-o", translated}).Status, 0);

    const TRun run = RunCli({"diff", lib, translated});
    EXPECT_EQ(run.Status, 1) << run.Err;
    std::vector<std::string> retyped;
    for (const std::string& line : Lines(run.Out)) {
        if (line.rfind("checksum: ", 0) == 0) continue;
        // set-texts also clears what lay after a line's NUL: one line says where.
        const std::string quiet = "german: only the bytes after the text differ in ";
        if (line.rfind(quiet, 0) == 0) {
            // The search starts behind the quiet prefix because that prefix has a ": " of its own
            // after "german". From "... in 12 lines: 4,7" it takes what follows the second one,
            // "4,7".
            std::istringstream numbers(line.substr(line.find(": ", quiet.size()) + 2));
            int count = 0;
            for (std::string number; std::getline(numbers, number, ',');) {
                // A line may be listed only if the sample really has bytes behind its NUL there.
                EXPECT_TRUE(samples::SampleLineHasBytesAfterNul(variant, 3, std::stoi(number))) << number;
                ++count;
            }
            // Rebuilt with the count of the numbers just read, so the total diff states must agree
            // with the list it prints.
            EXPECT_EQ(line, quiet + std::to_string(count) + " lines" + line.substr(line.find(": ", quiet.size())));
            EXPECT_GT(count, 10);
            continue;
        }
        ASSERT_EQ(line.rfind("german line ", 0), 0u) << line;
        retyped.push_back(line);
    }
    // Compared as a whole, so a third line, a missing one or another order fails. The \x escapes
    // spell the accented letters and the euro sign as the UTF-8 that diff prints.
    EXPECT_EQ(retyped, (std::vector<std::string>{
                           "german line 20: \"german 020: Battery\"" + std::string(Arrow) + "\"Bildhelligkeit\"",
                           "german line 33: \"german 033: Display \xC3\xA9\xC3\xBC\xC3\x9F \xE2\x82\xAC\"" + std::string(Arrow) +
                               "\"Sprache \\\"neu\\\"\"",
                       }));

    const TRun json = RunCli({"diff", lib, translated, "--json"});
    ASSERT_EQ(json.Status, 1);
    const QJsonArray differences =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object()["differences"].toArray();
    bool found = false;
    for (const QJsonValue& v : differences) {
        const QJsonObject d = v.toObject();
        // toInt() gives 0 for an entry without a line number, so entries of other kinds are passed
        // over here.
        if (d["line"].toInt() != 33) continue;
        found = true;
        EXPECT_EQ(d["kind"].toString(), "line");
        EXPECT_EQ(d["language"].toString(), "german");
        EXPECT_EQ(d["new"].toString(), "Sprache \"neu\"");
    }
    EXPECT_TRUE(found);
}

TEST(CliDiff, OneByteOutsideThePicturesAndTextsIsNamedByItsRegion) {
    const std::string lib = SampleCopy(10);
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    // XOR with 1 flips the lowest bit, so the byte differs whatever it held.
    bytes[5] ^= 1;
    // The suffix is the last 16 bytes, and the low byte of its DFU version lies ten from the end:
    // 0x1a becomes 0x1b.
    bytes[bytes.size() - 10] ^= 1;  // in the DFU suffix: the DFU version
    const std::string changed = FreshPath(".dfu");
    WriteBytes(changed, bytes);
    const TRun run = RunCli({"diff", lib, changed});
    EXPECT_EQ(run.Status, 1);
    // The whole output is compared, so a checksum line would fail here; the stored checksum in the
    // last four bytes was left as it was.
    EXPECT_EQ(Lines(run.Out),
              (std::vector<std::string>{
                  "header at 0x0: 1 byte differs at 0x5",
                  "DFU suffix: device 0xffff, product 0x1234, vendor 0x0483, DFU version 0x011a" + std::string(Arrow) +
                      "DFU suffix: device 0xffff, product 0x1234, vendor 0x0483, DFU version 0x011b",
              }));
}

TEST(CliDiff, WhatCannotBeComparedIsTroubleWithOneLine) {
    const std::string v15 = SampleCopy(15), v16 = SampleCopy(16), v10 = SampleCopy(10);
    const std::string foreign = FreshPath(".dfu");
    WriteBytes(foreign, std::vector<std::uint8_t>(64, 'z'));
    // Each expected text is a part of the error line. The first case spells out the whole line
    // with both paths, the others only what tells their trouble apart.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"diff", v15, v16},
         "error: cannot compare " + v15 + " and " + v16 +
             ": model \"12\" variant 15 and model \"12\" variant 16; only libraries of the same model and variant "
             "are compared\n"},
        {{"diff", v10, v15}, "model \"10\" variant 10 and model \"12\" variant 15"},
        {{"diff", v10, foreign}, foreign + ": Sorry, this lib is not supported: "},
        {{"diff", v10, FreshPath(".dfu")}, "error: cannot open "},
        {{"diff", v10}, "usage: quorvane-cli diff A B"},
        {{"diff", v10, v10, "--bogus"}, "error: "},
        {{"diff", v10, v10, "--images", "/proc/no-such/folder"}, "cannot make the folder"},
    };
    for (const auto& [args, expected] : cases) {
        const TRun run = RunCli(args);
        // Status 2 keeps trouble apart from the 1 of a plain difference, and nothing may reach
        // standard output that could be taken for a result.
        EXPECT_EQ(run.Status, 2) << args.size() << run.Err;
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
        EXPECT_NE(run.Err.find(expected), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

}  // namespace
}  // namespace quorvane::clitest
