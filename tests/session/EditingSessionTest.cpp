// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editing session's rules, case by case: what is asked before work could
// be lost, what a failed or refused load leaves, what a reload keeps, what a
// failed save leaves, and where retyped lines go when the bytes change.
#include <gtest/gtest.h>

#include "tests/session/AllocationFailures.h"
#include "tests/session/SessionTestSupport.h"

namespace quorvane::testing {
namespace {

// A session holding the first small sample, "german" listed.
struct TSessionAt {
    TEditingSession s;
    TSessionAt() {
        EXPECT_TRUE(s.TakeBytes("/libs/first.dfu", SmallLibrary()));
        EXPECT_TRUE(s.ChooseLanguage(LanguageSlot(s.Document().CurrentVariant.LanguageSet, "german")));
    }
    void RetypeRow(int row, const std::string& text) { ASSERT_TRUE(s.RetypeLine(row, text)); }
    void TransferPicture(int n = 1) { ASSERT_TRUE(s.TransferPicture(n, RasterFor(s, n, 0x00FFFFFF))); }
};

// The questions before `leave`, each answered with its first answer that
// goes on without changing anything (Discard, Save Without, Reload).
std::vector<TAsk> AskedBefore(const TEditingSession& s, TLeave leave, const TLibFile* reread = nullptr) {
    std::vector<TAsk> asked;
    std::optional<TAsk> answered;
    while (auto q = s.NextQuestion(leave, answered, reread)) {
        asked.push_back(q->Kind);
        answered = q->Kind;
        if (asked.size() > 8) break;  // a question asked again and again
    }
    return asked;
}

TEST(SessionQuestions, AreAskedInOrderOnlyWhenWorkIsAtStake) {
    using A = TAsk;
    struct TCase {
        const char* what;
        bool retyped, transferred, removed;
        TLeave leave;
        std::vector<TAsk> asked;
    } cases[] = {
        {"nothing at stake", false, false, false, TLeave::Load, {}},
        {"nothing at stake, closing", false, false, false, TLeave::Close, {}},
        {"retyped lines before a load", true, false, false, TLeave::Load, {A::TransferRetypedLines}},
        {"both before closing", true, true, false, TLeave::Close, {A::TransferRetypedLines, A::SaveChanges}},
        {"transfers before a load", false, true, false, TLeave::Load, {A::SaveChanges}},
        {"a file removed from disk", false, false, true, TLeave::Close, {A::SaveRemovedFile}},
        {"removed and transferred", false, true, true, TLeave::Close, {A::SaveRemovedFile}},
        {"retyped lines before a save", true, true, false, TLeave::Save, {A::TransferBeforeSaving}},
        {"transfers before a save", false, true, false, TLeave::Save, {}},
        {"another language", true, true, false, TLeave::OtherLanguage, {A::TransferRetypedLines}},
        {"another language, no retyped line", false, true, false, TLeave::OtherLanguage, {}},
        {"transfers before a reload", false, true, false, TLeave::Reload, {A::DiscardTransfersAndReload}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TSessionAt at;
        if (c.transferred) at.TransferPicture();
        if (c.retyped) at.RetypeRow(4, "Retyped");
        if (c.removed) at.s.SetDiskState(TDiskState::Removed);
        EXPECT_EQ(AskedBefore(at.s, c.leave), c.asked);
    }
}

TEST(SessionQuestions, NameTheFileTheLanguageAndTheLines) {
    TSessionAt at;
    at.RetypeRow(1, "Eins");
    at.RetypeRow(2, "Zwei");
    auto q = at.s.NextQuestion(TLeave::Load);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Text, "Transfer the changes to german?");
    EXPECT_EQ(q->Lines, 2);
    EXPECT_EQ(q->Answers, (std::vector<TAnswer>{TAnswer::Transfer, TAnswer::Discard, TAnswer::Cancel}));
    // A Transfer answer makes the document modified: the next question guards it.
    ASSERT_TRUE(at.s.TransferLanguage());
    q = at.s.NextQuestion(TLeave::Load, TAsk::TransferRetypedLines);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Kind, TAsk::SaveChanges);
    EXPECT_EQ(q->Text, "Save the changes to first.dfu?");
    EXPECT_EQ(at.s.ReplaceQuestion("/libs/first.dfu", true, "").Text,
              "first.dfu was changed on disk since it was loaded. Replace it with the library shown here?");
    EXPECT_EQ(at.s.ReplaceQuestion("/libs/first.dfu", true, "/elsewhere/other.dfu").Text,
              "first.dfu was changed on disk: it now leads to /elsewhere/other.dfu. "
              "Replace /elsewhere/other.dfu with the library shown here?");
}

// Retyped rows keep the user's text through every change of the bytes that
// is not their own transfer; the rows not retyped follow the library.
TEST(SessionRetypedLines, SurviveTransfersUndoAndRedo) {
    TSessionAt at;
    const std::vector<std::string> library = at.s.Listed().Listed();
    at.RetypeRow(3, "Drei");
    at.RetypeRow(5, "Fuenf");
    at.RetypeRow(6, "Sechs");
    const auto stillRetyped = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(at.s.PendingLineCount(), 3);
        EXPECT_EQ(at.s.Listed().Rows()[3], "Drei");
        EXPECT_EQ(at.s.Listed().Rows()[6], "Sechs");
        EXPECT_EQ(at.s.Listed().Rows()[4], library[4]);
        EXPECT_NE(StatusWords(at.s).find("modified"), std::string::npos);
    };
    at.TransferPicture(2);
    stillRetyped("a picture's transfer");
    at.s.Undo();
    EXPECT_FALSE(at.s.IsModified());
    EXPECT_EQ(at.s.PendingLineCount(), 3);
    at.s.Redo();
    stillRetyped("undo and redo");

    // Their own transfer writes them; its undo brings the old lines back to
    // the rows, and its redo the new ones.
    ASSERT_TRUE(at.s.TransferLanguage());
    EXPECT_EQ(at.s.PendingLineCount(), 0);
    EXPECT_EQ(ReadLanguageLines(at.s.Document(), at.s.Listed().Slot())[5], "Fuenf");
    ASSERT_TRUE(at.s.Undo());
    EXPECT_EQ(at.s.Listed().Rows(), library);
    ASSERT_TRUE(at.s.Redo());
    EXPECT_EQ(at.s.Listed().Rows()[5], "Fuenf");
    // Named by the lines it retyped, and by those whose stale bytes after the text it zeroed.
    const std::string step = StepWords(at.s.History().UndoStep());
    EXPECT_TRUE(step.starts_with("transfer of german (") && step.find(": 3 retyped") != std::string::npos) << step;
}

TEST(SessionRetypedLines, AreFittedToTheLineAndRefusedOutsideTheList) {
    TSessionAt at;
    const std::size_t width = std::size_t(at.s.Document().CurrentVariant.LineWidth);
    at.RetypeRow(0, std::string(width + 9, 'W'));
    EXPECT_EQ(at.s.Listed().Rows()[0].size(), width);
    EXPECT_FALSE(at.s.RetypeLine(-1, "x"));
    EXPECT_FALSE(at.s.RetypeLine(int(at.s.Listed().Rows().size()), "x"));
    EXPECT_EQ(at.s.PendingLineCount(), 1);
}

// The first reason a picture cannot take the import, as both faces say it.
TEST(SessionPictures, SayWhyTheImportCannotGoIn) {
    using R = TEditingSession::TTransferRefusal;
    TSessionAt at;
    const TImageEntry& e = at.s.Document().ImageTable[1];
    EXPECT_EQ(at.s.PictureTransferRefusal(0, true, e.Width, e.Height), R::NoPicture);
    EXPECT_EQ(at.s.PictureTransferRefusal(at.s.Document().ImageCount + 1, true, 1, 1), R::NoPicture);
    EXPECT_EQ(at.s.PictureTransferRefusal(1, false, 0, 0), R::NothingImported);
    EXPECT_EQ(at.s.PictureTransferRefusal(1, true, e.Width, e.Height + 1), R::OtherSize);
    EXPECT_EQ(at.s.PictureTransferRefusal(1, true, e.Width, e.Height), R::None);
    EXPECT_FALSE(at.s.TransferPicture(1, TColorRaster(e.Width, e.Height + 1)));

    // A file cut inside the last picture's pixels.
    const int last = at.s.Document().ImageCount;
    const std::int64_t cut = PixelAreaOffset(at.s.Document(), last) + 10;
    ASSERT_TRUE(at.s.TakeBytes("cut.dfu", TBytes(SmallLibrary().begin(), SmallLibrary().begin() + cut)));
    ASSERT_EQ(at.s.Document().ImageCount, last);
    const TImageEntry& l = at.s.Document().ImageTable[std::size_t(last)];
    EXPECT_EQ(at.s.PictureTransferRefusal(last, true, l.Width, l.Height), R::OutsideFile);
    EXPECT_FALSE(at.s.TransferPicture(last, RasterFor(at.s, last, 0)));
}

// Nothing of a library that cannot be taken replaces anything of the one held.
TEST(SessionLoad, ThatFailsForWantOfMemoryChangesNothing) {
    for (std::size_t from : {SmallLibrary(1).size(), std::size_t(64)}) {
        SCOPED_TRACE(from);
        TSessionAt at;
        at.TransferPicture();
        at.RetypeRow(2, "Behalten");
        const TBytes held = HeldBytes(at.s);
        const std::string status = StatusWords(at.s);
        TBytes second = SmallLibrary(1);
        TFileResult taken;
        {
            TFailingAllocations noRoom(from);
            taken = at.s.TakeBytes("/libs/second.dfu", std::move(second));
        }
        EXPECT_FALSE(taken);
        EXPECT_EQ(taken.reason, "there is not enough memory to hold it");
        EXPECT_EQ(at.s.FileName(), "/libs/first.dfu");
        EXPECT_EQ(HeldBytes(at.s), held);
        EXPECT_TRUE(at.s.IsModified());
        EXPECT_EQ(at.s.History().Count(), 1);
        EXPECT_EQ(at.s.Listed().Rows()[2], "Behalten");
        EXPECT_EQ(StatusWords(at.s), status);
    }
}

TEST(SessionLoad, OfARefusedLibraryLeavesNothingToChangeOrSave) {
    TSessionAt at;
    at.TransferPicture();
    ASSERT_TRUE(at.s.TakeBytes("/libs/refused.dfu", RefusedLibrary()));
    const TBytes held = HeldBytes(at.s);
    EXPECT_FALSE(at.s.Supported());
    EXPECT_FALSE(at.s.ChooseLanguage(1));
    EXPECT_FALSE(at.s.TransferLanguage());
    EXPECT_FALSE(at.s.TransferPicture(1, TColorRaster(1, 1)));
    EXPECT_FALSE(at.s.Undo());
    EXPECT_FALSE(at.s.BeginSave());
    EXPECT_FALSE(at.s.IsModified());
    EXPECT_EQ(HeldBytes(at.s), held);
    EXPECT_TRUE(AskedBefore(at.s, TLeave::Close).empty());
    EXPECT_EQ(StatusWords(at.s).rfind("not supported: ", 0), 0u) << StatusWords(at.s);
    EXPECT_EQ(at.s.Caption("refused.dfu"), "Quorvane   ->  refused.dfu");
}

// A library whose version chose no variant has no known text layout: the
// layout of the library before is not its own, and nothing is listed or
// written by it.
TEST(SessionLoad, WithoutAVariantListsNoLanguageOfTheLibraryBefore) {
    TSessionAt at;
    ASSERT_TRUE(at.s.TakeBytes("/libs/novariant.dfu", LibraryWithoutVariant()));
    const TBytes held = HeldBytes(at.s);
    EXPECT_TRUE(at.s.Supported());
    EXPECT_FALSE(at.s.LanguagesEditable());
    EXPECT_FALSE(at.s.ChooseLanguage(1));
    EXPECT_FALSE(at.s.TransferLanguage());
    EXPECT_EQ(HeldBytes(at.s), held);
    EXPECT_NE(StatusWords(at.s).find("no variant for this version"), std::string::npos);
    // Its pictures are counted as the file alone says, not up to the text
    // base of the library before.
    TLibDocument alone;
    alone.File = FileOf(LibraryWithoutVariant());
    Interpret(alone);
    EXPECT_EQ(at.s.Document().ImageCount, alone.ImageCount);
    EXPECT_EQ(at.s.Document().CurrentVariant, TCurrentVariant{});
}

TEST(SessionReload, KeepsRetypedLinesOnlyWhereTheirLayoutIs) {
    struct TCase {
        const char* what;
        TBytes onDisk;
        bool kept;
    } cases[] = {
        {"the same file", SmallLibrary(0), true},
        {"another layout", SmallLibrary(1), false},
        {"cut short", TBytes(SmallLibrary(0).begin(), SmallLibrary(0).begin() + 1000), false},
    };
    for (TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TSessionAt at;
        at.RetypeRow(7, "Sieben");
        const TLibFile reread = FileOf(c.onDisk);
        EXPECT_EQ(at.s.ReloadKeepsRetypedLines(reread), c.kept);
        EXPECT_EQ(AskedBefore(at.s, TLeave::Reload, &reread).empty(), c.kept);
        ASSERT_TRUE(at.s.Reload(FileOf(c.onDisk)));
        EXPECT_EQ(at.s.FileName(), "/libs/first.dfu");
        EXPECT_EQ(at.s.PendingLineCount(), c.kept ? 1 : 0);
        if (c.kept) EXPECT_EQ(at.s.Listed().Rows()[7], "Sieben");
    }
}

TEST(SessionSave, ThatFailsLeavesTheChecksumAndTheWordsAsTheyWere) {
    TSessionAt at;
    at.TransferPicture();
    const TBytes before = HeldBytes(at.s);
    ASSERT_TRUE(at.s.BeginSave());
    EXPECT_EQ(at.s.Document().File.StoredChecksum(), at.s.Document().File.ComputedChecksum());
    at.s.SaveFailed();
    EXPECT_EQ(HeldBytes(at.s), before);
    EXPECT_TRUE(at.s.IsModified());
    EXPECT_EQ(at.s.SavedAt(), "");

    ASSERT_TRUE(at.s.BeginSave());
    at.s.SaveSucceeded("/libs/copy.dfu", "14:05");
    EXPECT_FALSE(at.s.IsModified());
    EXPECT_EQ(at.s.Caption("copy.dfu"), "Quorvane   ->  copy.dfu");
    const std::string words = StatusWords(at.s);
    EXPECT_NE(words.find("saved 14:05"), std::string::npos) << words;
    EXPECT_NE(words.find("checksum ok"), std::string::npos) << words;
    // The next question names the file saved to, and "saved" lasts until
    // the next change.
    at.TransferPicture(2);
    EXPECT_EQ(at.s.NextQuestion(TLeave::Close)->Text, "Save the changes to copy.dfu?");
    EXPECT_EQ(StatusWords(at.s).find("saved"), std::string::npos);
    EXPECT_EQ(at.s.Caption("copy.dfu"), "Quorvane   ->  copy.dfu *");
}

// The checksum words speak of the file as loaded, also when they are first
// asked for after a transfer.
TEST(SessionStatus, SaysTheFilesChecksumNotTheMemorys) {
    TBytes damaged = SmallLibrary();
    damaged.back() ^= 0xFF;
    TEditingSession s;
    ASSERT_TRUE(s.TakeBytes("damaged.dfu", damaged));
    ASSERT_TRUE(s.TransferPicture(1, RasterFor(s, 1, 0)));
    EXPECT_TRUE(StatusAlarms(s.StatusFacts()));
    EXPECT_NE(StatusWords(s).find("checksum is wrong"), std::string::npos);
    s.SetDiskState(TDiskState::Changed);
    EXPECT_NE(StatusWords(s).find("changed on disk"), std::string::npos);
}

}  // namespace
}  // namespace quorvane::testing
