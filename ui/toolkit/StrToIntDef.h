// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane::ui {

// Text to integer as the form's number boxes read it: leading blanks, an
// optional sign, then decimal digits, or hexadecimal after "$", "x" or "0x".
// Anything else, the empty text included, and any value outside the 32-bit
// range gives `fallback`.
int StrToIntDef(const QString& text, int fallback);

}  // namespace quorvane::ui
