// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "cli/CliFailure.h"
#include "cli/Output.h"
#include "quorvane/Version.h"

namespace quorvane::cli {

namespace {

// Runs one subcommand and turns its outcome into an exit status. RunCli sets up the warning stream
// and calls Dispatch, which gathers the command table, answers help and version requests itself,
// and otherwise parses the arguments and calls the command's Run. Failures travel up as
// exceptions: Dispatch adds the synopsis to usage errors, and RunCli prints the messages and
// returns the status.
constexpr std::string_view Program = "quorvane-cli";

std::vector<TCommand> AllCommands() {
    std::vector<TCommand> all;
    // The order of the groups is also the order of the command list in the tool's help.
    for (auto group : {InfoCommands, ImageCommands, TextCommands, ChecksumCommands, MapCommands, DiffCommands})
        for (TCommand& c : group()) all.push_back(std::move(c));
    return all;
}

void PrintToolHelp(TOutput& out, const std::vector<TCommand>& commands) {
    out << "usage: " << Program << " COMMAND [ARGS...]\n"
        << "       " << Program << " COMMAND --help\n"
        << "       " << Program << " --version\n\n"
        << "Reads and changes the pictures and texts of a \".dfu\" device library.\n"
        << "A command that writes a library takes -o OUT (also -oOUT, --output OUT,\n"
        << "--output=OUT) or --in-place; the file is written whole with a fresh\n"
        << "checksum, and nothing is written on any error or when interrupted; a library\n"
        << "is never written to standard output (-o -), and an output that is one of the\n"
        << "command's other inputs is refused.\n"
        << "Exit status: 0 success, 1 input refused, 2 usage error.\n\ncommands:\n";
    std::size_t width = 0;
    for (const TCommand& c : commands) width = std::max(width, c.Name.size());
    // Names are padded to the longest one plus two spaces: with a width of 12, "diff" is followed
    // by 10.
    for (const TCommand& c : commands)
        out << "  " << c.Name << std::string(width - c.Name.size() + 2, ' ') << c.Summary << '\n';
}

void PrintCommandHelp(TOutput& out, const TCommand& command) {
    out << "usage: " << Program << ' ' << command.Name << ' ' << command.Synopsis << "\n\n"
        << command.Summary << '\n';
    if (!command.Description.empty()) out << '\n' << command.Description;
}

int Dispatch(std::span<const std::string> words, TOutput& out) {
    const std::vector<TCommand> commands = AllCommands();
    if (words.empty()) ThrowUsage("no command given (try " + std::string(Program) + " --help)");
    const std::string& name = words[0];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintToolHelp(out, commands);
        return ExitOk;
    }
    if (name == "--version") {
        out << Program << ' ' << Version << '\n';
        return ExitOk;
    }
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const TCommand& c) { return c.Name == name; });
    // Thrown outside the try block below, since there is no command whose synopsis could be added.
    if (command == commands.end())
        ThrowUsage("unknown command '" + name + "' (try " + std::string(Program) + " --help)");
    const auto rest = words.subspan(1);
    // Asked before parsing, so that help is shown even when required arguments are missing or
    // others are wrong.
    if (AsksForHelp(rest)) {
        PrintCommandHelp(out, *command);
        return ExitOk;
    }
    try {
        return command->Run(ParseArguments(rest, command->Options), out);
    } catch (const TCliFailure& failure) {
        // Refusals go on unchanged, with all their messages.
        if (!failure.ShowsUsage) throw;
        // The new failure has ShowsUsage false and a single message, so the problem and the
        // synopsis come out as one "error: " line.
        throw TCliFailure(ExitUsage, std::string(failure.what()) + "; usage: " + std::string(Program) + " " +
                                         name + " " + std::string(command->Synopsis));
    }
}

}  // namespace

int RunCli(std::span<const std::string> words, TOutput& out, TOutput& err) {
    // Has to exist before Dispatch runs, or the warnings of the command would be lost.
    const TWarningStream warnings(err);
    int status = ExitOk;
    try {
        status = Dispatch(words, out);
    } catch (const TCliFailure& failure) {
        // What the command printed before it failed goes first.
        out.Flush();
        for (const std::string& message : failure.Messages) err << "error: " << message << '\n';
        return failure.ExitCode;
    } catch (const std::bad_alloc&) {
        out.Flush();
        err << "error: out of memory\n";
        return ExitRefused;
    }
    // A full disk behind standard output is a failure, not a quiet success.
    if (!out.Flush()) {
        err << "error: cannot write standard output: " << std::strerror(errno) << '\n';
        return ExitRefused;
    }
    return status;
}

}  // namespace quorvane::cli
