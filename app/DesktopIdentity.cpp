// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopIdentity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

namespace quorvane::app {

void SetDesktopIdentity() {
    // The resource holds one PNG per size (app/CMakeLists.txt); PNG needs no
    // image plugin, where the SVG would need Qt's SVG module.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext()) icon.addFile(sizes.next());
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(DesktopFileName);
}

}  // namespace quorvane::app
