// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OnDemandLibrary.h"

#include <dlfcn.h>

namespace quorvane {

namespace {

std::string LastLoaderError() {
    const char* why = ::dlerror();
    return why ? why : "unknown";
}

}  // namespace

TOnDemandLibrary::TOnDemandLibrary(const char* soname) {
    // Never closed: the functions found are used until the process ends.
    Handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!Handle) FirstProblem = LastLoaderError();
}

void* TOnDemandLibrary::Find(const char* name) {
    if (!Handle) return nullptr;
    void* const function = ::dlsym(Handle, name);
    if (!function && FirstProblem.empty()) FirstProblem = LastLoaderError();
    return function;
}

}  // namespace quorvane
