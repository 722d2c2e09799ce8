// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CoreTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "core/Sentence.h"
#include "ui/Translations.h"

namespace quorvane::ui {

namespace {

// The translation context of the table below, handed to translate() at run time. It must equal the
// context written out in the table's QT_TRANSLATE_NOOP entries: under another name no translation
// is found and the English source comes back.
constexpr const char* Context = "quorvane::CoreText";

// One sentence core builds, with %1, %2... where core puts a number or a
// name: the source the translations are made from. Where the number decides
// the form ("1 picture", "2 pictures"), `English` is each form core says,
// `Counted` the argument that is the number, and the source says it as %n.
struct TCoreSentence {
    // Null where Source is already the English wording; the lookups then fall back to Source.
    const char* English;
    // The key the translation is looked up by. In a counted sentence %n stands for the number and
    // the other arguments are numbered anew without it: "%1 lines: %2 retyped, %3 tidied" becomes
    // "%n line(s): %1 retyped, %2 tidied".
    const char* Source;
    // Counts from 1, as the placeholders in English do; 0 means that no number decides the form.
    int Counted = 0;
};

// Most particular first: a sentence is taken by the first that matches whole.
const TCoreSentence Sentences[] = {
    // The status line.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "not supported: %1")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "damaged: %1")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "damaged")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "removed from disk")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "changed on disk")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "modified")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "saved %1")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "checksum ok")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the file's checksum is wrong: damaged or changed by another tool; saving writes a fresh one")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the file's checksum is wrong")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "model \"%1\"")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "no version byte (the file is too short)")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "version '%1' (variant %2)")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "version '%1' (no variant)")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "version %1 (variant %2)")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "version %1 (no variant)")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "version '%1'")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "variant %1")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "no variant for this version")},
    {"%1 picture", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "%n picture(s)"), 1},
    {"%1 pictures", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "%n picture(s)"), 1},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "no texts")},
    // Why a library is not supported, and what is damaged in one.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the file is empty")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the file is a PNG picture, not a library")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the file is a BMP picture, not a library")},
    {"the file is %1 byte, too short for model bytes", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "the file is %n byte(s), too short for model bytes"), 1},
    {"the file is %1 bytes, too short for model bytes", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "the file is %n byte(s), too short for model bytes"), 1},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "model bytes \"%1\" (%2 %3) are none of the four known models")},
    {"%1, and %2 more", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "%1, and %n more"), 2},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "picture %1 (%2 bytes of pixels at %3) reaches %4")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the %1 texts (%2 bytes at %3) reach %4")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the pictures start at %1, %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the picture chain is cut: the header after picture %1 would lie at %2, %3")},
    {"past the end of the file (%1 byte)", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "past the end of the file (%n byte(s))"), 1},
    {"past the end of the file (%1 bytes)", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "past the end of the file (%n byte(s))"), 1},
    // The pictures' refusals.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "No picture is shown: choose one by its number first")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "Picture %1 lies partly outside the file: it has no pixels to export")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "Picture %1 is %2: it has no pixels to export")},
    // The places of the hex view.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1: rgb32 #%2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1: rgb565 %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "picture %1, row %2, x %3")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1, bytes 0-1: marker %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1, bytes 2-3: width %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1, bytes 4-5: height %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1, byte %2, not read")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1, byte %2, after the text")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1, character %2 '%3'")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1, byte %2 of %3")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1, reaches past the end of the file: %2 bytes at %3")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1, begins under the part before it: %2 bytes at %3")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1: wrong, saving writes a fresh one")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1: wrong, computed %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1: ok")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "DFU suffix: device %1, product %2, vendor %3, DFU version %4")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "picture %1 header")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "picture %1 pixels")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1 line %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "model")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "version")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "header")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "unclaimed")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "DFU suffix")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "CRC-32 of the file")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "unknown")},
    // The hex view's legend, and what an undo step changed in a language.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "model and version")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "other header bytes")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "picture header")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "picture pixels")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "text line")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "unclaimed or unknown: no tint")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "no line")},
    {"%1 lines: %2 retyped, %3 tidied", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "%n line(s): %1 retyped, %2 tidied"), 1},
    {"%1 line: %2 retyped", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "%n line(s): %1 retyped"), 1},
    {"%1 lines: %2 retyped", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "%n line(s): %1 retyped"), 1},
    {"%1 line: %2 tidied", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "%n line(s): %1 tidied"), 1},
    {"%1 lines: %2 tidied", QT_TRANSLATE_N_NOOP("quorvane::CoreText", "%n line(s): %1 tidied"), 1},
    // What differs between two libraries (Show changes).
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "picture %1: 1 pixel differs at %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "picture %1: %2 pixels differ in %3–%4")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "size: %1 → %2 bytes")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "checksum: %1 → %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1: only in the first library")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "%1: only in the second library")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "model \"%1\" variant %2 and model \"%3\" variant %4")},
    // Why a file could not be read or written, as the system says it.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "no such file")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "permission denied")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "it is a folder")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "not a regular file")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the file is read-only")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "no space left on device")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "read-only file system")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "is a directory")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "not a directory")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "file name too long")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "too many levels of symbolic links")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "too many open files")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "too many open files in system")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "disk quota exceeded")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "input/output error")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "operation not permitted")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "text file busy")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "device or resource busy")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "cannot allocate memory")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "invalid cross-device link")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "interrupted system call")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "resource temporarily unavailable")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "no such device or address")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "no such device")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "value too large for defined data type")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "stale file handle")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "invalid argument")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "file exists")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "operation not supported")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "transport endpoint is not connected")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "connection timed out")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the file size limit is reached (ulimit -f), or the file system holds no larger file")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "the file copied changed while being read")},
    // Why a library read whole could not be taken.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "there is not enough memory to hold it")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "it is larger than the program can hold")},
    // The names of the languages, as the library's tables name them.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "english")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "chinese")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "german")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "french")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "spanish")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::CoreText", "language %1")},
};

// The sentences core hands apart from their parts, looked up by their words
// whole and never matched against a text: a part (a line's text) cannot be
// taken for one of them, nor are their short words ("%1 and %2") found in
// the window's other texts. Those above that core also hands apart are
// looked up there.
constexpr const char* SentenceContext = "quorvane::Sentence";
// Searched before Sentences. The words "picture %1: %2 pixels differ in %3–%4" stand in both
// tables: a sentence handed with its parts finds the entry here, which has a form for the number,
// while a finished text is matched against the uncounted entry above.
const TCoreSentence WholeSentences[] = {
    // What differs between two libraries (Show changes).
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "%1 at %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "%1: 1 byte differs at %2")},
    {"%1: %2 bytes differ in %3–%4", QT_TRANSLATE_N_NOOP("quorvane::Sentence", "%1: %n byte(s) differ in %2–%3"), 2},
    {"picture %1: %2 pixels differ in %3–%4", QT_TRANSLATE_N_NOOP("quorvane::Sentence", "picture %1: %n pixel(s) differ in %2–%3"), 2},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "picture %1: %2 → %3")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "%1: %2, bytes after its end differ")},
    {"%1: only the bytes after the text differ in %2 lines: %3",
     QT_TRANSLATE_N_NOOP("quorvane::Sentence", "%1: only the bytes after the text differ in %n line(s): %2"), 2},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "%1 (ok)")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "%1 (wrong)")},
    // A region of a library, as a whole.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "%1 %2: ok")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "%1 %2: wrong, computed %3")},
    // Why two libraries cannot be compared.
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "%1 and %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "model \"%1\" variant %2")},
    {nullptr, QT_TRANSLATE_NOOP("quorvane::Sentence", "model \"%1\" without a variant")},
};

// A table entry with the pattern made from its English. Sentence points into the static table, so
// it stays valid as long as the program runs.
struct TMatcher {
    QRegularExpression Pattern;
    const TCoreSentence* Sentence;
};

// Builds the patterns once, at the first call, and keeps them in the table's order, which decides
// between sentences that both match. "5 lines: 2 retyped, 3 tidied" also fits "%1 lines: %2
// tidied", with "2 retyped, 3" as the second argument; the longer sentence stands earlier and
// takes it.
const std::vector<TMatcher>& Matchers() {
    static const std::vector<TMatcher> matchers = [] {
        std::vector<TMatcher> made;
        static const QRegularExpression argument(QStringLiteral("%[1-9]"));
        for (const TCoreSentence& sentence : Sentences) {
            const char* english = sentence.English ? sentence.English : sentence.Source;
            // Splitting drops the digits, so a capture is known by its place alone. The
            // placeholders in the English must therefore stand in rising order, %1 before %2, for
            // capture i to be argument %i.
            const QStringList literal = QString::fromUtf8(english).split(argument);
            QStringList escaped;
            // Escaped because the fixed words hold brackets, dots and the like. "version %1
            // (variant %2)" becomes these fixed pieces with a capture at each placeholder, and its
            // brackets match as brackets.
            for (const QString& piece : literal) escaped << QRegularExpression::escape(piece);
            // Anchored at both ends, so a sentence found inside a longer text is no match. Each
            // capture takes as little as it can but at least one character, so an empty argument
            // does not match; it may run over line breaks.
            made.push_back({QRegularExpression(QLatin1Char('^') + escaped.join(QStringLiteral("(.+?)")) + QLatin1Char('$'),
                                               QRegularExpression::DotMatchesEverythingOption),
                            &sentence});
        }
        return made;
    }();
    return matchers;
}

// %1, %2... replaced in one pass: an argument's own "%1" stays as it is.
QString WithArguments(const QString& text, const QStringList& arguments) {
    // One digit only: "%10" is read as %1 followed by a 0.
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
        // Placeholders count from 1, the list from 0.
        const int index = m.captured(1).toInt() - 1;
        result += text.mid(from, m.capturedStart() - from);
        // A placeholder with no argument to go with it stays in the text as written. With "a%2"
        // and "b" as arguments, "%1 and %2" gives "a%2 and b": what was put in is not searched
        // again.
        result += index < arguments.size() ? arguments[index] : m.captured();
        from = m.capturedEnd();
    }
    // What follows the last placeholder, or the whole text if there was none.
    return result + text.mid(from);
}

// Translates a finished English text by finding the sentence it was made from, then does the same
// with each argument. "picture 3 header, bytes 2-3: width 40" matches "%1, bytes 2-3: width %2";
// its first argument matches "picture %1 header" in turn, while "3" and "40" match nothing and
// come back unchanged.
QString Translated(const QString& english, int depth) {
    // Bounds the recursion: the whole text is depth 0, and from depth 5 on a part stays in
    // English.
    if (depth > 4) return english;
    // The first match in table order is final; later sentences are not tried.
    for (const TMatcher& m : Matchers()) {
        const QRegularExpressionMatch match = m.Pattern.match(english);
        if (!match.hasMatch()) continue;
        // For a counted sentence the captured number picks the form, and translate() also writes
        // it in place of %n. "3 pictures" is captured as 3 and looked up as "%n picture(s)".
        const int counted = m.Sentence->Counted;
        QString text = counted ? QCoreApplication::translate(Context, m.Sentence->Source, nullptr,
                                                             match.captured(counted).toInt())
                               : QCoreApplication::translate(Context, m.Sentence->Source);
        // The counted capture is left out, which moves the later ones down to the numbers Source
        // gives them. From "5 lines: 2 retyped, 3 tidied" the 5 goes to %n, and the list holds "2"
        // and "3" for %1 and %2.
        QStringList arguments;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            if (i != counted) arguments << Translated(match.captured(i), depth + 1);
        return WithArguments(text, arguments);
    }
    // The languages of a library, one after the other.
    if (english.contains(QStringLiteral(", "))) {
        // Reached when no sentence matched the text as a whole, so a sentence with a comma of its
        // own is not cut apart here.
        QStringList names = english.split(QStringLiteral(", "));
        for (QString& name : names) {
            const QString said = Translated(name, depth + 1);
            // One piece that comes back unchanged leaves the whole text in English, so a text that
            // merely holds a comma is not translated by halves.
            if (said == name) return english;
            name = said;
        }
        return names.join(QStringLiteral(", "));
    }
    // Nothing matched: numbers, names and texts not in the table end here.
    return english;
}

// A sentence with the context of the table it was found in, since the two tables are translated
// under different contexts.
struct TWholeSentence {
    const char* Context;
    const TCoreSentence* Sentence;
};

// Compares the words with their placeholders still in them, as exact text: "%1 at %2" is found
// only as those very characters. Counted entries of Sentences are passed over, so a counted
// sentence is found here only if WholeSentences lists it. No match gives nullopt, and the caller
// then uses the words as they stand.
std::optional<TWholeSentence> WholeSentence(const std::string& words) {
    const auto said = [&](const TCoreSentence& s) { return words == (s.English ? s.English : s.Source); };
    for (const TCoreSentence& s : WholeSentences)
        if (said(s)) return TWholeSentence{SentenceContext, &s};
    for (const TCoreSentence& s : Sentences)
        if (!s.Counted && said(s)) return TWholeSentence{Context, &s};
    return std::nullopt;
}

// Written by the rules of the window's language, digit grouping included: 12345 reads "12.345" in
// German.
QString Number(std::int64_t n) { return QLocale(WindowLanguage()).toString(qlonglong(n)); }

// Turns one part into the text that goes in for its placeholder. Words are matched as finished
// English text, while an inner sentence goes back through CoreText with its own parts; such a part
// must hold at least one entry in Inner, as front() needs one.
QString PartText(const TSentencePart& part) {
    switch (part.Kind) {
        case TSentencePart::TKind::Count: return Number(part.Number);
        case TSentencePart::TKind::Words: return CoreText(part.Text);
        case TSentencePart::TKind::Sentence: return CoreText(part.Inner.front());
        case TSentencePart::TKind::Verbatim: break;
    }
    // Verbatim text skips the translation on purpose: a library line that reads "header" would
    // otherwise match the entry of that name. A kind added without a case above would end here as
    // well.
    return QString::fromStdString(part.Text);
}

}  // namespace

// Translates the words first and fills in the parts afterwards, so what a part says has no
// influence on which sentence is found.
QString CoreText(const TSentence& sentence) {
    if (WindowLanguage() == QLatin1String("en")) return QString::fromStdString(EnglishOf(sentence));
    QStringList arguments;
    // One text for each part, in order, so that part i answers to %i of the words.
    for (const TSentencePart& part : sentence.Parts) arguments << PartText(part);
    // Looked up by the words alone, before anything is filled in.
    const std::optional<TWholeSentence> found = WholeSentence(sentence.Words);
    // Words that need no translation ("%1 → %2") are not listed.
    if (!found) return WithArguments(QString::fromStdString(sentence.Words), arguments);
    // Points into one of the static tables, so it outlasts `found`.
    const TCoreSentence& s = *found->Sentence;
    if (!s.Counted) return WithArguments(QCoreApplication::translate(found->Context, s.Source), arguments);
    // Taken from the part itself, because its text in `arguments` is already written with the
    // language's separators. A counted sentence must come with at least Counted parts, and that
    // one must carry the number.
    const std::int64_t n = sentence.Parts[std::size_t(s.Counted - 1)].Number;
    // The number goes in as %n, so its text leaves the list and the later ones move down. For
    // "picture %1: %2 pixels differ in %3–%4" the second of four goes, and the other three fit %1,
    // %2 and %3 of Source.
    arguments.removeAt(s.Counted - 1);
    // The form is chosen by an int, so a larger count is held at the greatest int instead of
    // wrapping round. The number written into the text is still the full n.
    const int form = int(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
    QString text = TranslatedForm(found->Context, s.Source, form);
    // Before the arguments go in: a line's text may hold a "%n" of its own.
    text.replace(QStringLiteral("%Ln"), Number(n)).replace(QStringLiteral("%n"), Number(n));
    // Last, in one pass, so a percent sign inside a part is not taken for a placeholder.
    return WithArguments(text, arguments);
}

// English windows get the text back without any pattern being built or tried; for other languages
// the search starts at depth 0.
QString CoreText(const QString& english) {
    if (WindowLanguage() == QLatin1String("en")) return english;
    return Translated(english, 0);
}

// Decodes the bytes as UTF-8 and hands over to the overload above.
QString CoreText(const std::string& english) { return CoreText(QString::fromStdString(english)); }

}  // namespace quorvane::ui
