// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words after a subcommand: positional arguments and the options the
// subcommand knows. Options may stand anywhere; "--" ends them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

struct TKnownOption {
    std::string_view Name;  // "-o", "--in-place", "--json"
    bool TakesValue = false;
    std::string_view LongName = {};  // another name for it ("--output" for "-o")
};

struct TArguments {
    std::vector<std::string> Positionals;
    std::map<std::string, std::string, std::less<>> Options;  // flags map to ""

    bool Has(std::string_view option) const { return Options.find(option) != Options.end(); }
    std::optional<std::string> Value(std::string_view option) const;
};

// True when "--help" or "-h" stands among `words` before any "--".
bool AsksForHelp(std::span<const std::string> words);

// Splits `words` by `known`; an unknown option, a repeated one or an option
// without its value is a usage error. An option's value may also be joined to
// it: "-oFILE" for a one-letter option, "--output=FILE" for a long one.
TArguments ParseArguments(std::span<const std::string> words, std::span<const TKnownOption> known);

// Usage error unless there are exactly `count` positionals.
void RequirePositionals(const TArguments& args, std::size_t count);

// A whole decimal number in `word` ("12", not "12x", " 12" or "-"), or none.
std::optional<long long> ParseWholeNumber(std::string_view word);

// The options shared by every command that writes a library.
inline constexpr TKnownOption OutputOption{"-o", true, "--output"};
inline constexpr TKnownOption InPlaceOption{"--in-place", false};

// The path a writing command saves to: OUT of "-o OUT", or `input` for
// "--in-place". Exactly one of the two must be given.
std::string OutputPath(const TArguments& args, const std::string& input);

}  // namespace quorvane::cli
