// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session used at random, without a face: loads of sound, refused,
// damaged and failing libraries, languages chosen, lines retyped, transfers,
// undo and redo, saves that succeed and fail, the file changed and removed
// on disk and read again, with every question answered at random. After
// every step the session is held to what the user may rely on, checked
// against a model kept apart from it:
// - a line of the list changes only when typed into: every other row shows
//   the library's line;
// - a retyped line is never lost without a question about it;
// - the document is the one the history says (what a save would write);
// - "modified", " *", "saved", the disk words and the checksum words are true.
// Bounded by steps and by time: QUORVANE_SESSION_SECONDS sets the time, and
// QUORVANE_SESSION_SEEDS=FIRST:COUNT the seeds (COUNT 0: until the time is
// up), for a long run or one seed again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "tests/session/AllocationFailures.h"
#include "tests/session/SessionTestSupport.h"

namespace quorvane::testing {
namespace {

using TClock = std::chrono::steady_clock;

// The order matters: Load casts Pick(7) to this, and ChangeOnDisk casts Pick(2), which must land
// on First or Second. First and Failing share their bytes; Failing differs only in the allocation
// limit that Load sets around it.
enum class TKindOfLoad { First, Second, Damaged, Refused, WithoutVariant, CutShort, Failing };

TBytes BytesOfKind(TKindOfLoad kind) {
    switch (kind) {
        case TKindOfLoad::Second: return SmallLibrary(1);
        case TKindOfLoad::Damaged: {
            TBytes bytes = SmallLibrary();
            // The flipped byte lies in the last four, the ones SameButChecksum leaves out, so the
            // content stays sound and only the stored checksum disagrees with the computed one.
            bytes[bytes.size() - 2] ^= 0x5A;
            return bytes;
        }
        case TKindOfLoad::Refused: return RefusedLibrary();
        case TKindOfLoad::WithoutVariant: return LibraryWithoutVariant();
        // Both iterators must belong to one container, so this relies on SmallLibrary() handing
        // out the same bytes at each call.
        case TKindOfLoad::CutShort: return TBytes(SmallLibrary().begin(), SmallLibrary().begin() + 4000);
        default: return SmallLibrary();
    }
}

// Totals over all seeds, shared by reference. Some overlap: saves includes the failed ones, loads
// includes the refused ones but not the failing ones, and undos counts redos too.
struct TCounts {
    long steps = 0, loads = 0, failedLoads = 0, refusedLoads = 0, transfers = 0, undos = 0, saves = 0,
         failedSaves = 0, reloads = 0, questions = 0, cancels = 0, retypes = 0, diskChanges = 0;
};

// Drives one session and mirrors it in a model: positions_ holds the document at each place of the
// history, index_ the current place, clean_ the place last loaded or saved, typed_ the user's
// lines. Each step makes a call on s_, moves the model by the rule the session should follow, and
// Check then compares the two. A new step must update the model in the same way or Check fails on
// a later, unrelated step.
class TRandomUse {
public:
    TRandomUse(unsigned seed, TCounts& counts) : rng_(seed), n_(counts) {}

    void Step() {
        ++n_.steps;
        // Retyping has three chances in twelve, so that pending lines are often there when another
        // step could lose them.
        switch (Pick(12)) {
            case 0: Load(); break;
            case 1: ChooseLanguage(); break;
            case 2: case 3: case 4: Retype(); break;
            case 5: TransferLanguage(); break;
            case 6: TransferPicture(); break;
            case 7: if (Pick(2)) Undo(); else Redo(); break;
            case 8: Save(); break;
            case 9: ChangeOnDisk(); break;
            case 10: Reload(); break;
            default: AskBeforeClosing(); break;
        }
        Check();
    }

    // True after a failed EXPECT as well. An ASSERT inside a step only leaves that step, so the
    // caller's loop needs this to stop.
    bool Failed() const { return ::testing::Test::HasFailure(); }

private:
    // Gives 0 to n - 1, so n must be at least 1. The distribution's algorithm is left to the
    // standard library, so a seed repeats a run only with the same library.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // ---- The user's answers ----
    // Asks every question before `leave` and answers at random; false when
    // the user cancelled (or a save asked for failed).
    bool Questions(TLeave leave, const TLibFile* reread = nullptr) {
        std::optional<TAsk> answered;
        retypedAsked_ = false;
        while (auto q = s_.NextQuestion(leave, answered, reread)) {
            ++n_.questions;
            EXPECT_NE(answered, std::optional<TAsk>(q->Kind)) << "asked again";
            // Ends the loop when the session repeats its last question; otherwise a session stuck
            // on one question would hang the test.
            if (answered == q->Kind) return false;
            answered = q->Kind;
            if (q->Kind == TAsk::TransferRetypedLines || q->Kind == TAsk::TransferBeforeSaving) {
                EXPECT_GT(PendingInModel(), 0) << "asked about retyped lines there are none of";
                retypedAsked_ = true;
            }
            // Also holds after a Transfer answer in this same loop: Pushed has by then moved
            // index_ away from clean_.
            if (q->Kind == TAsk::SaveChanges) EXPECT_NE(index_, clean_) << "asked to save what is saved";
            const TAnswer answer = q->Answers[std::size_t(Pick(int(q->Answers.size())))];
            switch (answer) {
                case TAnswer::Cancel: ++n_.cancels; return false;
                case TAnswer::Transfer: TransferLanguage(); break;
                // A save that fails stops the leaving just as Cancel does, since the work is still
                // only in memory.
                case TAnswer::Save: if (!WriteSave()) return false; break;
                default: break;
            }
        }
        return true;
    }

    // ---- Steps ----
    void Load() {
        const auto kind = TKindOfLoad(Pick(7));
        const int pendingBefore = PendingInModel();
        if (!Questions(TLeave::Load)) return;
        // Lines still pending here are about to be dropped by the load, which is allowed only if a
        // question named them. A Transfer answer would have brought the count to 0.
        if (pendingBefore > 0 && PendingInModel() > 0) EXPECT_TRUE(retypedAsked_) << "retyped lines lost unasked";
        TBytes bytes = BytesOfKind(kind);
        // The model needs the bytes after they are moved into the session.
        const TBytes copy = bytes;
        const std::string name = "/libs/lib" + std::to_string(Pick(3)) + ".dfu";
        if (kind == TKindOfLoad::Failing) {
            // Taken after the questions, because a Transfer answer changes the document.
            const TBytes held = HeldBytes(s_);
            const std::string heldName = s_.FileName();
            const auto rows = s_.Listed().Rows();
            TFileResult taken;
            {
                // Allocations smaller than the library still succeed; one of its size or more is
                // refused. The block ends before the checks, which themselves copy whole
                // libraries.
                TFailingAllocations noRoom(bytes.size());
                taken = s_.TakeBytes(name, std::move(bytes));
            }
            ++n_.failedLoads;
            EXPECT_FALSE(taken);
            EXPECT_EQ(HeldBytes(s_), held);
            EXPECT_EQ(s_.FileName(), heldName);
            EXPECT_EQ(s_.Listed().Rows(), rows);
            // The model is left alone, so Check also proves that history, retyped lines and status
            // words survived the failed load.
            return;
        }
        ASSERT_TRUE(s_.TakeBytes(name, std::move(bytes)));
        ++n_.loads;
        if (!s_.Supported()) ++n_.refusedLoads;
        positions_ = {copy};
        index_ = clean_ = 0;
        typed_.clear();
        onDisk_ = copy;
        disk_ = TDiskState::Same;
        savedAt_.clear();
        // Judged from the file as loaded. Transfers leave this flag alone; only a save, a load or
        // a reload sets it again.
        checksumOk_ = FileOf(copy).StoredChecksum() == FileOf(copy).ComputedChecksum();
    }

    void ChooseLanguage() {
        // Slots count from 1, as 0 means that no language is listed. Five is tried whatever the
        // library has, so some choices must be refused.
        const int slot = 1 + Pick(5);
        if (!Questions(TLeave::OtherLanguage)) return;
        const bool listable = s_.LanguagesEditable() &&
                              slot <= LanguageCount(s_.Document().CurrentVariant.LanguageSet) &&
                              slot != LanguageSlot(s_.Document().CurrentVariant.LanguageSet, "chinese");
        EXPECT_EQ(s_.ChooseLanguage(slot), listable);
        if (listable) typed_.clear();
    }

    void Retype() {
        const int rows = int(s_.Listed().Rows().size());
        if (rows == 0) {
            EXPECT_FALSE(s_.RetypeLine(0, "x"));
            return;
        }
        const int row = Pick(rows);
        // Often the line it was: a row typed back to the library's text is
        // no longer retyped.
        std::string text = Pick(4) == 0 ? s_.Listed().Listed()[std::size_t(row)]
                                        : std::string(std::size_t(1 + Pick(12)), char('a' + Pick(26)));
        ++n_.retypes;
        ASSERT_TRUE(s_.RetypeLine(row, text));
        // Made-up lines have 1 to 12 characters and are expected back uncut.
        EXPECT_EQ(s_.Listed().Rows()[std::size_t(row)], text);
        // Recorded even when the text equals the library's line; PendingInModel does not count
        // such a row and Prune drops it later.
        typed_[row] = text;
    }

    void TransferLanguage() {
        const TBytes before = HeldBytes(s_);
        // Kept from before the transfer, as the lines not typed into must still read like this
        // afterwards.
        const auto libraryLines = s_.Listed().Listed();
        const int slot = s_.Listed().Slot();
        if (!s_.TransferLanguage()) {
            EXPECT_EQ(HeldBytes(s_), before);
            return;
        }
        ++n_.transfers;
        // Only the language's block changed, and in it only the lines typed into.
        const TLibDocument& doc = s_.Document();
        const std::int64_t block = LanguageBlockOffset(doc, slot);
        const std::int64_t end = block + doc.CurrentVariant.LanguageBlockSize;
        const TBytes after = HeldBytes(s_);
        // The block is the half-open range from block to end, so the byte at end already counts as
        // outside.
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i] && (std::int64_t(i) < block || std::int64_t(i) >= end))
                ADD_FAILURE() << "a transfer of a language changed byte " << i << " outside its block";
        const auto lines = ReadLanguageLines(doc, slot);
        for (std::size_t row = 0; row < lines.size(); ++row) {
            const auto t = typed_.find(int(row));
            EXPECT_EQ(lines[row], t != typed_.end() ? t->second : libraryLines[row]) << "line " << row;
        }
        typed_.clear();
        Pushed();
    }

    void TransferPicture() {
        Prune();
        const int count = s_.Document().ImageCount;
        const int n = count > 0 ? 1 + Pick(count) : 1;
        const TBytes before = HeldBytes(s_);
        TColorRaster raster = count > 0 ? RasterFor(s_, n, TColor(Pick(1 << 24))) : TColorRaster(2, 2);
        // One raster in eight is a pixel too wide, to reach the refusal for size.
        if (Pick(8) == 0) raster = TColorRaster(raster.Width + 1, raster.Height);  // the wrong size
        // A refusal is accepted whatever its reason, for a picture of a cut library may lie
        // outside the file; what counts is that no byte changed.
        if (!s_.TransferPicture(n, raster)) {
            EXPECT_EQ(HeldBytes(s_), before);
            return;
        }
        ++n_.transfers;
        const std::int64_t area = PixelAreaOffset(s_.Document(), n);
        const std::int64_t end = area + PixelAreaSize(s_.Document(), n);
        const TBytes after = HeldBytes(s_);
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i] && (std::int64_t(i) < area || std::int64_t(i) >= end))
                ADD_FAILURE() << "a transfer of picture " << n << " changed byte " << i << " outside its pixels";
        Pushed();
    }

    void Undo() {
        Prune();
        // Place 0 is the document as loaded, with nothing before it. The later positions stay in
        // the model so that Redo can return to them.
        const bool can = s_.Supported() && index_ > 0;
        EXPECT_EQ(s_.Undo(), can);
        if (can) {
            --index_;
            ++n_.undos;
            savedAt_.clear();
        }
    }

    void Redo() {
        Prune();
        // With three positions, a redo is possible from index 1 but not from index 2.
        const bool can = s_.Supported() && index_ + 1 < int(positions_.size());
        EXPECT_EQ(s_.Redo(), can);
        if (can) {
            ++index_;
            ++n_.undos;
            savedAt_.clear();
        }
    }

    void Save() {
        if (!s_.Supported()) {
            EXPECT_FALSE(s_.BeginSave());
            return;
        }
        if (!Questions(TLeave::Save)) return;
        WriteSave();
    }

    // The face's save, to the session's file; false when it failed.
    bool WriteSave() {
        const TBytes before = HeldBytes(s_);
        EXPECT_TRUE(s_.BeginSave());
        const TBytes written = HeldBytes(s_);
        // Beginning a save may alter only the checksum. The new checksum is not copied into
        // positions_, which is why documents are compared without their last four bytes.
        EXPECT_TRUE(SameButChecksum(written, positions_[std::size_t(index_)])) << "a save writes another document";
        EXPECT_EQ(FileOf(written).StoredChecksum(), FileOf(written).ComputedChecksum());
        ++n_.saves;
        if (Pick(4) == 0) {
            ++n_.failedSaves;
            s_.SaveFailed();
            EXPECT_EQ(HeldBytes(s_), before) << "a failed save left its checksum in the document";
            return false;
        }
        // Both numbers start at 10, giving times from 10:10 to 19:59 that need no padding.
        savedAt_ = std::to_string(10 + Pick(10)) + ":" + std::to_string(10 + Pick(50));
        s_.SaveSucceeded(s_.FileName(), savedAt_);
        clean_ = index_;
        onDisk_ = written;
        disk_ = TDiskState::Same;
        checksumOk_ = true;
        return true;
    }

    void ChangeOnDisk() {
        if (!s_.Loaded()) return;
        ++n_.diskChanges;
        disk_ = TDiskState(Pick(3));
        if (disk_ == TDiskState::Changed) onDisk_ = BytesOfKind(TKindOfLoad(Pick(2)));
        s_.SetDiskState(disk_);
    }

    void Reload() {
        if (!s_.Loaded() || disk_ == TDiskState::Removed) return;
        // Read before the questions, since whether retyped lines can be kept depends on the layout
        // of the file on disk.
        const TLibFile reread = FileOf(onDisk_);
        Prune();
        const auto typedBefore = typed_;
        const int pendingBefore = PendingInModel();
        if (!Questions(TLeave::Reload, &reread)) return;
        const bool asked = retypedAsked_;
        const int slot = s_.Listed().Slot();
        ASSERT_TRUE(s_.Reload(FileOf(onDisk_)));
        ++n_.reloads;
        positions_ = {onDisk_};
        index_ = clean_ = 0;
        disk_ = TDiskState::Same;
        savedAt_.clear();
        checksumOk_ = reread.StoredChecksum() == reread.ComputedChecksum();
        // Pending lines that raised no question must all have survived. In the other case they
        // were transferred, given up or never there, and the model forgets them.
        if (pendingBefore > 0 && !asked) {
            // Kept without a question: the list is the one it was, with them.
            EXPECT_EQ(s_.Listed().Slot(), slot);
            // at() throws if the new list is too short for the row, which also fails the test.
            for (const auto& [row, text] : typedBefore)
                EXPECT_EQ(s_.Listed().Rows().at(std::size_t(row)), text) << "retyped row " << row << " lost unasked";
        } else {
            typed_.clear();
        }
        if (s_.Listed().Slot() != slot) typed_.clear();
        // Rows typed that still differ stay the user's; those the file now
        // holds are no longer retyped.
        for (auto it = typed_.begin(); it != typed_.end();)
            it = it->first < int(s_.Listed().Rows().size()) ? std::next(it) : typed_.erase(it);
    }

    void AskBeforeClosing() {
        const std::optional<TQuestion> q = s_.NextQuestion(TLeave::Close);
        // Only the first question is looked at and nothing is closed. Pending lines count, and so
        // does a supported library that is modified or whose file was removed, even if unmodified.
        const bool atStake = PendingInModel() > 0 || (s_.Supported() && (index_ != clean_ || disk_ == TDiskState::Removed));
        EXPECT_EQ(q.has_value(), atStake) << "closing would lose work without a question, or ask for nothing";
    }

    // ---- The model ----
    // Before the bytes change: a row typed back to the library's line is no
    // longer retyped, and follows the library from now on.
    void Prune() {
        if (s_.Listed().Slot() == 0) return;
        const auto& listed = s_.Listed().Listed();
        // Example: a row is typed as "Open", which the library already says, and an undo then
        // turns the library's line into "Old". The session shows "Old", while an entry left in
        // typed_ would demand "Open".
        for (auto it = typed_.begin(); it != typed_.end();)
            it = std::size_t(it->first) < listed.size() && listed[std::size_t(it->first)] == it->second
                     ? typed_.erase(it)
                     : std::next(it);
    }

    void Pushed() {
        // A change made after undoing cuts off the steps that could be redone. Call this only once
        // the bytes have changed, as the new position is read from the session.
        positions_.resize(std::size_t(index_ + 1));
        // The saved state was among those cut off, so no undo or redo can reach it. With clean_ 3
        // and index_ 1 it becomes -1, and the document counts as modified until the next save or
        // load.
        if (clean_ > index_) clean_ = -1;
        positions_.push_back(HeldBytes(s_));
        ++index_;
        savedAt_.clear();
    }

    int PendingInModel() const {
        if (!s_.Supported() || s_.Listed().Slot() == 0) return 0;
        // Compared with lines read afresh from the document, not with the session's own list, so
        // that an error in that list cannot hide itself.
        const auto lines = ReadLanguageLines(s_.Document(), s_.Listed().Slot());
        int pending = 0;
        for (const auto& [row, text] : typed_)
            if (std::size_t(row) < lines.size() && lines[std::size_t(row)] != text) ++pending;
        return pending;
    }

    static bool SameButChecksum(const TBytes& a, const TBytes& b) {
        // The size test keeps end() - 4 from pointing before the start; buffers under four bytes
        // need only equal sizes.
        return a.size() == b.size() && (a.size() < 4 || std::equal(a.begin(), a.end() - 4, b.begin()));
    }

    void Check() {
        if (!s_.Loaded()) return;
        const TBytes held = HeldBytes(s_);
        EXPECT_TRUE(SameButChecksum(held, positions_[std::size_t(index_)])) << "the document is not the history's";
        // Retyped lines alone do not make the document modified; only a place in the history other
        // than clean_ does.
        const bool modified = s_.Supported() && index_ != clean_;
        EXPECT_EQ(s_.IsModified(), modified);
        EXPECT_EQ(s_.Caption("x").ends_with(" *"), modified);
        // The list: typed rows keep the user's text, the others the library's.
        if (s_.Listed().Slot() != 0) {
            const auto lines = ReadLanguageLines(s_.Document(), s_.Listed().Slot());
            const auto& rows = s_.Listed().Rows();
            EXPECT_EQ(rows.size(), lines.size());
            // Bounded by both sizes, so that a list of the wrong length is reported above rather
            // than read past its end.
            for (std::size_t row = 0; row < rows.size() && row < lines.size(); ++row) {
                const auto t = typed_.find(int(row));
                EXPECT_EQ(rows[row], t != typed_.end() ? t->second : lines[row]) << "row " << row;
            }
        }
        EXPECT_EQ(s_.PendingLineCount(), PendingInModel());
        // The status line's words.
        const TStatusFacts facts = s_.StatusFacts();
        const std::string words = WholeStatusLine(StatusParts(facts));
        const auto says = [&](std::string_view w) { return words.find(w) != std::string::npos; };
        EXPECT_EQ(says("modified"), modified) << words;
        // Undoing back to the saved place gives neither word: the document is unmodified, but the
        // change in between cleared savedAt_.
        EXPECT_EQ(says("saved "), s_.Supported() && !modified && !savedAt_.empty()) << words;
        EXPECT_EQ(says("changed on disk"), disk_ == TDiskState::Changed) << words;
        EXPECT_EQ(says("removed from disk"), disk_ == TDiskState::Removed) << words;
        if (s_.Supported()) EXPECT_EQ(says("checksum is wrong"), !checksumOk_) << words;
        else EXPECT_TRUE(words.starts_with("not supported: ")) << words;
    }

    std::mt19937 rng_;
    TCounts& n_;
    TEditingSession s_;
    // Starts with one empty document, so that index_ 0 is valid before the first load.
    std::vector<TBytes> positions_{TBytes()};  // the document at each place of the history
    int index_ = 0;
    int clean_ = 0;
    std::map<int, std::string> typed_;  // rows typed into and not transferred
    TBytes onDisk_;
    TDiskState disk_ = TDiskState::Same;
    std::string savedAt_;
    bool checksumOk_ = true;
    bool retypedAsked_ = false;
};

double BudgetSeconds() {
    // Text that is no number gives 0, and then no step runs and the test's last check fails.
    if (const char* s = std::getenv("QUORVANE_SESSION_SECONDS")) return std::atof(s);
    return 30;
}

// FIRST:COUNT from QUORVANE_SESSION_SEEDS; 1:12 when unset.
std::pair<unsigned, unsigned> Seeds() {
    unsigned first = 1, count = 12;
    // Whatever does not parse keeps its default: "7" means seed 7 and the 11 after it.
    if (const char* s = std::getenv("QUORVANE_SESSION_SEEDS")) std::sscanf(s, "%u:%u", &first, &count);
    return {first, count == 0 ? ~0u - first : count};
}

TEST(RandomSession, KeepsTheUsersWork) {
    constexpr int StepsPerSeed = 2500;
    const auto [first, count] = Seeds();
    const double budget = BudgetSeconds();
    const auto start = TClock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(TClock::now() - start).count(); };
    TCounts n;
    int seeds = 0;
    // Subtracting before comparing avoids first + count, which could wrap around for large seeds.
    for (unsigned seed = first; seed - first < count && seconds() < budget; ++seed, ++seeds) {
        TRandomUse use(seed, n);
        for (int step = 0; step < StepsPerSeed && !use.Failed() && seconds() < budget; ++step) use.Step();
        // The step is counted over all seeds: in a 1:12 run, step 5003 is the third step of seed
        // 3, which 3:1 runs alone.
        ASSERT_FALSE(use.Failed()) << "seed " << seed << ", step " << n.steps;
    }
    const double took = seconds();
    std::printf("random session: %d seeds, %ld steps in %.1f s (%.0f steps/s, budget %.0f s): %ld loads "
                "(%ld refused, %ld failing), %ld retyped lines, %ld transfers, %ld undos and redos, %ld saves "
                "(%ld failing), %ld reloads, %ld changes on disk, %ld questions (%ld cancelled)\n",
                seeds, n.steps, took, double(n.steps) / took, budget, n.loads, n.refusedLoads, n.failedLoads,
                n.retypes, n.transfers, n.undos, n.saves, n.failedSaves, n.reloads, n.diskChanges, n.questions,
                n.cancels);
    // Keeps a run that did next to nothing, for example with no time left, from passing.
    EXPECT_GT(n.transfers, 0);
}

}  // namespace
}  // namespace quorvane::testing
