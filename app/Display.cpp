// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Display.h"

#include <sstream>

namespace quorvane::app {

namespace {

// Works out from the request and a caller-supplied environment lookup whether the window can open,
// and words the reason if not. The -platform value outranks QT_QPA_PLATFORM; with neither, one
// display variable is enough. Otherwise the list is walked until an entry has its display or needs
// none, which gives the empty result.
bool IsSet(const TEnvironment& environment, const char* name) {
    const char* value = environment(name);
    return value && *value;
}

}  // namespace

std::string MissingDisplay(const TStartRequest& request, const TEnvironment& environment) {
    const bool x11 = IsSet(environment, "DISPLAY") || request.DisplayOption;
    const bool wayland = IsSet(environment, "WAYLAND_DISPLAY");
    std::string platforms = request.Platform;
    if (platforms.empty() && IsSet(environment, "QT_QPA_PLATFORM")) platforms = environment("QT_QPA_PLATFORM");
    if (platforms.empty()) {
        if (x11 || wayland) return {};
        return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    // "wayland;xcb": Qt tries each in turn; "xcb:option=value": options after the colon.
    std::istringstream list(platforms);
    std::string needs;
    for (std::string platform; std::getline(list, platform, ';');) {
        const std::string name = platform.substr(0, platform.find(':'));
        if (name == "xcb") {
            if (x11) return {};
            // Unmet needs add up: "xcb;wayland" with nothing set ends as "DISPLAY or
            // WAYLAND_DISPLAY".
            needs += needs.empty() ? "DISPLAY" : " or DISPLAY";
        } else if (name.rfind("wayland", 0) == 0) {
            if (wayland) return {};
            needs += needs.empty() ? "WAYLAND_DISPLAY" : " or WAYLAND_DISPLAY";
        } else if (!name.empty()) {
            return {};
        }
    }
    // needs is still empty when the list held only empty names, as in ";".
    return "no display to open the window on: the Qt platform '" + platforms + "' needs " +
           (needs.empty() ? std::string("a name") : needs + ", which is not set");
}

}  // namespace quorvane::app
