// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every error box of the window reads as one sentence in one style: what
// could not be done, the file, and why, "Cannot read the picture
// /home/ann/logo.bmp: no such file".
#pragma once

#include <QString>
#include <string>

namespace quorvane::ui {

// `what` ("Cannot read the picture"), then `path`, then the cause taken from
// `reason`, the file operations' own account of the failure ("cannot open
// /home/ann/logo.bmp: No such file or directory", "/home/ann/logo.bmp: not a
// BMP file"): the words after the path, worded as the rest of the window
// words its causes.
QString FailureSentence(const QString& what, const QString& path, const std::string& reason);

// The system's wording of a cause made plain: "No such file or directory"
// becomes "no such file"; other causes start with a small letter unless they
// start with a word in capitals ("BMP").
QString PlainCause(QString cause);

}  // namespace quorvane::ui
