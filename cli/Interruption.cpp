// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Interruption.h"

#include <unistd.h>

#include <csignal>
#include <vector>

#include "core/FileIo.h"

namespace quorvane::cli {

namespace {

// May only read memory and call unlink.
extern "C" void OnInterrupt(int signal) {
    if (const char* saving = PendingTemporaryFile(); saving[0] != '\0') ::unlink(saving);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Whether the caller left `signal` ignored, which the program keeps.
bool Ignored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void RemoveTemporaryFilesOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigfillset(&action.sa_mask);  // one handler at a time
    // Every signal whose default action ends the program, but for those of a
    // fault in the program itself (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT,
    // SIGTRAP, SIGSYS), whose handling belongs to a debugger or sanitizer.
    std::vector<int> ending = {SIGHUP, SIGINT,    SIGQUIT, SIGTERM, SIGPIPE, SIGUSR1, SIGUSR2,
                               SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) ending.push_back(signal);
    for (int signal : ending)
        if (!Ignored(signal)) ::sigaction(signal, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quorvane::cli
