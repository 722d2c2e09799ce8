#include "cli/CliFailure.h"

#include <ostream>

namespace quorvane::cli {

namespace {

std::ostream* WarningStream = nullptr;

}  // namespace

void ThrowUsage(const std::string& message) { throw TCliFailure(ExitUsage, message); }
void ThrowRefused(const std::string& message) { throw TCliFailure(ExitRefused, message); }

void ThrowRefused(const std::vector<std::string>& messages) {
    TCliFailure failure(ExitRefused, messages.empty() ? std::string("refused") : messages.front());
    if (!messages.empty()) failure.Messages = messages;
    throw failure;
}

void Warn(const std::string& message) {
    if (WarningStream) *WarningStream << "warning: " << message << '\n';
}

TWarningStream::TWarningStream(std::ostream& err) : Previous(WarningStream) { WarningStream = &err; }
TWarningStream::~TWarningStream() { WarningStream = Previous; }

}  // namespace quorvane::cli
