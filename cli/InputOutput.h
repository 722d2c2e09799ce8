// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a command's files come from and go to: "-" names standard input or
// standard output, any other name a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
// Standard streams and names of no existing file pass.
void RequireOutputIsNotInput(const std::string& output, const std::string& input, const std::string& role);

// A fresh empty file in the temporary folder for a library that reads or
// writes only named files; removed again with this object.
class TTempFile {
public:
    TTempFile();
    ~TTempFile();
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    const std::string& Path() const { return FilePath; }
    // Replaces the file's contents by `bytes`; refused when that fails.
    void Write(std::string_view bytes) const;
    // The file's contents; refused when it cannot be read.
    std::string Read() const;

private:
    std::string FilePath;
    int InterruptPlace = -1;  // in the list of files an interrupt removes
};

}  // namespace quorvane::cli
