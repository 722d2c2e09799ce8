// quorvane-cli: the library document's operations for batch work and scripts.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    return quorvane::cli::RunCli(words, std::cout, std::cerr);
}
