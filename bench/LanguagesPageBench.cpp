// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the languages page: choosing a language of 480 lines (the
// variant-16 sample) clears the list, fills it, resets the editor and scrolls
// to the remembered first row; and the same followed by drawing the list as
// it reaches the screen; and a transfer with everything that follows it (the
// hex view given the document's 7.7 MB again, the status line's layout
// check). Target: a choice fills the list in under 10 ms, a transfer stays
// well under the 100 ms a click may take.
// Runs on the offscreen platform unless another is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "core/LibDocument.h"
#include "samples/SampleLibrary.h"
#include "ui/Unit1.h"

namespace quorvane::ui {
namespace {

constexpr int BenchVariant = 16;  // 480 lines a language, set 0

// A window holding the sample, its languages page showing as after a load.
// The bytes are handed to the document directly: the figures are about the
// page, not the file dialog or the hex view.
std::unique_ptr<TForm1> PageWithSample() {
    auto form = std::make_unique<TForm1>();
    form->Lib.File.Assign(samples::MakeSampleLibrary(BenchVariant));
    Interpret(form->Lib);
    form->SetLineEditorMask();
    form->ResetLanguagesPage();
    form->languages_buttonClick();
    form->show();
    return form;
}

// english and german in turn, so that every choice really refills the list.
void BM_ChooseLanguage480Lines(benchmark::State& state) {
    const auto form = PageWithSample();
    form->ListTopIndex = int(state.range(0));
    int slot = 1;
    for (auto _ : state) {
        form->ChooseLanguage(slot);
        slot = slot == 1 ? 3 : 1;
        benchmark::DoNotOptimize(form->LanguageListBox->Count());
    }
    if (form->LanguageListBox->Count() != 480 || form->LanguageListBox->TopIndex() != state.range(0)) {
        state.SkipWithError("the list was not filled and scrolled");
        return;
    }
    state.SetItemsProcessed(state.iterations() * 480);
}
BENCHMARK(BM_ChooseLanguage480Lines)->ArgName("top")->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// The choice and then the list drawn once, as the next paint would.
void BM_ChooseLanguageAndPaintList(benchmark::State& state) {
    const auto form = PageWithSample();
    QImage target(form->LanguageListBox->size(), QImage::Format_RGB32);
    int slot = 1;
    for (auto _ : state) {
        form->ChooseLanguage(slot);
        slot = slot == 1 ? 3 : 1;
        form->LanguageListBox->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ChooseLanguageAndPaintList)->Unit(benchmark::kMillisecond);

// One line retyped and transferred, in turn two texts, with the hex view
// filled as after a load so that the refresh compares and copies every byte.
void BM_TransferLanguageWithHexView(benchmark::State& state) {
    const auto form = PageWithSample();
    form->HexEditor1->InsertBytes(0, form->Lib.File.Data(), form->Lib.File.LibSize);
    form->HexViewSize = form->Lib.File.LibSize;
    form->ChooseLanguage(1);
    bool odd = false;
    for (auto _ : state) {
        form->LanguageListBox->SetRow(0, odd ? QStringLiteral("one") : QStringLiteral("two"));
        odd = !odd;
        form->transfer_language_buttonClick();
        benchmark::DoNotOptimize(form->HexEditor1->Data().data());
    }
    const std::uint8_t* document = form->Lib.File.Data();
    if (form->HexEditor1->Data() != std::vector<std::uint8_t>(document, document + form->Lib.File.LibSize))
        state.SkipWithError("the hex view does not show the document");
    state.SetBytesProcessed(state.iterations() * std::int64_t(form->Lib.File.LibSize));
}
BENCHMARK(BM_TransferLanguageWithHexView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::ui
