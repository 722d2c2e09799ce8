// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared libraries opened the first time one of their functions is needed.
// Linked in, libgettextpo (PO files) and libpng (PNG files) would be mapped
// and relocated, with what they need in turn, by every run of quorvane-cli:
// more than a quick command such as verify spends on its own work.
#pragma once

#include <string>

namespace quorvane {

// Finds functions by name in the library `soname`, which stays open for the
// rest of the process.
class TOnDemandLibrary {
public:
    explicit TOnDemandLibrary(const char* soname);

    // The function's address; null, with the problem noted, when missing.
    void* Find(const char* name);

    // Why the library, or a function asked for, cannot be used: empty when
    // every one was found.
    const std::string& Problem() const { return FirstProblem; }

private:
    void* Handle = nullptr;
    std::string FirstProblem;
};

}  // namespace quorvane

// A table of a library's functions is a struct with one pointer member per
// function, declared from a list F(name) F(name) ... with this:
#define QUORVANE_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;

// The name a function is found by: the expansion of `name`, since headers
// define some functions as macros for a versioned name.
#define QUORVANE_SYMBOL_NAME(name) QUORVANE_SYMBOL_NAME_OF(name)
#define QUORVANE_SYMBOL_NAME_OF(name) #name

// Fills the member `name` of the table `table` from `library`.
#define QUORVANE_FIND_FUNCTION(library, table, name) \
    table.name = reinterpret_cast<decltype(table.name)>(library.Find(QUORVANE_SYMBOL_NAME(name)));
