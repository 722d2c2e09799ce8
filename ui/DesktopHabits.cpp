// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's habits: keys for undo, redo, load, save in place, save as and
// reload wherever the focus is, files dropped on the window, and the file named on the command line.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "ui/Unit1.h"
#include "ui/WindowKeys.h"

namespace quorvane::ui {

namespace {

// The one local file a drag carries, or an empty string.
QString DraggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool IsPictureFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("bmp") || suffix == QLatin1String("png");
}

}  // namespace

void TForm1::CreateShortcuts() {
    // The keys themselves belong to the menu's entries (MenuBar.cpp), which
    // run only while enabled. The edit fields would take Ctrl+Z for their
    // own undo: the window's keys are kept from them.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    setAcceptDrops(true);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (key && keys::IsWindowKey(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        // Not overridden: the window's entry runs. A key that still arrives
        // belongs to an entry that is off now, and does nothing at all.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::LoadKeyPressed() {
    if (load_button->isEnabled()) load_button->click();
}

void TForm1::SaveKeyPressed() {
    if (save_button->isEnabled()) SaveInPlace();
}

bool TForm1::DropImports(const QString& fileName, const QPoint& pos) const {
    if (!IsPictureFile(fileName) || !images_panel->isVisible() || !import_bmp_button->isVisible() ||
        !import_bmp_button->isEnabled())
        return false;
    const QPoint onPage = images_panel->mapFrom(this, pos);
    return images_panel->rect().contains(onPage) && onPage.x() > vert1image_bevel->geometry().center().x();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    // A picture may still be carried over to the right half of the images page.
    if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    const QString file = DraggedFile(event->mimeData());
    const QPoint pos = event->position().toPoint();
    if (!file.isEmpty() && (!IsPictureFile(file) || DropImports(file, pos)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString dragged = DraggedFile(event->mimeData());
    if (dragged.isEmpty()) return;
    const QString file = QFileInfo(dragged).absoluteFilePath();
    const bool picture = DropImports(file, event->position().toPoint());
    if (!picture && IsPictureFile(file)) return;
    event->acceptProposedAction();
    // The drag ends first; the question, the load and their error boxes
    // follow once the window is back in its own loop.
    QTimer::singleShot(0, this, [this, file, picture] {
        if (picture)
            ImportPicture(file);
        else
            LoadDroppedLib(file);
    });
}

void TForm1::LoadDroppedLib(const QString& fileName) {
    if (!MayLeave(TLeave::Load)) return;
    LoadLibFile(fileName);
}

void TForm1::OpenAtStart(const QStringList& arguments) {
    if (arguments.size() < 2) return;
    LoadLibFile(QFileInfo(arguments.at(1)).absoluteFilePath());
}

}  // namespace quorvane::ui
