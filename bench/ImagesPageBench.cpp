// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the images page on the sample libraries: showing one 480 x 272
// picture (decode, draw into the canvas, scale to two thirds), painting the
// page, and stepping through every picture with the Up key as a user does.
// Runs on the offscreen platform unless another is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <memory>

#include "core/LibDocument.h"
#include "samples/SampleLibrary.h"
#include "ui/Unit1.h"

namespace quorvane::ui {
namespace {

// A window holding the sample of `variant`, its images page showing. The
// bytes are handed to the document directly: the figures are about the page,
// not the file dialog or the hex view.
std::unique_ptr<TForm1> PageWithSample(int variant) {
    auto form = std::make_unique<TForm1>();
    form->Lib.File.Assign(samples::MakeSampleLibrary(variant));
    Interpret(form->Lib);
    form->UpDown_nr->Max = form->Lib.ImageCount;
    form->images_buttonClick();
    form->show();
    return form;
}

int FirstPictureOf(const TForm1& form, int w, int h) {
    for (int n = 1; n <= form.Lib.ImageCount; ++n)
        if (form.Lib.ImageTable[n].Width == w && form.Lib.ImageTable[n].Height == h) return n;
    return 0;
}

void BM_ShowImage480x272(benchmark::State& state) {
    const int variant = int(state.range(0));
    const auto form = PageWithSample(variant);
    const int n = FirstPictureOf(*form, 480, 272);
    if (n == 0) {
        state.SkipWithError("the sample has no 480 x 272 picture");
        return;
    }
    for (auto _ : state) {
        form->ShowImage(n);
        benchmark::DoNotOptimize(form->Image1scaled->Picture().constBits());
    }
    state.SetLabel(variant == 15 ? "32-bit" : "16-bit");
    state.SetItemsProcessed(state.iterations() * 480 * 272);
}
BENCHMARK(BM_ShowImage480x272)->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond);

// What reaches the screen after a picture is shown: the whole page drawn
// once into an image of its size.
void BM_PaintImagesPanel(benchmark::State& state) {
    const auto form = PageWithSample(15);
    form->nr_edit->SetText(QString::number(FirstPictureOf(*form, 480, 272)));
    QImage target(form->images_panel->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form->images_panel->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PaintImagesPanel)->Unit(benchmark::kMillisecond);

// From "0" to the last picture of the variant-15 sample, one Up key press at
// a time, each going through the up-down, the box's change and ShowImage.
void BM_StepThroughAllPictures(benchmark::State& state) {
    const auto form = PageWithSample(15);
    const int count = form->Lib.ImageCount;
    for (auto _ : state) {
        form->nr_edit->SetText(QStringLiteral("0"));
        for (int i = 0; i < count; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
            QApplication::sendEvent(form->nr_edit, &press);
        }
        if (form->CurrentImage != count) {
            state.SkipWithError("the steps did not reach the last picture");
            return;
        }
    }
    state.counters["pictures"] = count;
    // Time per key press, shown in seconds with a unit prefix.
    state.counters["per_step"] = benchmark::Counter(double(state.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepThroughAllPictures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::ui
