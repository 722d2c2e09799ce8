// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a picture cannot be exported, in the words both the window and the
// page in the browser say before any save dialog opens.
#pragma once

#include <string>

#include "core/LibDocument.h"

namespace quorvane {

// Empty when picture `n` is on screen (`shown`); otherwise why nothing can
// be exported: no picture chosen, its pixels partly outside the file, or a
// picture of no pixels ("Picture 7 is 0 × 16: ...").
std::string ExportRefusal(const TLibDocument& doc, int n, bool shown);

}  // namespace quorvane
