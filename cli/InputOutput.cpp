// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/InputOutput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "cli/CliFailure.h"
#include "cli/Interruption.h"
#include "cli/Output.h"
#include "core/FileIo.h"

namespace quorvane::cli {

namespace {

// All of standard input, read through its descriptor so that binary data
// passes untouched; refused beyond `maxSize` bytes.
void ReadStandardInput(std::int64_t maxSize, std::vector<std::uint8_t>& bytes) {
    // Collected apart from `bytes`, so the caller's vector is unchanged if reading is refused
    // halfway.
    std::vector<std::uint8_t> read;
    std::uint8_t buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // A pipe or terminal may hand over less than a full buffer at any time, so only a count of
        // 0 means the end.
        if (n == 0) break;
        if (n < 0) {
            // A signal arrived before any data did; nothing was lost and the read is repeated.
            if (errno == EINTR) continue;
            ThrowRefused("cannot read standard input: " + std::string(std::strerror(errno)));
        }
        // Tested before the bytes are added, so the vector never grows past the limit. With a
        // limit of 100 and 90 bytes held, 10 more pass and 11 are refused.
        if (std::int64_t(read.size()) + n > maxSize)
            ThrowRefused("standard input holds more than " + std::to_string(maxSize) + " bytes");
        read.insert(read.end(), buffer, buffer + n);
    }
    bytes = std::move(read);
}

}  // namespace

std::string InputName(const std::string& path) { return path == StandardStream ? "<stdin>" : path; }

void ReadInput(const std::string& path, std::int64_t maxSize, std::vector<std::uint8_t>& bytes) {
    if (path == StandardStream) return ReadStandardInput(maxSize, bytes);
    const TFileResult read = ReadWholeFile(path, maxSize, bytes);
    if (!read) ThrowRefused(read.reason);
}

void WriteOutput(const std::string& path, std::string_view bytes, TOutput& out) {
    if (path == StandardStream) {
        out.Write(bytes);
        return;
    }
    const TFileResult written =
        WriteWholeFileAtomically(path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!written) ThrowRefused(written.reason);
}

void RequireOutputIsNotInput(const std::string& output, const std::string& input, const std::string& role) {
    // Without this, stat would look for a file that is really named "-".
    if (output == StandardStream || input == StandardStream) return;
    struct stat out {}, in {};
    if (::stat(output.c_str(), &out) != 0 || ::stat(input.c_str(), &in) != 0) return;
    // Inode numbers are unique only within one device, so both numbers must match.
    if (out.st_dev == in.st_dev && out.st_ino == in.st_ino)
        ThrowRefused(output + ": this is the " + role + " being read (" + input +
                     "); writing it would destroy it, so nothing was written");
}

TTempFile::TTempFile() {
    std::error_code error;
    std::filesystem::path dir = std::filesystem::temp_directory_path(error);
    if (error) dir = "/tmp";
    std::string pattern = (dir / "quorvane-XXXXXX").string();
    // mkstemp creates the file and puts the chosen name into `pattern` in place, so the path is
    // known only after this call.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) ThrowRefused("cannot make a temporary file in " + dir.string() + ": " + std::strerror(errno));
    ::close(fd);
    FilePath = pattern;
    // The path is copied into the list. If the list is full the place is -1, and the file is then
    // removed by the destructor alone.
    InterruptPlace = NoteTemporaryFile(FilePath.c_str());
}

TTempFile::~TTempFile() {
    ::unlink(FilePath.c_str());
    // Forgotten only after the unlink, so an interrupt between the two steps still finds the file
    // in the list.
    ForgetTemporaryFile(InterruptPlace);
}

void TTempFile::Write(std::string_view bytes) const {
    const TFileResult written =
        WriteWholeFileAtomically(FilePath, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!written) ThrowRefused(written.reason);
}

std::string TTempFile::Read() const {
    std::vector<std::uint8_t> bytes;
    // The same size limit as for a library applies; a larger file is refused, not cut.
    const TFileResult read = ReadWholeFile(FilePath, MaxLibSize, bytes);
    if (!read) ThrowRefused(read.reason);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace quorvane::cli
