#include "cli/Output.h"

#include <unistd.h>

#include <cerrno>

namespace quorvane::cli {

TOutput::TOutput(int fd, TBuffering buffering) : Fd(fd), Buffering(buffering) {}

TOutput TOutput::ForStandardOutput(int fd) {
    return TOutput(fd, ::isatty(fd) ? TBuffering::LineBuffered : TBuffering::FullyBuffered);
}

TOutput::~TOutput() { Flush(); }

void TOutput::Write(std::string_view bytes) {
    Pending.append(bytes);
    const bool due = Buffering == TBuffering::Unbuffered ||
                     (Buffering == TBuffering::LineBuffered && bytes.find('\n') != std::string_view::npos);
    if (due) Flush();
}

bool TOutput::Flush() {
    std::size_t written = 0;
    bool ok = true;
    while (written < Pending.size()) {
        const ssize_t n = ::write(Fd, Pending.data() + written, Pending.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    Pending.clear();
    return ok;
}

}  // namespace quorvane::cli
