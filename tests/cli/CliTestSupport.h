// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running the built quorvane-cli and making its fixtures.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::clitest {

struct TRun {
    int Status = -1;  // exit status, -1 when the program did not exit normally
    int Signal = 0;   // the signal that ended it, if one did
    std::string Out;
    std::string Err;
};

// Runs quorvane-cli with `args` and collects its exit status and output.
TRun RunCli(const std::vector<std::string>& args);
// The same with `input` as its standard input (the test's own without it).
TRun RunCliWithInput(const std::vector<std::string>& args, const std::optional<std::string>& input);
// The same with standard output going to the file `stdoutPath` (Out stays empty).
TRun RunCliWithStdoutTo(const std::vector<std::string>& args, const std::string& stdoutPath);
// `addressSpace` limits the program's address space to so many bytes
// (RLIMIT_AS): a run that would make a large allocation fails instead.
TRun RunCliWith(const std::vector<std::string>& args, const std::optional<std::string>& input,
                const std::optional<std::string>& stdoutPath,
                std::optional<std::uint64_t> addressSpace = std::nullopt);

// How RunCliStarted starts the program.
struct TStart {
    std::optional<std::string> StdinFile = {};   // standard input reads it (none: the test's own)
    std::optional<std::string> StdoutFile = {};  // standard output appends to it (none: a pipe read into Out)
    std::function<void()> InChild = {};          // limits and signal dispositions, set in the child
};
TRun RunCliStarted(const std::vector<std::string>& args, const TStart& start);

// A folder of this test process, removed when the process ends.
const std::string& TempDir();

// A fresh path in TempDir() ending in `suffix`; no file exists there yet.
std::string FreshPath(const std::string& suffix);

// A fresh copy of the sample library of `variant` (made once per process).
std::string SampleCopy(int variant);

std::vector<std::uint8_t> ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);
bool Exists(const std::string& path);

// The single line a failing command prints: "error: ..." and one line end.
bool IsOneErrorLine(const std::string& err);

}  // namespace quorvane::clitest
