// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the system holds them, bytes, and as the window holds and
// shows them. The system's names are UTF-8 by convention only: a byte that is
// not part of a UTF-8 character is kept in the QString as the lone surrogate
// U+DC00 + byte (as Python's "surrogateescape" does), so that every name read
// from the system goes back to it as the same bytes and opens.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorvane::ui {

QString FileNameFromLocal(std::string_view bytes);
std::string LocalFileName(const QString& name);

// `text` (a name, or a sentence naming files) with nothing hidden: control
// characters shown as their visible signs (a tab as "␉"), a byte kept from a
// name that is not UTF-8 as "\xFF". Only for showing.
QString WithVisibleControls(const QString& text);

}  // namespace quorvane::ui
