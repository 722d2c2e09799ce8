// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours of text that stay readable on the desktop's background, light or
// dark: the contrast ratio as accessibility guidelines measure it, and the
// form's named colours lightened where a dark background needs it.
#pragma once

#include <QColor>

namespace quorvane::ui {

// The smallest contrast text needs to be read comfortably.
inline constexpr double ReadableContrast = 4.5;

// (L1 + 0.05) / (L2 + 0.05) of the two colours' relative luminances, the
// lighter first: 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// True for a background darker than middle grey.
bool IsDark(const QColor& background);

// `colour` as the form names it on a light background; on a dark one, the
// same hue lightened until it reads on it.
QColor ReadableOn(const QColor& colour, const QColor& background);

}  // namespace quorvane::ui
