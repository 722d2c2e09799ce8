// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-cli: the library document's operations for batch work and scripts.
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Interruption.h"
#include "cli/Output.h"

int main(int argc, char** argv) {
    using quorvane::cli::TOutput;
    quorvane::cli::RemoveTemporaryFilesOnInterrupt();
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    TOutput out = TOutput::ForStandardOutput(STDOUT_FILENO);
    TOutput err(STDERR_FILENO, TOutput::TBuffering::LineBuffered);
    return quorvane::cli::RunCli(words, out, err);
}
