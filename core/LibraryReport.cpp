// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LibraryReport.h"

#include <cstdio>
#include <cstring>

#include "core/LibDocument.h"

namespace quorvane {

namespace {

// Bytes 27 and 28 must exist for a model to be read.
constexpr std::int64_t ModelBytesEnd = ModelOffset + 2;
// The marker, width and height of a picture header.
constexpr std::int64_t InterpretedHeaderBytes = 6;

// The mask keeps the value to one byte, so the text is two digits after the prefix: 7 gives
// "0x07".
std::string HexByte(unsigned byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", byte & 0xFFu);
    return text;
}

// Bytes outside 0x20 to 0x7E become a dot, so control bytes from a foreign file cannot break up
// the message; RefusalReason adds the hex values, which tell such bytes apart.
char Printable(std::uint8_t byte) { return byte >= 0x20 && byte < 0x7F ? char(byte) : '.'; }

std::string Counted(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string PastTheEnd(const TLibDocument& doc) {
    return "past the end of the file (" + Counted(doc.File.LibSize, "byte", "bytes") + ")";
}

// Holds comes before the comparison, so a file shorter than the signature gives false and memcmp
// never reads beyond the bytes held.
bool StartsWith(const TLibFile& file, const char* signature, std::size_t length) {
    return file.Holds(0, std::int64_t(length)) && std::memcmp(file.Data(), signature, length) == 0;
}

// Where the walk of the picture chain would have read its next header had it
// not stopped: behind the last picture, or the chain's start.
std::int64_t HeaderAfterChain(const TLibDocument& doc) {
    // Pictures are numbered from 1, so with none found there is no last picture to measure from.
    return doc.ImageCount == 0 ? ImageStart : NextHeaderOffset(doc, doc.ImageCount);
}

std::string VersionText(const TLibDocument& doc) {
    if (!doc.VersionByte) return "no version byte (the file is too short)";
    const std::uint8_t byte = *doc.VersionByte;
    // A printable byte is quoted as a character, 0x36 giving "version '6'"; others are written in
    // hex, so 0x00 gives "version 0x00".
    if (byte >= 0x20 && byte < 0x7F) return std::string("version '") + char(byte) + "'";
    return "version " + HexByte(byte);
}

std::string LanguagesText(const TLibDocument& doc) {
    const TCurrentVariant& v = doc.CurrentVariant;
    // Without a row of its own the values in force are an earlier library's.
    if (doc.VariantNumber == 0 || v.LanguageBlockSize == 0) return "no texts";
    std::string names;
    // Slots count from 1. The name is dereferenced without a test, which relies on every slot up
    // to LanguageCount having one.
    for (int slot = 1; slot <= LanguageCount(v.LanguageSet); ++slot)
        names += (slot > 1 ? ", " : "") + std::string(*LanguageName(v.LanguageSet, slot));
    return names;
}

}  // namespace

// Unlike HexByte this does not pad: 549 gives "0x225". Sixteen digits, the prefix and the closing
// zero fit the buffer.
std::string HexNumber(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<long long>(value));
    return text;
}

// The order of the tests decides the answer. A PNG signature is looked for before the length test,
// so a PNG cut to 20 bytes is still named as a picture, while a 20-byte file starting with "BM" is
// reported as too short.
std::string RefusalReason(const TLibDocument& doc) {
    const TLibFile& file = doc.File;
    if (file.LibSize == 0) return "the file is empty";
    if (StartsWith(file, "\x89PNG\r\n\x1A\n", 8)) return "the file is a PNG picture, not a library";
    if (file.LibSize < ModelBytesEnd)
        return "the file is " + Counted(file.LibSize, "byte", "bytes") + ", too short for model bytes";
    if (StartsWith(file, "BM", 2)) return "the file is a BMP picture, not a library";
    // The length test above guarantees at least 29 bytes, so offsets 27 and 28 can be read here.
    const std::uint8_t first = file.Data()[ModelOffset], second = file.Data()[ModelOffset + 1];
    return std::string("model bytes \"") + Printable(first) + Printable(second) + "\" (" + HexByte(first) + " " +
           HexByte(second) + ") are none of the four known models";
}

// Only words the problem and does not test for it; LayoutProblems calls it after PixelAreaInside
// has failed.
std::string PictureOutsideFile(const TLibDocument& doc, int n) {
    return "picture " + std::to_string(n) + " (" + std::to_string(PixelAreaSize(doc, n)) + " bytes of pixels at " +
           HexNumber(PixelAreaOffset(doc, n)) + ") reaches " + PastTheEnd(doc);
}

std::string LanguageBlockOutsideFile(const TLibDocument& doc, int slot) {
    // A slot without a name is called "language", so the message can still be built.
    const std::string name(LanguageName(doc.CurrentVariant.LanguageSet, slot).value_or("language"));
    return "the " + name + " texts (" + std::to_string(doc.CurrentVariant.LanguageBlockSize) + " bytes at " +
           HexNumber(LanguageBlockOffset(doc, slot)) + ") reach " + PastTheEnd(doc);
}

std::vector<std::string> LayoutProblems(const TLibDocument& doc) {
    std::vector<std::string> problems;
    const TLibFile& file = doc.File;
    // Headers are expected only below TextBase. While it is still 0, before any row was chosen,
    // the test of the chain's start reports nothing.
    const std::int64_t textBase = doc.CurrentVariant.TextBase;

    // The chain: its first header, each picture found, and where it stops.
    if (ImageStart < textBase && !file.Holds(ImageStart, InterpretedHeaderBytes)) {
        // Reported alone for the chain: with its start outside the file, the pictures and the cut
        // are not looked at. A file of 552 bytes ends up here, since the header needs bytes 549 to
        // 554.
        problems.push_back("the pictures start at " + HexNumber(ImageStart) + ", " + PastTheEnd(doc));
    } else {
        for (int n = 1; n <= doc.ImageCount; ++n)
            if (!PixelAreaInside(doc, n)) problems.push_back(PictureOutsideFile(doc, n));
        const std::int64_t next = HeaderAfterChain(doc);
        // A chain that reached MaxImages or TextBase ended normally. It counts as cut only if
        // there was room for another picture and the file ends before that header is complete.
        if (doc.ImageCount > 0 && doc.ImageCount < MaxImages && next < textBase &&
            !file.Holds(next, InterpretedHeaderBytes))
            problems.push_back("the picture chain is cut: the header after picture " +
                               std::to_string(doc.ImageCount) + " would lie at " + HexNumber(next) + ", " +
                               PastTheEnd(doc));
    }

    // CurrentVariant may still hold an earlier library's values when no row was found, so its text
    // blocks are not measured against this file.
    if (doc.VariantNumber != 0 && doc.CurrentVariant.LanguageBlockSize > 0)
        for (int slot = 1; slot <= LanguageCount(doc.CurrentVariant.LanguageSet); ++slot)
            if (!LanguageBlockInside(doc, slot)) problems.push_back(LanguageBlockOutsideFile(doc, slot));
    return problems;
}

std::string ProblemsInBrief(const std::vector<std::string>& problems) {
    if (problems.empty()) return {};
    if (problems.size() == 1) return problems[0];
    // The first problem is spelled out and so not counted again: three problems end in "and 2
    // more".
    return problems[0] + ", and " + std::to_string(problems.size() - 1) + " more";
}

std::vector<std::string> LibraryParts(const TLibDocument& doc) {
    // The high byte is the first character: 0x3132 gives "12", and 0x3620 gives "6" with its blank
    // kept.
    const std::string model{char(doc.ModelCode >> 8), char(doc.ModelCode & 0xFF)};
    const std::string variant =
        doc.VariantNumber ? "variant " + std::to_string(doc.VariantNumber) : "no variant for this version";
    return {"model \"" + model + "\"", VersionText(doc), variant, Counted(doc.ImageCount, "picture", "pictures"),
            LanguagesText(doc)};
}

std::string LibrarySummary(const TLibDocument& doc) {
    const bool checksumOk = doc.File.StoredChecksum() == doc.File.ComputedChecksum();
    std::string summary;
    // The separator also follows the last part, because the checksum text is appended after the
    // loop.
    for (const std::string& part : LibraryParts(doc)) summary += part + SummarySeparator;
    return summary + (checksumOk ? "checksum ok" : "checksum wrong (saving writes a fresh one)");
}

}  // namespace quorvane
