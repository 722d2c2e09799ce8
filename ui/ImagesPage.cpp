// The images page: show a picture of the library, export it, import a BMP
// beside it and transfer that into the picture's pixels.
#include "ui/Unit1.h"

namespace quorvane::ui {

void TForm1::CreateImagesPage() {
    panel_image1 = nullptr;
    Image1 = Image1scaled = Image2 = Image2scaled = nullptr;
    panel_image2 = nullptr;
    vert1image_bevel = nullptr;
    size_image1_label = size_image2_label = scaled_image1_label = scaled_image2_label = nullptr;
    export_bmp_button = transfer_bitmap_button = import_bmp_button = nullptr;
}

void TForm1::images_buttonClick() {}
void TForm1::nr_editChange() {}
void TForm1::export_bmp_buttonClick() {}
void TForm1::import_bmp_buttonClick() {}
void TForm1::transfer_bitmap_buttonClick() {}
void TForm1::ShowImage(int) {}
void TForm1::ApplyScaling(TImage*, TImage*, TLabel*, int, int) {}
void TForm1::DiscardImport() {}
bool TForm1::PictureImported() const { return false; }

}  // namespace quorvane::ui
