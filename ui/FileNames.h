// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's load and save commands share about library files: the
// dialogs' filter and the path as the document's file functions take it.
#pragma once

#include <QString>
#include <string>

#include "ui/toolkit/FileNameText.h"

namespace quorvane::ui {

inline const QString LibFilter = QStringLiteral("Lib files (*.dfu)|*.dfu|All files (*.*)|*.*");

inline std::string LocalPath(const QString& path) { return LocalFileName(path); }

}  // namespace quorvane::ui
