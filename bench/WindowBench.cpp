// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the main window on the largest sample (variant 15, 7.7 MB):
// the time from the file chosen in the open dialog to the hex view filled and
// painted, the read included; the same without the read; and the memory a
// loaded library costs on top of an empty window; one frame of the hex view
// with and without the tints of its regions.
// Runs on the offscreen platform unless another is asked for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

#include "samples/SampleLibrary.h"
#include "ui/Unit1.h"
#include "ui/toolkit/FileDialogs.h"

namespace quorvane::ui {
namespace {

// The sample written once into a temporary folder that lives as long as the run.
const std::string& SamplePath() {
    static QTemporaryDir dir;
    static const std::string path = [] {
        const std::string p = QFile::encodeName(dir.filePath(QStringLiteral("sample15.dfu"))).toStdString();
        if (!samples::WriteSampleLibrary(15, p)) std::abort();
        return p;
    }();
    return path;
}

// Resident memory of this process in bytes.
double ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// What follows the read in "load lib": the session takes the file read
// (recognition, picture scan), then caption, page resets, hex view filled;
// then the hex view painted.
void LoadAndPaint(TForm1& form, const std::string& path, TLibFile file) {
    form.TakeReadLib(QString::fromStdString(path), form.Session.Take(path, std::move(file)));
    const QImage painted = form.HexEditor1->grab().toImage();
    benchmark::DoNotOptimize(painted.constBits());
}

void BM_WindowMemoryPerLoadedLib(benchmark::State& state) {
    const std::string& path = SamplePath();
    for (auto _ : state) {
        TForm1 form;
        form.show();
        benchmark::DoNotOptimize(form.grab().toImage().constBits());
        // Memory freed earlier (the sample's generation) must not be counted
        // as room the load could reuse.
        malloc_trim(0);
        const double empty = ResidentBytes();
        TLibFile file;
        if (!file.LoadLib(path)) state.SkipWithError("cannot read the sample");
        LoadAndPaint(form, path, std::move(file));
        const double loaded = ResidentBytes();
        const double size = form.Lib.File.LibSize;
        state.counters["file_MB"] = size / 1e6;
        state.counters["added_MB"] = (loaded - empty) / 1e6;
        state.counters["added_per_file_size"] = (loaded - empty) / size;  // target < 3
    }
}
BENCHMARK(BM_WindowMemoryPerLoadedLib)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadToHexViewPainted(benchmark::State& state) {
    const std::string& path = SamplePath();
    TForm1 form;
    form.show();
    for (auto _ : state) {
        state.PauseTiming();
        TLibFile file;
        if (!file.LoadLib(path)) state.SkipWithError("cannot read the sample");
        state.ResumeTiming();
        LoadAndPaint(form, path, std::move(file));  // target < 20 ms
    }
    state.counters["bytes_shown"] = double(form.HexEditor1->DataSize());
}
BENCHMARK(BM_ReadToHexViewPainted)->Unit(benchmark::kMillisecond);

// What the user waits for after choosing the file: the click's handler runs
// from the dialog's answer through the read to the hex view, then it is painted.
void BM_FileChoiceToHexViewPainted(benchmark::State& state) {
    const QString path = QString::fromStdString(SamplePath());
    SetDialogHandlerForTesting([&](const TDialogRequest&) -> std::optional<QString> { return path; });
    TForm1 form;
    form.show();
    for (auto _ : state) {
        form.load_buttonClick();
        const QImage painted = form.HexEditor1->grab().toImage();
        benchmark::DoNotOptimize(painted.constBits());
    }
    SetDialogHandlerForTesting({});
    state.counters["bytes_shown"] = double(form.HexEditor1->DataSize());
}
BENCHMARK(BM_FileChoiceToHexViewPainted)->Unit(benchmark::kMillisecond);

// One frame of the hex view, loaded, painted with the tints of the map and
// without them (arg 0): the cost of knowing every byte's region.
void BM_HexViewFrame(benchmark::State& state) {
    const std::string& path = SamplePath();
    TForm1 form;
    form.show();
    TLibFile file;
    if (!file.LoadLib(path)) state.SkipWithError("cannot read the sample");
    form.TakeReadLib(QString::fromStdString(path), form.Session.Take(path, std::move(file)));
    // Lines of texts on screen, whose regions are small and many.
    form.HexEditor1->Seek(form.Lib.CurrentVariant.TextBase + 4096);
    if (state.range(0) == 0) form.HexEditor1->SetTints({});
    QImage frame(form.HexEditor1->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form.HexEditor1->viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["tints"] = double(form.HexEditor1->Tints().size());
}
BENCHMARK(BM_HexViewFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// For comparison: the read itself.
void BM_LoadLib(benchmark::State& state) {
    TLibFile file;
    for (auto _ : state) benchmark::DoNotOptimize(file.LoadLib(SamplePath()).ok);
}
BENCHMARK(BM_LoadLib)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::ui
