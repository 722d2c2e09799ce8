// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "ui/toolkit/MessageBox.h"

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

QString WithFilterExtension(const QString& fileName, const QString& formFilter, int index) {
    const QStringList parts = formFilter.split(QLatin1Char('|'));
    if (index < 0 || 2 * index + 1 >= parts.size() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
    const QString pattern = parts[2 * index + 1].split(QLatin1Char(';')).first();
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.size() < 3 || pattern.indexOf(QLatin1Char('*'), 1) >= 0)
        return fileName;
    return fileName + pattern.mid(1);
}

int FilterEntryIndex(const QString& formFilter, const QString& selected) {
    const QStringList parts = formFilter.split(QLatin1Char('|'));
    const QStringList entries = QtFilterOf(formFilter).split(QStringLiteral(";;"));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (selected == parts[i] || selected == entries.value(i / 2)) return int(i / 2);
    return -1;
}

bool TFileDialog::Execute() {
    for (;;) {
        int filterIndex = 0;
        std::optional<QString> chosen = Ask(filterIndex);
        if (!chosen) return false;
        // Only a name to save under gets the filter's extension: an open
        // dialog reads the file named, whatever its name.
        const QString typed = kind_ == TDialogKind::Save ? WithFilterExtension(*chosen, Filter, filterIndex) : *chosen;
        const QString path = QFileInfo(typed).absoluteFilePath();
        if (const QString why = Refusal ? Refusal(path) : QString(); !why.isEmpty()) {
            ShowError(owner_, why);
            FileName = path;
            continue;
        }
        if (kind_ == TDialogKind::Save && QFileInfo::exists(path)) {
            enum { Replace, Cancel };
            const QString question = QCoreApplication::translate("quorvane::ui::TFileDialog", "%1 already exists. Replace it?").arg(QFileInfo(path).fileName());
            if (AskQuestion(owner_, question, {QCoreApplication::translate("quorvane::ui::TFileDialog", "Replace"), QCoreApplication::translate("quorvane::ui::TFileDialog", "Cancel")}, Cancel) !=
                Replace) {
                FileName = path;  // back to the dialog, at the name chosen
                continue;
            }
        }
        FileName = path;
        return true;
    }
}

std::optional<QString> TFileDialog::Ask(int& filterIndex) {
    std::optional<QString> chosen;
    if (Handler()) {
        chosen = Handler()({kind_, Filter, FileName, InitialDir});
    } else {
        QFileDialog dialog(owner_);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Execute asks its own question, once the extension has been added.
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
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = dialog.selectedFiles().first();
            filterIndex = FilterEntryIndex(Filter, dialog.selectedNameFilter());
        }
    }
    return chosen;
}

}  // namespace quorvane::ui
