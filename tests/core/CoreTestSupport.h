// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the library document's tests: hand-built
// libraries, a scratch folder, and whole-file reading.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LibDocument.h"

namespace quorvane::testing {

using Bytes = std::vector<std::uint8_t>;

// A library of `size` zero bytes carrying the two model characters at 27-28
// and, when it fits, `digit` at the model's digit offset.
inline Bytes MakeBytes(std::size_t size, std::uint16_t model, std::uint8_t digit = 0) {
    Bytes bytes(size, 0);
    if (size > 28) {
        bytes[27] = static_cast<std::uint8_t>(model >> 8);
        bytes[28] = static_cast<std::uint8_t>(model & 0xFF);
    }
    const std::int64_t at = VersionDigitOffset(model);
    if (at >= 0 && std::size_t(at) < size) bytes[std::size_t(at)] = digit;
    return bytes;
}

inline void PutU16(Bytes& bytes, std::size_t at, std::uint16_t v) {
    bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// An 8-byte picture header; bytes 6-7 get a value no walk may interpret.
inline void PutHeader(Bytes& bytes, std::size_t at, std::uint16_t marker, std::uint16_t width,
                      std::uint16_t height) {
    PutU16(bytes, at, marker);
    PutU16(bytes, at + 2, width);
    PutU16(bytes, at + 4, height);
    if (at + 7 < bytes.size()) PutU16(bytes, at + 6, 0xBEEF);
}

// A document holding `bytes`, identified and scanned as a load would.
inline TLibDocument DocumentOf(Bytes bytes) {
    TLibDocument doc;
    doc.File.Assign(std::move(bytes));
    Interpret(doc);
    return doc;
}

inline Bytes HeldBytes(const TLibFile& file) {
    return Bytes(file.LibBytes.begin(), file.LibBytes.begin() + file.LibSize);
}

inline Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace quorvane::testing
