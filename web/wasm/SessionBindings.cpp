// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editing session bound for the page: class Session. The page calls it
// for every rule of the user's work and turns its answers into the DOM.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CodePage1252.h"
#include "core/StatusLine.h"
#include "web/wasm/PageValues.h"
#include "web/wasm/WebSession.h"

namespace quorvane {
namespace {

// The page's spelling of each way to leave. A name without a row here makes nextQuestion return
// null, which the page also gets when nothing is left to ask, so a new TLeave needs its row.
constexpr std::array<std::pair<std::string_view, TLeave>, 5> LeaveNames = {{
    {"Load", TLeave::Load},
    {"Close", TLeave::Close},
    {"Reload", TLeave::Reload},
    {"Save", TLeave::Save},
    {"OtherLanguage", TLeave::OtherLanguage},
}};

// Read in both directions: a question's kind goes out by NameOf, and the page hands the same
// string back as `answered`, read by ValueOf. The size must match the rows: a spare element would
// have an empty name, and `answered` "" would find it instead of nothing.
constexpr std::array<std::pair<std::string_view, TAsk>, 7> AskNames = {{
    {"TransferRetypedLines", TAsk::TransferRetypedLines},
    {"TransferBeforeSaving", TAsk::TransferBeforeSaving},
    {"SaveChanges", TAsk::SaveChanges},
    {"SaveRemovedFile", TAsk::SaveRemovedFile},
    {"DiscardTransfersAndReload", TAsk::DiscardTransfersAndReload},
    {"ReplaceChangedFile", TAsk::ReplaceChangedFile},
    {"ReplaceRelinkedFile", TAsk::ReplaceRelinkedFile},
}};

// Only read from value to name, for a question's answers and its escape.
constexpr std::array<std::pair<std::string_view, TAnswer>, 8> AnswerNames = {{
    {"Transfer", TAnswer::Transfer},
    {"Discard", TAnswer::Discard},
    {"SaveWithout", TAnswer::SaveWithout},
    {"Save", TAnswer::Save},
    {"Reload", TAnswer::Reload},
    {"Replace", TAnswer::Replace},
    {"ShowChanges", TAnswer::ShowChanges},
    {"Cancel", TAnswer::Cancel},
}};

template <class T, std::size_t N>
std::string NameOf(const std::array<std::pair<std::string_view, T>, N>& names, T value) {
    for (const auto& [name, v] : names)
        if (v == value) return std::string(name);
    // A value without a row reaches the page as an empty string, not as an error.
    return {};
}

// The match is exact, case included: "Save" is found in LeaveNames, "save" is not.
template <class T, std::size_t N>
std::optional<T> ValueOf(const std::array<std::pair<std::string_view, T>, N>& names, std::string_view name) {
    for (const auto& [n, v] : names)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace

std::string TWebSession::takeBytes(std::string fileName, const val& bytes) {
    // The bytes go straight from the page's array into the session's buffer:
    // one copy, and none when there is no room for it.
    const std::size_t size = bytes["length"].as<std::size_t>();
    // ViewOf copies nothing; it shows the module's own memory to JavaScript. The view is made only
    // once the buffer exists and is used at once, because memory that grows detaches the views
    // made before.
    const TFileResult taken = Session.TakeBytes(std::move(fileName), size, [&](std::uint8_t* buffer) {
        ViewOf(buffer, size).call<void>("set", bytes);
    });
    return taken ? std::string() : taken.reason;
}

val TWebSession::rows() const {
    std::vector<std::string> rows = Session.Listed().Rows();
    // Embind reads a std::string as UTF-8, so code page bytes can't go out as they are: 0xE9 (é)
    // must become 0xC3 0xA9. Only the local copy is converted.
    for (std::string& row : rows) row = BytesToUtf8(row);
    return StringArray(rows);
}

bool TWebSession::retypeLine(int row, const std::string& text) {
    const std::optional<std::string> bytes = Utf8ToBytes(text);
    // False covers both a text that could not be turned into bytes, which never reaches the
    // session, and a line the session refused.
    return bytes && Session.RetypeLine(row, *bytes);
}

bool TWebSession::transferPicture(int n, int width, int height, const val& rgba) {
    const std::vector<std::uint8_t> bytes = CopyOf(rgba);
    // The check must come first, since RasterOf indexes the bytes without testing their count. A 2
    // x 3 picture needs 24 bytes; with 20 the call ends here and no raster is built.
    return IsRgbaOf(width, height, bytes) && Session.TransferPicture(n, RasterOf(width, height, bytes));
}

val TWebSession::nextQuestion(const std::string& leave, const std::string& answered) const {
    const std::optional<TLeave> before = ValueOf(LeaveNames, leave);
    if (!before) return val::null();
    // An `answered` that is "" or unknown becomes nullopt, so the session is asked as if no
    // question had come before.
    const std::optional<TQuestion> q = Session.NextQuestion(*before, ValueOf(AskNames, answered));
    if (!q) return val::null();
    val question = val::object();
    question.set("kind", NameOf(AskNames, q->Kind));
    question.set("text", q->Text);
    question.set("fileName", q->FileName);
    question.set("language", q->Language);
    question.set("lines", q->Lines);
    val answers = val::array();
    for (const TAnswer a : q->Answers) {
        val answer = val::object();
        answer.set("answer", NameOf(AnswerNames, a));
        // The name is what the program compares; the words are for the user to read.
        answer.set("words", AnswerWords(a));
        answers.call<void>("push", answer);
    }
    question.set("answers", answers);
    question.set("escape", NameOf(AnswerNames, q->Escape));
    return question;
}

val TWebSession::statusLine(const std::string& place, int width, const val& measure) const {
    // Gathered once, so that the text, the alarm and the problems all describe the same state.
    const TStatusFacts facts = Session.StatusFacts(place);
    const std::vector<TStatusPart> parts = StatusParts(facts);
    const std::string whole = WholeStatusLine(parts);
    val line = val::object();
    line.set("whole", whole);
    // Undefined counts as null, so the page may leave the measure unset; `width` then has no
    // effect. Otherwise the page's function is called back while the line is being fitted.
    line.set("text", measure.isNull() || measure.isUndefined()
                         ? whole
                         : FittedStatusLine(parts, width, [&](const std::string& text) { return measure(text).as<int>(); }));
    // Taken from the facts, not from the fitted text, so shortening the line can't hide an alarm.
    line.set("alarm", StatusAlarms(facts));
    line.set("problems", StringArray(facts.Problems));
    return line;
}

}  // namespace quorvane

EMSCRIPTEN_BINDINGS(quorvane_session) {
    using namespace quorvane;
    // The strings are the names JavaScript calls, so renaming a C++ method leaves the page's calls
    // working as long as its string stays. The page must call delete() on a Session it no longer
    // needs, as embind objects live in the module's memory.
    emscripten::class_<TWebSession>("Session")
        .constructor<>()
        .function("takeBytes", &TWebSession::takeBytes)
        .function("fileName", &TWebSession::fileName)
        .function("loaded", &TWebSession::loaded)
        .function("supported", &TWebSession::supported)
        .function("languagesEditable", &TWebSession::languagesEditable)
        .function("languageListable", &TWebSession::languageListable)
        .function("chooseLanguage", &TWebSession::chooseLanguage)
        .function("listedSlot", &TWebSession::listedSlot)
        .function("rows", &TWebSession::rows)
        .function("retypeLine", &TWebSession::retypeLine)
        .function("pendingLineCount", &TWebSession::pendingLineCount)
        .function("transferLanguage", &TWebSession::transferLanguage)
        .function("pictureTransferable", &TWebSession::pictureTransferable)
        .function("transferPicture", &TWebSession::transferPicture)
        .function("undo", &TWebSession::undo)
        .function("redo", &TWebSession::redo)
        .function("isModified", &TWebSession::isModified)
        .function("beginSave", &TWebSession::beginSave)
        .function("saveSucceeded", &TWebSession::saveSucceeded)
        .function("saveFailed", &TWebSession::saveFailed)
        .function("nextQuestion", &TWebSession::nextQuestion)
        .function("statusLine", &TWebSession::statusLine)
        .function("caption", &TWebSession::caption);
}
