#include "cli/CliFailure.h"

namespace quorvane::cli {

void ThrowUsage(const std::string& message) { throw TCliFailure(ExitUsage, message); }
void ThrowRefused(const std::string& message) { throw TCliFailure(ExitRefused, message); }

}  // namespace quorvane::cli
