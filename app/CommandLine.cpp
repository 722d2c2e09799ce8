// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <string_view>

namespace quorvane::app {

namespace {

// The options Qt takes out of the command line itself, with one dash or two,
// as QApplication and its X11 platform read them.
struct TQtOption {
    // Held without dashes, since ReadCommandLine strips one or two before it looks a name up.
    std::string_view Name;
    // When true, ReadCommandLine steps over the next word as well. In "-title Demo a.dfu" the word
    // Demo is skipped and a.dfu becomes the file; with false here, Demo would count as a file and
    // the line would be refused as naming two.
    bool TakesValue;
};
// An option absent from this table, and not of the -NAME=VALUE kind below, ends in a usage error
// and so never reaches Qt.
constexpr TQtOption QtOptions[] = {
    {"platform", true},       {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},       {"qwindowtitle", true},  {"session", true},
    {"display", true},        {"geometry", true},           {"title", true},         {"icon", true},
    {"name", true},           {"style", true},              {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},   {"nograb", false},            {"dograb", false},
};
// Options Qt also takes as -NAME=VALUE.
constexpr std::string_view QtOptionsWithEquals[] = {"style", "stylesheet", "qmljsdebugger"};

// The match is exact and case-sensitive, so "platform=xcb" finds nothing. The pointer leads into
// the constant table and stays valid for the whole run; nullptr means the name is unknown.
const TQtOption* FindQtOption(std::string_view name) {
    for (const TQtOption& option : QtOptions)
        if (option.Name == name) return &option;
    return nullptr;
}

// Compares only what stands before the first '='. "style=fusion" is cut to "style" and accepted,
// while a bare "style" has no '=' and is left to FindQtOption. The text after the '=' is not
// looked at.
bool IsQtOptionWithEquals(std::string_view name) {
    const auto equals = name.find('=');
    if (equals == std::string_view::npos) return false;
    for (std::string_view known : QtOptionsWithEquals)
        if (name.substr(0, equals) == known) return true;
    return false;
}

// Starts from a fresh request, so a file or platform read before the error is dropped.
TStartRequest UsageError(std::string problem) {
    TStartRequest request;
    request.Action = TStartAction::saUsageError;
    request.Problem = std::move(problem);
    return request;
}

}  // namespace

// Reads from left to right, and the first help, version or bad option decides: "--help --bogus"
// asks for help, "--bogus --help" is an error. Surplus files are counted only after the loop, so
// "a b --help" still gives help.
TStartRequest ReadCommandLine(const std::vector<std::string>& arguments) {
    TStartRequest request;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The size test also makes argument[1] below a valid index. A lone "-" or an empty word
        // lands among the files.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            request.Action = TStartAction::saHelp;
            return request;
        } else if (argument == "--version") {
            request.Action = TStartAction::saVersion;
            return request;
        } else {
            // "-platform" and "--platform" both become "platform". The view points into the
            // current word and still does after ++i below, because argument stays bound to that
            // element.
            const std::string_view name = std::string_view(argument).substr(argument[1] == '-' ? 2 : 1);
            // Has to come before the table lookup, where "style=fusion" would be an unknown
            // option.
            if (IsQtOptionWithEquals(name)) continue;
            const TQtOption* option = FindQtOption(name);
            if (!option) return UsageError("unknown option '" + argument + "'");
            if (!option->TakesValue) continue;
            // Without this test, a value option in last place would make the code below read past
            // the end of the vector.
            if (i + 1 == arguments.size()) return UsageError("option '" + argument + "' needs a value");
            // The value is taken whatever it looks like: in "-title --help" the second word is the
            // title, not a request for help.
            ++i;
            // A later -platform replaces an earlier one.
            if (name == "platform") request.Platform = arguments[i];
            // Only the presence counts here; the display's name itself is not kept.
            if (name == "display") request.DisplayOption = true;
        }
    }
    if (files.size() > 1)
        return UsageError("one library at a time: '" + files[1] + "' is one file too many");
    if (!files.empty()) request.File = files.front();
    return request;
}

const char* HelpText() {
    return "Usage: quorvane [FILE]\n"
           "       quorvane --help | --version\n"
           "Change the pictures and texts inside a device's \".dfu\" library in a window.\n"
           "\n"
           "  FILE        the library to open at start, as \"load lib\" would\n"
           "  --help      print this help and exit\n"
           "  --version   print the version and exit\n"
           "Qt's own options (-platform NAME, -display DISPLAY, -style NAME, ...) are\n"
           "understood too; a file whose name begins with '-' follows \"--\".\n"
           "\n"
           "Keys in the window (F1 lists them all, with the controls' own):\n"
           "  Ctrl+O                 open a library (\"load lib\")\n"
           "  Ctrl+S                 save it in place, to its own file\n"
           "  Ctrl+Shift+S           save it as (\"save lib\")\n"
           "  Ctrl+R                 reload it from disk\n"
           "  Ctrl+Q                 quit, asking first about changes not saved\n"
           "  Ctrl+Z                 undo the last transfer\n"
           "  Ctrl+Shift+Z, Ctrl+Y   redo it\n"
           "  Ctrl+1, Ctrl+2, Ctrl+3 the hex view, the images page, the languages page\n"
           "  Ctrl+B                 the bytes of the picture or line shown, in the hex view\n"
           "  Ctrl+A, Ctrl+C         in the hex view: select all, copy\n"
           "  F1                     the keyboard shortcuts\n"
           "  F11                    full screen, and back\n"
           "A library dropped on the window is loaded (after the question about\n"
           "unsaved changes); a BMP or PNG file dropped on the right half of the images\n"
           "page is imported.\n"
           "\n"
           "The window needs a display; without one, run it as: xvfb-run -a quorvane FILE\n"
           "The manual: man quorvane. The same work in scripts: quorvane-cli --help.\n"
           "Quorvane is free software under the GNU GPL, version 3 or later.\n";
}

}  // namespace quorvane::app
