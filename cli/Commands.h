// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The subcommands of quorvane-cli and the dispatcher that runs one of them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"

namespace quorvane::cli {

class TOutput;

struct TCommand {
    std::string_view Name;
    std::string_view Synopsis;     // the arguments, after the name
    std::string_view Summary;      // one line for the command list
    std::string_view Description;  // the rest of its --help
    std::vector<TKnownOption> Options;
    // Runs the command on its parsed arguments; returns the exit status or
    // throws TCliFailure.
    int (*Run)(const TArguments& args, TOutput& out);
};

// Each group of commands, from its Commands*.cpp file.
std::vector<TCommand> InfoCommands();      // info, images
std::vector<TCommand> ImageCommands();     // export, import
std::vector<TCommand> TextCommands();      // texts, set-texts
std::vector<TCommand> ChecksumCommands();  // verify, fix-checksum, make-sample
std::vector<TCommand> MapCommands();       // map
std::vector<TCommand> DiffCommands();      // diff

// The whole tool: `words` are the arguments after the program name. Output
// goes to `out`, the one "error: " line of a failure to `err`.
int RunCli(std::span<const std::string> words, TOutput& out, TOutput& err);

}  // namespace quorvane::cli
