// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own commands: loading the library and switching between the
// hex view and the pages; the caption and the status line that tell what is
// loaded. Saving and the file on disk are in FileOnDisk.cpp.
#include "ui/CoreTexts.h"
#include "ui/Unit1.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>

#include "core/StatusLine.h"
#include "ui/toolkit/Contrast.h"
#include "ui/toolkit/ErrorSentence.h"
#include "ui/FileNames.h"
#include "ui/toolkit/FileNameText.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

namespace {

// Words that warn: a wrong checksum in the file, a file changed on disk.
const QColor AlarmColor(0xB0, 0x00, 0x00);

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    CreateTopBar();
    CreateImagesPage();
    CreateLanguagesPage();
    CreateRefusalNotes();
    CreateTranslatorAids();
    ColourTexts();
    SetTopBarTabOrder();
    SetAccessibleNames();
    CreateMenuBar();
    CreateShortcuts();
    MakeResizable();
    connect(&DiskWatcher, &QFileSystemWatcher::fileChanged, this, &TForm1::CheckFileOnDisk);
    connect(&DiskWatcher, &QFileSystemWatcher::directoryChanged, this, &TForm1::CheckFileOnDisk);
}

void TForm1::load_buttonClick() {
    if (!MayLeave(TLeave::Load)) return;
    OpenDialog1.Filter = tr(LibFilter);
    if (Session.Loaded()) {
        OpenDialog1.InitialDir = QFileInfo(LoadedFileName).absolutePath();
        OpenDialog1.FileName.clear();
    }
    if (!OpenDialog1.Execute()) return;
    LoadLibFile(OpenDialog1.FileName);
}

bool TForm1::LoadLibFile(const QString& fileName) {
    OpenDialog1.FileName = fileName;  // as if chosen there, whoever named it
    // The file is read whole into a buffer of its own, which the session takes
    // only once it is complete: a file that cannot be read or held leaves the
    // document, the caption, the hex view and every control as they were.
    TLibFile file;
    TFileResult read = file.LoadLib(LocalPath(fileName));
    if (read) read = Session.Take(LocalPath(fileName), std::move(file));
    if (!TakeReadLib(fileName, read)) return false;
    ShowRememberedView();
    return true;
}

bool TForm1::TakeReadLib(const QString& fileName, const TFileResult& read) {
    if (!read) {
        ShowError(this, FailureSentence(tr("Cannot open the library"), fileName, read.reason));
        return false;
    }
    UndoStack.clear();  // the session's history went with the library before
    TakeFileOnDisk(fileName);
    ShowLoadedLib();
    return true;
}

void TForm1::ShowLoadedLib() {
    if (HexViewSize != 0) ClearHexView();
    if (!Session.Supported()) {
        // The pages may stay on screen, but show nothing of the library
        // before, and nothing on them may change bytes they no longer
        // describe. The notice stands above them.
        EmptyPages();
        images_button->setText(tr("images   (\?\?\?)"));
        Label1->raise();
        images_panel->setEnabled(false);
        languages_panel->setEnabled(false);
        HexEditor1->hide();
        for (QWidget* command : std::initializer_list<QWidget*>{save_button, images_button, languages_button,
                                                                nr_edit, UpDown_nr})
            command->setEnabled(false);
        Label1->show();
        UpdateStatusLine();
        UpdateMenu();
        return;
    }
    if (Lib.VariantNumber != 0) SetLineEditorMask();

    EmptyPages();
    UpDown_nr->Max = Lib.ImageCount;
    images_button->setText(tr("images   (%1)").arg(Lib.ImageCount));

    images_panel->setEnabled(true);
    languages_panel->setEnabled(true);
    HexEditor1->InsertBytes(0, Lib.File.Data(), Lib.File.LibSize);
    ShowMapInHexView();
    HexEditor1->Seek(0);
    HexEditor1->show();
    HexViewSize = Lib.File.LibSize;

    Label1->hide();
    ShowHexView();
    UpdateStatusLine();
    RememberRecentFile(LoadedFileName);
    UpdateMenu();
}

void TForm1::EmptyPages() {
    // The images page as at the start: no picture chosen, nothing to transfer.
    nr_edit->SetText(QStringLiteral("0"));
    UpDown_nr->Max = 0;
    Image1->Clear();
    Image1scaled->Clear();
    for (QWidget* w : {static_cast<QWidget*>(size_image1_label), static_cast<QWidget*>(scaled_image1_label),
                       static_cast<QWidget*>(transfer_bitmap_button)})
        w->hide();
    export_bmp_button->show();
    export_bmp_button->setEnabled(false);  // until a picture with pixels is shown
    import_bmp_button->show();
    ResetLanguagesPage();
    DiscardImport();
    ListTopIndex = 0;
}

void TForm1::save_buttonClick() { SaveAs(); }

void TForm1::closeEvent(QCloseEvent* event) {
    if (!MayLeave(TLeave::Close)) {
        event->ignore();
        return;
    }
    SaveWindowState();
    QWidget::closeEvent(event);
}

void TForm1::LibBytesChanged() {
    RedrawShownPicture();
    RefillLanguageList();
    ShowSelectedLineCaptions();
    ShowDocumentInHexView();
    UpdateStatusLine();
    ShowPendingLineEdits();
}

void TForm1::ShowDocumentInHexView() {
    if (HexViewSize == 0) return;  // emptied by a refused load: nothing to show
    HexEditor1->ShowBytes(Lib.File.Data(), Lib.File.LibSize);
    ShowMapInHexView();
    HexViewSize = Lib.File.LibSize;
}

void TForm1::UpdateStatusLine() {
    UpdateCaption();
    const TStatusFacts facts = Session.StatusFacts(HexPlace.toStdString());

    std::vector<TStatusPart> parts = StatusParts(facts);
    for (TStatusPart& part : parts) {
        part.Text = CoreText(part.Text).toStdString();
        if (!part.Short.empty()) part.Short = CoreText(part.Short).toStdString();
    }
    StatusText = QString::fromStdString(WholeStatusLine(parts));
    QPalette palette = this->palette();
    if (StatusAlarms(facts)) palette.setColor(QPalette::WindowText, ReadableOn(AlarmColor, palette.color(QPalette::Window)));
    status_label->setPalette(palette);
    const QFontMetrics metrics(status_label->font());
    const QString fitted = QString::fromStdString(FittedStatusLine(
        parts, status_label->width(),
        [&](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); }));
    status_label->setText(metrics.elidedText(fitted, Qt::ElideRight, status_label->width()));
    // The whole line, and every problem of a damaged file in full.
    QString toolTip = StatusText;
    for (const std::string& problem : facts.Problems) toolTip += QLatin1Char('\n') + CoreText(problem);
    status_label->setToolTip(toolTip);
}

void TForm1::UpdateCaption() {
    if (!Session.Loaded()) return;
    SetCaption(this, QString::fromStdString(Session.Caption(WithVisibleControls(LoadedFileName).toStdString())));
}

void TForm1::ClearHexView() {
    // The selection spans what the view holds now, not HexViewSize bytes, so
    // emptying it never meets "Invalid SelEnd" whatever it was last shown.
    if (HexEditor1->DataSize() > 0) {
        HexEditor1->SetSelStart(0);
        HexEditor1->SetSelEnd(HexEditor1->DataSize() - 1);
        HexEditor1->DeleteSelection();
    }
    HexEditor1->Seek(0);
    HexViewSize = 0;
}

void TForm1::ShowHexView() {
    save_button->setEnabled(true);
    languages_button->setEnabled(true);
    nr_edit->setEnabled(false);
    UpDown_nr->setEnabled(false);
    images_button->setEnabled(Lib.ImageCount != 0);
    HexEditor1->show();
    languages_panel->hide();
    images_panel->hide();
}

void TForm1::ShowImagesView() {
    HexEditor1->hide();
    languages_panel->hide();
    images_panel->show();
}

}  // namespace quorvane::ui
