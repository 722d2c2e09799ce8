// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"

#include <algorithm>
#include <charconv>

#include "cli/CliFailure.h"
#include "cli/InputOutput.h"

namespace quorvane::cli {

// Sorts a command's words into options and positionals and checks them for the commands.
// ParseArguments stores each option under its Name whichever spelling was typed, and Value and
// OutputPath look it up by that name. Wrong usage ends in ThrowUsage, whereas an absent option or
// a word that is no number comes back as nullopt.
std::optional<std::string> TArguments::Value(std::string_view option) const {
    const auto it = Options.find(option);
    if (it == Options.end()) return std::nullopt;
    return it->second;
}

// Looks at the raw words without knowing which options take values, so "-o --help" asks for help
// too.
bool AsksForHelp(std::span<const std::string> words) {
    for (const std::string& w : words) {
        if (w == "--") return false;
        if (w == "--help" || w == "-h") return true;
    }
    return false;
}

TArguments ParseArguments(std::span<const std::string> words, std::span<const TKnownOption> known) {
    TArguments args;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // A lone "-" is a name, not an option.
        if (optionsEnded || w.size() < 2 || w[0] != '-') {
            args.Positionals.push_back(w);
            continue;
        }
        if (w == "--") {
            optionsEnded = true;
            continue;
        }
        // The value, when it is joined to the option's name.
        std::optional<std::string> joined;
        const auto option = std::find_if(known.begin(), known.end(), [&](const TKnownOption& o) {
            for (std::string_view n : {o.Name, o.LongName}) {
                if (n.empty()) continue;
                if (w == n) return true;
                if (!o.TakesValue || !w.starts_with(n)) continue;
                // A two-character name takes its value directly, "-oa.dfu" giving "a.dfu"; a
                // longer one needs '=' between. w is longer than n here, as equality was ruled out
                // above, so w[n.size()] is a character of the word.
                const bool shortName = n.size() == 2;
                if (shortName || w[n.size()] == '=') {
                    joined = w.substr(n.size() + (shortName ? 0 : 1));
                    return true;
                }
            }
            return false;
        });
        // Relies on ThrowUsage not returning, since the next line dereferences option.
        if (option == known.end()) ThrowUsage("unknown option " + w);
        const std::string name(option->Name);
        // Keyed on Name, so the short and the long spelling of one option also count as twice.
        if (args.Has(name)) ThrowUsage("option " + name + " given twice");
        // Stays empty for an option without a value; its presence in Options is what Has reports.
        std::string value;
        if (joined) {
            value = *joined;
        } else if (option->TakesValue) {
            if (i + 1 >= words.size()) ThrowUsage("option " + w + " needs a value");
            // The next word is the value even if it begins with '-'.
            value = words[++i];
        }
        // An empty name would be written to, or read, as if it were one.
        if (option->TakesValue && value.empty()) ThrowUsage("option " + name + " needs a value, not an empty word");
        args.Options.emplace(name, std::move(value));
    }
    return args;
}

void RequirePositionals(const TArguments& args, std::size_t count) {
    if (args.Positionals.size() < count)
        ThrowUsage("missing argument (expected " + std::to_string(count) + ", got " +
                   std::to_string(args.Positionals.size()) + ")");
    // Names the first word too many: with count 1, "a b c" complains about 'b'.
    if (args.Positionals.size() > count)
        ThrowUsage("unexpected argument '" + args.Positionals[count] + "'");
}

std::optional<long long> ParseWholeNumber(std::string_view word) {
    // from_chars would accept a minus sign, so "-5" is turned away here.
    if (word.empty() || word.front() < '0' || word.front() > '9') return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end test refuses "12x", where parsing stops at the x; error covers a number too large
    // for long long.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::string OutputPath(const TArguments& args, const std::string& input) {
    const auto out = args.Value(OutputOption.Name);
    const bool inPlace = args.Has(InPlaceOption.Name);
    // Together with the next line this leaves exactly one of the two set, so a missing out at the
    // end means writing back to input.
    if (out && inPlace) ThrowUsage("give either -o OUT or --in-place, not both");
    if (!out && !inPlace) ThrowUsage("give -o OUT or --in-place to say where to write the library");
    // A library never goes to standard output by accident.
    if (out && *out == StandardStream) ThrowUsage("-o - is not taken: a library is written to a file");
    return out ? *out : input;
}

}  // namespace quorvane::cli
