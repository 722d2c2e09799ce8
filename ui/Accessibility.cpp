// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of each control. Buttons and labels are read by
// their captions, which Qt gives them as names as long as none is set here;
// the controls without a caption get a name, and every control a
// description of what it does. The hex view describes its cursor itself.
#include "ui/Unit1.h"

namespace quorvane::ui {

namespace {

// An empty name leaves the widget's name alone instead of clearing it, so a button such as
// load_button goes on being read by its caption.
void Describe(QWidget* w, const QString& description, const QString& name = QString()) {
    if (!name.isEmpty()) w->setAccessibleName(name);
    w->setAccessibleDescription(description);
}

}  // namespace

void TForm1::SetAccessibleNames() {
    Describe(load_button, tr("Open a library file"));
    Describe(save_button, tr("Save the library under a name you choose"));
    Describe(images_button, tr("Show the pictures of the library; the number is how many it holds"));
    Describe(nr_edit, tr("The number of the picture shown"), tr("picture number"));
    Describe(UpDown_nr, tr("Step to the previous or next picture"), tr("picture number arrows"));
    Describe(languages_button, tr("Show the texts of the library by language"));
    for (TLabel* info : {info_label1, info_label2, info_label3}) Describe(info, tr("About this program"));
    Describe(HexEditor1, HexEditor1->CursorDescription(), tr("hex view"));
    Describe(Label1, tr("The library's model is not one this program knows"));
    Describe(status_label, tr("What the loaded library is"), QString());

    Describe(panel_image1, tr("The picture of the library"), tr("library picture"));
    Describe(panel_image2, tr("The picture imported from a file"), tr("imported picture"));
    for (TImage* image : {Image1, Image1scaled})
        Describe(image, tr("The picture of the library"), tr("library picture"));
    for (TImage* image : {Image2, Image2scaled})
        Describe(image, tr("The picture imported from a file"), tr("imported picture"));
    Describe(size_image1_label, tr("Size of the library's picture in pixels"));
    Describe(size_image2_label, tr("Size of the imported picture in pixels"));
    for (TLabel* scaled : {scaled_image1_label, scaled_image2_label})
        Describe(scaled, tr("The picture is shown at two thirds of its size"));
    Describe(export_bmp_button, tr("Save the picture shown as a BMP or PNG file"));
    Describe(transfer_bitmap_button, tr("Write the imported picture into the library's picture"));
    Describe(import_bmp_button, tr("Load a BMP or PNG file beside the library's picture"));
    Describe(transfer_note_label, tr("Why the transfer is not possible"));

    for (TButton* language : {lang1_button, lang2_button, lang3_button, lang4_button, lang5_button})
        Describe(language, tr("List the lines of this language"));
    Describe(LanguageListBox, tr("The lines of the chosen language; select one to retype it"),
             tr("lines"));
    Describe(sel_line_label, tr("The line being retyped"));
    Describe(edt_line_maskedit, tr("Retype the selected line here"), tr("line editor"));
    Describe(line_note_label, tr("Why the line editor did not take the last key"));
    Describe(english_line_label, tr("The english text of the selected line"));
    Describe(transfer_language_button, tr("Write the lines of the list into the library"));
    Describe(pending_label, tr("Retyped lines not yet written into the library"));
}

}  // namespace quorvane::ui
