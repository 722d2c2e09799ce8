// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// texts --po and set-texts --po, end to end, with PO files written by hand and
// by gettext's own tools (msgen, msgattrib, msgcat, msgmerge, msgfmt), which
// the README's commands install with the package "gettext".
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "CliTestSupport.h"
#include "core/LibDocument.h"
#include "samples/SampleLibrary.h"

namespace quorvane::clitest {
namespace {

// Takes library texts through PO files and back: texts writes the file, gettext's tools or
// handmade strings change it, and set-texts puts it into a library. ReadLanguage and WriteLanguage
// go through the core document code, so results are checked without relying on the command under
// test. PoHeader and PoEntry produce a known number of lines, from which the tests work out where
// an error must be reported. Quoted wraps a word for the shell and suits words without a single
// quote in them. Shell and RunCli leave their files in the shared temporary folder.
std::string Quoted(const std::string& word) { return "'" + word + "'"; }

// Runs a gettext tool through the shell; its exit status.
int Shell(const std::string& command) {
    // The redirection is added at the end, so in a pipeline it takes the error output of the last
    // tool, whose exit status is also the one returned. A tool that did not exit normally gives
    // -1.
    const int status = std::system((command + " 2>" + Quoted(FreshPath(".tool-stderr"))).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> ReadLanguage(const std::string& lib, int slot) {
    TLibDocument doc;
    // EXPECT and not ASSERT, since the ASSERT macros return without a value and this function has
    // one to return.
    EXPECT_TRUE(OpenLibrary(doc, lib).file.ok);
    return ReadLanguageLines(doc, slot);
}

void WriteLanguage(const std::string& lib, int slot, const std::vector<std::string>& lines) {
    TLibDocument doc;
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its later
    // checks.
    ASSERT_TRUE(OpenLibrary(doc, lib).file.ok);
    ASSERT_TRUE(WriteLanguageLines(doc, slot, lines));
    ASSERT_TRUE(doc.File.SaveLib(lib).ok);
}

// The PO file `texts --po` writes for LANG of `lib`, saved under a fresh name.
std::string ExportPo(const std::string& lib, const std::string& language) {
    const std::string po = FreshPath(".po");
    const TRun run = RunCli({"texts", lib, language, "--po", "-o", po});
    EXPECT_EQ(run.Status, 0) << run.Err;
    return po;
}

// A new translation into `locale` begun from the english template, as the
// README says: msginit, which writes the Language header.
std::string NewTranslation(const std::string& lib, const std::string& locale) {
    const std::string po = FreshPath(".po");
    // --no-translator keeps msginit from asking for the translator's address, so it can run
    // unattended.
    EXPECT_EQ(Shell("msginit --no-translator --locale=" + locale + " -i " + Quoted(ExportPo(lib, "en")) + " -o " +
                    Quoted(po)),
              0);
    return po;
}

std::string PoHeader(const std::string& charset = "UTF-8") {
    return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=" + charset + "\\n\"\n\n";
}

std::string PoEntry(const std::string& context, const std::string& id, const std::string& str,
                    const std::string& before = "") {
    // The strings go in unescaped, so a caller writes "tab\\there" to put the PO escape \t into
    // the file. A line given as before, such as "#, fuzzy\n", moves the entry down by one.
    return before + "msgctxt \"" + context + "\"\nmsgid \"" + id + "\"\nmsgstr \"" + str + "\"\n\n";
}

// The number of lines of `text` that begin with `prefix`.
int CountLines(const std::string& text, const std::string& prefix) {
    int count = 0;
    // Steps from one line start to the next. A last line without a line end counts too, and an
    // empty prefix matches at every line start, so it counts all lines: "a\nb\n" gives 2.
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, prefix.size(), prefix) == 0) ++count;
        const std::size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return count;
}

// The lines of the english block that get an entry: those not empty.
int EntryCount(const std::string& lib) {
    int count = 0;
    // Adds 1 for a line with text and 0 for an empty one. Slot 1 is english.
    for (const std::string& line : ReadLanguage(lib, 1)) count += !line.empty();
    return count;
}

TEST(CliTextsPo, EveryLanguageOfEverySampleRoundTripsByteForByte) {
    for (int variant : samples::AllVariantNumbers()) {
        SCOPED_TRACE(variant);
        const std::string lib = SampleCopy(variant);
        const std::vector<std::uint8_t> original = ReadBytes(lib);
        TLibDocument doc;
        ASSERT_TRUE(OpenLibrary(doc, lib).file.ok);
        const int set = doc.CurrentVariant.LanguageSet;
        // Slots count from 1, and slot 1 is english. Chinese is passed over because it has no PO
        // form.
        for (int slot = 1; slot <= LanguageCount(set); ++slot) {
            const std::string language(*LanguageName(set, slot));
            if (language == "chinese") continue;
            SCOPED_TRACE(language);
            const std::string po = ExportPo(lib, language);
            EXPECT_EQ(Shell("msgfmt --check -o /dev/null " + Quoted(po)), 0);

            const std::string once = FreshPath(".dfu");
            const TRun set1 = RunCli({"set-texts", lib, language, po, "--po", "-o", once});
            ASSERT_EQ(set1.Status, 0) << set1.Err;
            EXPECT_EQ(set1.Err, "");
            // The header has no msgctxt, so this counts just the entries for library lines.
            const int entries = CountLines(ReadText(po), "msgctxt ");
            // The english file is a template with empty translations, so each of its entries is
            // reported as untranslated. For the other languages the file holds the library's
            // present texts, hence no changes and nothing untranslated.
            EXPECT_EQ(set1.Out, language + ": 0 lines changed, 0 fuzzy skipped, " +
                                    std::to_string(slot == 1 ? entries : 0) + " untranslated\n");
            // The only bytes that may change are those after a line's first NUL,
            // exactly as the plain text form writes the same lines.
            const std::string plain = FreshPath(".txt");
            WriteText(plain, RunCli({"texts", lib, language}).Out);
            const std::string viaText = FreshPath(".dfu");
            ASSERT_EQ(RunCli({"set-texts", lib, language, plain, "-o", viaText}).Status, 0);
            // Both trips start from the same library. Equal bytes show that the PO form and the
            // plain form also treat what follows a line's text alike.
            EXPECT_TRUE(ReadBytes(once) == ReadBytes(viaText));
            EXPECT_EQ(ReadLanguage(once, slot), ReadLanguage(lib, slot));
        }
        // The runs above write to -o, so the library they read from must be untouched at the end.
        EXPECT_EQ(ReadBytes(lib), original);
    }
}

TEST(CliTextsPo, TheFileHoldsTheHeaderAndOneEntryPerLineWithEnglishText) {
    const std::string lib = SampleCopy(15);  // 436 lines of 48 bytes: english, french, german, chinese
    const std::string po = ExportPo(lib, "fr");
    const std::string text = ReadText(po);
    for (const char* field :
         {"\"Content-Type: text/plain; charset=UTF-8\\n\"", "\"Content-Transfer-Encoding: 8bit\\n\"",
          "\"Language: fr\\n\"", "\"X-Quorvane-Line-Width: 48\\n\"", "\"X-Quorvane-Variant: 15\\n\""})
        EXPECT_NE(text.find(field), std::string::npos) << field;
    // Only the file's name goes into the header, not the folder it lies in.
    EXPECT_NE(text.find("\"Project-Id-Version: " + std::filesystem::path(lib).filename().string() + "\\n\""),
              std::string::npos);
    // Line 3 holds bytes 0xE9 0xFC 0xDF 0x80, which come out as UTF-8.
    EXPECT_NE(text.find("#. at most 48 bytes\nmsgctxt \"3\"\nmsgid \"english 003: Boot picture "
                        "\xC3\xA9\xC3\xBC\xC3\x9F \xE2\x82\xAC\"\nmsgstr \"french 003: Boot picture "
                        "\xC3\xA9\xC3\xBC\xC3\x9F \xE2\x82\xAC\"\n"),
              std::string::npos);
    // Every tenth line is empty in english and has no entry.
    EXPECT_EQ(text.find("msgctxt \"9\""), std::string::npos);
    // The lines without an entry are 9, 19 and so on up to 429, which makes 43. The remaining 393
    // lines have one entry each.
    EXPECT_EQ(CountLines(text, "msgctxt "), 436 - 43);
    EXPECT_EQ(CountLines(text, "#. at most 48 bytes"), 436 - 43);
    // In line order, "0" to "435".
    EXPECT_LT(text.find("msgctxt \"8\""), text.find("msgctxt \"10\""));
    // Line numbers start at 0, so the last of 436 lines is 435. The quotes in the search keep "8"
    // from matching "80".
    EXPECT_NE(text.find("msgctxt \"435\""), std::string::npos);

    // English is a template: every msgstr but the header's is empty.
    const std::string pot = ReadText(ExportPo(lib, "english"));
    EXPECT_NE(pot.find("\"Language: en\\n\""), std::string::npos);
    // The 393 entries and the header, whose msgstr line is also an empty string followed by
    // continuation lines, make 394.
    EXPECT_EQ(CountLines(pot, "msgstr \"\""), 436 - 43 + 1);
    // Without -o, or with -o -, the file goes to standard output.
    EXPECT_EQ(RunCli({"texts", lib, "french", "--po"}).Out, text);
    // A language can be named by its slot as well: french is slot 2 in this variant. The dash
    // stands for standard output, so the three ways must print the same text.
    EXPECT_EQ(RunCli({"texts", lib, "2", "--po", "-o", "-"}).Out, text);
}

TEST(CliTextsPo, LinesHoldingControlCharactersGetNoEntryAndAWarning) {
    const std::string lib = SampleCopy(1);
    std::vector<std::string> english = ReadLanguage(lib, 1);
    std::vector<std::string> german = ReadLanguage(lib, 2);
    // gettext uses byte 0x04 to join a context to its msgid in compiled files, so an english text
    // holding it cannot serve as a msgid.
    english[5] = "has \x04 inside";
    german[7] = "tab\there";
    german[8] = "a\nb";
    WriteLanguage(lib, 1, english);
    WriteLanguage(lib, 2, german);
    const TRun run = RunCli({"texts", lib, "german", "--po"});
    ASSERT_EQ(run.Status, 0);
    EXPECT_EQ(CountLines(run.Err, "warning: "), 3) << run.Err;
    EXPECT_NE(run.Err.find("warning: library line 5: the english text holds byte 0x04"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("warning: library line 7: the german text holds the control character 0x09"), std::string::npos);
    EXPECT_NE(run.Err.find("warning: library line 8: "), std::string::npos);
    for (const char* line : {"msgctxt \"5\"", "msgctxt \"7\"", "msgctxt \"8\""})
        EXPECT_EQ(run.Out.find(line), std::string::npos) << line;
    const std::string po = FreshPath(".po");
    WriteText(po, run.Out);
    EXPECT_EQ(Shell("msgfmt --check -o /dev/null " + Quoted(po)), 0);
    // And the trip back keeps those lines as they are.
    ASSERT_EQ(RunCli({"set-texts", lib, "de", po, "--po", "--in-place"}).Status, 0);
    EXPECT_EQ(ReadLanguage(lib, 2), german);
}

TEST(CliSetTextsPo, TranslationsMadeByMsgenAndWrappedByMsgcatAreWrittenIntoTheirLines) {
    const std::string lib = SampleCopy(15);  // 48-byte lines
    const std::string pot = NewTranslation(lib, "de");
    // msgen fills every msgstr with its msgid; msggrep and msgcat move the
    // lines whose number begins with 1 last, and msgcat --width wraps the strings.
    const std::string translated = FreshPath(".po");
    ASSERT_EQ(Shell("msgen -o " + Quoted(translated) + " " + Quoted(pot)), 0);
    const std::string ones = FreshPath(".po"), others = FreshPath(".po"), po = FreshPath(".po");
    ASSERT_EQ(Shell("msggrep -J -e '^1' -o " + Quoted(ones) + " " + Quoted(translated)), 0);
    ASSERT_EQ(Shell("msggrep -v -J -e '^1' -o " + Quoted(others) + " " + Quoted(translated)), 0);
    ASSERT_EQ(Shell("msgcat --width=20 -o " + Quoted(po) + " " + Quoted(others) + " " + Quoted(ones)), 0);
    const std::string text = ReadText(po);
    // A line that begins directly with a quote and the english text is a continuation line, since
    // an unwrapped string follows its msgid or msgstr keyword. This confirms that the input really
    // has wrapped strings before the result is judged.
    ASSERT_GT(CountLines(text, "\"english 0"), 100) << "msgcat did not wrap the strings";
    // The closing quote keeps "1" from matching "10". Entry 1 standing after entry 2 shows that
    // the order was changed, so the command has to go by msgctxt and not by position.
    ASSERT_GT(text.find("msgctxt \"1\""), text.find("msgctxt \"2\"")) << "the entries are in line order";

    const std::vector<std::string> english = ReadLanguage(lib, 1);
    const std::vector<std::string> before = ReadLanguage(lib, 3);
    const TRun run = RunCli({"set-texts", lib, "german", po, "--po", "--in-place"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const int entries = EntryCount(lib);
    EXPECT_EQ(run.Out, "german: " + std::to_string(entries) + " lines changed, 0 fuzzy skipped, 0 untranslated\n");
    const std::vector<std::string> after = ReadLanguage(lib, 3);
    // The translations are copies of the english texts, so german must now equal english. Where
    // english is empty there is no entry, and the former german text stays.
    for (std::size_t i = 0; i < english.size(); ++i)
        EXPECT_EQ(after[i], english[i].empty() ? before[i] : english[i]) << "line " << i;
}

TEST(CliSetTextsPo, FuzzyUntranslatedAndObsoleteEntriesChangeNothing) {
    const std::string lib = SampleCopy(1);
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    const std::string po = ExportPo(lib, "de");
    // msgattrib marks every entry fuzzy; msgen turns them into translations first.
    const std::string fuzzy = FreshPath(".po");
    // The final dash makes msgattrib read msgen's output. The entries have to hold a translation
    // first, or they would be counted as untranslated instead of fuzzy.
    ASSERT_EQ(Shell("msgen " + Quoted(NewTranslation(lib, "de")) + " | msgattrib --set-fuzzy -o " + Quoted(fuzzy) + " -"),
              0);
    const int entries = EntryCount(lib);
    const TRun run = RunCli({"set-texts", lib, "de", fuzzy, "--po", "--in-place"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Compares just the beginning of the output, because the list of skipped lines goes on after
    // the first three.
    EXPECT_EQ(run.Out.rfind("german: 0 lines changed, " + std::to_string(entries) +
                                " fuzzy skipped, 0 untranslated\nfuzzy, not written: lines 0, 1, 2, ",
                            0),
              0u)
        << run.Out;

    // By hand: an empty msgstr, a fuzzy one, an obsolete one, and one that counts.
    const std::string hand = FreshPath(".po");
    WriteText(hand, PoHeader() + PoEntry("0", "english 000: Settings", "") +
                        PoEntry("1", "english 001: Brightness", "Helligkeit", "#, fuzzy\n") +
                        "#~ msgctxt \"2\"\n#~ msgid \"english 002: Language\"\n#~ msgstr \"Sprache\"\n\n" +
                        PoEntry("5", "english 005: Date and time", "Datum und Uhrzeit"));
    const TRun mixed = RunCli({"set-texts", lib, "de", hand, "--po", "--in-place"});
    ASSERT_EQ(mixed.Status, 0) << mixed.Err;
    EXPECT_EQ(mixed.Out, "german: 1 line changed, 1 fuzzy skipped, 1 untranslated\nfuzzy, not written: line 1\n");
    // The expected texts come from a new copy of the sample, so this also shows that the fuzzy run
    // before changed no text.
    std::vector<std::string> expected = ReadLanguage(SampleCopy(1), 2);
    expected[5] = "Datum und Uhrzeit";
    EXPECT_EQ(ReadLanguage(lib, 2), expected);
    EXPECT_NE(ReadBytes(lib), original);
}

TEST(CliSetTextsPo, AFileMergedByMsgmergeAfterTheEnglishChangedKeepsStaleTranslationsOut) {
    const std::string lib = SampleCopy(1);
    // Exported before the english texts change, so its msgids hold the old words.
    const std::string oldGerman = ExportPo(lib, "de");
    // The english texts change: line 1 gets new words, line 2 becomes empty.
    std::vector<std::string> english = ReadLanguage(lib, 1);
    english[1] = "english 001: Screen brightness";
    english[2] = "";
    WriteLanguage(lib, 1, english);

    // Applied as it is, the old file still writes its lines, with a warning for
    // each entry whose english text has changed.
    const std::string copy = FreshPath(".dfu");
    const TRun stale = RunCli({"set-texts", lib, "de", oldGerman, "--po", "-o", copy});
    ASSERT_EQ(stale.Status, 0) << stale.Err;
    EXPECT_EQ(CountLines(stale.Err, "warning: "), 2) << stale.Err;
    EXPECT_NE(stale.Err.find("warning: " + oldGerman + ":"), std::string::npos);
    EXPECT_NE(stale.Err.find(" (library line 1): the english text has changed since the file was made\n"), std::string::npos);
    EXPECT_NE(stale.Err.find(" (library line 2): the english text has changed since the file was made\n"), std::string::npos);

    // msgmerge against the new template: line 1 becomes fuzzy, line 2 obsolete.
    const std::string merged = FreshPath(".po");
    ASSERT_EQ(Shell("msgmerge --quiet -o " + Quoted(merged) + " " + Quoted(oldGerman) + " " +
                    Quoted(ExportPo(lib, "en"))),
              0);
    const std::string mergedText = ReadText(merged);
    ASSERT_NE(mergedText.find("#~ msgctxt \"2\""), std::string::npos) << mergedText.substr(0, 2000);
    const std::vector<std::string> before = ReadLanguage(lib, 2);
    const TRun run = RunCli({"set-texts", lib, "de", merged, "--po", "--in-place"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, "german: 0 lines changed, 1 fuzzy skipped, 0 untranslated\nfuzzy, not written: line 1\n");
    EXPECT_EQ(ReadLanguage(lib, 2), before);
}

struct TPoRefusal {
    std::string Name;
    std::string Body;      // after the header
    int Line;              // of the PO file, where the error is reported
    std::string Fragment;  // of the message
};

TEST(CliSetTextsPo, EachFaultIsRefusedWithItsLineInThePoFileAndNothingIsWritten) {
    const std::string lib = SampleCopy(1);  // 272 lines of 32 bytes
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    const std::string e0 = "english 000: Settings";
    // The header takes lines 1 to 4, so an entry that follows it has its msgstr on line 7.
    const std::vector<TPoRefusal> cases = {
        {"too long", PoEntry("0", e0, std::string(33, 'L')), 7,
         "33 bytes in Windows-1252, longer than the line width of 32"},
        {"too long once stored", PoEntry("0", e0, "\xC3\xA9" + std::string(32, 'e')), 7, "33 bytes"},
        {"not in Windows-1252", PoEntry("0", e0, "Chinese \xE4\xB8\xAD"), 7,
         "\"\xE4\xB8\xAD\" (U+4E2D), which Windows-1252 cannot hold"},
        {"narrow no-break space", PoEntry("0", e0, "10\xE2\x80\xAF%"), 7,
         "(U+202F), which Windows-1252 cannot hold; write U+00A0 (a no-break space) instead"},
        {"control character", PoEntry("0", e0, "tab\\there"), 7, "control character U+0009"},
        {"line break", PoEntry("0", e0, "two\\nlines"), 7, "control character U+000A"},
        {"msgctxt not a number", PoEntry("zero", e0, "x"), 7,
         "msgctxt \"zero\" is not a line number of this library (0 to 271)"},
        {"msgctxt past the last line", PoEntry("272", e0, "x"), 7, "msgctxt \"272\" is not a line number"},
        {"no msgctxt", "msgid \"" + e0 + "\"\nmsgstr \"x\"\n", 6, "no msgctxt"},
        {"two entries for one line", PoEntry("3", "a", "x") + PoEntry("3", "b", "y"), 11,
         "(library line 3): a second entry for this line (the first is at "},
        {"one entry twice", PoEntry("3", "a", "x") + PoEntry("3", "a", "y"), 10, "duplicate message definition"},
        {"plural forms", "msgctxt \"0\"\nmsgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"x\"\nmsgstr[1] \"xs\"\n", 8,
         "plural forms"},
        // gettext names the line after the one where the string lacks its end.
        {"does not parse", PoEntry("0", e0, "x") + "msgctxt \"1\"\nmsgid \"unended\nmsgstr \"y\"\n", 11,
         "end-of-line within string"},
    };
    // All cases write to the same path, so one check after the loop shows that none of them made
    // the file.
    const std::string out = FreshPath(".dfu");
    for (const TPoRefusal& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string po = FreshPath(".po");
        WriteText(po, PoHeader() + c.Body);
        const TRun run = RunCli({"set-texts", lib, "german", po, "--po", "-o", out});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Out, "");
        // The file's line, then the library's where an entry names one.
        const std::string where = "error: " + po + ":" + std::to_string(c.Line);
        EXPECT_EQ(run.Err.rfind(where, 0), 0u) << run.Err;
        EXPECT_NE(std::string(": (").find(run.Err.substr(where.size(), 1)), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.Fragment), std::string::npos) << run.Err;
        // One fault must give one error line, with no further errors that follow from it.
        EXPECT_EQ(CountLines(run.Err, "error: "), 1) << run.Err;
    }
    EXPECT_FALSE(Exists(out));
    EXPECT_EQ(ReadBytes(lib), original);
}

TEST(CliSetTextsPo, EveryProblemOfAFileIsReportedInOneRun) {
    const std::string lib = SampleCopy(1);
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    const std::string po = FreshPath(".po");
    WriteText(po, PoHeader("ASCII") + PoEntry("0", "a", std::string(40, 'x')) + PoEntry("1", "b", "fine") +
                      PoEntry("999", "c", "x") + PoEntry("1", "d", "again") + PoEntry("2", "e", "\\a"));
    const TRun run = RunCli({"set-texts", lib, "de", po, "--po", "--in-place"});
    EXPECT_EQ(run.Status, 1);
    const std::string e = "error: " + po;
    // The whole output is compared, which also fixes the order: problems are told in the order of
    // the file.
    EXPECT_EQ(run.Err, e + ":7 (library line 0): msgstr is 40 bytes in Windows-1252, longer than the line width of 32\n" +
                           e + ":15: msgctxt \"999\" is not a line number of this library (0 to 271)\n" +
                           e + ":19 (library line 1): a second entry for this line (the first is at " + po + ":11)\n" +
                           e + ":23 (library line 2): msgstr holds the control character U+0007\n");

    // A NUL byte and a second definition of an entry hide nothing else.
    WriteText(po, PoHeader() + PoEntry("0", "a", "Ein\\0") + PoEntry("1", "b", "x") + PoEntry("1", "b", "y") +
                      PoEntry("2", "c", std::string(40, 'x')));
    const TRun more = RunCli({"set-texts", lib, "de", po, "--po", "--in-place"});
    EXPECT_EQ(more.Status, 1);
    EXPECT_EQ(CountLines(more.Err, "error: "), 3) << more.Err;
    for (const char* fragment : {":7: msgstr holds the control character U+0000", ":14: duplicate message definition",
                                        ":19 (library line 2): msgstr is 40 bytes"})
        EXPECT_NE(more.Err.find(e + fragment), std::string::npos) << fragment << "\n" << more.Err;
    // Both runs used --in-place, so a single written line would show here.
    EXPECT_EQ(ReadBytes(lib), original);
}

TEST(CliSetTextsPo, TheLineWidthCountsWindows1252BytesNotUtf8Bytes) {
    const std::string lib = SampleCopy(1);
    std::string accents;  // 32 characters, 64 bytes of UTF-8, 32 bytes stored
    // Each round adds one character that takes two bytes in UTF-8 but one byte once stored. 32
    // rounds fill the line width exactly, so this text must still be accepted.
    for (int i = 0; i < 32; ++i) accents += "\xC3\xA9";
    const std::string po = FreshPath(".po");
    std::string apart;  // 32 letters, each with its accent after it: 96 bytes of UTF-8
    // U+0301 follows its letter and has no place of its own in Windows-1252. The pair fits only if
    // it is joined into one character first, which makes 32 stored bytes from 64 code points.
    for (int i = 0; i < 32; ++i) apart += "e\xCC\x81";
    WriteText(po, PoHeader() + PoEntry("0", "english 000: Settings", accents) +
                      PoEntry("1", "english 001: Brightness", "\\\"quoted\\\" \\\\ \xE2\x82\xAC") +
                      PoEntry("2", "english 002: Language", apart));
    const TRun run = RunCli({"set-texts", lib, "de", po, "--po", "--in-place"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "german: 3 lines changed, 0 fuzzy skipped, 0 untranslated\n");
    const std::vector<std::string> german = ReadLanguage(lib, 2);
    EXPECT_EQ(german[0], std::string(32, '\xE9'));
    // The file holds the quotes and the backslash as PO escapes, and the library gets the bare
    // characters. The euro sign is stored as the single byte 0x80.
    EXPECT_EQ(german[1], "\"quoted\" \\ \x80");
    EXPECT_EQ(german[2], std::string(32, '\xE9'));

    // An empty file is said to be one, not taken as one that changes nothing.
    WriteText(po, "");
    const TRun empty = RunCli({"set-texts", lib, "de", po, "--po", "--in-place"});
    EXPECT_EQ(empty.Status, 1);
    EXPECT_EQ(empty.Err, "error: " + po + ": empty file\n");
}

TEST(CliSetTextsPo, StandardInputAndTheOutputOptionForms) {
    const std::string lib = SampleCopy(1);
    const std::string po = PoHeader() + PoEntry("0", "english 000: Settings", "Einstellungen");
    const std::string viaStdin = FreshPath(".dfu");
    // The dash makes the command read the PO text from standard input, and here --output is joined
    // to its value by an equals sign.
    const TRun run = RunCliWithInput({"set-texts", lib, "de", "-", "--po", "--output=" + viaStdin}, po);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadLanguage(viaStdin, 2).at(0), "Einstellungen");
    // Problems in standard input are named after it.
    const TRun bad = RunCliWithInput({"set-texts", lib, "de", "-", "--po", "--in-place"},
                                     PoHeader() + PoEntry("0", "x", std::string(40, 'x')));
    EXPECT_EQ(bad.Status, 1);
    // <stdin> takes the place of the file name, with the line number counted as in a file.
    EXPECT_EQ(bad.Err.rfind("error: <stdin>:7 (library line 0): ", 0), 0u) << bad.Err;

    // The plain form reads standard input too; -oFILE and --output FILE.
    const std::string text = RunCli({"texts", viaStdin, "de"}).Out;
    const std::string joined = FreshPath(".dfu");
    ASSERT_EQ(RunCliWithInput({"set-texts", lib, "de", "-", "-o" + joined}, text).Status, 0);
    EXPECT_EQ(ReadBytes(joined), ReadBytes(viaStdin));
    const std::string spaced = FreshPath(".dfu");
    ASSERT_EQ(RunCliWithInput({"set-texts", lib, "de", "-", "--output", spaced}, text).Status, 0);
    EXPECT_EQ(ReadBytes(spaced), ReadBytes(viaStdin));
    // Two output options at once are wrong usage, which gives status 2, while a fault in the input
    // gives 1.
    EXPECT_EQ(RunCli({"set-texts", lib, "de", "-", "-o", spaced, "--output=" + joined}).Status, 2);
}

// A handmade file's header: charset and any other fields, one per line.
std::string PoHeaderWith(const std::string& charset, const std::string& fields) {
    return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=" + charset + "\\n\"\n" + fields + "\n";
}

TEST(CliSetTextsPo, ANulByteAnywhereInAStringIsRefusedAtItsLine) {
    const std::string lib = SampleCopy(1);
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    const std::string e0 = "english 000: Settings";
    const struct {
        std::string Name;
        std::string Body;
        int Line;
        std::string Keyword;
    } cases[] = {
        {"raw byte", PoEntry("0", e0, std::string("Ein\0stellungen", 15)), 7, "msgstr"},
        {"octal escape", PoEntry("0", e0, "Ein\\0stellungen"), 7, "msgstr"},
        {"three octal digits", PoEntry("0", e0, "Ein\\000"), 7, "msgstr"},
        {"hex escape", PoEntry("0", e0, "Ein\\x00stellungen"), 7, "msgstr"},
        {"in a continued string", "msgctxt \"0\"\nmsgid \"" + e0 + "\"\nmsgstr \"\"\n\"Ein\"\n\"\\0\"\n", 9, "msgstr"},
        {"in the msgid", PoEntry("0", "english\\0", "Einstellungen"), 6, "msgid"},
        // gettext keeps an escape's low byte: these wrap to 0.
        {"hex escape past a byte", PoEntry("0", e0, "Hallo\\x100Welt"), 7, "msgstr"},
        {"long hex escape", PoEntry("0", e0, "Hallo\\xf00"), 7, "msgstr"},
        {"octal escape past a byte", PoEntry("0", e0, "Hallo\\400"), 7, "msgstr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string po = FreshPath(".po");
        WriteText(po, PoHeader() + c.Body);
        const TRun run = RunCli({"set-texts", lib, "de", po, "--po", "--in-place"});
        EXPECT_EQ(run.Status, 1);
        // The whole output is compared, so one NUL must give one error and nothing after it.
        EXPECT_EQ(run.Err, "error: " + po + ":" + std::to_string(c.Line) + ": " + c.Keyword +
                               " holds the control character U+0000 (a NUL byte)\n");
    }
    // An escaped backslash before a 0 is no NUL.
    const std::string fine = FreshPath(".po");
    // The file holds a, two backslashes and 0. The two backslashes stand for one, so three
    // characters are stored. A search for a backslash followed by 0 would wrongly refuse this
    // text.
    WriteText(fine, PoHeader() + PoEntry("0", e0, "a\\\\0"));
    const TRun run = RunCli({"set-texts", lib, "de", fine, "--po", "--in-place"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(ReadLanguage(lib, 2).at(0), "a\\0");
    EXPECT_NE(ReadBytes(lib), original);
}

TEST(CliSetTextsPo, AFileForAnotherLanguageOrVariantIsRefusedInOneLine) {
    const std::string lib = SampleCopy(10);  // english, chinese, german, french, spanish
    const std::vector<std::uint8_t> original = ReadBytes(lib);
    const std::string entry = PoEntry("0", "english 000: Settings", "Einstellungen");
    // Hundreds of entries that would each be wrong in a library of another variant.
    std::string many;
    // Line numbers run from 0 to 299. The comparison with the whole error output below shows that
    // these entries add no message of their own once the header has been refused.
    for (int i = 0; i < 300; ++i) many += PoEntry(std::to_string(i), "english", "x");
    // Each case adds its fields to the header. LIB, FILE and OUT in an expected error stand for
    // paths that exist only once the test runs.
    const struct {
        std::string Fields;
        std::string Body;
        std::string Error;  // after "error: FILE: "; empty when the file is taken
    } cases[] = {
        {"\"Language: fr\\n\"", entry, "this PO file is for french (Language: fr), not german"},
        {"\"Language: en_GB.UTF-8\\n\"", entry, "this PO file is for english (Language: en_GB.UTF-8), not german"},
        {"\"Language: Spanish\\n\"", entry, "this PO file is for spanish (Language: Spanish), not german"},
        {"\"X-Quorvane-Variant: 15\\n\"", many,
         "this PO file was made for a library of variant 15, and LIB is variant 10, whose lines are numbered "
         "otherwise; place its translations by their english text with \"quorvane-cli set-texts LIB german FILE "
         "--po --from-variant -o OUT\""},
        // Languages the library lacks, in the forms locales take.
        {"\"Language: it\\n\"", entry, "this PO file is for italian (Language: it), not german"},
        {"\"Language: pt_BR\\n\"", entry, "this PO file is for portuguese (Language: pt_BR), not german"},
        {"\"Language: nld\\n\"", entry, "this PO file is for dutch (Language: nld), not german"},
        {"\"Language: zh_CN.GB2312\\n\"", entry, "this PO file is for chinese (Language: zh_CN.GB2312), not german"},
        // Taken: this language in any spelling, none at all, a variant with blanks.
        {"\"Language: de_DE\\n\"\"X-Quorvane-Variant: 10\\n\"", entry, ""},
        {"\"Language: ger\\n\"", entry, ""},
        {"\"Language: German (Austria)\\n\"", entry, ""},
        {"\"Language: \\n\"", entry, ""},
        {"\"X-Quorvane-Variant:  10 \\n\"", entry, ""},
        {"", entry, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fields);
        const std::string po = FreshPath(".po");
        WriteText(po, PoHeaderWith("UTF-8", c.Fields) + c.Body);
        const std::string out = FreshPath(".dfu");
        const TRun run = RunCli({"set-texts", lib, "german", po, "--po", "-o", out});
        if (c.Error.empty()) {
            EXPECT_EQ(run.Status, 0) << run.Err;
            EXPECT_EQ(run.Err, "");
            // German is slot 3 in this variant. An accepted header must also lead to a written
            // line, not just to status 0.
            EXPECT_EQ(ReadLanguage(out, 3).at(0), "Einstellungen");
            continue;
        }
        std::string expected = c.Error;
        // Puts the real paths in place of the three words, wherever they occur, so that "set-texts
        // LIB german FILE" becomes the command with this run's files.
        for (const auto& [name, value] :
             {std::pair<std::string, std::string>{"LIB", lib}, {"FILE", po}, {"OUT", out}})
            for (std::size_t at; (at = expected.find(name)) != std::string::npos;) expected.replace(at, name.size(), value);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, "error: " + po + ": " + expected + "\n");
        EXPECT_FALSE(Exists(out));
    }
    EXPECT_EQ(ReadBytes(lib), original);

    // A language this library lacks is no less another language; a code
    // known nowhere is taken with a warning.
    const std::string french = FreshPath(".po");
    WriteText(french, PoHeaderWith("UTF-8", "\"Language: fr\\n\"") + entry);
    // The library is of variant 1 here, and the file's language must be named in the refusal
    // although this library does not have it.
    const TRun intoGerman = RunCli({"set-texts", SampleCopy(1), "de", french, "--po", "-o", FreshPath(".dfu")});
    EXPECT_EQ(intoGerman.Err, "error: " + french + ": this PO file is for french (Language: fr), not german\n");
    const std::string unknown = FreshPath(".po");
    WriteText(unknown, PoHeaderWith("UTF-8", "\"Language: xq_ZZ\\n\"") + entry);
    const TRun odd = RunCli({"set-texts", lib, "de", unknown, "--po", "-o", FreshPath(".dfu")});
    EXPECT_EQ(odd.Status, 0) << odd.Err;
    EXPECT_EQ(odd.Err, "warning: " + unknown +
                           ":2: the Language header \"xq_ZZ\" names no language known here; the file is read as german\n");
}

// The command that a refusal's advice gives, between its last pair of
// double quotes, with quorvane-cli as the one under test.
std::string AdvisedCommand(const std::string& err) {
    // Searches backwards from the last quote for the one before it and takes what lies between, so
    // the command itself must hold no double quotes. The program's name is then replaced by the
    // path of the built one, and the rest goes to the shell unchanged.
    const std::size_t end = err.rfind('"');
    const std::size_t begin = err.rfind('"', end - 1) + 1;
    std::string command = err.substr(begin, end - begin);
    const std::string program = "quorvane-cli ";
    EXPECT_EQ(command.rfind(program, 0), 0u) << err;
    return Quoted(QUORVANE_CLI_PATH) + " " + command.substr(program.size());
}

TEST(CliSetTextsPo, AFileOfAnotherVariantIsPlacedByItsEnglishTextAsTheRefusalAdvises) {
    const std::string lib = SampleCopy(10);
    // Lines 3 and 40 share an english text that stands at line 5 in the
    // file's variant.
    std::vector<std::string> english = ReadLanguage(lib, 1);
    // Two library lines with the same english text show that one translation is written to each
    // line that matches.
    english[3] = english[40] = "Date and time";
    WriteLanguage(lib, 1, english);
    const std::vector<std::string> before = ReadLanguage(lib, 3);
    const std::string dir = FreshPath("-dir");
    std::filesystem::create_directory(dir);
    // The blank in the name makes the advised command fail in the shell unless the advice quotes
    // the path.
    const std::string po = dir + "/my german.po";
    WriteText(po, PoHeaderWith("UTF-8", "\"Language: de\\n\"\"X-Quorvane-Variant: 15\\n\"") +
                      PoEntry("5", "Date and time", "Datum und Uhrzeit") + PoEntry("6", "In no line here", "Nirgends") +
                      PoEntry("9", english[7], "Firmware (de)") + PoEntry("8", english[8], ""));
    std::vector<std::string> expected = before;
    expected[3] = expected[40] = "Datum und Uhrzeit";
    expected[7] = "Firmware (de)";
    const std::string poLines = "msgctxt \"6\"";  // the unplaced entry's msgstr is 2 lines below
    const std::size_t unplacedLine = std::size_t(CountLines(ReadText(po).substr(0, ReadText(po).find(poLines)), "")) + 3;

    // From a file and from standard input, to -o and in place: the advice
    // names the same file, output and way, and following it places the lines.
    for (const bool fromStdin : {false, true})
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(std::to_string(fromStdin) + std::to_string(inPlace));
            // An --in-place run changes its target, so it gets a copy; lib has to stay as it is
            // for the rounds after it.
            const std::string target = inPlace ? FreshPath(".dfu") : lib;
            if (inPlace) std::filesystem::copy_file(lib, target);
            const std::string out = dir + "/out " + std::to_string(fromStdin) + ".dfu";
            std::vector<std::string> args = {"set-texts", target, "german", fromStdin ? "-" : po, "--po"};
            if (inPlace) args.push_back("--in-place");
            else args.insert(args.end(), {"-o", out});
            // Standard input gets the file's content only in the rounds that pass a dash.
            const TRun refused = RunCliWithInput(args, fromStdin ? std::optional(ReadText(po)) : std::nullopt);
            ASSERT_EQ(refused.Status, 1);
            // The search begins at the quoted command, since the name may stand earlier in the
            // message. In a shell command, <stdin> would be taken as a redirection.
            EXPECT_EQ(refused.Err.find("<stdin>", refused.Err.find("with \"")), std::string::npos) << refused.Err;
            // When the file came from standard input, the advised command reads from there again,
            // so the test supplies the redirection.
            const std::string command = AdvisedCommand(refused.Err) + (fromStdin ? " < " + Quoted(po) : "");
            const std::string report = FreshPath(".out");
            EXPECT_EQ(Shell(command + " > " + Quoted(report)), 0) << command;
            // The three changed lines are 3, 40 and 7. Entry 8 is the untranslated one and entry 6
            // the one not placed.
            EXPECT_EQ(ReadText(report), "german: 3 lines changed, 0 fuzzy skipped, 1 untranslated, 1 not placed\n");
            EXPECT_EQ(ReadLanguage(inPlace ? target : out, 3), expected);
        }
    // What could not be placed is said.
    const TRun run = RunCli({"set-texts", lib, "de", po, "--po", "--from-variant", "-o", FreshPath(".dfu")});
    EXPECT_EQ(run.Err, "warning: " + po + ":" + std::to_string(unplacedLine) + ": msgid \"In no line here\" is the english "
                       "text of no line of " + lib + "; not placed\n");
    // --from-variant has a meaning only for PO files, so without --po it is wrong usage.
    EXPECT_EQ(RunCli({"set-texts", lib, "de", po, "--from-variant", "-o", FreshPath(".dfu")}).Status, 2);
}

TEST(CliSetTextsPo, FilesInOtherCharsetsAreReadAsGettextReadsThem) {
    const std::string lib = SampleCopy(1);
    const std::string e0 = "english 000: Settings", e1 = "english 001: Brightness";
    const struct {
        std::string Charset;
        // Some literals are split, as in "\xDF" "e", because a hex escape takes in each hex digit
        // that follows and would swallow the letter e.
        std::string Bytes;     // of line 0's msgstr in the file
        std::string Stored;    // in the library (Windows-1252)
    } taken[] = {
        {"utf-8", "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC", "Gr\xF6\xDF" "e \x80"},
        {"Utf8", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
        {"us-ascii", "plain", "plain"},
        {"ISO-8859-1", "Gr\xF6\xDF" "e", "Gr\xF6\xDF" "e"},
        {"ISO-8859-15", "\xA4uro", "\x80uro"},   // the euro sign is 0xA4 there
        {"Windows-1252", "\x80uro \x93q\x94", "\x80uro \x93q\x94"},
        {"CP1252", "\x80", "\x80"},
    };
    for (const auto& c : taken) {
        SCOPED_TRACE(c.Charset);
        const std::string po = FreshPath(".po");
        WriteText(po, PoHeader(c.Charset) + PoEntry("0", e0, c.Bytes) + PoEntry("1", e1, "x"));
        const std::string out = FreshPath(".dfu");
        const TRun run = RunCli({"set-texts", lib, "de", po, "--po", "-o", out});
        ASSERT_EQ(run.Status, 0) << run.Err;
        // ReadLanguage gives the stored bytes, not UTF-8. The euro sign must be 0x80 whether the
        // file wrote it as three bytes of UTF-8, as 0xA4 or as 0x80.
        EXPECT_EQ(ReadLanguage(out, 2).at(0), c.Stored);
    }
    // A header that names the wrong charset is named as the fault.
    const struct {
        std::string Charset;
        std::string Bytes;
        std::string Error;  // after "error: FILE:"
    } mislabelled[] = {
        {"CP1252", "R\xC3\xA9glages", "2: the file looks like UTF-8 but says CP1252: fix its Content-Type header"},
        {"ISO-8859-1", "\xE2\x82\xAC", "2: the file looks like UTF-8 but says ISO-8859-1: fix its Content-Type header"},
        {"latin1", "it\x92s", "7 (library line 0): msgstr holds \"\xC2\x92\" (U+0092), which Windows-1252 cannot hold; the file is "
                             "likely in Windows-1252 though its header says latin1: fix its Content-Type header "
                             "(charset=CP1252)"},
    };
    for (const auto& c : mislabelled) {
        SCOPED_TRACE(c.Charset);
        const std::string po = FreshPath(".po");
        WriteText(po, PoHeader(c.Charset) + PoEntry("0", e0, c.Bytes));
        const TRun run = RunCli({"set-texts", lib, "de", po, "--po", "-o", FreshPath(".dfu")});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, "error: " + po + ":" + c.Error + "\n");
    }

    // A UTF-8 byte order mark at the start is passed over.
    const std::string bom = FreshPath(".po");
    WriteText(bom, "\xEF\xBB\xBF" + PoHeader() + PoEntry("0", e0, "\xC3\xA9"));
    const std::string out = FreshPath(".dfu");
    const TRun withBom = RunCli({"set-texts", lib, "de", bom, "--po", "-o", out});
    ASSERT_EQ(withBom.Status, 0) << withBom.Err;
    // The two bytes of the letter are stored as one, so the header after the byte order mark was
    // read and its charset applied.
    EXPECT_EQ(ReadLanguage(out, 2).at(0), "\xE9");

    // A text that is not in the charset is refused at its entry's line, a
    // charset this system does not know at the header's.
    const std::string greek = FreshPath(".po");  // 0xAE is no character of ISO-8859-7
    WriteText(greek, PoHeader("ISO-8859-7") + PoEntry("0", e0, "ok") + PoEntry("1", e1, "\xAE"));
    const TRun bad = RunCli({"set-texts", lib, "de", greek, "--po", "-o", out});
    EXPECT_EQ(bad.Status, 1);
    EXPECT_TRUE(IsOneErrorLine(bad.Err)) << bad.Err;
    EXPECT_EQ(bad.Err.rfind("error: " + greek + ":11: ", 0), 0u) << bad.Err;
    const std::string unknown = FreshPath(".po");
    WriteText(unknown, PoHeader("X-NO-SUCH-CHARSET") + PoEntry("0", e0, "ok"));
    const TRun none = RunCli({"set-texts", lib, "de", unknown, "--po", "-o", out});
    EXPECT_EQ(none.Status, 1);
    EXPECT_NE(none.Err.find("error: " + unknown + ":2: the header's charset X-NO-SUCH-CHARSET is none"),
              std::string::npos)
        << none.Err;
}

TEST(CliSetTextsPo, BeyondTenProblemsOfOneKindOneLineCountsTheRest) {
    const std::string lib = SampleCopy(1);
    std::string body;
    // The entries go into the file grouped by kind: 14 too long, then 2 without a line, then 12
    // with a control character. The order of the expected messages depends on this.
    for (int i = 0; i < 14; ++i) body += PoEntry(std::to_string(i), "e", std::string(40, 'L'));  // too long
    body += PoEntry("900", "e", "x") + PoEntry("901", "e", "x");  // no such line
    for (int i = 20; i < 32; ++i) body += PoEntry(std::to_string(i), "e", "tab\\t");  // control character
    const std::string po = FreshPath(".po");
    WriteText(po, PoHeader() + body);
    const TRun run = RunCli({"set-texts", lib, "de", po, "--po", "--in-place"});
    EXPECT_EQ(run.Status, 1);
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> all;
        // Splits the output at its line ends. Text after the last line end would be left out.
        for (std::size_t at = 0, end; (end = run.Err.find('\n', at)) != std::string::npos; at = end + 1)
            all.push_back(run.Err.substr(at, end - at));
        return all;
    }();
    // Ten of the 14 long texts and a line for the other 4, both unknown numbers, then ten of the
    // 12 control characters and a line for the other 2: 24 lines in all.
    ASSERT_EQ(lines.size(), 10u + 1 + 2 + 10 + 1) << run.Err;
    EXPECT_NE(lines[9].find(" (library line 9): msgstr is 40 bytes"), std::string::npos) << lines[9];
    EXPECT_EQ(lines[10], "error: " + po + ": ... and 4 more lines with the same problem");
    EXPECT_NE(lines[11].find("msgctxt \"900\""), std::string::npos) << lines[11];
    EXPECT_NE(lines[12].find("msgctxt \"901\""), std::string::npos) << lines[12];
    EXPECT_NE(lines[22].find(" (library line 29): msgstr holds the control character U+0009"), std::string::npos) << lines[22];
    EXPECT_EQ(lines[23], "error: " + po + ": ... and 2 more lines with the same problem");

    // Warnings are cut short alike, and one more is one line.
    std::string stale;
    // Eleven is the smallest number that passes the limit. Ten warnings and one line for the rest
    // make eleven again, so the count alone does not tell; the text of the last line is checked as
    // well.
    for (int i = 0; i < 11; ++i) stale += PoEntry(std::to_string(i), "no longer the english", "x");
    WriteText(po, PoHeader() + stale);
    const TRun warned = RunCli({"set-texts", lib, "de", po, "--po", "-o", FreshPath(".dfu")});
    EXPECT_EQ(warned.Status, 0) << warned.Err;
    EXPECT_EQ(CountLines(warned.Err, "warning: "), 11) << warned.Err;
    EXPECT_NE(warned.Err.find("\nwarning: " + po + ": ... and 1 more line with the same problem\n"), std::string::npos)
        << warned.Err;
}

TEST(CliSetTextsPo, SaysWhichEntriesWereFuzzyAndOnRequestWhichLinesChanged) {
    const std::string lib = SampleCopy(1);
    const std::string po = FreshPath(".po");
    WriteText(po, PoHeader() + PoEntry("3", "english 003: Volume", "Lautst\xC3\xA4rke") +
                      PoEntry("20", "english 020", "zwanzig", "#, fuzzy\n") +
                      PoEntry("5", "english 005: Date and time", "german 005: Date and time") +
                      PoEntry("7", "english 007", "sieben") + PoEntry("35", "english 035", "x", "#, fuzzy\n"));
    const TRun run = RunCli({"set-texts", lib, "de", po, "--po", "-v", "-o", FreshPath(".dfu")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Every line is written whole: the sample's lines 14, 24 ... 264 (and 4,
    // whose PO entry holds its text) keep their text, their stale bytes
    // after it zeroed; -v tells of them too.
    std::string stale;
    for (int line = 14; line <= 264; line += 10) stale += ", " + std::to_string(line);
    EXPECT_EQ(run.Out, "german: 2 lines changed, 2 fuzzy skipped, 0 untranslated\n"
                       "fuzzy, not written: lines 20, 35\n"
                       "changed: lines 3, 7\n"
                       "bytes written: 29 lines: 2 retyped, 27 tidied\n"
                       "tidied: lines 4" + stale + "\n");
    // Without -v, the changed lines are not listed; the plain form lists them too.
    const TRun quiet = RunCli({"set-texts", lib, "de", po, "--po", "-o", FreshPath(".dfu")});
    EXPECT_EQ(quiet.Out, "german: 2 lines changed, 2 fuzzy skipped, 0 untranslated\nfuzzy, not written: lines 20, 35\n");
    std::string text = RunCli({"texts", lib, "de"}).Out;
    text.replace(text.find("german 004"), 10, "GERMAN 004");
    const std::string plain = FreshPath(".txt");
    WriteText(plain, text);
    const TRun verbose = RunCli({"set-texts", lib, "de", plain, "--verbose", "-o", FreshPath(".dfu")});
    EXPECT_EQ(verbose.Out, "german: 1 line changed\nchanged: line 4\nbytes written: 27 lines: 1 retyped, 26 tidied\n"
                           "tidied: lines " + stale.substr(2) + "\n");
}

// gettext's own check of a fresh file, warnings included.
std::string MsgfmtCheckOutput(const std::string& po) {
    const std::string report = FreshPath(".msgfmt");
    // The error output goes to a file that is read back, unlike in Shell, because msgfmt can print
    // warnings and still exit with 0.
    EXPECT_EQ(std::system(("msgfmt --check -o /dev/null " + Quoted(po) + " 2>" + Quoted(report)).c_str()), 0);
    return ReadText(report);
}

TEST(CliTextsPo, AFreshFilePassesMsgfmtCheckWithoutAWordWhateverTheLibrarysName) {
    const std::string dir = FreshPath("-names");
    std::filesystem::create_directory(dir);
    // A name in Latin-1 bytes (no UTF-8) with a line break inside.
    const std::string odd = dir + "/lib\xE9\ncopy.dfu";
    std::filesystem::copy_file(SampleCopy(1), odd);
    for (const std::string& lib : {SampleCopy(1), odd})
        for (const char* language : {"en", "de"}) {
            SCOPED_TRACE(lib + " " + language);
            const std::string po = FreshPath(".po");
            const TRun run = RunCli({"texts", lib, language, "--po", "-o", po});
            ASSERT_EQ(run.Status, 0) << run.Err;
            // The output must be empty, so a warning about a missing or unchanged header field
            // fails the test too.
            EXPECT_EQ(MsgfmtCheckOutput(po), "");
            const std::string text = ReadText(po);
            for (const char* field : {"\"PO-Revision-Date: ", "\"Last-Translator: Automatically generated\\n\"",
                                      "\"Language-Team: none\\n\""})
                EXPECT_NE(text.find(field), std::string::npos) << field;
        }
    const std::string text = RunCli({"texts", odd, "de", "--po"}).Out;
    // Byte 0xE9 and the line break are shown as \xe9 and \x0a. Their backslashes are doubled in
    // the PO file, and doubled once more in this literal. The name therefore stays on one line and
    // is valid UTF-8.
    EXPECT_NE(text.find("\"Project-Id-Version: lib\\\\xe9\\\\x0acopy.dfu\\n\""), std::string::npos)
        << text.substr(0, 300);
}

TEST(CliSetTextsPo, EntryLinesAreRightWhateverStandsOnALine) {
    // Each body ends with an entry for line 1 whose msgstr is too long; the
    // error names the file's line of that msgstr.
    const std::string lib = SampleCopy(1);
    // 40 bytes where 32 fit. It brings its own quotes and line end, since the bodies are written
    // without PoEntry.
    const std::string tooLong = "\"" + std::string(40, 'L') + "\"\n";
    const struct {
        std::string Name;
        std::string Body;
        int Line;
    } cases[] = {
        {"one keyword a line", "msgctxt \"0\"\nmsgid \"a\"\nmsgstr \"ok\"\n\nmsgctxt \"1\"\nmsgid \"b\"\nmsgstr " + tooLong, 11},
        {"two keywords on a line", "msgctxt \"0\" msgid \"a\"\nmsgstr \"ok\"\n\nmsgctxt \"1\" msgid \"b\"\nmsgstr " + tooLong,
         9},
        {"three keywords on a line", "msgctxt \"0\" msgid \"a\" msgstr \"ok\"\nmsgctxt \"1\" msgid \"b\" msgstr " + tooLong,
         6},
        {"three on a line, then one a line",
         "msgctxt \"0\" msgid \"a\" msgstr \"ok\"\n\nmsgctxt \"1\"\nmsgid \"b\"\nmsgstr " + tooLong, 9},
        // libgettextpo hands out one domain's entries after the other's.
        {"two domains", "msgctxt \"0\"\nmsgid \"a\"\nmsgstr \"ok\"\n\ndomain \"other\"\nmsgctxt \"2\"\nmsgid \"c\"\n"
                        "msgstr \"ok\"\n\ndomain \"messages\"\nmsgctxt \"1\"\nmsgid \"b\"\nmsgstr " + tooLong,
         17},
        {"after a second definition", "msgctxt \"0\" msgid \"a\" msgstr \"ok\"\nmsgctxt \"0\" msgid \"a\" msgstr \"x\"\n"
                                      "msgctxt \"1\" msgid \"b\" msgstr " + tooLong,
         7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string po = FreshPath(".po");
        WriteText(po, PoHeader() + c.Body);
        const TRun run = RunCli({"set-texts", lib, "de", po, "--po", "--in-place"});
        EXPECT_EQ(run.Status, 1);
        // Searches for the message instead of comparing the whole output, because the case with a
        // second definition also reports that fault.
        EXPECT_NE(run.Err.find("error: " + po + ":" + std::to_string(c.Line) + " (library line 1): msgstr is 40 bytes"),
                  std::string::npos)
            << run.Err;
    }
}

TEST(CliTextsPo, LanguageCodesWorkWhereverANameDoesAndChineseIsRefusedInPoForm) {
    const std::string lib = SampleCopy(10);  // english, chinese, german, french, spanish
    // "ES" shows that codes are taken without regard to case.
    for (const auto& [code, name] : std::vector<std::pair<std::string, std::string>>{
             {"en", "english"}, {"de", "german"}, {"fr", "french"}, {"es", "spanish"}, {"ES", "spanish"}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(RunCli({"texts", lib, code}).Out, RunCli({"texts", lib, name}).Out);
        const TRun po = RunCli({"texts", lib, code, "--po"});
        EXPECT_EQ(po.Status, 0);
        // The files must be equal to the last byte, so the header names the language in the same
        // way whether a code or a name was given.
        EXPECT_EQ(po.Out, RunCli({"texts", lib, name, "--po"}).Out);
    }
    EXPECT_EQ(RunCli({"texts", lib, "zh"}).Out, RunCli({"texts", lib, "chinese"}).Out);
    EXPECT_EQ(RunCli({"texts", lib, "deu"}).Out, RunCli({"texts", lib, "german"}).Out);
    // chinese: plain texts as ever, no PO form either way.
    EXPECT_EQ(RunCli({"texts", lib, "chinese"}).Status, 0);
    const std::string po = FreshPath(".po");
    // The file holds a valid header and no entries, so the refusal has to come from the language
    // and not from something in the file.
    WriteText(po, PoHeader());
    // One command for each direction. Slot 2 is chinese in this variant, so the refusal must also
    // work when the language is given by number.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"texts", lib, "chinese", "--po"},
                                                 {"set-texts", lib, "2", po, "--po", "--in-place"}}) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Status, 1) << args[0];
        EXPECT_TRUE(IsOneErrorLine(run.Err)) << run.Err;
        EXPECT_NE(run.Err.find("chinese"), std::string::npos) << run.Err;
    }
}

TEST(CliTextsPo, HelpDescribesThePoForm) {
    // The help is expected on standard output, since only Out is searched.
    const std::string texts = RunCli({"texts", "--help"}).Out;
    EXPECT_NE(texts.find("--po"), std::string::npos);
    EXPECT_NE(texts.find("msgctxt"), std::string::npos);
    const std::string setTexts = RunCli({"set-texts", "--help"}).Out;
    EXPECT_NE(setTexts.find("--po"), std::string::npos);
    EXPECT_NE(setTexts.find("fuzzy"), std::string::npos);
}

}  // namespace
}  // namespace quorvane::clitest
