// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane's command line and its display check, as read before Qt starts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Display.h"

namespace quorvane::app {
namespace {

// Drives ReadCommandLine, HelpText and MissingDisplay, mostly through tables whose rows hold an
// input and the result expected for it. SCOPED_TRACE puts the row's command line, and for displays
// its environment too, beside a failure, so the row can be found. The display rows pass their
// arguments through ReadCommandLine first, so they also depend on how it reads the platform and
// display options.
struct TCommandLineCase {
    std::vector<std::string> Arguments;
    TStartAction Action;
    std::string File;
    std::string Platform;
    std::string ProblemPart;  // saUsageError: a part of the one line
};

// File and Platform are compared in every row, so a request for help, the version or a usage error
// must hand back neither: "a.dfu -x" gives an empty File although a.dfu was read before the bad
// option. Two file names after --version are no usage error.
TEST(CommandLine, ReadsFileOptionsAndQtOptions) {
    using enum TStartAction;
    const TCommandLineCase cases[] = {
        {{}, saRun, "", "", ""},
        {{"a.dfu"}, saRun, "a.dfu", "", ""},
        {{"--help"}, saHelp, "", "", ""},
        {{"-h"}, saHelp, "", "", ""},
        {{"a.dfu", "--help"}, saHelp, "", "", ""},
        {{"--version", "a.dfu", "b.dfu"}, saVersion, "", "", ""},
        // Qt's options go through to Qt, their values too, with one dash or two.
        {{"-platform", "offscreen", "a.dfu"}, saRun, "a.dfu", "offscreen", ""},
        {{"--platform", "xcb"}, saRun, "", "xcb", ""},
        {{"-style", "fusion", "-reverse", "a.dfu"}, saRun, "a.dfu", "", ""},
        {{"-style=fusion", "a.dfu"}, saRun, "a.dfu", "", ""},
        {{"-display", ":1", "a.dfu"}, saRun, "a.dfu", "", ""},
        // "--" ends the options; "-" alone is a name.
        {{"--", "-odd.dfu"}, saRun, "-odd.dfu", "", ""},
        {{"-"}, saRun, "-", "", ""},
        // Usage errors.
        {{"--bogus"}, saUsageError, "", "", "unknown option '--bogus'"},
        {{"a.dfu", "-x"}, saUsageError, "", "", "unknown option '-x'"},
        {{"-platform"}, saUsageError, "", "", "option '-platform' needs a value"},
        {{"-style=fusion", "--stylesheet"}, saUsageError, "", "", "'--stylesheet' needs a value"},
        {{"-platformX", "a.dfu"}, saUsageError, "", "", "unknown option '-platformX'"},
        {{"a.dfu", "b.dfu"}, saUsageError, "", "", "'b.dfu' is one file too many"},
        {{"a.dfu", "--", "b.dfu"}, saUsageError, "", "", "'b.dfu' is one file too many"},
    };
    for (const TCommandLineCase& c : cases) {
        std::string line;
        for (const std::string& argument : c.Arguments) line += " " + argument;
        SCOPED_TRACE("quorvane" + line);
        const TStartRequest request = ReadCommandLine(c.Arguments);
        EXPECT_EQ(request.Action, c.Action);
        EXPECT_EQ(request.File, c.File);
        EXPECT_EQ(request.Platform, c.Platform);
        // Only usage errors have an expected text, and it is searched for as a part, so the words
        // around it may change.
        if (c.Action == saUsageError) {
            EXPECT_NE(request.Problem.find(c.ProblemPart), std::string::npos) << request.Problem;
        }
        // Holds for all rows: Problem must stay on one line. An empty Problem passes too.
        EXPECT_EQ(request.Problem.find('\n'), std::string::npos);
    }
}

// Every option of Qt's that takes a value takes the next argument with it,
// with one dash or two: the file after it is still the file.
TEST(CommandLine, QtOptionsTakeTheirValue) {
    for (const char* option : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                               "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "icon", "name",
                               "style", "stylesheet"})
        for (const std::string dashes : {"-", "--"}) {
            SCOPED_TRACE(dashes + option);
            // The value looks like a file on purpose. An option that did not take it would leave
            // two file names, value.dfu and a.dfu, and the request would become a usage error
            // instead of a run.
            const TStartRequest request = ReadCommandLine({dashes + option, "value.dfu", "a.dfu"});
            EXPECT_EQ(request.Action, TStartAction::saRun) << request.Problem;
            EXPECT_EQ(request.File, "a.dfu");
        }
}

// Looks for fragments only, so the help can be reworded around them.
TEST(CommandLine, HelpNamesTheArgumentsAndTheManual) {
    const std::string help = HelpText();
    for (const char* part : {"Usage: quorvane [FILE]", "--help", "--version", "man quorvane", "quorvane-cli"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

// Environment holds just the variables that exist for the case: a name not in the map reads as
// unset, a name mapped to an empty string as set but empty.
struct TDisplayCase {
    std::map<std::string, std::string> Environment;
    std::vector<std::string> Arguments;
    std::string ProblemPart;  // empty: a display is found
};

// The first two rows expect the same answer for an unset and an empty variable. In a list such as
// "wayland;xcb" one usable platform is enough: DISPLAY alone satisfies it through xcb, and with
// neither variable the message names both.
TEST(Display, FoundOrMissingBeforeQtStarts) {
    const TDisplayCase cases[] = {
        {{}, {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, "neither DISPLAY nor WAYLAND_DISPLAY"},
        {{{"DISPLAY", ":0"}}, {}, ""},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, ""},
        {{}, {"-display", ":1"}, ""},
        // Platforms that draw without a display.
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, ""},
        {{{"QT_QPA_PLATFORM", "minimal"}}, {}, ""},
        {{}, {"-platform", "offscreen"}, ""},
        {{{"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}}, {}, ""},
        // X11 or Wayland asked for by name needs its own display.
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, "'xcb' needs DISPLAY, which is not set"},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, {}, "needs WAYLAND_DISPLAY"},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, {}, ""},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, "needs WAYLAND_DISPLAY or DISPLAY"},
        // The command line's -platform wins over the environment's.
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, "'xcb' needs DISPLAY"},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}, ""},
    };
    for (const TDisplayCase& c : cases) {
        std::string described;
        for (const auto& [name, value] : c.Environment) described += name + "=" + value + " ";
        described += "quorvane";
        for (const std::string& argument : c.Arguments) described += " " + argument;
        SCOPED_TRACE(described);
        // Answers as getenv does, with a null pointer for an absent name. The pointer from c_str()
        // leads into the case's own map, which outlives the call.
        const auto environment = [&c](const char* name) -> const char* {
            const auto found = c.Environment.find(name);
            return found == c.Environment.end() ? nullptr : found->second.c_str();
        };
        // MissingDisplay takes the parsed request, so -platform and -display reach it by way of
        // ReadCommandLine and not as raw words.
        const std::string problem = MissingDisplay(ReadCommandLine(c.Arguments), environment);
        // An empty expectation needs its own comparison: find("") succeeds in any string, so the
        // search below would pass even when a problem was reported.
        if (c.ProblemPart.empty()) {
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_NE(problem.find(c.ProblemPart), std::string::npos) << problem;
        }
    }
}

}  // namespace
}  // namespace quorvane::app
