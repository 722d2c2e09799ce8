// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// texts and set-texts, end to end.
#include <gtest/gtest.h>

#include "CliTestSupport.h"
#include "core/LibDocument.h"
#include "samples/SampleLibrary.h"

namespace quorvane::clitest {
namespace {

// Runs the texts and set-texts commands on sample libraries and checks exit status, output, error
// line and the bytes left on disk. Each test makes its own copy with SampleCopy, so it can
// overwrite or cut that library without touching another test's. What a command printed is split
// into lines here, while ReadLanguage reads the stored lines through the core, so a fault in the
// tool's own printing cannot hide a fault in its writing. Texts made for set-texts go through a
// file on disk first.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text closed by a newline becomes a line. "a\nb" gives just "a" and leaves start at 2
    // with a size of 3, which the check after the loop reports; empty text gives no lines and
    // passes.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "output does not end with a line end";
    return lines;
}

// The library is opened afresh from its path, so the result is what is on disk now. The check does
// not stop the caller, since a fatal gtest assertion cannot be used in a function that returns a
// value.
std::vector<std::string> ReadLanguage(const std::string& lib, int slot) {
    TLibDocument doc;
    EXPECT_TRUE(OpenLibrary(doc, lib).file.ok);
    return ReadLanguageLines(doc, slot);
}

// A text file for `lineCount` lines, `first` at the top and the rest "x".
std::string TextsFile(std::vector<std::string> first, int lineCount) {
    std::string text;
    // TextsFile({"a"}, 3) gives "a\nx\nx\n". Entries of `first` past lineCount are dropped, and
    // the last line has its newline too.
    for (int i = 0; i < lineCount; ++i) text += (i < int(first.size()) ? first[std::size_t(i)] : "x") + "\n";
    return text;
}

TEST(CliTexts, PrintsEveryLineOfTheLanguageInOrder) {
    const std::string lib = SampleCopy(1);
    const TRun run = RunCli({"texts", lib, "german"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    // Fatal, because the lines below are indexed without a bounds check.
    ASSERT_EQ(lines.size(), 272u);
    EXPECT_EQ(lines[0], "german 000: Settings");
    // An empty library line still prints as a line of its own, so output line N stays library line
    // N.
    EXPECT_EQ(lines[9], "");
    // Bytes 0xE9 0xFC 0xDF 0x80 by Windows-1252, as UTF-8.
    EXPECT_EQ(lines[3], "german 003: Boot picture \xC3\xA9\xC3\xBC\xC3\x9F \xE2\x82\xAC");
    // Line 4 carries other bytes after its NUL; they are not part of the text.
    EXPECT_EQ(lines[4], "german 004: Volume");
    EXPECT_EQ(lines[6], samples::SampleLineText(1, 2, 6));
    // 32 bytes is the full field width of this library, so the reader has to stop at the width and
    // not wait for a NUL.
    EXPECT_EQ(lines[6].size(), 32u);
}

TEST(CliTexts, LanguageIsASlotNumberOrANameInAnyCase) {
    const std::string lib = SampleCopy(15);  // english, french, german, chinese
    const std::string byName = RunCli({"texts", lib, "french"}).Out;
    // The bounds-checked at() turns empty output into a reported exception instead of an invalid
    // read.
    EXPECT_EQ(Lines(byName).at(0), "french 000: Settings");
    EXPECT_EQ(RunCli({"texts", lib, "2"}).Out, byName);
    EXPECT_EQ(RunCli({"texts", lib, "French"}).Out, byName);
    EXPECT_EQ(Lines(RunCli({"texts", lib, "4"}).Out).size(), 436u);

    // Slots count from 1 and this library has four, so 0 and 5 are the nearest misses. Spanish is
    // a language of sample 10 but not of this one, so a name has to be looked up in the library at
    // hand.
    for (const char* missing : {"0", "5", "spanish", "klingon"}) {
        const TRun run = RunCli({"texts", lib, missing});
        EXPECT_EQ(run.Status, 1) << missing;
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
    }
}

TEST(CliTexts, EveryByteValueSurvivesTheTripThroughTheTextForm) {
    const std::string lib = SampleCopy(1);
    // All 255 non-NUL byte values, 32 to a line (the line width), backslashes
    // and control bytes included.
    std::vector<std::string> lines(272, "");
    for (int b = 1; b < 256; ++b) lines[std::size_t((b - 1) / 32)] += char(b);
    lines[8] = "\\\\x41 \\";  // backslashes that look like escapes
    // Windows-1252 gives no character to the last five bytes. They are expected to print as the
    // code points of the same number, 0x81 as U+0081, while the three control bytes before them
    // print as \x escapes.
    lines[9] = "\x7F\x01\x1F\x81\x8D\x8F\x90\x9D";

    // Write the bytes with the core, then let the tool print and read them back.
    TLibDocument doc;
    ASSERT_TRUE(OpenLibrary(doc, lib).file.ok);
    ASSERT_TRUE(WriteLanguageLines(doc, 1, lines));
    ASSERT_TRUE(doc.File.SaveLib(lib).ok);
    // Taken after the core's save, so it is the state that the tool's round trip must reproduce.
    const std::vector<std::uint8_t> saved = ReadBytes(lib);

    const TRun texts = RunCli({"texts", lib, "english"});
    ASSERT_EQ(texts.Status, 0);
    const std::vector<std::string> shown = Lines(texts.Out);
    // Each backslash is doubled on output. Without that, the stored characters \x41 would come
    // back from set-texts as the letter A.
    EXPECT_EQ(shown[8], "\\\\\\\\x41 \\\\");
    EXPECT_EQ(shown[9], "\\x7f\\x01\\x1f\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
    EXPECT_EQ(shown[0].substr(0, 12), "\\x01\\x02\\x03");
    const std::string file = FreshPath(".txt");
    WriteText(file, texts.Out);

    const std::string out = FreshPath(".dfu");
    const TRun set = RunCli({"set-texts", lib, "english", file, "-o", out});
    ASSERT_EQ(set.Status, 0) << set.Err;
    EXPECT_EQ(set.Out, "english: 0 lines changed\n");
    EXPECT_EQ(ReadLanguage(out, 1), lines);
    // The whole file is compared, not just the texts, so a rewrite that changes no line may not
    // disturb any other byte either.
    EXPECT_TRUE(ReadBytes(out) == saved);
    EXPECT_EQ(RunCli({"texts", out, "english"}).Out, texts.Out);
}

// Goes through texts and set-texts twice for each sample, the second time from a text file whose
// last line has no newline.
TEST(CliSetTexts, SampleTextsRoundTripByteForByteOnBothLineWidths) {
    for (int variant : {1, 15}) {
        SCOPED_TRACE(variant);
        const std::string lib = SampleCopy(variant);
        const std::vector<std::uint8_t> original = ReadBytes(lib);
        const std::string file = FreshPath(".txt");
        const TRun texts = RunCli({"texts", lib, "1"});
        ASSERT_EQ(texts.Status, 0);
        WriteText(file, texts.Out);
        // Without the final newline, too.
        const std::string bare = FreshPath(".txt");
        // Drops just the last newline. The final line then ends with the file and must still be
        // counted, or the file would be one line short and refused.
        WriteText(bare, texts.Out.substr(0, texts.Out.size() - 1));

        const std::string once = FreshPath(".dfu");
        ASSERT_EQ(RunCli({"set-texts", lib, "1", file, "-o", once}).Status, 0);
        EXPECT_EQ(ReadLanguage(once, 1), ReadLanguage(lib, 1));
        // Only the bytes after a field's first NUL may differ; a second trip
        // changes nothing at all.
        const std::string twice = FreshPath(".dfu");
        ASSERT_EQ(RunCli({"set-texts", once, "1", bare, "-o", twice}).Status, 0);
        EXPECT_TRUE(ReadBytes(twice) == ReadBytes(once));
        // With -o the input library is only read.
        EXPECT_EQ(ReadBytes(lib), original);
        EXPECT_EQ(RunCli({"verify", twice}).Status, 0);
    }
}

TEST(CliSetTexts, CrLfLineEndsAndLinesOfExactlyTheWidthAreAccepted) {
    const std::string lib = SampleCopy(1);
    const std::string full(32, 'W');
    // Takes 128 characters in the text file but 32 bytes in the library; the accents below take 64
    // and also store 32. The width limit therefore applies to the stored bytes, not to the length
    // in the file.
    const std::string escapes = [] { std::string s; for (int i = 0; i < 32; ++i) s += "\\x01"; return s; }();
    const std::string accents = [] { std::string s; for (int i = 0; i < 32; ++i) s += "\xC3\xA9"; return s; }();
    std::string text = TextsFile({full, escapes, accents}, 272);
    std::string crlf;
    // Were the carriage return kept as text, the full first line would be 33 bytes long and the
    // file would be refused.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string file = FreshPath(".txt");
    WriteText(file, crlf);
    const TRun run = RunCli({"set-texts", lib, "1", file, "--in-place"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Every line changed: the sample's texts are all longer than "x".
    EXPECT_EQ(run.Out, "english: 272 lines changed\n");
    const std::vector<std::string> lines = ReadLanguage(lib, 1);
    EXPECT_EQ(lines[0], full);
    EXPECT_EQ(lines[1], std::string(32, '\x01'));
    EXPECT_EQ(lines[2], std::string(32, '\xE9'));
    EXPECT_EQ(lines[3], "x");
}

// One faulty text file and the place its error must name. InLineText is false when the number of
// lines is wrong, as no library line is then at fault; the default lets the other rows leave it
// out.
struct TRefusal {
    std::string Text;
    int Line;               // of the file, from 1
    bool InLineText = true;  // and so of library line Line - 1
};

TEST(CliSetTexts, FaultyTextFilesAreRefusedWithTheLineNumberAndNothingIsWritten) {
    const std::string lib = SampleCopy(1);  // 272 lines of 32 bytes
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    // A wrong line count is reported at the first line that is surplus or absent: 273 lines fail
    // at 273, 271 lines at 272, and an empty file at 1. The other rows put a single bad line among
    // good ones, so the number must be that of the bad line.
    const std::vector<TRefusal> cases = {
        {TextsFile({}, 273), 273, false},
        {TextsFile({}, 271), 272, false},
        {"", 1, false},
        {TextsFile({"a", "b", "c", "d", std::string(33, 'L')}, 272), 5},
        {TextsFile({"a", "\xC3\xA9" + std::string(32, 'e')}, 272), 2},        // 33 bytes once stored
        {TextsFile({"a", "b", "c", "d", "e", "f", "\xE4\xB8\xAD"}, 272), 7},  // a CJK character
        {TextsFile({"a", "bad \\q escape"}, 272), 2},
        {TextsFile({"a", "b", "cut \\x4"}, 272), 3},
        {TextsFile({"a", "b", "cut \\xg1"}, 272), 3},
        {TextsFile({"a", "b", "c", "nul \\x00"}, 272), 4},
        {TextsFile({"raw\ttab"}, 272), 1},
        {TextsFile({"a", "\xFF invalid UTF-8"}, 272), 2},
        {TextsFile({"a", "b", "lone \\"}, 272), 3},
        {TextsFile({"a", "\xE2\x82"}, 272), 2},  // a cut UTF-8 sequence
    };
    const std::string out = FreshPath(".dfu");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string file = FreshPath(".txt");
        WriteText(file, cases[i].Text);
        // Both ways of writing are tried, since each could leave its own trace: a new file at
        // `out` or a changed library.
        for (const std::vector<std::string>& target : {std::vector<std::string>{"-o", out}, {"--in-place"}}) {
            std::vector<std::string> args = {"set-texts", lib, "english", file};
            args.insert(args.end(), target.begin(), target.end());
            const TRun run = RunCli(args);
            EXPECT_EQ(run.Status, 1) << "case " << i;
            EXPECT_TRUE(IsOneErrorLine(run.Err)) << "case " << i << ": " << run.Err;
            const int line = cases[i].Line;
            EXPECT_EQ(run.Err.rfind("error: " + file + ":" + std::to_string(line) +
                                        (cases[i].InLineText ? " (library line " + std::to_string(line - 1) + "): "
                                                             : ": "),
                                    0),
                      0u)
                << "case " << i << ": " << run.Err;
        }
    }
    // Every case used the same `out`, so one look after the loop covers them all.
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(ReadBytes(lib), original);
}

TEST(CliTexts, LanguageBlockPastTheEndOfAShortFileIsRefused) {
    const std::string lib = SampleCopy(10);  // english, chinese, german, french, spanish
    std::vector<std::uint8_t> bytes = ReadBytes(lib);
    const TLibVariant& row = *VariantTable[10];
    // Slots 1 and 2 stay whole; slot 3 is cut.
    bytes.resize(std::size_t(row.TextBase) + 2 * row.LinesPerLanguage * row.LineWidth + 100);
    WriteBytes(lib, bytes);
    // A language that lies wholly inside the file stays readable; only the block asked for has to
    // be complete.
    EXPECT_EQ(RunCli({"texts", lib, "english"}).Status, 0);
    const std::string file = FreshPath(".txt");
    // The text file has the right number of lines, so set-texts has nothing to refuse but the
    // library.
    WriteText(file, TextsFile({}, row.LinesPerLanguage));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"texts", lib, "german"}, {"set-texts", lib, "3", file, "--in-place"}}) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Status, 1) << args[0];
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
        // Although set-texts was given slot 3, the error must call the language by name, as for
        // texts.
        EXPECT_EQ(run.Err.rfind("error: " + lib + ": the german texts (", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find("past the end"), std::string::npos) << run.Err;
    }
    EXPECT_EQ(ReadBytes(lib), bytes);
}

}  // namespace
}  // namespace quorvane::clitest
