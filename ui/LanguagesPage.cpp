// The languages page: list one language's lines, retype a line, and write the
// language back into the library.
#include "ui/Unit1.h"

namespace quorvane::ui {

void TForm1::CreateLanguagesPage() {
    lang1_button = lang2_button = lang3_button = lang4_button = lang5_button = nullptr;
    hor1lang_bevel = nullptr;
    LanguageListBox = nullptr;
    sel_line_label = nullptr;
    edt_line_maskedit = nullptr;
    transfer_language_button = nullptr;
}

void TForm1::languages_buttonClick() {}
void TForm1::lang1_buttonClick() {}
void TForm1::lang2_buttonClick() {}
void TForm1::lang3_buttonClick() {}
void TForm1::lang4_buttonClick() {}
void TForm1::lang5_buttonClick() {}
void TForm1::LanguageListBoxClick() {}
void TForm1::edt_line_maskeditChange() {}
void TForm1::transfer_language_buttonClick() {}
void TForm1::ChooseLanguage(int) {}
void TForm1::FillLanguageList() {}
void TForm1::ResetLanguageButtonFonts() {}
void TForm1::SetLineEditorMask() {}
void TForm1::ResetLanguagesPage() {}

}  // namespace quorvane::ui
