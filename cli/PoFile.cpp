// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PoFile.h"

#include <algorithm>
#include <csetjmp>
#include <map>
#include <memory>
#include <set>

#include "cli/Charset.h"
#include "cli/CliFailure.h"
#include "cli/GettextPo.h"
#include "cli/InputOutput.h"
#include "cli/PoText.h"

namespace quorvane::cli {

namespace {

// libgettextpo reports through plain C callbacks without a context pointer,
// so the report being collected is reached through this.
struct TReport {
    std::vector<TPoProblem>* Errors = nullptr;
    std::vector<TPoProblem>* Warnings = nullptr;
};
thread_local TReport* Report = nullptr;
thread_local std::jmp_buf FatalJump;

constexpr std::size_t NoLine = std::size_t(-1);

// A message of several lines as one line.
std::string OneLine(const char* text) {
    std::string line = text ? text : "";
    for (char& c : line)
        if (c == '\n') c = ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void Collect(int severity, const char* file, std::size_t line, const char* text) {
    if (!Report) return;
    const std::string oneLine = OneLine(text);
    const TPoProblem problem{file && line != NoLine ? line : 0, oneLine, oneLine};
    if (severity == PO_SEVERITY_WARNING) {
        if (Report->Warnings) Report->Warnings->push_back(problem);
    } else if (Report->Errors) {
        Report->Errors->push_back(problem);
    }
}

void OnProblem(int severity, po_message_t, const char* file, std::size_t line, std::size_t,
               int, const char* text) {
    Collect(severity, file, line, text);
    if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(FatalJump, 1);
}

void OnProblemPair(int severity, po_message_t, const char* file, std::size_t line, std::size_t,
                   int, const char* text, po_message_t, const char*, std::size_t, std::size_t, int,
                   const char* text2) {
    // The second half names the earlier place ("this is the location of the
    // first definition"), which the first half's message already implies.
    (void)text2;
    Collect(severity, file, line, text);
    if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(FatalJump, 1);
}

const po_xerror_handler Handler = {OnProblem, OnProblemPair};

// After a fatal error the handler jumps back into the one of these guards
// that made the call; each holds nothing with a destructor between its
// setjmp and the call.
po_file_t GuardedRead(const char* path) {
    if (setjmp(FatalJump) != 0) return nullptr;
    return GettextPo().po_file_read(path, &Handler);
}

bool GuardedWrite(po_file_t file, const char* path) {
    if (setjmp(FatalJump) != 0) return false;
    return GettextPo().po_file_write(file, path, &Handler) != nullptr;
}

struct TPoFileDeleter {
    void operator()(po_file_t file) const { GettextPo().po_file_free(file); }
};
using TPoFilePtr = std::unique_ptr<std::remove_pointer_t<po_file_t>, TPoFileDeleter>;

struct TIteratorDeleter {
    void operator()(po_message_iterator_t iterator) const { GettextPo().po_message_iterator_free(iterator); }
};
using TIteratorPtr = std::unique_ptr<std::remove_pointer_t<po_message_iterator_t>, TIteratorDeleter>;

struct TMallocDeleter {
    void operator()(char* text) const { std::free(text); }
};

struct TReportScope {
    explicit TReportScope(TReport& report) : Previous(Report) { Report = &report; }
    ~TReportScope() { Report = Previous; }
    TReport* Previous;
};

// The charset parameter of a Content-Type value ("text/plain; charset=UTF-8").
std::optional<std::string> CharsetOf(const std::string& contentType) {
    const std::size_t at = contentType.find("charset=");
    if (at == std::string::npos) return std::nullopt;
    std::size_t end = at + 8;
    while (end < contentType.size() && contentType[end] != ';' && contentType[end] != ' ' &&
           contentType[end] != '\t')
        ++end;
    return contentType.substr(at + 8, end - at - 8);
}

// A header field's value without the blanks around it, when the header has
// the field.
std::optional<std::string> HeaderField(const char* header, const char* field) {
    const std::unique_ptr<char, TMallocDeleter> value(GettextPo().po_header_field(header, field));
    if (!value) return std::nullopt;
    std::string_view text(value.get());
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

// The entries' texts, read in the header's charset, in UTF-8. Texts in a
// spelling of UTF-8 are left for their reader to check.
void ConvertToUtf8(TPoFileContents& contents) {
    if (!contents.Charset || IsUtf8Charset(*contents.Charset)) return;
    const TToUtf8 converter(*contents.Charset);
    if (!converter.Known()) {
        contents.Errors.push_back({contents.HeaderLine,
                                   "the header's charset " + *contents.Charset +
                                       " is none that this system knows (msgconv --to-code=UTF-8 converts the file)",
                                   "charset"});
        return;
    }
    // A file saved as UTF-8 under a single-byte header would come out as
    // "RÃ©glages": refused as a whole, since every text would be wrong.
    std::string all;
    for (const TPoInEntry& e : contents.Entries) all += e.Context.value_or("") + e.Id + e.Str;
    if (IsSingleByteCharset(*contents.Charset) && LooksLikeMultiByteUtf8(all)) {
        contents.Errors.push_back({contents.HeaderLine,
                                   "the file looks like UTF-8 but says " + *contents.Charset +
                                       ": fix its Content-Type header",
                                   "charset"});
        return;
    }
    const std::string problem = " is not text in " + *contents.Charset;
    for (TPoInEntry& e : contents.Entries) {
        const auto convert = [&](const char* name, std::string& text) {
            if (auto converted = converter.Convert(text)) text = std::move(*converted);
            else contents.Errors.push_back({e.Line, name + problem, "charset"});
        };
        if (e.Context) convert("msgctxt", *e.Context);
        convert("msgid", e.Id);
        convert("msgstr", e.Str);
    }
}

}  // namespace

std::string FormatPoFile(const std::vector<std::pair<std::string, std::string>>& header,
                         const std::vector<TPoOutEntry>& entries) {
    const TPoFilePtr file(GettextPo().po_file_create());
    {
        const TIteratorPtr iterator(GettextPo().po_message_iterator(file.get(), nullptr));
        std::string headerText;
        for (const auto& [name, value] : header) headerText += name + ": " + value + "\n";
        po_message_t headerEntry = GettextPo().po_message_create();
        GettextPo().po_message_set_msgid(headerEntry, "");
        GettextPo().po_message_set_msgstr(headerEntry, headerText.c_str());
        GettextPo().po_message_insert(iterator.get(), headerEntry);
        for (const TPoOutEntry& e : entries) {
            po_message_t entry = GettextPo().po_message_create();
            GettextPo().po_message_set_msgctxt(entry, e.Context.c_str());
            GettextPo().po_message_set_msgid(entry, e.Id.c_str());
            GettextPo().po_message_set_msgstr(entry, e.Str.c_str());
            if (!e.ExtractedComment.empty())
                GettextPo().po_message_set_extracted_comments(entry, (e.ExtractedComment + "\n").c_str());
            GettextPo().po_message_insert(iterator.get(), entry);
        }
    }
    // libgettextpo writes only to named files.
    TFileToMemory temp;
    std::vector<TPoProblem> errors;
    TReport report;
    report.Errors = &errors;
    const TReportScope scope(report);
    if (!GuardedWrite(file.get(), temp.Path().c_str()) || !errors.empty())
        ThrowRefused("the PO file cannot be made: " + (errors.empty() ? std::string("libgettextpo failed")
                                                                       : errors.front().Text));
    return temp.Take();
}

namespace {

// Whether a problem libgettextpo reports leaves the entries it read as they
// stand in the file, but for the one it names: a second definition of an
// entry is left out, and the rest are sound.
bool IsDuplicate(const TPoProblem& problem) { return problem.Text.starts_with("duplicate message definition"); }

// The lines of the entries libgettextpo hands out, domain by domain and in
// file order within each, from the text's own list: an entry that it left
// out as a second definition (reported at its msgid line) is left out here
// too. A domain whose count differs gets no lines.
std::map<std::string, std::vector<std::size_t>> MsgstrLinesByDomain(const TPoTextFacts& facts,
                                                                    const std::vector<TPoProblem>& errors) {
    std::set<std::size_t> leftOut;
    for (const TPoProblem& e : errors)
        if (IsDuplicate(e)) leftOut.insert(e.Line);
    std::map<std::string, std::vector<std::size_t>> lines;
    for (const TPoTextEntry& e : facts.Entries)
        if (!leftOut.contains(e.MsgidLine)) lines[e.Domain].push_back(e.MsgstrLine);
    return lines;
}

}  // namespace

TPoFileContents ParsePoFile(std::string_view bytes) {
    TPoFileContents contents;
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    const TPoTextFacts facts = ScanPoText(bytes);
    for (const TPoNul& nul : facts.Nuls)
        contents.Errors.push_back({nul.Line, (nul.Keyword.empty() ? std::string("a string") : nul.Keyword) +
                                                 " holds the control character U+0000 (a NUL byte)",
                                   "nul"});
    // libgettextpo reads only named files. A raw NUL byte, reported above,
    // becomes a blank there, so that the file's other problems are found too.
    std::string withoutNul;
    if (bytes.find('\0') != std::string_view::npos) {
        withoutNul.assign(bytes);
        std::replace(withoutNul.begin(), withoutNul.end(), '\0', ' ');
        bytes = withoutNul;
    }
    const TFileInMemory temp(bytes);
    std::vector<TPoProblem> readErrors;
    TReport report;
    report.Errors = &readErrors;
    report.Warnings = &contents.Warnings;
    TPoFilePtr file;
    {
        const TReportScope scope(report);
        file.reset(GuardedRead(temp.Path().c_str()));
    }
    contents.Errors.insert(contents.Errors.end(), readErrors.begin(), readErrors.end());
    if (!file) {
        if (readErrors.empty()) contents.Errors.push_back({0, "libgettextpo cannot read the file", "read"});
        return contents;
    }
    // After a fault of syntax the entries read are no longer the file's.
    if (!std::all_of(readErrors.begin(), readErrors.end(), IsDuplicate)) return contents;

    std::map<std::string, std::vector<std::size_t>> lines = MsgstrLinesByDomain(facts, readErrors);
    for (const char* const* domain = GettextPo().po_file_domains(file.get()); domain && *domain; ++domain) {
        const TIteratorPtr iterator(GettextPo().po_message_iterator(file.get(), *domain));
        const std::vector<std::size_t>& domainLines = lines[*domain];
        std::vector<std::size_t> entryLines;
        while (po_message_t message = GettextPo().po_next_message(iterator.get())) {
            if (GettextPo().po_message_is_obsolete(message)) continue;
            entryLines.push_back(contents.Entries.size());
            const char* context = GettextPo().po_message_msgctxt(message);
            const std::string id = GettextPo().po_message_msgid(message);
            if (!context && id.empty()) {
                const char* header = GettextPo().po_message_msgstr(message);
                if (const auto type = HeaderField(header, "Content-Type")) contents.Charset = CharsetOf(*type);
                contents.Language = HeaderField(header, "Language");
                contents.Variant = HeaderField(header, "X-Quorvane-Variant");
                entryLines.back() = NoLine;
                continue;
            }
            TPoInEntry entry;
            if (context) entry.Context = context;
            entry.Id = id;
            entry.Plural = GettextPo().po_message_msgid_plural(message) != nullptr;
            const char* str = entry.Plural ? GettextPo().po_message_msgstr_plural(message, 0) : GettextPo().po_message_msgstr(message);
            entry.Str = str ? str : "";
            entry.Fuzzy = GettextPo().po_message_is_fuzzy(message) != 0;
            contents.Entries.push_back(std::move(entry));
        }
        // The text's list matches libgettextpo's entry by entry, or tells no line.
        if (entryLines.size() != domainLines.size()) continue;
        for (std::size_t i = 0; i < entryLines.size(); ++i)
            (entryLines[i] == NoLine ? contents.HeaderLine : contents.Entries[entryLines[i]].Line) = domainLines[i];
    }
    ConvertToUtf8(contents);
    return contents;
}

}  // namespace quorvane::cli
