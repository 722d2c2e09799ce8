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

// Has to run after the controls are created, since it goes through their pointers. The texts set
// here are fixed; what changes later reaches the reader through captions or the control itself.
void TForm1::SetAccessibleNames() {
    Describe(load_button, QStringLiteral("Open a library file"));
    Describe(save_button, QStringLiteral("Save the library under a name you choose"));
    // No name is given, since a fixed one would hide the number in the caption.
    Describe(images_button, QStringLiteral("Show the pictures of the library; the number is how many it holds"));
    Describe(nr_edit, QStringLiteral("The number of the picture shown"), QStringLiteral("picture number"));
    // Named apart from nr_edit, so that the field and its arrows are not read as the same control.
    Describe(UpDown_nr, QStringLiteral("Step to the previous or next picture"), QStringLiteral("picture number arrows"));
    Describe(languages_button, QStringLiteral("Show the texts of the library by language"));
    for (TLabel* info : {info_label1, info_label2, info_label3}) Describe(info, QStringLiteral("About this program"));
    // This takes the cursor's description as it is at this moment; later moves of the cursor do
    // not pass through here.
    Describe(HexEditor1, HexEditor1->CursorDescription(), QStringLiteral("hex view"));
    Describe(Label1, QStringLiteral("The library's model is not one this program knows"));
    // The empty name is the same as leaving it out: the label's text stays its name, so the
    // current status is what is read.
    Describe(status_label, QStringLiteral("What the loaded library is"), QString());

    Describe(panel_image1, QStringLiteral("The picture of the library"), QStringLiteral("library picture"));
    Describe(panel_image2, QStringLiteral("The picture imported from a file"), QStringLiteral("imported picture"));
    // The plain and the scaled view stand for the same picture, so both carry the words of
    // panel_image1.
    for (TImage* image : {Image1, Image1scaled})
        Describe(image, QStringLiteral("The picture of the library"), QStringLiteral("library picture"));
    for (TImage* image : {Image2, Image2scaled})
        Describe(image, QStringLiteral("The picture imported from a file"), QStringLiteral("imported picture"));
    Describe(size_image1_label, QStringLiteral("Size of the library's picture in pixels"));
    Describe(size_image2_label, QStringLiteral("Size of the imported picture in pixels"));
    for (TLabel* scaled : {scaled_image1_label, scaled_image2_label})
        Describe(scaled, QStringLiteral("The picture is shown at two thirds of its size"));
    Describe(export_bmp_button, QStringLiteral("Save the picture shown as a BMP or PNG file"));
    Describe(transfer_bitmap_button, QStringLiteral("Write the imported picture into the library's picture"));
    Describe(import_bmp_button, QStringLiteral("Load a BMP or PNG file beside the library's picture"));
    Describe(transfer_note_label, QStringLiteral("Why the transfer is not possible"));

    // The buttons share one description; their captions tell them apart.
    for (TButton* language : {lang1_button, lang2_button, lang3_button, lang4_button, lang5_button})
        Describe(language, QStringLiteral("List the lines of this language"));
    Describe(LanguageListBox, QStringLiteral("The lines of the chosen language; select one to retype it"),
             QStringLiteral("lines"));
    Describe(sel_line_label, QStringLiteral("The line being retyped"));
    // What is typed is the field's value and not its name, so the field needs a name to be told
    // from other inputs.
    Describe(edt_line_maskedit, QStringLiteral("Retype the selected line here"), QStringLiteral("line editor"));
    Describe(line_note_label, QStringLiteral("Why the line editor did not take the last key"));
    Describe(english_line_label, QStringLiteral("The english text of the selected line"));
    Describe(transfer_language_button, QStringLiteral("Write the lines of the list into the library"));
    Describe(pending_label, QStringLiteral("Retyped lines not yet written into the library"));
}

}  // namespace quorvane::ui
