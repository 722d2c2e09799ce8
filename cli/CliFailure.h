// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a command ends early: a usage error (exit status 2) or an input that is
// refused (exit status 1). The message becomes the one "error: " line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane::cli {

class TOutput;

inline constexpr int ExitOk = 0;
inline constexpr int ExitRefused = 1;
inline constexpr int ExitUsage = 2;

class TCliFailure : public std::runtime_error {
public:
    TCliFailure(int exitCode, const std::string& message)
        : std::runtime_error(message), ExitCode(exitCode), Messages{message} {}
    int ExitCode;
    // A usage error: the dispatcher adds the command's synopsis to it.
    bool ShowsUsage = false;
    // Each problem of a refusal that reports them all: one "error: " line each.
    std::vector<std::string> Messages;
};

[[noreturn]] void ThrowUsage(const std::string& message);
[[noreturn]] void ThrowRefused(const std::string& message);
// Refused for every one of `messages` (at least one).
[[noreturn]] void ThrowRefused(const std::vector<std::string>& messages);

// A "warning: " line on the error stream of the command that is running.
void Warn(const std::string& message);

// Routes Warn to `err` while it lives (the dispatcher holds one per run).
class TWarningStream {
public:
    explicit TWarningStream(TOutput& err);
    ~TWarningStream();
    TWarningStream(const TWarningStream&) = delete;
    TWarningStream& operator=(const TWarningStream&) = delete;

private:
    TOutput* Previous;
};

}  // namespace quorvane::cli
