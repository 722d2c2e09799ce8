// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a command's files come from and go to: "-" names standard input or
// standard output, any other name a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quorvane::cli {

class TOutput;

// The name that stands for standard input or standard output.
inline constexpr std::string_view StandardStream = "-";

// The name to show in messages about `path`: "<stdin>" for "-".
std::string InputName(const std::string& path);

// Reads the file at `path`, or all of standard input for "-", into `bytes`;
// refused when it cannot be read or holds more than `maxSize` bytes.
void ReadInput(const std::string& path, std::int64_t maxSize, std::vector<std::uint8_t>& bytes);

// Writes `bytes` to `out` for "-", otherwise atomically to the file `path`;
// refused when that fails.
void WriteOutput(const std::string& path, std::string_view bytes, TOutput& out);

// Refused when `output` is the same file as the input `input` (the same
// device and inode, however symbolic or hard links lead there), which writing
// it would destroy; `role` says what the input is ("library", "PO file").
// "-" stands for standard output as `output` and standard input as `input`.
// Standard output, where the command prints, may not be `input` either.
// Names of no existing file pass.
void RequireOutputIsNotInput(const std::string& output, const std::string& input, const std::string& role);

// Refused when standard output is the file `output` that the command writes:
// what it prints would go into that file.
void RequireOutputIsNotStandardOutput(const std::string& output);

// Bytes handed to a library that reads only named files: a file in memory,
// named by its descriptor (/proc/self/fd/N), so that no temporary folder is
// needed, no full disk cuts it short and nothing stays behind, not even when
// the program is killed. Refused, with the cause, when it cannot be made.
class TFileInMemory {
public:
    explicit TFileInMemory(std::string_view bytes);
    ~TFileInMemory();
    TFileInMemory(const TFileInMemory&) = delete;
    TFileInMemory& operator=(const TFileInMemory&) = delete;

    const std::string& Path() const { return FilePath; }

private:
    int Fd = -1;
    std::string FilePath;
};

// What a library that writes only named files writes to Path(), gathered in
// memory: Path() names a pipe that a thread of this object drains, so that
// neither a full disk nor the file size limit can cut it short, and nothing
// stays behind. Take() returns everything written to it.
class TFileToMemory {
public:
    TFileToMemory();
    ~TFileToMemory();
    TFileToMemory(const TFileToMemory&) = delete;
    TFileToMemory& operator=(const TFileToMemory&) = delete;

    const std::string& Path() const { return FilePath; }
    // Everything written to Path() so far; call it once the writer is done.
    std::string Take();

private:
    void Drain();
    void Stop();

    int ReadEnd = -1, WriteEnd = -1;
    int StopRead = -1, StopWrite = -1;  // tells the thread to take what is left and end
    std::string FilePath;
    std::string Gathered;
    int DrainError = 0;  // errno of a failed read, seen by Take()
    std::thread Drainer;
};

}  // namespace quorvane::cli
