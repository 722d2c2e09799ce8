// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StatusLine.h"

#include <algorithm>
#include <iterator>

#include "core/LibraryReport.h"

namespace quorvane {

namespace {

// Turns the facts about a library into an ordered list of status parts and fits them into a given
// width. StatusParts fixes the order on screen and gives each part one of these keep values; the
// lower the value, the sooner the part gives way. FittedStatusLine shortens or drops parts by that
// value, measuring the joined line after every change, while WholeStatusLine joins them all uncut.
enum : int {
    KeepRefusal = 90,
    KeepNoVariant = 80,
    KeepDiskChange = 75,
    KeepChecksumShort = 72,  // above "damaged": the checksum words never go first
    KeepDamageShort = 71,
    KeepDamage = 70,
    KeepChecksum = 60,
    KeepModified = 50,
    KeepPlace = 45,
    KeepSaved = 40,
    KeepModel = 30,
    KeepDetail = 20,
    KeepContent = 10,
};

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

std::string Joined(const std::vector<std::string>& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) line += (i == 0 ? "" : SummarySeparator) + texts[i];
    return line;
}

}  // namespace

std::vector<TStatusPart> StatusParts(const TStatusFacts& facts) {
    std::vector<TStatusPart> parts;
    if (!facts.Loaded) return parts;
    if (!facts.Supported) {
        parts.push_back({"not supported: " + facts.RefusalReason, KeepRefusal});
    } else {
        // Matched to the summary by position; from the fourth text on, all share KeepContent. A
        // missing variant lifts the third text from 20 to 80, so it outlasts the damage and
        // checksum words.
        const int keeps[] = {KeepModel, KeepDetail, facts.HasVariant ? KeepDetail : KeepNoVariant, KeepContent,
                             KeepContent};
        for (std::size_t i = 0; i < facts.Summary.size(); ++i)
            parts.push_back({facts.Summary[i], keeps[std::min(i, std::size(keeps) - 1)]});
        // A wrong checksum gives up its long words early, at 60, but its short form then holds on
        // at 72, longer than "damaged" at 71.
        if (facts.ChecksumOk)
            parts.push_back({std::string(ChecksumOkWords), KeepChecksumShort});
        else
            parts.push_back({std::string(ChecksumWrongWords), KeepChecksum, std::string(ChecksumWrongShort),
                             KeepChecksumShort});
        if (!facts.Problems.empty())
            parts.push_back({"damaged: " + facts.ProblemsBrief, KeepDamage, "damaged", KeepDamageShort});
    }
    // Disk state and place are added for unsupported files too; the modified and saved parts are
    // not.
    if (facts.Disk != TDiskState::Same)
        parts.push_back({facts.Disk == TDiskState::Removed ? "removed from disk" : "changed on disk", KeepDiskChange});
    if (!facts.Place.empty()) parts.push_back({facts.Place, KeepPlace});
    // Unsaved changes take the place of the saved or downloaded time, so the two never show
    // together.
    if (facts.Supported && facts.Modified)
        parts.push_back({"modified", KeepModified});
    else if (facts.Supported && !facts.SavedAt.empty())
        parts.push_back({(facts.Downloaded ? "downloaded " : "saved ") + facts.SavedAt, KeepSaved});
    return parts;
}

std::string WholeStatusLine(const std::vector<TStatusPart>& parts) {
    std::vector<std::string> texts;
    for (const TStatusPart& part : parts) texts.push_back(part.Text);
    return Joined(texts);
}

std::string FittedStatusLine(const std::vector<TStatusPart>& parts, int width,
                             const std::function<int(const std::string&)>& measure) {
    enum class TShown { Whole, Short, Dropped };
    std::vector<TShown> state(parts.size(), TShown::Whole);
    auto line = [&] {
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (state[i] == TShown::Whole)
                kept.push_back(parts[i].Text);
            else if (state[i] == TShown::Short)
                kept.push_back(parts[i].Short);
            else if (i == 0 || state[i - 1] != TShown::Dropped)
                kept.emplace_back(Ellipsis);
        }
        return Joined(kept);
    };
    // Shortening changes a part's rank, so this must be asked again in each round.
    auto keep = [&](std::size_t i) { return state[i] == TShown::Short ? parts[i].ShortKeep : parts[i].Keep; };
    std::string text = line();
    for (;;) {
        if (measure(text) <= width) break;
        const auto left = std::count_if(state.begin(), state.end(), [](TShown s) { return s != TShown::Dropped; });
        std::size_t least = parts.size();
        // With <=, the rightmost of equal parts gives way first: of two content texts at 10, the
        // later one goes.
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (state[i] != TShown::Dropped && (least == parts.size() || keep(i) <= keep(least))) least = i;
        if (least == parts.size()) break;
        // A part with a short form passes through it before it can be dropped. The last part left
        // is never dropped, so the result may still be wider than `width`.
        if (state[least] == TShown::Whole && !parts[least].Short.empty())
            state[least] = TShown::Short;
        else if (left > 1)
            state[least] = TShown::Dropped;
        else
            break;
        text = line();
    }
    // What gave way early may fit again beside what was shortened later:
    // back in, the most needed first.
    std::vector<std::size_t> dropped;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (state[i] == TShown::Dropped) dropped.push_back(i);
    // A dropped part ranks by its full Keep, and the stable sort tries equals from left to right.
    std::stable_sort(dropped.begin(), dropped.end(), [&](std::size_t a, std::size_t b) { return keep(a) > keep(b); });
    for (std::size_t i : dropped) {
        // Tried at full length, never in the short form, and kept only if the whole line still
        // fits.
        state[i] = TShown::Whole;
        if (measure(line()) > width) state[i] = TShown::Dropped;
    }
    return line();
}

// A changed or removed file alarms even when unsupported; the checksum counts for supported
// libraries alone.
bool StatusAlarms(const TStatusFacts& facts) {
    return (facts.Loaded && facts.Supported && !facts.ChecksumOk) || (facts.Loaded && facts.Disk != TDiskState::Same);
}

}  // namespace quorvane
