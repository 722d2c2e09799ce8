// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every input a fuzzer once failed on, kept in fuzz/regressions/TARGET/, runs
// through the same code as that fuzz target, in every build.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/harness/FuzzHarness.h"

namespace quorvane::fuzz {
namespace {

using TRun = std::string (*)(const std::uint8_t*, std::size_t);

struct TTarget {
    const char* folder;
    TRun run;
};

class FuzzRegressionTest : public ::testing::TestWithParam<TTarget> {};

TEST_P(FuzzRegressionTest, EveryKeptInputHoldsEveryProperty) {
    const std::filesystem::path dir = std::filesystem::path(QUORVANE_FUZZ_REGRESSIONS) / GetParam().folder;
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(GetParam().run(bytes.data(), bytes.size()), "") << entry.path();
        ++replayed;
    }
    // A folder without inputs would pass while checking nothing.
    EXPECT_GT(replayed, 0) << "no input kept in " << dir;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest,
                         ::testing::Values(TTarget{"library", RunLibraryInput},
                                           TTarget{"texts_file", RunTextsFileInput},
                                           TTarget{"image_file", RunImageFileInput}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace quorvane::fuzz
