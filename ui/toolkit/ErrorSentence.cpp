// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/ErrorSentence.h"

#include <QCoreApplication>

#include "ui/toolkit/FileNameText.h"

namespace quorvane::ui {

QString PlainCause(QString cause) {
    cause = cause.trimmed();
    if (cause.startsWith(QStringLiteral("No such file or directory"))) cause.replace(0, 25, QStringLiteral("no such file"));
    const bool capitalWord = cause.size() > 1 && cause.at(1).isUpper();
    if (!cause.isEmpty() && !capitalWord) cause[0] = cause.at(0).toLower();
    return cause;
}

QString FailureSentence(const QString& what, const QString& path, const std::string& reason) {
    // The file operations name the file as the system spells it.
    const std::string named = LocalFileName(path) + ": ";
    const std::size_t at = reason.find(named);
    const std::string cause = at == std::string::npos ? reason : reason.substr(at + named.size());
    // The system's common words for why, in the window's language.
    const QString plain = PlainCause(QString::fromLocal8Bit(cause));
    return what + QLatin1Char(' ') + path + QStringLiteral(": ") +
           QCoreApplication::translate("quorvane::CoreText", plain.toUtf8().constData());
}

}  // namespace quorvane::ui
