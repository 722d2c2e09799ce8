// How a command ends early: a usage error (exit status 2) or an input that is
// refused (exit status 1). The message becomes the one "error: " line.
#pragma once

#include <stdexcept>
#include <string>

namespace quorvane::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitRefused = 1;
inline constexpr int ExitUsage = 2;

class TCliFailure : public std::runtime_error {
public:
    TCliFailure(int exitCode, const std::string& message)
        : std::runtime_error(message), ExitCode(exitCode) {}
    int ExitCode;
};

[[noreturn]] void ThrowUsage(const std::string& message);
[[noreturn]] void ThrowRefused(const std::string& message);

}  // namespace quorvane::cli
