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
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.contains(QLatin1Char('(') + patterns + QLatin1Char(')')))
            entries << description;
        else
            entries << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

bool TFileDialog::Execute() {
    std::optional<QString> chosen;
    if (Handler()) {
        chosen = Handler()({kind_, Filter, FileName});
    } else {
        QFileDialog dialog(owner_);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(QtFilterOf(Filter));
        if (kind_ == TDialogKind::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::AnyFile);  // a typed name reaches the load, which says if it is missing
        }
        if (!FileName.isEmpty()) dialog.selectFile(FileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (!chosen) return false;
    FileName = QFileInfo(*chosen).absoluteFilePath();
    return true;
}

}  // namespace quorvane::ui
