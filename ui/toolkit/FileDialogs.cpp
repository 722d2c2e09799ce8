// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace quorvane::ui {

namespace {
TDialogHandler& Handler() {
    static TDialogHandler handler;
    return handler;
}
}  // namespace

void SetDialogHandlerForTesting(TDialogHandler handler) { Handler() = std::move(handler); }

QString QtFilterOf(const QString& formFilter) {
    const QStringList parts = formFilter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // "*.*" means every file, as on the form's platform; Qt would match
        // it literally and hide the files without a dot in their name.
        for (QString& pattern : patterns)
            if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
        // Qt takes the patterns from the last parentheses; the dialog shows
        // only what comes before them, the form's description.
        entries << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

bool TFileDialog::Execute() {
    std::optional<QString> chosen;
    if (Handler()) {
        chosen = Handler()({kind_, Filter, FileName, InitialDir});
    } else {
        QFileDialog dialog(owner_);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(QtFilterOf(Filter));
        if (kind_ == TDialogKind::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::AnyFile);  // a typed name reaches the load, which says if it is missing
        }
        // A dialog left to itself opens in the folder the last one was in,
        // which may be a pseudo file system whose listing never ends. A full
        // path as the suggested name names the folder; InitialDir otherwise.
        const QFileInfo suggested(FileName);
        if (!FileName.isEmpty() && suggested.isAbsolute()) {
            dialog.setDirectory(suggested.absolutePath());
            dialog.selectFile(suggested.fileName());
        } else {
            if (!InitialDir.isEmpty()) dialog.setDirectory(InitialDir);
            if (!FileName.isEmpty()) dialog.selectFile(FileName);
        }
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (!chosen) return false;
    FileName = QFileInfo(*chosen).absoluteFilePath();
    return true;
}

}  // namespace quorvane::ui
