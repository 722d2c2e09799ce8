// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own commands: loading the library and switching between the
// hex view and the pages; the caption and the status line that tell what is
// loaded. Saving and the file on disk are in FileOnDisk.cpp.
#include "ui/Unit1.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>

#include "core/LibraryReport.h"
#include "ui/toolkit/Contrast.h"
#include "ui/toolkit/ErrorSentence.h"
#include "ui/FileNames.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

namespace {

const QString CaptionPrefix = QStringLiteral("Quorvane   ->  ");

const QString Dot = QString::fromUtf8(SummarySeparator);

// Words that warn: a wrong checksum in the file, a file changed on disk.
const QColor AlarmColor(0xB0, 0x00, 0x00);

// One part of the status line; the higher `keep`, the longer it stays when
// the line must be shortened.
struct TStatusPart {
    QString text;
    int keep;
};

// What the owner most needs stays: a refusal reason, "no variant for this
// version", a change on disk, "damaged", the file's checksum, "modified".
enum : int {
    KeepRefusal = 90,
    KeepNoVariant = 80,
    KeepDiskChange = 75,
    KeepDamage = 70,
    KeepChecksum = 60,
    KeepModified = 50,
    KeepSaved = 40,
    KeepModel = 30,
    KeepDetail = 20,
    KeepContent = 10,
};

const QString ChecksumOk = QStringLiteral("checksum ok");
const QString ChecksumWrong =
    QStringLiteral("the file's checksum is wrong: damaged or changed by another tool; saving writes a fresh one");

// The parts in the width of `label`: while they do not fit, the part that
// matters least (the later of equals) gives way to "…".
QString FitStatus(const TLabel* label, const std::vector<TStatusPart>& parts) {
    const QFontMetrics metrics(label->font());
    std::vector<bool> dropped(parts.size(), false);
    auto shown = [&] {
        QStringList kept;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!dropped[i])
                kept << parts[i].text;
            else if (i == 0 || !dropped[i - 1])
                kept << QStringLiteral("\u2026");
        }
        return kept.join(Dot);
    };
    QString text = shown();
    for (std::size_t left = parts.size(); left > 1 && metrics.horizontalAdvance(text) > label->width(); --left) {
        std::size_t least = parts.size();
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (!dropped[i] && (least == parts.size() || parts[i].keep <= parts[least].keep)) least = i;
        dropped[least] = true;
        text = shown();
    }
    return metrics.elidedText(text, Qt::ElideRight, label->width());
}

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
    // The stack moves its clean index after a step's undo or redo has run,
    // so "modified" is said from here, not from LibBytesChanged.
    connect(&UndoStack, &QUndoStack::cleanChanged, this, [this] { UpdateStatusLine(); });
    connect(&DiskWatcher, &QFileSystemWatcher::fileChanged, this, &TForm1::CheckFileOnDisk);
    connect(&DiskWatcher, &QFileSystemWatcher::directoryChanged, this, &TForm1::CheckFileOnDisk);
}

void TForm1::load_buttonClick() {
    // Retyped lines first: a Transfer answer makes the document modified,
    // which the next question then guards.
    if (!MayLeavePendingLineEdits()) return;
    if (!MaySaveOrDiscardChanges()) return;
    OpenDialog1.Filter = LibFilter;
    if (!LoadedFileName.isEmpty()) {
        OpenDialog1.InitialDir = QFileInfo(LoadedFileName).absolutePath();
        OpenDialog1.FileName.clear();
    }
    if (!OpenDialog1.Execute()) return;
    LoadLibFile(OpenDialog1.FileName);
}

bool TForm1::LoadLibFile(const QString& fileName) {
    OpenDialog1.FileName = fileName;  // as if chosen there, whoever named it
    // The file is read whole into a fresh buffer, which replaces the previous
    // bytes only once it is complete: a file that cannot be read leaves the
    // document, the caption, the hex view and every control as they were.
    const TFileResult read = Lib.File.LoadLib(LocalPath(fileName));
    if (!read) {
        ShowError(this, FailureSentence(QStringLiteral("Cannot open the library"), fileName, read.reason));
        return false;
    }
    TakeLoadedLib(fileName);
    ShowRememberedView();
    return true;
}

void TForm1::TakeLoadedLib(const QString& fileName) {
    if (HexViewSize != 0) ClearHexView();
    LoadedFileName = fileName;
    UndoStack.clear();  // the steps undo bytes no longer held
    TakeFileOnDisk(fileName);
    DiskChecksumOk = Lib.File.StoredChecksum() == Lib.File.ComputedChecksum();
    SavedAt.clear();

    if (IdentifyVariant(Lib) == TIdentifyResult::Refused) {
        Lib.ImageCount = 0;  // the table describes bytes no longer held
        // The pages may stay on screen, but nothing on them may change bytes
        // they no longer describe.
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

    nr_edit->SetText(QStringLiteral("0"));
    ScanImages(Lib);
    UpDown_nr->Max = Lib.ImageCount;
    images_button->setText(QString::asprintf("images   (%d)", Lib.ImageCount));
    ResetLanguagesPage();
    DiscardImport();

    images_panel->setEnabled(true);
    languages_panel->setEnabled(true);
    HexEditor1->InsertBytes(0, Lib.File.Data(), Lib.File.LibSize);
    HexEditor1->Seek(0);
    HexEditor1->show();
    HexViewSize = Lib.File.LibSize;

    CurrentLanguage = 0;
    ListTopIndex = 0;
    Label1->hide();
    ShowHexView();
    UpdateStatusLine();
    RememberRecentFile(fileName);
    UpdateMenu();
}

void TForm1::save_buttonClick() { SaveAs(); }

void TForm1::closeEvent(QCloseEvent* event) {
    if (!MayLeavePendingLineEdits() || !MaySaveOrDiscardChanges()) {
        event->ignore();
        return;
    }
    SaveWindowState();
    QWidget::closeEvent(event);
}

void TForm1::LibBytesChanged() {
    SavedAt.clear();  // "saved" lasts until the next change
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
    HexViewSize = Lib.File.LibSize;
}

void TForm1::UpdateStatusLine() {
    UpdateCaption();
    std::vector<TStatusPart> parts;
    QString toolTip;
    bool alarm = false;
    if (LoadedFileName.isEmpty()) {
        // nothing loaded: the line stays empty
    } else if (!IsSupportedModel(Lib.ModelCode)) {
        parts.push_back({QStringLiteral("not supported: ") + QString::fromStdString(RefusalReason(Lib)), KeepRefusal});
    } else {
        const std::vector<std::string> summary = LibraryParts(Lib);
        const int keeps[] = {KeepModel, KeepDetail, Lib.VariantNumber ? KeepDetail : KeepNoVariant, KeepContent,
                             KeepContent};
        for (std::size_t i = 0; i < summary.size(); ++i)
            parts.push_back({QString::fromStdString(summary[i]), keeps[std::min(i, std::size(keeps) - 1)]});
        // The words describe the file as last loaded or saved, not the memory.
        parts.push_back({DiskChecksumOk ? ChecksumOk : ChecksumWrong, KeepChecksum});
        alarm = !DiskChecksumOk;
        const std::vector<std::string> problems = LayoutProblems(Lib);
        if (!problems.empty()) {
            parts.push_back({QStringLiteral("damaged: ") + QString::fromStdString(ProblemsInBrief(problems)), KeepDamage});
            for (const std::string& problem : problems) toolTip += QString::fromStdString(problem) + QLatin1Char('\n');
        }
    }
    if (!LoadedFileName.isEmpty() && DiskChange != TDiskChange::None) {
        parts.push_back({DiskChange == TDiskChange::Removed ? QStringLiteral("removed from disk")
                                                            : QStringLiteral("changed on disk"),
                         KeepDiskChange});
        alarm = true;
    }
    if (HoldsSupportedLib() && IsModified())
        parts.push_back({QStringLiteral("modified"), KeepModified});
    else if (HoldsSupportedLib() && !SavedAt.isEmpty())
        parts.push_back({QStringLiteral("saved ") + SavedAt, KeepSaved});

    QStringList whole;
    for (const TStatusPart& part : parts) whole << part.text;
    StatusText = whole.join(Dot);
    QPalette palette = this->palette();
    if (alarm) palette.setColor(QPalette::WindowText, ReadableOn(AlarmColor, palette.color(QPalette::Window)));
    status_label->setPalette(palette);
    status_label->setText(FitStatus(status_label, parts));
    status_label->setToolTip(toolTip.trimmed());
}

void TForm1::UpdateCaption() {
    if (LoadedFileName.isEmpty()) return;
    SetCaption(this, CaptionPrefix + LoadedFileName + (IsModified() ? QStringLiteral(" *") : QString()));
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
