// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form description of the window: the top bar, the notice and the three
// views, with their positions, sizes, captions, fonts and starting states.
#include "ui/Unit1.h"

#include <QFontMetrics>

#include "quorvane/Version.h"
#include "ui/toolkit/Fonts.h"

#include <vector>

namespace quorvane::ui {

namespace {

TButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* b = new TButton(caption, parent);
    Place(b, left, top, width, height);
    return b;
}

TBevel* MakeBevel(QWidget* parent, int left, int top, int width, int height) {
    auto* b = new TBevel(parent);
    Place(b, left, top, width, height);
    return b;
}

constexpr int StatusLineHeight = 20;

constexpr int InfoLabelHeight = 12;
constexpr int SmallestReadableHeight = 9;

// One under the other, each as wide as its text.
TLabel* MakeInfoLabel(QWidget* parent, const QString& caption, int left, int top) {
    auto* l = new TLabel(caption, parent);
    Place(l, left, top, 0, InfoLabelHeight);
    SetAutoSizedCaption(l, caption);
    return l;
}

// The corner's lines in the window's own font, at its size or, where a line
// would reach past the form's right edge, a pixel smaller at a time, never
// below a readable size.
void FitCornerLabels(const std::vector<TLabel*>& labels, int rightEdge) {
    QFont font = labels.front()->font();
    auto fits = [&] {
        for (const TLabel* l : labels)
            if (l->x() + QFontMetrics(font).horizontalAdvance(l->text()) > rightEdge) return false;
        return true;
    };
    while (!fits() && font.pixelSize() > SmallestReadableHeight) font.setPixelSize(font.pixelSize() - 1);
    for (TLabel* l : labels) {
        if (font != l->font()) l->setFont(font);
        SetAutoSizedCaption(l, l->text());
    }
}

}  // namespace

void TForm1::CreateTopBar() {
    SetCaption(this, QStringLiteral("Quorvane"));
    setFont(FormFont(SansFont, 11));
    // The application's main window: a normal window rather than a dialog,
    // so that task bars and window switchers list it. It can grow from the
    // form's size (WindowLayout.cpp).
    setWindowFlags(Qt::Window);
    // The controls keep the original 739 x 358 area; the status line lies
    // under it. The menu bar, once made, goes above this area (MenuBar.cpp).
    resize(739, 358 + StatusLineHeight);
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    Place(ClientArea, 0, 0, 739, 358 + StatusLineHeight);
    QWidget* const form = ClientArea;

    load_button = MakeButton(form, tr("load lib"), 8, 5, 105, 35);
    save_button = MakeButton(form, tr("save lib"), 128, 5, 105, 35);
    save_button->setEnabled(false);
    vert1_bevel = MakeBevel(form, 246, 5, 3, 36);
    images_button = MakeButton(form, tr("images   (\?\?\?)"), 262, 5, 115, 35);
    images_button->setEnabled(false);

    nr_edit = new TEdit(form);
    nr_edit->setText(QStringLiteral("0"));
    nr_edit->setFont(FormFont(SansFont, 19, true));
    nr_edit->setLayoutDirection(Qt::LeftToRight);
    Place(nr_edit, 387, 7, 50, 32);
    nr_edit->setEnabled(false);

    UpDown_nr = new TUpDown(form);
    Place(UpDown_nr, 437, 7, 20, 32);
    UpDown_nr->SetAssociate(nr_edit);
    UpDown_nr->Min = 0;
    UpDown_nr->Max = 165;
    UpDown_nr->Position = 0;
    UpDown_nr->setEnabled(false);

    vert2_bevel = MakeBevel(form, 470, 5, 3, 36);
    languages_button = MakeButton(form, tr("languages"), 487, 5, 115, 35);
    languages_button->setEnabled(false);
    // Three true things in the corner: which program this is, where its help
    // is, and how it treats the library.
    info_label1 = MakeInfoLabel(form, QStringLiteral("Quorvane %1").arg(QLatin1String(Version)), 608, 5);
    info_label2 = MakeInfoLabel(form, tr("help: F1, man quorvane"), 608, 17);
    info_label3 = MakeInfoLabel(form, tr("checked, saved atomically"), 608, 29);
    FitCornerLabels({info_label1, info_label2, info_label3}, 739);
    hor1_bevel = MakeBevel(form, 8, 46, 726, 3);

    // The notice is drawn on the window itself, beneath the views: any view
    // that is showing covers it.
    Label1 = new TLabel(tr("Sorry, this lib is not supported"), form);
    Label1->setFont(FormFont(SansFont, 16, true));
    QPalette notice = Label1->palette();
    notice.setColor(QPalette::WindowText, ToQColor(clRed));
    Label1->setPalette(notice);
    Place(Label1, 224, 152, 240, 20);
    Label1->hide();

    status_label = new TLabel(form);
    status_label->setTextFormat(Qt::PlainText);
    Place(status_label, 8, 358, 726, StatusLineHeight);

    HexEditor1 = new THexEditor(form);
    Place(HexEditor1, 51, 56, 630, 296);
    HexEditor1->setCursor(Qt::IBeamCursor);
    HexEditor1->viewport()->setCursor(Qt::IBeamCursor);
    HexEditor1->SetBytesPerLine(16);
    HexEditor1->OffsetSeparator = QStringLiteral(":");
    HexEditor1->FocusFrame = true;
    HexEditor1->setFont(FormFont(MonoFont, 13));
    QObject::connect(HexEditor1, &THexEditor::CursorPlaceChanged, &HexPlaceWatch, [this] { HexPlaceChanged(); });

    images_panel = new TPanel(form);
    Place(images_panel, 7, 56, 727, 296);
    images_panel->hide();

    languages_panel = new TPanel(form);
    Place(languages_panel, 7, 56, 727, 296);
    languages_panel->hide();

    connect(load_button, &QPushButton::clicked, this, &TForm1::load_buttonClick);
    connect(save_button, &QPushButton::clicked, this, &TForm1::save_buttonClick);
    connect(images_button, &QPushButton::clicked, this, &TForm1::images_buttonClick);
    connect(languages_button, &QPushButton::clicked, this, &TForm1::languages_buttonClick);
    nr_edit->OnChange = [this] { nr_editChange(); };
}

void TForm1::SetTopBarTabOrder() {
    // Qt chains only widgets that take the focus. A control that holds
    // others (a page's panel, the up-down's arrows) stands in the order for
    // those of them that do, in the order they already have. As on screen:
    // the top bar left to right, then the page under it.
    QWidget* order[] = {load_button,      save_button,  images_button,   nr_edit,   UpDown_nr,
                        languages_button, images_panel, languages_panel, HexEditor1};
    std::vector<QWidget*> chain;
    for (QWidget* w : order)
        for (QWidget* c = nextInFocusChain(); c != this; c = c->nextInFocusChain())
            if ((c == w || w->isAncestorOf(c)) && c->focusPolicy() != Qt::NoFocus) chain.push_back(c);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);
}

}  // namespace quorvane::ui
