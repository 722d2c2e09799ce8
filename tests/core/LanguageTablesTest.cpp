// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <climits>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/LibDocument.h"
#include "core/LineChanges.h"
#include "samples/SampleLibrary.h"

namespace quorvane {
namespace {

using namespace quorvane::testing;

// Sets count from 0 but slots from 1, hence the slot - 1 when indexing the table. Name and slot
// are checked as inverses of each other.
TEST(LanguageSetTest, SlotsHoldTheirLanguages) {
    const std::vector<std::vector<std::string>> sets = {
        {"english", "chinese", "german", "french", "spanish"},
        {"english", "german", "chinese"},
        {"english", "german", "chinese", "french"},
        {"english", "french", "german", "chinese"},
    };
    for (int set = 0; set < 4; ++set) {
        EXPECT_EQ(LanguageCount(set), int(sets[set].size()));
        // Five is the length of the longest set, so the shorter ones are also asked for slots they
        // lack: set 1 has three languages and must give no name for slots 4 and 5.
        for (int slot = 1; slot <= 5; ++slot) {
            const auto name = LanguageName(set, slot);
            if (slot <= int(sets[set].size())) {
                ASSERT_TRUE(name.has_value());
                EXPECT_EQ(*name, sets[set][slot - 1]);
                EXPECT_EQ(LanguageSlot(set, *name), slot);
            } else {
                EXPECT_FALSE(name.has_value()) << set << " " << slot;
            }
        }
        EXPECT_FALSE(LanguageName(set, 0).has_value());
        EXPECT_EQ(LanguageSlot(set, "klingon"), 0);
        EXPECT_EQ(LanguageSlot(set, ""), 0);
    }
    EXPECT_EQ(LanguageCount(4), 0);
    EXPECT_EQ(LanguageCount(-1), 0);
    // Spanish is slot 5 of set 0 but absent from set 1, so the lookup must stay within the given
    // set.
    EXPECT_EQ(LanguageSlot(1, "spanish"), 0);
}

// A document of row `variant` whose bytes are `size` zeros (no identification:
// the row is put in force directly).
TLibDocument WithRow(int variant, std::size_t size) {
    TLibDocument doc;
    doc.File.Assign(Bytes(size, 0));
    SelectVariant(doc, variant);
    return doc;
}

// A block starts at TextBase + (slot - 1) * block size. Row 1 has 272 lines of 32 bytes, 8704 in
// all, so slot 2 starts at 0x17C525 + 0x2200 = 0x17E725. The file here is empty, which shows that
// the offset is computed without regard to the file's size.
TEST(LanguageBlockTest, BlocksLieBackToBackFromTextBase) {
    const TLibDocument doc = WithRow(1, 0);
    EXPECT_EQ(LanguageBlockOffset(doc, 1), 0x17C525);
    EXPECT_EQ(LanguageBlockOffset(doc, 2), 0x17C525 + 272 * 32);
    EXPECT_EQ(LanguageBlockOffset(doc, 3), 0x17C525 + 2 * 272 * 32);
    EXPECT_EQ(LineCount(doc), 272);
    EXPECT_EQ(LineCount(WithRow(15, 0)), 436);
    EXPECT_EQ(LineCount(TLibDocument{}), 0);
    // Far-off slots are computed without overflow.
    EXPECT_EQ(LanguageBlockOffset(doc, INT_MAX), 0x17C525 + std::int64_t(INT_MAX - 1) * 272 * 32);
    // The slot has to be widened to 64 bits before 1 is subtracted, since INT_MIN - 1 already
    // overflows an int.
    EXPECT_EQ(LanguageBlockOffset(doc, INT_MIN), 0x17C525 + (std::int64_t(INT_MIN) - 1) * 272 * 32);

    // The three blocks of row 1 end three block sizes after TextBase: a file
    // that ends there holds them all, one byte shorter loses the last.
    const std::size_t end = 0x17C525 + 3 * 272 * 32;
    TLibDocument exact = WithRow(1, end);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(ReadLanguageLines(exact, slot).size(), 272u) << slot;
    TLibDocument shorter = WithRow(1, end - 1);
    EXPECT_TRUE(LanguageBlockInside(shorter, 2));
    EXPECT_FALSE(LanguageBlockInside(shorter, 3));
    // Slots 0 and -1 would give offsets that lie within this file, so comparing with the file's
    // size is not enough: the slot number itself must be checked.
    for (int slot : {0, -1, 4, 6, INT_MAX, INT_MIN}) EXPECT_FALSE(LanguageBlockInside(exact, slot)) << slot;
}

// A hand-built row: TextBase 8, four lines of 8 bytes, with a guard byte
// on either side of the block.
TLibDocument TinyBlock(const std::string& fields) {
    TLibDocument doc;
    // Eight guard bytes, 32 bytes of block and eight more guard bytes. The fields are copied in
    // from offset 8, so a caller must pass no more than 32 bytes to keep the rear guard intact.
    Bytes bytes(8 + 32 + 8, 0xEE);
    std::copy(fields.begin(), fields.end(), bytes.begin() + 8);
    doc.File.Assign(bytes);
    doc.CurrentVariant = {8, 8, 32, 0};
    return doc;
}

TEST(LanguageLinesTest, TheTextIsTheFieldUpToItsFirstNul) {
    using namespace std::string_literals;
    // Each literal is one field of exactly 8 bytes. The s suffix keeps the embedded NULs, which a
    // plain C string would end at. The first field has no NUL at all and so is read to its full
    // width.
    TLibDocument doc = TinyBlock("ABCDEFGH"s + "\0xyz\0\0\0\0"s + "hi\0junk!"s + "\x80\xFF\xE9\0\0\0\0\0"s);
    EXPECT_EQ(ReadLanguageLines(doc, 1),
              (std::vector<std::string>{"ABCDEFGH", "", "hi", "\x80\xFF\xE9"}));

    const Bytes before = HeldBytes(doc.File);
    ASSERT_TRUE(WriteLanguageLines(doc, 1, ReadLanguageLines(doc, 1)));
    Bytes expected = before;
    // Field 1 starts at 8 + 8 and its NUL is its first byte, so the seven bytes from 8 + 9 are
    // cleared. Field 2 starts at 8 + 16, and "hi" with its NUL takes three bytes, so clearing
    // starts at 8 + 19.
    std::fill(expected.begin() + 8 + 9, expected.begin() + 8 + 16, 0);   // after the leading NUL
    std::fill(expected.begin() + 8 + 19, expected.begin() + 8 + 24, 0);  // "junk!" after "hi"
    EXPECT_EQ(HeldBytes(doc.File), expected);
}

TEST(LanguageLinesTest, WritingCutsAndPadsEveryField) {
    using namespace std::string_literals;
    TLibDocument doc = TinyBlock(std::string(32, 'z'));
    ASSERT_TRUE(WriteLanguageLines(doc, 1, {"", "exactly8", "much too long", "a\xA0"s, "extra line ignored"}));
    const Bytes held = HeldBytes(doc.File);
    const std::string block(held.begin() + 8, held.begin() + 40);
    EXPECT_EQ(block, std::string(8, '\0') + "exactly8" + "much too" + "a\xA0" + std::string(6, '\0'));
    EXPECT_EQ(held[7], 0xEE);  // guard bytes either side
    EXPECT_EQ(held[40], 0xEE);
    EXPECT_EQ(ReadLanguageLines(doc, 1), (std::vector<std::string>{"", "exactly8", "much too", "a\xA0"}));

    // Fewer texts than lines: refused, nothing written.
    EXPECT_FALSE(WriteLanguageLines(doc, 1, {"a", "b", "c"}));
    EXPECT_EQ(HeldBytes(doc.File), held);
}

// The width comes from the row in force: 48 bytes for row 15 and 32 for row 5. With no row chosen
// the width is 0, and any text is cut to nothing.
TEST(LanguageLinesTest, FitLineCutsToTheLineWidth) {
    TLibDocument doc = WithRow(15, 0);
    EXPECT_EQ(FitLine(doc, std::string(50, 'x')), std::string(48, 'x'));
    EXPECT_EQ(FitLine(doc, "ten bytes!"), "ten bytes!");
    EXPECT_EQ(FitLine(doc, ""), "");
    EXPECT_EQ(FitLine(WithRow(5, 0), std::string(33, 'x')), std::string(32, 'x'));
    EXPECT_EQ(FitLine(TLibDocument{}, "any"), "");
}

TEST(LanguageLinesTest, BlocksOutsideTheFileAreNeitherReadNorWritten) {
    // Row 15's TextBase is far beyond a small library of another model.
    TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(15));
    // The digit '9' selects no row for this model, so row 15 stays in force after Interpret. The
    // assertion below confirms this, as the test would prove nothing with a TextBase inside the
    // small file.
    Bytes small = MakeBytes(4096, Model6, '9');
    doc.File.Assign(small);
    Interpret(doc);
    ASSERT_EQ(doc.CurrentVariant.TextBase, 0x73E325);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(ReadLanguageLines(doc, slot).empty());
        // Row 15 has 436 lines, so the list is long enough and the refusal can only come from the
        // block's position.
        EXPECT_FALSE(WriteLanguageLines(doc, slot, std::vector<std::string>(436, "x")));
    }
    EXPECT_EQ(HeldBytes(doc.File), small);

    // No row ever chosen: the block size is 0, so there are no lines.
    TLibDocument fresh = DocumentOf(MakeBytes(4096, Model12, '5'));
    EXPECT_TRUE(ReadLanguageLines(fresh, 1).empty());
    // Zero lines need zero texts, so the write succeeds without changing a byte.
    EXPECT_TRUE(WriteLanguageLines(fresh, 1, {}));
    EXPECT_EQ(HeldBytes(fresh.File), MakeBytes(4096, Model12, '5'));
}

TEST(LanguageLinesTest, SampleLinesReadBackAndRewriteCleanly) {
    for (int variant : {1, 5, 11, 15}) {
        TLibDocument doc = DocumentOf(samples::MakeSampleLibrary(variant));
        const Bytes before = HeldBytes(doc.File);
        const auto& v = doc.CurrentVariant;
        // Both counters guard against an empty proof: they show that the samples really contain
        // bytes above 0x7F and leftovers behind a NUL.
        int highBytes = 0, afterNul = 0;
        for (int slot = 1; slot <= LanguageCount(v.LanguageSet); ++slot) {
            const auto lines = ReadLanguageLines(doc, slot);
            ASSERT_EQ(int(lines.size()), LineCount(doc));
            for (int i = 0; i < int(lines.size()); ++i) {
                ASSERT_EQ(lines[i], samples::SampleLineText(variant, slot, i)) << slot << " " << i;
                highBytes += std::count_if(lines[i].begin(), lines[i].end(), [](char c) { return (c & 0x80) != 0; });
            }
            // The block is written back only after its own lines were read, and blocks do not
            // overlap, so the slots still to come are read unchanged.
            ASSERT_TRUE(WriteLanguageLines(doc, slot, lines));
        }
        ASSERT_GT(highBytes, 0);
        // Only the bytes after a field's first NUL may change, and they become NUL.
        const Bytes after = HeldBytes(doc.File);
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i] == before[i]) continue;
            ASSERT_EQ(after[i], 0) << i;
            const std::int64_t rel = std::int64_t(i) - v.TextBase;
            ASSERT_GE(rel, 0);
            const int slot = int(rel / v.LanguageBlockSize) + 1;
            const int line = int(rel % v.LanguageBlockSize) / v.LineWidth;
            ASSERT_TRUE(samples::SampleLineHasBytesAfterNul(variant, slot, line)) << i;
            ++afterNul;
        }
        EXPECT_GT(afterNul, 0) << variant;
    }
}

// A line whose bytes changed is retyped when its text did, tidied when only
// the bytes after its terminating NUL did; the words count both.
TEST(LineChangesTest, EveryLineWhoseBytesChangedIsRetypedOrTidied) {
    const auto line = [](std::string bytes) {
        bytes.resize(8, '\0');
        return bytes;
    };
    // before, after: four lines of 8 bytes.
    const std::string before = line("same") + line(std::string("Hi\0old", 6)) + line("Bye") + line("x");
    const std::string after = line("same") + line("Hi") + line("Byes") + line("x");
    const auto* b = reinterpret_cast<const std::uint8_t*>(before.data());
    const auto* a = reinterpret_cast<const std::uint8_t*>(after.data());
    const TLineChanges changes = CompareLines(b, a, before.size(), 8);
    EXPECT_EQ(changes.Retyped, std::vector<int>{2});
    EXPECT_EQ(changes.Tidied, std::vector<int>{1});
    EXPECT_EQ(LineChangesWords(changes), "2 lines: 1 retyped, 1 tidied");
    EXPECT_EQ(LineChangesWords(CompareLines(b, b, before.size(), 8)), "no line");
    EXPECT_EQ(LineChangesWords({{}, {0, 3}}), "2 lines: 2 tidied");
    EXPECT_EQ(LineChangesWords({{4}, {}}), "1 line: 1 retyped");
    // A part line at the end of the block is no line.
    EXPECT_TRUE(CompareLines(b, a, 20, 8).Tidied == std::vector<int>{1});
    EXPECT_TRUE(CompareLines(b, a, 20, 8).Retyped.empty());
}

TEST(LineChangesTest, RetypedLinesAreRowsWhoseTextDiffers) {
    EXPECT_EQ(RetypedLineCount({"a", "B", "c", "D"}, {"a", "b", "c", "d"}), 2);
    EXPECT_EQ(RetypedLineCount({"a", "x"}, {"a"}), 0);  // rows beyond the library's are not counted
    EXPECT_EQ(RetypedLineCount({}, {"a"}), 0);
    EXPECT_EQ(TransferBeforeSavingQuestion(1, "german"), "Transfer the retyped line to german before saving?");
    EXPECT_EQ(TransferBeforeSavingQuestion(3, "french"), "Transfer the 3 retyped lines to french before saving?");
}

}  // namespace
}  // namespace quorvane
