// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Library.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <unistd.h>

#include "cli/Arguments.h"
#include "cli/CliFailure.h"
#include "cli/InputOutput.h"
#include "cli/LanguageCodes.h"
#include "cli/Output.h"
#include "core/FileIo.h"
#include "core/LibraryReport.h"

namespace quorvane::cli {

namespace {

// Gives text such as "1 english, 2 german" for the refusal message. Slots count from 1, and each
// one up to LanguageCount must have a name, since the result is used without a test.
std::string LanguageList(int languageSet) {
    std::string list;
    for (int slot = 1; slot <= LanguageCount(languageSet); ++slot) {
        if (slot > 1) list += ", ";
        list += std::to_string(slot) + " " + std::string(*LanguageName(languageSet, slot));
    }
    return list;
}

}  // namespace

namespace {

// Only Refused stops here. A library whose variant is unknown can pass, and for that reason
// commands that need the texts go through RequireVariantRow too.
void RequireSupported(TLibDocument& doc, const std::string& path, TIdentifyResult identity) {
    if (identity == TIdentifyResult::Refused)
        ThrowRefused(path + ": " + NotSupportedMessage + ": " + RefusalReason(doc));
}

}  // namespace

void OpenSupportedLibrary(TLibDocument& doc, const std::string& path) {
    RequireOutputIsNotInput(std::string(StandardStream), path, "library");
    const TOpenResult opened = OpenLibrary(doc, path);
    if (!opened.file) ThrowRefused(opened.file.reason);
    RequireSupported(doc, path, opened.identity);
}

namespace {

// The error line for a mapped file cut short, made before the mapping, since
// the signal handler can only write it. A save from the mapping that was
// under way leaves no temporary file behind.
char LostPagesMessage[512];
// The handler is given the length, so the message needs no ending zero byte.
std::size_t LostPagesMessageSize = 0;

// A signal handler may use only a few calls, among them unlink, write and _exit. It leaves by
// _exit because returning would repeat the failed access, and a normal exit would run code that is
// not allowed here.
extern "C" void OnLostPages(int) {
    if (const char* temporary = PendingTemporaryFile(); temporary[0] != '\0') ::unlink(temporary);
    [[maybe_unused]] const auto written = ::write(2, LostPagesMessage, LostPagesMessageSize);
    ::_exit(ExitRefused);
}

}  // namespace

TIdentifyResult OpenLibraryToRead(TLibDocument& doc, const std::string& path) {
    RequireOutputIsNotInput(std::string(StandardStream), path, "library");
    const std::string message = "error: cannot read " + path + " whole: it changed while being read\n";
    LostPagesMessageSize = std::min(message.size(), sizeof LostPagesMessage);
    std::memcpy(LostPagesMessage, message.data(), LostPagesMessageSize);
    struct sigaction action {};
    action.sa_handler = OnLostPages;
    ::sigaction(SIGBUS, &action, nullptr);

    const TFileResult mapped = doc.File.MapLib(path);
    if (!mapped) ThrowRefused(mapped.reason);
    return Interpret(doc);
}

void OpenSupportedLibraryToRead(TLibDocument& doc, const std::string& path) {
    RequireSupported(doc, path, OpenLibraryToRead(doc, path));
}

void SaveLibrary(TLibDocument& doc, const std::string& path) {
    RequireOutputIsNotStandardOutput(path);
    const TFileResult saved = doc.File.SaveLib(path);
    if (!saved) ThrowRefused(saved.reason);
}

void PrintThenSaveLibrary(TLibDocument& doc, const std::string& path, const std::string& summary, TOutput& out) {
    RequireOutputIsNotStandardOutput(path);
    out << summary;
    if (!out.Flush())
        ThrowRefused("cannot write standard output: " + std::string(std::strerror(errno)) + "; " + path +
                     " was not written");
    SaveLibrary(doc, path);
}

int RequirePicture(const TLibDocument& doc, const std::string& path, const std::string& word) {
    // Separates a malformed word from a missing picture: "2x" and "-1" are usage errors, while "0"
    // is refused as a picture that does not exist.
    const bool digits = !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) ThrowUsage("picture number must be a whole number, not '" + word + "'");
    // A number past any integer names no picture either.
    const auto number = ParseWholeNumber(word);
    if (!number || *number < 1 || *number > doc.ImageCount)
        ThrowRefused(path + ": picture " + word + " does not exist (the library has " +
                     std::to_string(doc.ImageCount) + " pictures)");
    const int n = static_cast<int>(*number);
    // A picture can be listed in the table while its pixels lie beyond the end of a shortened
    // file, so the number alone is not enough.
    if (!PixelAreaInside(doc, n)) ThrowRefused(path + ": " + PictureOutsideFile(doc, n));
    return n;
}

std::optional<std::string> SlotOverflow(const TLibDocument& doc, int n) {
    if (PixelAreaFitsSlot(doc, n)) return std::nullopt;
    const TImageEntry& e = doc.ImageTable[n];
    // WritableSize leaves out the header, so it is added back to state the size of the whole slot.
    return "picture " + std::to_string(n) + " (" + SizeText(e.Width, e.Height) + ") does not fit its slot of " +
           std::to_string(ImageHeaderSize + WritableSize(doc, n)) +
           " bytes: writing it would overwrite the next picture's header";
}

void RequirePictureFitsSlot(const TLibDocument& doc, const std::string& path, int n) {
    if (const auto why = SlotOverflow(doc, n)) ThrowRefused(path + ": " + *why);
}

std::string SizeText(std::int32_t width, std::int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

void RequireVariantRow(const TLibDocument& doc, const std::string& path) {
    // Number 0 means that no known variant matched. CurrentVariant then gives no place to look for
    // the texts.
    if (doc.VariantNumber != 0) return;
    std::string digit = doc.VersionByte ? HexNumber(*doc.VersionByte) : std::string("missing");
    ThrowRefused(path + ": this library's version digit (" + digit + ") matches no known version of model \"" +
                 ModelCharacters(doc) + "\", so its texts cannot be located");
}

int RequireLanguage(const TLibDocument& doc, const std::string& path, const std::string& word) {
    // Must come first, because the language set below is taken from the variant.
    RequireVariantRow(doc, path);
    const int set = doc.CurrentVariant.LanguageSet;
    int slot = 0;
    if (const auto number = ParseWholeNumber(word)) {
        // A number outside the range, such as 0, leaves `slot` at 0 and ends in the refusal below,
        // which lists the valid slots.
        if (*number >= 1 && *number <= LanguageCount(set)) slot = static_cast<int>(*number);
    } else {
        std::string name = word;
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // The word is tried as a code first and otherwise kept as a name: "DE" becomes "de", then
        // "german", then its slot, while "German" is no code and is looked up as "german".
        slot = LanguageSlot(set, LanguageForCode(name).value_or(name));
    }
    if (slot == 0)
        ThrowRefused(path + ": no language '" + word + "' in this library (it holds " + LanguageList(set) + ")");
    // A valid slot may still have its block beyond the end of the file, so callers can count on
    // the block being inside once this returns.
    if (!LanguageBlockInside(doc, slot)) ThrowRefused(path + ": " + LanguageBlockOutsideFile(doc, slot));
    return slot;
}

// Always eight digits: 255 gives "0x000000ff". That takes 11 bytes with the ending zero, so 16 are
// enough.
std::string Hex32(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

std::string ModelCharacters(const TLibDocument& doc) {
    // The high byte is the first character: 0x4142 gives "AB".
    return {char(doc.ModelCode >> 8), char(doc.ModelCode & 0xFF)};
}

}  // namespace quorvane::cli
