// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar above the form. The form keeps its size and every control its
// place: the window grows by the bar's height. Each entry runs the command
// of its button where there is one, and is enabled exactly when that button
// is; undo and redo name the step they would take back or make again.
#include "ui/MenuBar.h"

#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>

#include "ui/Unit1.h"
#include "ui/Translations.h"
#include "ui/WindowKeys.h"
#include "ui/toolkit/FileNameText.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

namespace {

constexpr int MaxRecentFiles = 8;
const QString RecentFilesKey = QStringLiteral("RecentFiles");

QSettings Settings() { return QSettings(QStringLiteral("Quorvane"), QStringLiteral("quorvane")); }

// Brings the menu in line with the window whenever a control that decides an
// entry's state is enabled, disabled, shown or hidden, so that an entry's key
// works exactly while its button does.
class TMenuStateWatcher : public QObject {
public:
    explicit TMenuStateWatcher(TForm1* form) : QObject(form), form_(form) {}
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent: form_->UpdateMenu(); break;
        default: break;
        }
        return false;
    }

private:
    TForm1* form_;
};

QAction* AddEntry(QMenu* menu, const QString& text, const QList<QKeySequence>& keys, QObject* context,
                  const std::function<void()>& run) {
    QAction* entry = menu->addAction(text);
    entry->setShortcuts(keys);
    QObject::connect(entry, &QAction::triggered, context, run);
    return entry;
}

}  // namespace

QList<QAction*> EntriesOf(const QMenu* menu) {
    QList<QAction*> entries;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        entries << action;
        if (action->menu()) entries << EntriesOf(action->menu());
    }
    return entries;
}

QString EntryText(const QAction* entry) {
    QString text = entry->text();
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(
        QLatin1Char('\x01'), QLatin1Char('&'));
}

void TForm1::CreateMenuBar() {
    Menu = new TWindowMenu(this);
    TWindowMenu& m = *Menu;
    m.Bar = new QMenuBar(this);
    // Always in the window, above the form: a desktop's global menu would
    // leave the window without the height it was given for the bar.
    m.Bar->setNativeMenuBar(false);

    m.File = m.Bar->addMenu(tr("&File"));
    m.Open = AddEntry(m.File, tr("&Open\u2026"), {keys::Open}, this, [this] { load_buttonClick(); });
    m.OpenRecent = m.File->addMenu(tr("Open &Recent"));
    m.File->addSeparator();
    m.Save = AddEntry(m.File, tr("&Save"), {keys::Save}, this, [this] { SaveInPlace(); });
    m.SaveAs = AddEntry(m.File, tr("Save &As\u2026"), {keys::SaveAs}, this, [this] { SaveAs(); });
    m.Reload = AddEntry(m.File, tr("Re&load from Disk"), {keys::Reload}, this, [this] { ReloadFromDisk(); });
    m.CompareWithDisk = AddEntry(m.File, tr("Compare with File on &Disk\u2026"), {}, this,
                                 [this] { CompareWithFileOnDisk(); });
    m.File->addSeparator();
    m.ExportPicture = AddEntry(m.File, tr("&Export Picture\u2026"), {}, this,
                               [this] { export_bmp_buttonClick(); });
    m.ImportPicture = AddEntry(m.File, tr("&Import Picture\u2026"), {}, this,
                               [this] { import_bmp_buttonClick(); });
    m.File->addSeparator();
    // As closing the window does: the questions about unsaved work first.
    m.Quit = AddEntry(m.File, tr("&Quit"), {keys::Quit}, this, [this] { close(); });

    m.Edit = m.Bar->addMenu(tr("&Edit"));
    // "Undo transfer of picture 5": the stack names its next step.
    m.Undo = UndoStack.createUndoAction(m.Edit, tr("&Undo"));
    m.Undo->setShortcut(keys::Undo);
    m.Edit->addAction(m.Undo);
    m.Redo = UndoStack.createRedoAction(m.Edit, tr("&Redo"));
    m.Redo->setShortcuts(keys::Redo);
    m.Edit->addAction(m.Redo);
    m.Edit->addSeparator();
    m.Copy = AddEntry(m.Edit, tr("&Copy"), {keys::Copy}, this, [this] { HexEditor1->CopyToClipboard(); });
    m.SelectAll = AddEntry(m.Edit, tr("Select &All"), {keys::SelectAll}, this, [this] {
        HexEditor1->SelectAll();
        HexEditor1->setFocus();
    });

    m.View = m.Bar->addMenu(tr("&View"));
    m.HexView = AddEntry(m.View, tr("&Hex View"), {keys::HexView}, this, [this] { ShowHexViewAgain(); });
    m.Images = AddEntry(m.View, tr("&Images"), {keys::Images}, this, [this] { images_buttonClick(); });
    m.Languages = AddEntry(m.View, tr("&Languages"), {keys::Languages}, this,
                           [this] { languages_buttonClick(); });
    auto* views = new QActionGroup(m.View);
    for (QAction* view : {m.HexView, m.Images, m.Languages}) {
        view->setCheckable(true);
        views->addAction(view);
    }
    m.View->addSeparator();
    m.ShowBytes = AddEntry(m.View, tr("Show &Bytes"), {keys::ShowBytes}, this,
                           [this] { ShowBytesOfShownPart(); });
    m.HexColours = AddEntry(m.View, tr("Hex View &Colours"), {}, this, [this] { ShowHexLegend(); });
    m.WideRows = AddEntry(m.View, tr("&32 Bytes per Row"), {}, this,
                          [this] { SetWideHexRows(Menu->WideRows->isChecked()); });
    m.WideRows->setCheckable(true);
    m.FullScreen = AddEntry(m.View, tr("&Full Screen"), {keys::FullScreen}, this,
                            [this] { ToggleFullScreen(); });
    m.FullScreen->setCheckable(true);
    m.View->addSeparator();
    AddLanguageMenu(m.View, this);

    m.Help = m.Bar->addMenu(tr("&Help"));
    m.KeyboardShortcuts = AddEntry(m.Help, tr("&Keyboard Shortcuts"), {keys::Help}, this,
                                   [this] { ShowKeyboardShortcuts(); });
    m.About = AddEntry(m.Help, tr("&About Quorvane"), {}, this, [this] { ShowAbout(); });

    for (QMenu* menu : {m.File, m.Edit, m.View, m.Help})
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
    connect(m.OpenRecent, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });

    auto* watcher = new TMenuStateWatcher(this);
    for (QWidget* w : std::initializer_list<QWidget*>{load_button, save_button, images_button, languages_button,
                                                      export_bmp_button, import_bmp_button, HexEditor1,
                                                      images_panel, languages_panel, edt_line_maskedit})
        w->installEventFilter(watcher);

    // The bar above the form, which keeps its size: the window grows.
    const int barHeight = m.Bar->sizeHint().height();
    m.Bar->setGeometry(0, 0, width(), barHeight);
    ClientArea->move(0, barHeight);
    resize(width(), ClientArea->height() + barHeight);
    FillRecentMenu();
    UpdateMenu();
}

void TForm1::UpdateMenu() {
    if (!Menu) return;
    TWindowMenu& m = *Menu;
    const bool libraryShown = languages_button->isEnabled();  // a supported library is loaded
    const bool hexShown = HexEditor1->isVisibleTo(ClientArea) && HexEditor1->DataSize() > 0;
    auto buttonRuns = [](const QWidget* button, const QWidget* page) {
        return button->isEnabled() && button->isVisibleTo(page);
    };
    m.Open->setEnabled(load_button->isEnabled());
    m.OpenRecent->setEnabled(!RecentFiles().isEmpty());
    m.Save->setEnabled(CanSaveInPlace());
    m.SaveAs->setEnabled(save_button->isEnabled() && CanSaveInPlace());
    m.Reload->setEnabled(CanReload());
    m.CompareWithDisk->setEnabled(CanReload() && HoldsSupportedLib());
    // The page's buttons, while the page can be reached.
    m.ExportPicture->setEnabled(images_button->isEnabled() && buttonRuns(export_bmp_button, images_panel));
    m.ImportPicture->setEnabled(images_button->isEnabled() && buttonRuns(import_bmp_button, images_panel));
    m.Copy->setEnabled(hexShown);
    m.SelectAll->setEnabled(hexShown);
    m.HexView->setEnabled(libraryShown);
    m.Images->setEnabled(images_button->isEnabled());
    m.Languages->setEnabled(languages_button->isEnabled());
    m.ShowBytes->setEnabled(CanShowBytes());
    m.HexView->setChecked(HexEditor1->isVisibleTo(ClientArea));
    m.Images->setChecked(images_panel->isVisibleTo(ClientArea));
    m.Languages->setChecked(languages_panel->isVisibleTo(ClientArea));
    m.WideRows->setEnabled(WideHexRowsFit());
    m.WideRows->setChecked(WideHexRows);
    m.FullScreen->setChecked(isFullScreen());
}

QStringList TForm1::RecentFiles() const { return Settings().value(RecentFilesKey).toStringList(); }

void TForm1::RememberRecentFile(const QString& fileName) {
    QStringList files = RecentFiles();
    files.removeAll(fileName);
    files.prepend(fileName);
    while (files.size() > MaxRecentFiles) files.removeLast();
    Settings().setValue(RecentFilesKey, files);
    FillRecentMenu();
}

void TForm1::FillRecentMenu() {
    if (!Menu) return;
    QMenu* recent = Menu->OpenRecent;
    recent->clear();
    const QStringList files = RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        // "&1 /home/ann/lib.dfu": a digit to choose it by; a "&" of the path shown as such.
        // A tab would start the entry's key column: control characters shown.
        QAction* entry = recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            WithVisibleControls(file).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        connect(entry, &QAction::triggered, this, [this, file] { OpenRecent(file); });
    }
    recent->setEnabled(!files.isEmpty());
}

void TForm1::OpenRecent(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) {
        QStringList files = RecentFiles();
        files.removeAll(fileName);
        Settings().setValue(RecentFilesKey, files);
        FillRecentMenu();
        ShowError(this, tr("The library %1 is no longer there: it is taken off the recent list").arg(fileName));
        return;
    }
    if (!MayLeave(TLeave::Load)) return;
    LoadLibFile(fileName);
}

}  // namespace quorvane::ui
