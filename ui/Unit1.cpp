// The window's own commands: loading and saving the library, and switching
// between the hex view and the pages.
#include "ui/Unit1.h"

#include <QFile>

#include "ui/toolkit/MessageBox.h"

namespace quorvane::ui {

namespace {

const QString LibFilter = QStringLiteral("Lib files (*.dfu)|*.dfu|All files (*.*)|*.*");
const QString CaptionPrefix = QStringLiteral("Quorvane   ->  ");

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    CreateTopBar();
    CreateImagesPage();
    CreateLanguagesPage();
    SetTopBarTabOrder();
}

void TForm1::load_buttonClick() {
    OpenDialog1.Filter = LibFilter;
    if (!OpenDialog1.Execute()) return;

    // The file is read whole into a fresh buffer, which replaces the previous
    // bytes only once it is complete: a file that cannot be read leaves the
    // document, the caption, the hex view and every control as they were.
    const TFileResult read = Lib.File.LoadLib(LocalPath(OpenDialog1.FileName));
    if (!read) {
        ShowError(this, QString::fromLocal8Bit(read.reason));
        return;
    }
    TakeLoadedLib(OpenDialog1.FileName);
}

void TForm1::TakeLoadedLib(const QString& fileName) {
    if (HexViewSize != 0) ClearHexView();
    SetCaption(this, CaptionPrefix + fileName);

    if (IdentifyVariant(Lib) == TIdentifyResult::Refused) {
        Lib.ImageCount = 0;  // the table describes bytes no longer held
        HexEditor1->hide();
        for (QWidget* command : std::initializer_list<QWidget*>{save_button, images_button, languages_button,
                                                                nr_edit, UpDown_nr})
            command->setEnabled(false);
        Label1->show();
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
}

void TForm1::save_buttonClick() {
    SaveDialog1.Filter = LibFilter;
    if (!SaveDialog1.Execute()) return;
    // The save goes through a temporary file beside the target, so a failure
    // leaves an existing file as it was.
    const TFileResult saved = Lib.File.SaveLib(LocalPath(SaveDialog1.FileName));
    if (!saved) ShowError(this, QString::fromLocal8Bit(saved.reason));
}

void TForm1::ClearHexView() {
    // The user may have deleted bytes of the view's copy since it was filled,
    // so the selection spans what the view holds now, not HexViewSize bytes;
    // emptying it then never meets "Invalid SelEnd".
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
