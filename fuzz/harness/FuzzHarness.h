// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each fuzz target does with one input. The fuzz targets and the
// regression test that replays fuzz/regressions/ call the same functions, so a
// kept crash input is checked in every build, not only under the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::fuzz {

// Each function runs one input and returns what went wrong beyond a crash: an
// empty string when every property held, otherwise a description of the
// first one broken. Under AddressSanitizer any access to the spare byte or
// beyond the end of the document is reported as well.

// The input as a library: identified and scanned, every picture decoded and
// encoded back (one whose pixels would reach into the next picture's header
// must be refused), every language slot 1..5 read and written back, checksum
// stored. Done three times: in a fresh document, and after a model "10" and a
// model "12" sample, whose variant rows stay in force when the input's digit
// chooses none.
std::string RunLibraryInput(const std::uint8_t* data, std::size_t size);

// The line counts and widths a set-texts file is parsed for: every variant
// row's, and a few small ones that short inputs can fill.
std::vector<std::pair<int, int>> TextFileShapes();

// The input as a set-texts file. Its first byte picks one of TextFileShapes
// (modulo their number); the rest is the text.
std::string RunTextsFileInput(const std::uint8_t* data, std::size_t size);

// The input as a BMP or PNG file, decoded as quorvane-cli import does.
std::string RunImageFileInput(const std::uint8_t* data, std::size_t size);

}  // namespace quorvane::fuzz
