// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a command's text goes: standard output or standard error, gathered
// in a buffer and written to the descriptor. The C++ streams would cost every
// run of the tool the set-up of their locale, more than a quick command's own
// work; this writes bytes and decimal numbers and nothing else.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace quorvane::cli {

class TOutput {
public:
    // How soon gathered text reaches the descriptor: at each line end (a
    // terminal, standard error: each line whole in one write), or when the
    // command is done; in any case once 64 KiB have gathered.
    enum class TBuffering { LineBuffered, FullyBuffered };

    TOutput(int fd, TBuffering buffering);
    // The buffering the C library would give the descriptor: line by line
    // for a terminal, otherwise in full.
    static TOutput ForStandardOutput(int fd);
    // Writes what is left; a failure here has nowhere to be reported.
    ~TOutput();
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;

    void Write(std::string_view bytes);

    TOutput& operator<<(std::string_view text) {
        Write(text);
        return *this;
    }
    TOutput& operator<<(const char* text) { return *this << std::string_view(text); }
    TOutput& operator<<(const std::string& text) { return *this << std::string_view(text); }
    TOutput& operator<<(char c) { return *this << std::string_view(&c, 1); }
    template <std::integral TNumber>
        requires(!std::same_as<TNumber, bool> && !std::same_as<TNumber, char> &&
                 !std::same_as<TNumber, signed char> && !std::same_as<TNumber, unsigned char>)
    TOutput& operator<<(TNumber number) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
    }

    // Writes everything gathered so far; false (with errno set) when the
    // descriptor refused this or any earlier write. After a refusal nothing
    // more is written.
    bool Flush();

private:
    int Fd;
    TBuffering Buffering;
    std::string Pending;
    int WriteError = 0;  // errno of the first refused write
};

}  // namespace quorvane::cli
