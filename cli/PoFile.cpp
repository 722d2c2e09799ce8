// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PoFile.h"

#include <csetjmp>
#include <memory>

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
    po_message_t Located = nullptr;  // the entry whose line is sought
    std::size_t LocatedLine = 0;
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

void Collect(int severity, po_message_t message, const char* file, std::size_t line, const char* text) {
    if (!Report) return;
    if (Report->Located) {
        if (message == Report->Located && Report->LocatedLine == 0 && file && line != NoLine)
            Report->LocatedLine = line;
        return;
    }
    const std::string oneLine = OneLine(text);
    const TPoProblem problem{file && line != NoLine ? line : 0, oneLine, oneLine};
    if (severity == PO_SEVERITY_WARNING) {
        if (Report->Warnings) Report->Warnings->push_back(problem);
    } else if (Report->Errors) {
        Report->Errors->push_back(problem);
    }
}

void OnProblem(int severity, po_message_t message, const char* file, std::size_t line, std::size_t,
               int, const char* text) {
    Collect(severity, message, file, line, text);
    if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(FatalJump, 1);
}

void OnProblemPair(int severity, po_message_t message, const char* file, std::size_t line, std::size_t,
                   int, const char* text, po_message_t, const char*, std::size_t, std::size_t, int,
                   const char* text2) {
    // The second half names the earlier place ("this is the location of the
    // first definition"), which the first half's message already implies.
    (void)text2;
    Collect(severity, message, file, line, text);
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

void GuardedCheck(po_message_t message, po_message_iterator_t iterator) {
    if (setjmp(FatalJump) != 0) return;
    GettextPo().po_message_check_all(message, iterator, &Handler);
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

// A header field's value, when the header has the field.
std::optional<std::string> HeaderField(const char* header, const char* field) {
    const std::unique_ptr<char, TMallocDeleter> value(GettextPo().po_header_field(header, field));
    if (!value) return std::nullopt;
    return std::string(value.get());
}

// libgettextpo keeps the place where each entry stood but hands it out only
// with a problem that its checks find. Each ask costs time that grows with
// the file, so it serves only the files whose text alone does not tell the
// places (see ScanPoText). An entry whose msgid begins with a
// newline while its msgstr does not is such a problem, reported at the
// entry's msgstr line; the entry's texts have been copied out before, so it is
// turned into one for this.
std::size_t EntryLine(po_message_t message, po_message_iterator_t iterator) {
    TReport report;
    report.Located = message;
    const TReportScope scope(report);
    GettextPo().po_message_set_obsolete(message, 0);
    GettextPo().po_message_set_fuzzy(message, 0);
    GettextPo().po_message_set_msgid_plural(message, nullptr);
    GettextPo().po_message_set_msgid(message, "\n");
    GettextPo().po_message_set_msgstr(message, "x");
    GuardedCheck(message, iterator);
    return report.LocatedLine;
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

TPoFileContents ParsePoFile(std::string_view bytes) {
    TPoFileContents contents;
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    const TPoTextFacts facts = ScanPoText(bytes);
    for (const TPoNul& nul : facts.Nuls)
        contents.Errors.push_back({nul.Line, (nul.Keyword.empty() ? std::string("a string") : nul.Keyword) +
                                                 " holds the control character U+0000 (a NUL byte)",
                                   "nul"});
    if (!contents.Errors.empty()) return contents;
    // libgettextpo reads only named files.
    const TFileInMemory temp(bytes);
    TReport report;
    report.Errors = &contents.Errors;
    report.Warnings = &contents.Warnings;
    TPoFilePtr file;
    {
        const TReportScope scope(report);
        file.reset(GuardedRead(temp.Path().c_str()));
    }
    if (!file) {
        if (contents.Errors.empty()) contents.Errors.push_back({0, "libgettextpo cannot read the file", "read"});
        return contents;
    }
    if (!contents.Errors.empty()) return contents;

    // Every domain's entries, each copied out before its line is sought.
    struct TToLocate {
        po_message_t Message;
        po_message_iterator_t Iterator;  // of its domain
        std::size_t Index;               // in Entries, NoLine for the header
    };
    std::vector<TToLocate> toLocate;
    std::vector<TIteratorPtr> iterators;
    for (const char* const* domain = GettextPo().po_file_domains(file.get()); domain && *domain; ++domain) {
        iterators.emplace_back(GettextPo().po_message_iterator(file.get(), *domain));
        po_message_iterator_t iterator = iterators.back().get();
        while (po_message_t message = GettextPo().po_next_message(iterator)) {
            if (GettextPo().po_message_is_obsolete(message)) continue;
            const char* context = GettextPo().po_message_msgctxt(message);
            const std::string id = GettextPo().po_message_msgid(message);
            if (!context && id.empty()) {
                const char* header = GettextPo().po_message_msgstr(message);
                if (const auto type = HeaderField(header, "Content-Type")) contents.Charset = CharsetOf(*type);
                contents.Language = HeaderField(header, "Language");
                contents.Variant = HeaderField(header, "X-Quorvane-Variant");
                toLocate.push_back({message, iterator, NoLine});
                continue;
            }
            TPoInEntry entry;
            if (context) entry.Context = context;
            entry.Id = id;
            entry.Plural = GettextPo().po_message_msgid_plural(message) != nullptr;
            const char* str = entry.Plural ? GettextPo().po_message_msgstr_plural(message, 0) : GettextPo().po_message_msgstr(message);
            entry.Str = str ? str : "";
            entry.Fuzzy = GettextPo().po_message_is_fuzzy(message) != 0;
            toLocate.push_back({message, iterator, contents.Entries.size()});
            contents.Entries.push_back(std::move(entry));
        }
    }
    // The text tells each entry's line, when it can be matched entry by entry;
    // otherwise libgettextpo is asked, last, since asking changes the entry.
    const bool fromText = facts.LinesInOrder && facts.MsgstrLines.size() == toLocate.size();
    for (std::size_t i = 0; i < toLocate.size(); ++i) {
        const TToLocate& l = toLocate[i];
        const std::size_t line = fromText ? facts.MsgstrLines[i] : EntryLine(l.Message, l.Iterator);
        if (l.Index == NoLine) contents.HeaderLine = line;
        else contents.Entries[l.Index].Line = line;
    }
    ConvertToUtf8(contents);
    return contents;
}

}  // namespace quorvane::cli
