// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Output.h"

#include <unistd.h>

#include <cerrno>

namespace quorvane::cli {

// Gathers text in Pending and hands it to the descriptor once 64 KiB are held, when a newline
// arrives in line-buffered mode, or at destruction. The first failed write is kept in WriteError,
// and from then on Flush drops the text unwritten and returns false.
TOutput::TOutput(int fd, TBuffering buffering) : Fd(fd), Buffering(buffering) {}

TOutput TOutput::ForStandardOutput(int fd) {
    return TOutput(fd, ::isatty(fd) ? TBuffering::LineBuffered : TBuffering::FullyBuffered);
}

TOutput::~TOutput() { Flush(); }

void TOutput::Write(std::string_view bytes) {
    Pending.append(bytes);
    // A long output (a picture to a pipe) flows out as it is made.
    constexpr std::size_t Enough = 1 << 16;
    if (Pending.size() >= Enough ||
        (Buffering == TBuffering::LineBuffered && bytes.find('\n') != std::string_view::npos))
        Flush();
}

bool TOutput::Flush() {
    std::size_t written = 0;
    while (written < Pending.size() && WriteError == 0) {
        const ssize_t n = ::write(Fd, Pending.data() + written, Pending.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing sets no errno, so EIO stands in and ends the loop.
        if (n <= 0) WriteError = n < 0 ? errno : EIO;
        else written += static_cast<std::size_t>(n);
    }
    Pending.clear();
    if (WriteError == 0) return true;
    errno = WriteError;
    return false;
}

}  // namespace quorvane::cli
