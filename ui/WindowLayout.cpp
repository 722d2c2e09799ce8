// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window at any size from the form's own up. At the form's size every
// control is where the form puts it; what the window has beyond that goes to
// the content: the hex view's rows (and 32 bytes a row, when chosen), the
// language list's lines and the line editor's width, the picture halves, the
// status line. The top bar keeps its places. The size, the place and the
// view shown are kept for the next run.
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <cmath>

#include "ui/MenuBar.h"
#include "ui/Unit1.h"

namespace quorvane::ui {

namespace {

const QString GeometryKey = QStringLiteral("Window/Geometry");
const QString FrameKey = QStringLiteral("Window/Frame");
const QString MaximizedKey = QStringLiteral("Window/Maximized");
const QString ViewKey = QStringLiteral("Window/View");
const QString WideRowsKey = QStringLiteral("Window/WideHexRows");

QSettings Settings() { return QSettings(QStringLiteral("Quorvane"), QStringLiteral("quorvane")); }

int Share(double part, int extra) { return int(std::floor(part * extra)); }

// `saved` moved and, where it must, shrunk (never below `minimum`) so that it
// lies on `screen`.
QRect OntoScreen(QRect saved, const QRect& screen, const QSize& minimum) {
    saved.setWidth(std::max(minimum.width(), std::min(saved.width(), screen.width())));
    saved.setHeight(std::max(minimum.height(), std::min(saved.height(), screen.height())));
    saved.moveLeft(std::clamp(saved.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - saved.width())));
    saved.moveTop(std::clamp(saved.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - saved.height())));
    return saved;
}

}  // namespace

void TForm1::MakeResizable() {
    FormSize = size();
    setMinimumSize(FormSize);
    const int bar = Menu->Bar->height();
    Growing = {
        {Menu->Bar, Menu->Bar->geometry(), 0, 1, 0, 0},
        {ClientArea, QRect(0, bar, FormSize.width(), FormSize.height() - bar), 0, 1, 0, 1},
        {hor1_bevel, hor1_bevel->geometry(), 0, 1, 0, 0},
        {Label1, Label1->geometry(), 0.5, 0, 0.5, 0},
        {status_label, status_label->geometry(), 0, 1, 1, 0},
        {HexEditor1, HexEditor1->geometry(), 0, 1, 0, 1},
        {images_panel, images_panel->geometry(), 0, 1, 0, 1},
        {languages_panel, languages_panel->geometry(), 0, 1, 0, 1},
        // The images page: each half takes half of what is added.
        {panel_image1, panel_image1->geometry(), 0, 0.5, 0, 1},
        {panel_image2, panel_image2->geometry(), 0.5, 0.5, 0, 1},
        {vert1image_bevel, vert1image_bevel->geometry(), 0.5, 0, 0, 1},
        {size_image1_label, size_image1_label->geometry(), 0, 0, 1, 0},
        {size_image2_label, size_image2_label->geometry(), 1, 0, 1, 0},
        {scaled_image1_label, scaled_image1_label->geometry(), 0, 0, 1, 0, true},
        {scaled_image2_label, scaled_image2_label->geometry(), 1, 0, 1, 0, true, true},
        {export_bmp_button, export_bmp_button->geometry(), 0.25, 0, 1, 0},
        {transfer_bitmap_button, transfer_bitmap_button->geometry(), 0.5, 0, 1, 0},
        {transfer_note_label, transfer_note_label->geometry(), 0.5, 0, 1, 0},
        {import_bmp_button, import_bmp_button->geometry(), 0.75, 0, 1, 0},
        // The languages page: the list and the editor share the width.
        {hor1lang_bevel, hor1lang_bevel->geometry(), 0, 1, 0, 0},
        {LanguageListBox, LanguageListBox->geometry(), 0, 0.5, 0, 1},
        {sel_line_label, sel_line_label->geometry(), 0.5, 0, 0, 0, true},
        {edt_line_maskedit, edt_line_maskedit->geometry(), 0.5, 0.5, 0, 0},
        {line_note_label, line_note_label->geometry(), 0.5, 0.5, 0, 0},
        {transfer_language_button, transfer_language_button->geometry(), 0.75, 0, 0, 0},
        {pending_label, pending_label->geometry(), 0.5, 0.5, 0, 0},
        {english_line_label, english_line_label->geometry(), 0.5, 0.5, 0, 0},
    };
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutForm();
}

void TForm1::LayOutForm() {
    if (Growing.empty()) return;
    const int dx = std::max(0, width() - FormSize.width());
    const int dy = std::max(0, height() - FormSize.height());
    // Only a change of size moves anything: a window shown at the form's
    // size is exactly the form.
    if (QSize(dx, dy) == LaidOutExtra) return;
    LaidOutExtra = QSize(dx, dy);
    for (const TGrowth& g : Growing) {
        const QRect& r = g.AtFormSize;
        const int left = r.left() + Share(g.Left, dx), top = r.top() + Share(g.Top, dy);
        if (g.RightAligned)
            g.Control->move(r.right() + Share(g.Left, dx) - g.Control->width() + 1, top);
        else if (g.KeepsOwnSize)
            g.Control->move(left, top);
        else
            g.Control->setGeometry(left, top, r.width() + Share(g.Width, dx), r.height() + Share(g.Height, dy));
    }
    SetWideHexRows(WideHexRows);
    RescalePictures();
    if (CurrentLanguage != 0) FitLineFont();
    UpdateStatusLine();
}

bool TForm1::WideHexRowsFit() const {
    // From the control's own width, which a resize sets at once, also before
    // the window is shown: the frame and the vertical scroll bar taken off.
    const int bar = HexEditor1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, HexEditor1);
    return HexEditor1->maximumViewportSize().width() - bar >= HexEditor1->LineWidth(32);
}

void TForm1::SetWideHexRows(bool wide) {
    WideHexRows = wide;
    const int perRow = wide && WideHexRowsFit() ? 32 : 16;
    if (HexEditor1->BytesPerLine() != perRow) HexEditor1->SetBytesPerLine(perRow);
    UpdateMenu();
}

void TForm1::ToggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    UpdateMenu();
}

void TForm1::SaveWindowState() const {
    QSettings settings = Settings();
    const bool normal = !isMaximized() && !isFullScreen();
    settings.setValue(GeometryKey, normal || !normalGeometry().isValid() ? geometry() : normalGeometry());
    // The desktop's frame around it, seen only while the window is normal:
    // what the next run's window must find room for too.
    if (normal) {
        const QRect frame = frameGeometry(), inner = geometry();
        settings.setValue(FrameKey, QVariantList{inner.left() - frame.left(), inner.top() - frame.top(),
                                                 frame.right() - inner.right(), frame.bottom() - inner.bottom()});
    }
    settings.setValue(MaximizedKey, isMaximized() || isFullScreen());
    const QString view = images_panel->isVisibleTo(ClientArea)      ? QStringLiteral("images")
                         : languages_panel->isVisibleTo(ClientArea) ? QStringLiteral("languages")
                                                                    : QStringLiteral("hex");
    settings.setValue(ViewKey, view);
    settings.setValue(WideRowsKey, WideHexRows);
}

void TForm1::RestoreWindowState() {
    QSettings settings = Settings();
    SetWideHexRows(settings.value(WideRowsKey, false).toBool());
    RememberedView = settings.value(ViewKey).toString();
    const QRect saved = settings.value(GeometryKey).toRect();
    const QVariantList frame = settings.value(FrameKey).toList();
    const QMargins margins = frame.size() == 4 ? QMargins(frame[0].toInt(), frame[1].toInt(), frame[2].toInt(), frame[3].toInt())
                                               : QMargins();
    if (saved.isValid()) {
        const QScreen* screen = QGuiApplication::screenAt(saved.center());
        if (!screen) screen = QGuiApplication::primaryScreen();
        const QSize smallest = minimumSize().grownBy(margins);
        if (screen) setGeometry(OntoScreen(saved.marginsAdded(margins), screen->availableGeometry(), smallest).marginsRemoved(margins));
    }
    if (settings.value(MaximizedKey, false).toBool()) setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::ShowRememberedView() {
    const QString view = std::exchange(RememberedView, QString());
    if (view == QStringLiteral("images") && images_button->isEnabled())
        images_buttonClick();
    else if (view == QStringLiteral("languages") && languages_button->isEnabled())
        languages_buttonClick();
}

}  // namespace quorvane::ui
