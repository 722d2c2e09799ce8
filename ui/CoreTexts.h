// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's words that come from core/ in English (the status line, the
// refusals, the places in the hex view), in the language of the window.
#pragma once

#include <QString>

#include <string>

namespace quorvane {
struct TSentence;
}

namespace quorvane::ui {

// `english` in the window's language: matched against core's sentences with
// their numbers and names as arguments, each argument translated in turn.
// A text core does not say is left as it is.
QString CoreText(const std::string& english);
QString CoreText(const QString& english);
// A sentence core hands with its parts apart, in the window's language: its
// words looked up whole, its numbers written as the language writes them,
// its names translated in turn, the library's own texts as they are.
QString CoreText(const TSentence& sentence);

}  // namespace quorvane::ui
