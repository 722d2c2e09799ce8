// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own commands: loading and saving the library, and switching
// between the hex view and the pages.
#include "ui/Unit1.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>

#include "core/LibraryReport.h"
#include "ui/toolkit/ErrorSentence.h"
#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

namespace {

const QString LibFilter = QStringLiteral("Lib files (*.dfu)|*.dfu|All files (*.*)|*.*");
const QString CaptionPrefix = QStringLiteral("Quorvane   ->  ");

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

const QString Dot = QString::fromUtf8(SummarySeparator);

// `head` and then `tail` in the width of `label`. When both do not fit, the
// head's last parts give way to "…" first, so that a "modified" or "damaged"
// part stays seen.
QString FitStatus(const TLabel* label, const QString& head, const QString& tail) {
    const QFontMetrics metrics(label->font());
    const int width = label->width();
    if (metrics.horizontalAdvance(head + tail) <= width) return head + tail;
    QStringList parts = head.split(Dot);
    while (parts.size() > 1) {
        parts.removeLast();
        const QString shortened = parts.join(Dot) + Dot + QStringLiteral("\u2026") + tail;
        if (metrics.horizontalAdvance(shortened) <= width) return shortened;
    }
    return metrics.elidedText(head + tail, Qt::ElideRight, width);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    CreateTopBar();
    CreateImagesPage();
    CreateLanguagesPage();
    CreateRefusalNotes();
    CreateTranslatorAids();
    SetTopBarTabOrder();
    SetAccessibleNames();
    CreateMenuBar();
    CreateShortcuts();
    // The stack moves its clean index after a step's undo or redo has run,
    // so "modified" is said from here, not from LibBytesChanged.
    connect(&UndoStack, &QUndoStack::cleanChanged, this, [this] { UpdateStatusLine(); });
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

void TForm1::LoadLibFile(const QString& fileName) {
    OpenDialog1.FileName = fileName;  // as if chosen there, whoever named it
    // The file is read whole into a fresh buffer, which replaces the previous
    // bytes only once it is complete: a file that cannot be read leaves the
    // document, the caption, the hex view and every control as they were.
    const TFileResult read = Lib.File.LoadLib(LocalPath(fileName));
    if (!read) {
        ShowError(this, FailureSentence(QStringLiteral("Cannot open the library"), fileName, read.reason));
        return;
    }
    TakeLoadedLib(fileName);
}

void TForm1::TakeLoadedLib(const QString& fileName) {
    if (HexViewSize != 0) ClearHexView();
    SetCaption(this, CaptionPrefix + fileName);
    LoadedFileName = fileName;
    UndoStack.clear();  // the steps undo bytes no longer held

    if (IdentifyVariant(Lib) == TIdentifyResult::Refused) {
        Lib.ImageCount = 0;  // the table describes bytes no longer held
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

void TForm1::save_buttonClick() {
    SaveDialog1.Filter = LibFilter;
    // Always at the loaded file: never in the folder of an earlier dialog,
    // which may be a failed target such as /proc.
    SaveDialog1.FileName = LoadedFileName;
    if (!SaveDialog1.Execute()) return;
    // The save goes through a temporary file beside the target, so a failure
    // leaves an existing file as it was.
    const TFileResult saved = Lib.File.SaveLib(LocalPath(SaveDialog1.FileName));
    if (saved) UndoStack.setClean();
    // The fresh checksum is in the document now, saved or not.
    ShowDocumentInHexView();
    UpdateStatusLine();
    if (!saved)
        ShowError(this, FailureSentence(QStringLiteral("Cannot save the library"), SaveDialog1.FileName, saved.reason));
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!MayLeavePendingLineEdits() || !MaySaveOrDiscardChanges()) {
        event->ignore();
        return;
    }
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
    HexViewSize = Lib.File.LibSize;
}

void TForm1::UpdateStatusLine() {
    QString head, tail;
    QString toolTip;
    if (LoadedFileName.isEmpty()) {
        // nothing loaded: the line stays empty
    } else if (!IsSupportedModel(Lib.ModelCode)) {
        head = QStringLiteral("not supported: ") + QString::fromStdString(RefusalReason(Lib));
    } else {
        head = QString::fromStdString(LibrarySummary(Lib));
        if (IsModified()) tail += Dot + QStringLiteral("modified");
        const std::vector<std::string> problems = LayoutProblems(Lib);
        if (!problems.empty()) {
            tail += Dot + QStringLiteral("damaged: ") + QString::fromStdString(ProblemsInBrief(problems));
            for (const std::string& problem : problems) toolTip += QString::fromStdString(problem) + QLatin1Char('\n');
        }
    }
    StatusText = head + tail;
    status_label->setText(FitStatus(status_label, head, tail));
    status_label->setToolTip(toolTip.trimmed());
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
