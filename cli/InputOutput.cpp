// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/InputOutput.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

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
    RequireOutputIsNotStandardOutput(path);
    const TFileResult written =
        WriteWholeFileAtomically(path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!written) ThrowRefused(written.reason);
}

namespace {

// The file `path` names, or for "-" the one open as `standardStream`.
std::optional<struct stat> FileOf(std::string_view path, int standardStream) {
    struct stat st {};
    const int found = path == StandardStream ? ::fstat(standardStream, &st) : ::stat(std::string(path).c_str(), &st);
    if (found != 0) return std::nullopt;
    return st;
}

bool SameFile(const std::optional<struct stat>& a, const std::optional<struct stat>& b) {
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

[[noreturn]] void ThrowStandardOutputIsInput(const std::string& input, const std::string& role) {
    ThrowRefused("standard output is the " + role + " being read (" + InputName(input) +
                 "); what is printed would damage it, so nothing was written");
}

}  // namespace

void RequireOutputIsNotInput(const std::string& output, const std::string& input, const std::string& role) {
    const auto in = FileOf(input, STDIN_FILENO);
    if (SameFile(FileOf(output, STDOUT_FILENO), in)) {
        if (output == StandardStream) ThrowStandardOutputIsInput(input, role);
        ThrowRefused(output + ": this is the " + role + " being read (" + InputName(input) +
                     "); writing it would destroy it, so nothing was written");
    }
    if (output != StandardStream && SameFile(FileOf(StandardStream, STDOUT_FILENO), in))
        ThrowStandardOutputIsInput(input, role);
}

void RequireOutputIsNotStandardOutput(const std::string& output) {
    if (output != StandardStream && SameFile(FileOf(output, STDOUT_FILENO), FileOf(StandardStream, STDOUT_FILENO)))
        ThrowRefused("standard output is " + output +
                     ", which this command writes; what is printed would go into it, so nothing was written");
}

namespace {

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

TFileInMemory::TFileInMemory(std::string_view bytes) {
    Fd = ::memfd_create("quorvane-po", MFD_CLOEXEC);
    if (Fd < 0) ThrowRefused("cannot hold the PO file in memory: " + ErrorText(errno));
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(Fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(Fd);
            ThrowRefused("cannot hold the PO file in memory: " + ErrorText(error));
        }
        done += static_cast<std::size_t>(n);
    }
    FilePath = DescriptorPath(Fd);
}

TFileInMemory::~TFileInMemory() { ::close(Fd); }

TFileToMemory::TFileToMemory() {
    int data[2], stop[2];
    if (::pipe2(data, O_CLOEXEC) != 0) ThrowRefused("cannot make the PO file: " + ErrorText(errno));
    if (::pipe2(stop, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(data[0]);
        ::close(data[1]);
        ThrowRefused("cannot make the PO file: " + ErrorText(error));
    }
    ReadEnd = data[0];
    WriteEnd = data[1];
    StopRead = stop[0];
    StopWrite = stop[1];
    FilePath = DescriptorPath(WriteEnd);
    Drainer = std::thread([this] { Drain(); });
}

TFileToMemory::~TFileToMemory() {
    Stop();
    for (int fd : {ReadEnd, WriteEnd, StopRead, StopWrite})
        if (fd >= 0) ::close(fd);
}

void TFileToMemory::Drain() {
    char buffer[1 << 16];
    const auto readSome = [&] {
        const ssize_t n = ::read(ReadEnd, buffer, sizeof buffer);
        if (n > 0) Gathered.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && errno != EINTR && errno != EAGAIN) DrainError = errno;
        return n;
    };
    for (;;) {
        pollfd watched[2] = {{ReadEnd, POLLIN, 0}, {StopRead, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            DrainError = errno;
            return;
        }
        if (watched[0].revents & (POLLIN | POLLHUP)) {
            // At the end (every writer gone) nothing more can come.
            if (const ssize_t n = readSome(); n == 0 || (n < 0 && DrainError)) return;
            continue;
        }
        if (watched[1].revents) {
            // The writer is done: all it wrote waits in the pipe (a writer
            // whose library lost track of its descriptor never closes it).
            ::fcntl(ReadEnd, F_SETFL, O_NONBLOCK);
            while (readSome() > 0) {
            }
            return;
        }
    }
}

void TFileToMemory::Stop() {
    if (!Drainer.joinable()) return;
    const char done = 1;
    while (::write(StopWrite, &done, 1) < 0 && errno == EINTR) {
    }
    Drainer.join();
}

std::string TFileToMemory::Take() {
    Stop();
    if (DrainError) ThrowRefused("cannot make the PO file: " + ErrorText(DrainError));
    return std::move(Gathered);
}

}  // namespace quorvane::cli
