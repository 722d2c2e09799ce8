// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliFailure.h"

#include "cli/Output.h"

namespace quorvane::cli {

namespace {

// Builds the failures that end a command and routes warnings to the current run's stream. Warn
// writes through this shared pointer, which a TWarningStream sets; without one, warnings are
// dropped.
TOutput* WarningStream = nullptr;

}  // namespace

void ThrowUsage(const std::string& message) {
    TCliFailure failure(ExitUsage, message);
    failure.ShowsUsage = true;
    throw failure;
}
void ThrowRefused(const std::string& message) { throw TCliFailure(ExitRefused, message); }

void ThrowRefused(const std::vector<std::string>& messages) {
    TCliFailure failure(ExitRefused, messages.empty() ? std::string("refused") : messages.front());
    // Replaces the one-element list the constructor made; what() keeps the first message only.
    if (!messages.empty()) failure.Messages = messages;
    throw failure;
}

void Warn(const std::string& message) {
    if (WarningStream) *WarningStream << "warning: " << message << '\n';
}

TWarningStream::TWarningStream(TOutput& err) : Previous(WarningStream) { WarningStream = &err; }
// Restoring the previous stream lets these objects nest, provided the last one made is destroyed
// first.
TWarningStream::~TWarningStream() { WarningStream = Previous; }

}  // namespace quorvane::cli
