// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/EditingSession.h"

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>

#include "core/ImageTable.h"
#include "core/LanguageTables.h"
#include "core/LibraryReport.h"
#include "core/Variant.h"

namespace quorvane {

namespace {

// Works on '/' alone: "/lib/a.dfu" gives "a.dfu", a name without a slash comes back whole, and one
// ending in a slash gives an empty string.
std::string LastPart(const std::string& fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

constexpr const char* NoMemoryWords = "there is not enough memory to hold it";
// Standard containers throw length_error, not bad_alloc, when asked for more than max_size(), so
// the handlers below need both wordings.
constexpr const char* TooLargeWords = "it is larger than the program can hold";

std::string Replaced(std::string text, std::string_view mark, const std::string& by) {
    // The search resumes behind the inserted text, so a replacement that itself holds the mark is
    // not expanded again. With mark "%2" and by "a%2b", "x%2" becomes "xa%2b" and the search goes
    // on at 5, its end; starting over from 0 would never finish.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

}  // namespace

bool TEditingSession::Supported() const { return Loaded() && IsSupportedModel(doc_.ModelCode); }

TFileResult TEditingSession::Take(std::string fileName, TLibFile file) {
    // The new document is made whole beside the one held, and only then put
    // in its place: a library that cannot be taken leaves everything as it was.
    try {
        // Each library is read with its own variant's values, or with none:
        // the values of a library loaded before describe another file (its
        // text base would end this one's picture chain, its layout place its
        // lines), as the command-line tool reads each file afresh.
        TLibDocument next;
        next.File = std::move(file);
        // A refused library still becomes the held document, so that its refusal can be shown.
        // With a count of 0, no picture number lies within 1..ImageCount.
        if (Interpret(next) == TIdentifyResult::Refused) next.ImageCount = 0;
        std::string name = std::move(fileName);
        TWorkHistory emptied;
        TListedLanguage none;
        doc_ = std::move(next);
        fileName_ = std::move(name);
        history_ = std::move(emptied);  // its steps undo bytes no longer held
        listed_ = std::move(none);
    } catch (const std::bad_alloc&) {
        return TFileResult::Failure(NoMemoryWords);
    } catch (const std::length_error&) {
        return TFileResult::Failure(TooLargeWords);
    }
    // Reached only once the new document is in place. What is cleared here described the previous
    // file; with diskChecksumOk_ empty, the next KnowDiskChecksum works from the new bytes.
    savedAt_.clear();
    downloaded_ = false;
    disk_ = TDiskState::Same;
    diskChecksumOk_.reset();
    checksumBeforeSave_.reset();
    return TFileResult::Success();
}

TFileResult TEditingSession::TakeBytes(std::string fileName, std::vector<std::uint8_t> bytes) {
    TLibFile file;
    try {
        file.Assign(std::move(bytes));
    } catch (const std::bad_alloc&) {
        return TFileResult::Failure(NoMemoryWords);
    } catch (const std::length_error&) {
        return TFileResult::Failure(TooLargeWords);
    }
    return Take(std::move(fileName), std::move(file));
}

// When the buffer cannot be had, `fill` is never called. Otherwise it runs once, outside the try
// block, so whatever it throws goes to the caller with the held document untouched.
TFileResult TEditingSession::TakeBytes(std::string fileName, std::size_t size,
                                       const std::function<void(std::uint8_t*)>& fill) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes.reserve(size + 1);  // the document's spare byte too: no second buffer
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        return TFileResult::Failure(NoMemoryWords);
    } catch (const std::length_error&) {
        return TFileResult::Failure(TooLargeWords);
    }
    fill(bytes.data());
    return TakeBytes(std::move(fileName), std::move(bytes));
}

// Tries the file in a document of its own and compares it with the one held, so call it before
// Take replaces doc_. Rows are matched by number, hence the same model and variant, and the listed
// slot's block must lie inside the new file.
bool TEditingSession::ReloadKeepsRetypedLines(const TLibFile& file) const {
    if (!Supported() || doc_.VariantNumber == 0) return false;
    TLibDocument now;
    now.File.LibBytes = file.LibBytes;
    now.File.LibSize = file.LibSize;
    // A mapped file always answers false, so Reload drops the retyped lines and NextQuestion asks
    // about them first.
    if (file.IsMapped()) return false;
    return IdentifyVariant(now) == TIdentifyResult::Supported && now.ModelCode == doc_.ModelCode &&
           now.VariantNumber == doc_.VariantNumber && LanguageBlockInside(now, listed_.Slot());
}

TFileResult TEditingSession::Reload(TLibFile file) {
    // Slot and retyped lines are copied out first because a successful Take empties listed_.
    const int slot = listed_.Slot();
    std::map<int, std::string> retyped = listed_.Retyped();
    // Must come before Take: it compares with the document still held, and `file` is moved away
    // below.
    if (!ReloadKeepsRetypedLines(file)) retyped.clear();
    const std::string name = fileName_;
    TFileResult taken = Take(name, std::move(file));
    // After a failed Take the old document and its list are still there, retyped lines included,
    // so nothing needs restoring.
    if (!taken || !Supported() || slot == 0) return taken;
    ChooseLanguage(slot);
    // Restore changes the shown rows but not the lines they are compared with, so these rows count
    // as retyped again. If ChooseLanguage refused the slot, the list has no rows and nothing is
    // put back.
    listed_.Restore(retyped);
    return taken;
}

bool TEditingSession::LanguagesEditable() const { return Supported() && doc_.VariantNumber != 0; }

bool TEditingSession::LanguageListable(int slot) const {
    const int set = doc_.CurrentVariant.LanguageSet;
    // Slots count from 1; 0 stands for no language listed, as in TransferLanguage and Reload.
    if (!LanguagesEditable() || slot < 1 || slot > LanguageCount(set)) return false;
    // The device's chinese texts are not single-byte text: never listed.
    return slot != LanguageSlot(set, "chinese");
}

bool TEditingSession::ChooseLanguage(int slot) {
    if (!LanguageListable(slot)) return false;
    listed_.Choose(doc_, slot);
    return true;
}

bool TEditingSession::RetypeLine(int row, std::string_view text) {
    return Supported() && listed_.Retype(doc_, row, text);
}

// Compares the rows with the document's present bytes, so a line typed back to what the library
// holds is not counted.
int TEditingSession::PendingLineCount() const { return Supported() ? listed_.PendingCount(doc_) : 0; }

// The path of every user transfer. The order matters: range check, disk checksum, copy of the old
// bytes, write, history step. `write` must stay within [offset, offset + size), since only those
// bytes are kept for undoing.
bool TEditingSession::Record(std::int64_t offset, std::int64_t size, const std::function<void()>& write,
                             const std::function<TStepName(const std::vector<std::uint8_t>& before)>& name) {
    if (!Supported() || !doc_.File.Holds(offset, size)) return false;
    KnowDiskChecksum();  // the checksum words speak of the file, not of what follows
    const std::vector<std::uint8_t> before(doc_.File.Data() + offset, doc_.File.Data() + offset + size);
    write();
    // name(before) runs after write(), so a name can compare old bytes with new ones. When the
    // history takes no step, the "saved" time stays and the list is not refilled.
    if (!history_.Record(doc_.File, offset, before, name(before))) return false;
    BytesChanged();
    return true;
}

bool TEditingSession::TransferLanguage() {
    const int slot = listed_.Slot();
    if (!LanguagesEditable() || slot == 0 || !LanguageBlockInside(doc_, slot)) return false;
    const std::int64_t offset = LanguageBlockOffset(doc_, slot);
    const std::int32_t size = doc_.CurrentVariant.LanguageBlockSize;
    const std::vector<std::string> rows = listed_.Rows();
    // The step is named by every line whose bytes it changed, the lines not
    // retyped whose stale bytes after the text it zeroed included.
    const auto name = [&](const std::vector<std::uint8_t>& before) {
        TStepName step;
        step.Kind = TStepName::TKind::Language;
        step.LanguageSlot = slot;
        step.Language = std::string(LanguageName(doc_.CurrentVariant.LanguageSet, slot).value_or(std::string_view()));
        // Data() is read when the lambda runs, after the write, so this compares the old block
        // with the new one, line by line.
        step.Lines = CompareLines(before.data(), doc_.File.Data() + offset, std::size_t(size),
                                  doc_.CurrentVariant.LineWidth);
        return step;
    };
    return Record(offset, size, [&] { WriteLanguageLines(doc_, slot, rows); }, name);
}

bool TEditingSession::PictureTransferable(int n, int width, int height) const {
    return PictureTransferRefusal(n, true, width, height) == TTransferRefusal::None;
}

// Picture numbers count from 1 and index ImageTable directly, so the range check has to come
// first. The picture's own obstacles come before those of the import: with `imported` false,
// NothingImported means that the picture itself could take one. A 240 x 240 import for a 240 x 128
// picture ends at OtherSize.
TEditingSession::TTransferRefusal TEditingSession::PictureTransferRefusal(int n, bool imported, int width,
                                                                          int height) const {
    using R = TTransferRefusal;
    if (!Supported() || n < 1 || n > doc_.ImageCount) return R::NoPicture;
    const TImageEntry& e = doc_.ImageTable[std::size_t(n)];
    if (!PixelAreaInside(doc_, n)) return R::OutsideFile;
    if (e.Width == 0 || e.Height == 0) return R::NoPixels;
    // Its pixels would overwrite the next picture's header.
    if (!PixelAreaFitsSlot(doc_, n)) return R::LargerThanSlot;
    if (!imported) return R::NothingImported;
    if (width != e.Width || height != e.Height) return R::OtherSize;
    return R::None;
}

// The size check comes first, so EncodeImage gets a raster of exactly the picture's width and
// height.
bool TEditingSession::TransferPicture(int n, const TColorRaster& raster) {
    if (!PictureTransferable(n, raster.Width, raster.Height)) return false;
    return Record(PixelAreaOffset(doc_, n), PixelAreaSize(doc_, n), [&] { EncodeImage(doc_, n, raster); },
                  [n](const std::vector<std::uint8_t>&) { return TStepName{TStepName::TKind::Picture, n, 0, {}, {}}; });
}

bool TEditingSession::Undo() {
    // Neither Undo nor Redo needs KnowDiskChecksum: a step exists only after Record, which has
    // already called it for this file.
    if (!Supported() || !history_.Undo(doc_.File)) return false;
    BytesChanged();
    return true;
}

bool TEditingSession::Redo() {
    if (!Supported() || !history_.Redo(doc_.File)) return false;
    BytesChanged();
    return true;
}

// Has to follow every change of the document's bytes by Record, Undo or Redo; otherwise the listed
// rows would show text the library no longer holds.
void TEditingSession::BytesChanged() {
    savedAt_.clear();  // "saved" lasts until the next change
    listed_.Refill(doc_);
}

// Follows the history's clean mark, set by SaveSucceeded, not a comparison of bytes. Lines retyped
// but not transferred do not count; PendingLineCount tells of those.
bool TEditingSession::IsModified() const { return Supported() && !history_.IsClean(); }

// Opens a save that the face must end with SaveSucceeded or SaveFailed. The disk checksum is
// judged first, because StoreChecksum overwrites the stored value it is judged by.
bool TEditingSession::BeginSave() {
    if (!Supported()) return false;
    KnowDiskChecksum();
    const std::int32_t end = doc_.File.LibSize;
    checksumBeforeSave_.reset();
    // A shorter file has no four bytes to keep, and end - 4 would point before its start. With
    // 1000 bytes, offsets 996 to 999 are kept.
    if (end >= 4) {
        std::array<std::uint8_t, 4> checksum{};
        std::copy_n(doc_.File.Data() + end - 4, 4, checksum.begin());
        checksumBeforeSave_ = checksum;
    }
    // Written past the history: it is no step, and Undo does not take it back.
    doc_.File.StoreChecksum();
    return true;
}

void TEditingSession::SaveSucceeded(std::string fileName, std::string savedAt, bool downloaded) {
    fileName_ = std::move(fileName);
    savedAt_ = std::move(savedAt);
    downloaded_ = downloaded;
    history_.SetClean();
    disk_ = TDiskState::Same;
    // Known without computing, since BeginSave stored a fresh checksum in the bytes just written.
    diskChecksumOk_ = true;
    checksumBeforeSave_.reset();
}

void TEditingSession::SaveFailed() {
    // Without a kept checksum this does nothing. Otherwise LibSize must still be what it was in
    // BeginSave, or the bytes would land elsewhere.
    if (checksumBeforeSave_)
        std::copy(checksumBeforeSave_->begin(), checksumBeforeSave_->end(), doc_.File.Data() + doc_.File.LibSize - 4);
    checksumBeforeSave_.reset();
}

void TEditingSession::KnowDiskChecksum() const {
    // Computed once per file and then kept. After an edit the stored and computed values would no
    // longer speak of the file on disk, so Record and BeginSave call this before they write.
    if (diskChecksumOk_ || !Loaded()) return;
    diskChecksumOk_ = doc_.File.StoredChecksum() == doc_.File.ComputedChecksum();
}

std::optional<TQuestion> TEditingSession::NextQuestion(TLeave leave, std::optional<TAsk> answered,
                                                       const TLibFile* reread) const {
    // The face calls again with the kind just answered; that kind and all with lower values are
    // then skipped. The numeric order of TAsk must therefore match the order of asking here.
    // Example: loading with two retyped lines asks TransferRetypedLines first; after Transfer has
    // changed bytes, the next call finds IsModified true and asks SaveChanges.
    const auto after = [&](TAsk kind) { return !answered || int(kind) > int(*answered); };
    TQuestion q;
    q.FileName = LastPart(fileName_);
    q.Language = std::string(
        LanguageName(doc_.CurrentVariant.LanguageSet, listed_.Slot()).value_or(std::string_view()));
    q.Lines = PendingLineCount();

    // A reload without `reread` counts as losing the lines, since nothing shows that they would
    // fit. Saving is left out here because it has its own question below.
    const bool retypedAtStake =
        q.Lines > 0 && (leave == TLeave::Load || leave == TLeave::Close || leave == TLeave::OtherLanguage ||
                        (leave == TLeave::Reload && !(reread && ReloadKeepsRetypedLines(*reread))));
    if (retypedAtStake && after(TAsk::TransferRetypedLines)) {
        q.Kind = TAsk::TransferRetypedLines;
        q.Answers = {TAnswer::Transfer, TAnswer::Discard, TAnswer::Cancel};
        q.Default = TAnswer::Transfer;
        q.Text = "Transfer the changes to " + q.Language + "?";
        return q;
    }
    if (leave == TLeave::Save && q.Lines > 0 && after(TAsk::TransferBeforeSaving)) {
        q.Kind = TAsk::TransferBeforeSaving;
        q.Answers = {TAnswer::Transfer, TAnswer::SaveWithout, TAnswer::Cancel};
        q.Default = TAnswer::Transfer;
        q.Text = TransferBeforeSavingQuestion(q.Lines, q.Language);
        return q;
    }
    if ((leave == TLeave::Load || leave == TLeave::Close) && after(TAsk::SaveChanges)) {
        // A file removed from disk leaves the session with the only copy, saved or not.
        const bool removed = Supported() && disk_ == TDiskState::Removed;
        // A removed file is asked about even without any transfer. A refused library gets neither
        // question: both conditions need Supported().
        if (removed || IsModified()) {
            q.Kind = removed ? TAsk::SaveRemovedFile : TAsk::SaveChanges;
            q.Answers = {TAnswer::Save, TAnswer::Discard, TAnswer::Cancel};
            q.Default = TAnswer::Save;
            q.Text = removed ? q.FileName + " was removed from disk. Save it again before closing?"
                             : "Save the changes to " + q.FileName + "?";
            return q;
        }
    }
    if (leave == TLeave::Reload && IsModified() && after(TAsk::DiscardTransfersAndReload)) {
        q.Kind = TAsk::DiscardTransfersAndReload;
        q.Answers = {TAnswer::Reload, TAnswer::Cancel};
        q.Text = "Discard the transfers not saved and load " + q.FileName + " again from disk?";
        return q;
    }
    return std::nullopt;
}

TQuestion TEditingSession::ReplaceQuestion(const std::string& path, bool changed, const std::string& leadsTo) const {
    TQuestion q;
    q.FileName = LastPart(path);
    q.LeadsTo = leadsTo;
    q.Answers = {TAnswer::Replace, TAnswer::ShowChanges, TAnswer::Cancel};
    // A link's new target takes precedence over a plain change. With path "/lib/a.dfu", changed
    // true and no target, the text begins "a.dfu was changed on disk since it was loaded."
    if (!leadsTo.empty() || !changed) {
        q.Kind = TAsk::ReplaceRelinkedFile;
        q.Text = Replaced("%1 was changed on disk: it now leads to %2. Replace %2 with the library shown here?",
                          "%2", leadsTo);
    } else {
        q.Kind = TAsk::ReplaceChangedFile;
        q.Text = "%1 was changed on disk since it was loaded. Replace it with the library shown here?";
    }
    q.Text = Replaced(q.Text, "%1", q.FileName);
    return q;
}

TStatusFacts TEditingSession::StatusFacts(std::string place) const {
    TStatusFacts facts;
    facts.Loaded = Loaded();
    facts.Supported = Supported();
    if (facts.Loaded && !facts.Supported) facts.RefusalReason = RefusalReason(doc_);
    if (facts.Supported) {
        KnowDiskChecksum();
        facts.Summary = LibraryParts(doc_);
        facts.HasVariant = doc_.VariantNumber != 0;
        // KnowDiskChecksum has just filled this, so the fallback is not used. It tells of the file
        // as loaded or saved, not of edits made since.
        facts.ChecksumOk = diskChecksumOk_.value_or(true);
        facts.Problems = LayoutProblems(doc_);
        facts.ProblemsBrief = ProblemsInBrief(facts.Problems);
    }
    if (facts.Loaded) facts.Disk = disk_;
    if (facts.Loaded) facts.Place = std::move(place);
    facts.Modified = IsModified();
    facts.SavedAt = savedAt_;
    facts.Downloaded = downloaded_;
    return facts;
}

std::string TEditingSession::Caption(const std::string& shownName) const {
    if (!Loaded()) return std::string();
    // For "a.dfu" with unsaved transfers this gives "Quorvane   ->  a.dfu *".
    return std::string(CaptionPrefix) + shownName + (IsModified() ? " *" : "");
}

}  // namespace quorvane
