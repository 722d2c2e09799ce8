// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Libraries opened by name when first needed: what is found works, and what
// is missing says what it is instead of leaving a null pointer to be called.
#include <gtest/gtest.h>

#include <cstring>

#include "core/OnDemandLibrary.h"

namespace quorvane {
namespace {

TEST(OnDemandLibraryTest, FindsFunctionsAndNamesWhatIsMissing) {
    TOnDemandLibrary libc("libc.so.6");
    using TStrlen = decltype(&std::strlen);
    const auto found = reinterpret_cast<TStrlen>(libc.Find("strlen"));
    ASSERT_NE(found, nullptr) << libc.Problem();
    EXPECT_EQ(found("seven c"), 7u);
    EXPECT_TRUE(libc.Problem().empty()) << libc.Problem();

    EXPECT_EQ(libc.Find("quorvane_no_such_function"), nullptr);
    EXPECT_NE(libc.Problem().find("quorvane_no_such_function"), std::string::npos) << libc.Problem();
    // The first problem is the one kept.
    EXPECT_EQ(libc.Find("quorvane_another_missing_function"), nullptr);
    EXPECT_EQ(libc.Problem().find("quorvane_another_missing_function"), std::string::npos) << libc.Problem();

    TOnDemandLibrary none("libquorvane-none.so.0");
    EXPECT_NE(none.Problem().find("libquorvane-none.so.0"), std::string::npos) << none.Problem();
    EXPECT_EQ(none.Find("strlen"), nullptr);
}

}  // namespace
}  // namespace quorvane
