// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for the library document on the largest sample library (variant
// 15, about 7.7 MB): load, checksum, scan, the map of its bytes, one
// 480 x 272 picture and one language, read and written.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "core/LibDocument.h"
#include "core/LibraryMap.h"
#include "samples/SampleLibrary.h"

namespace quorvane {
namespace {

// Times the core operations on a library, one benchmark for each, with the preparation done ahead
// of the timed loop. The sample bytes and one interpreted document are built on first use and then
// shared; only the loading benchmark goes through a file on disk and a document of its own. The
// encoding and writing benchmarks change the shared document, but feed it what they have just read
// from the same place.
constexpr int BenchVariant = 15;

const std::vector<std::uint8_t>& SampleBytes() {
    static const std::vector<std::uint8_t> bytes = samples::MakeSampleLibrary(BenchVariant);
    return bytes;
}

// The process id in the name keeps two runs at the same time from writing to one file.
const std::string& SamplePath() {
    static const std::string path = [] {
        const auto p = std::filesystem::temp_directory_path() /
                       ("quorvane-bench-" + std::to_string(::getpid()) + ".dfu");
        // If this throws, the static stays uninitialised and the next call tries again.
        if (!samples::WriteSampleLibrary(BenchVariant, p.string()))
            throw std::runtime_error("cannot write " + p.string());
        std::atexit([] { std::filesystem::remove(SamplePath()); });
        return p.string();
    }();
    return path;
}

// Callers get the same mutable document, so what one benchmark writes, the next one sees.
TLibDocument& LoadedDocument() {
    static TLibDocument doc = [] {
        TLibDocument d;
        d.File.Assign(SampleBytes());
        Interpret(d);
        return d;
    }();
    return doc;
}

// The first picture of the chain that is 480 x 272.
int FullScreenPicture(const TLibDocument& doc) {
    // Pictures are numbered from 1, so ImageCount itself is a valid index.
    for (int n = 1; n <= doc.ImageCount; ++n)
        if (doc.ImageTable[n].Width == 480 && doc.ImageTable[n].Height == 272) return n;
    throw std::runtime_error("the sample holds no 480 x 272 picture");
}

void BM_LoadLib(benchmark::State& state) {
    const std::string& path = SamplePath();
    // Declared outside the loop: from the second pass on, a library is opened into a document that
    // already holds one.
    TLibDocument doc;
    for (auto _ : state) {
        const TOpenResult r = OpenLibrary(doc, path);
        if (!r.file) state.SkipWithError(r.file.reason.c_str());
        benchmark::DoNotOptimize(doc.File.LibBytes.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(SampleBytes().size()));
}
BENCHMARK(BM_LoadLib)->Unit(benchmark::kMillisecond);

void BM_DfuCrc(benchmark::State& state) {
    const TLibFile& file = LoadedDocument().File;
    // The checksum is otherwise unused, and the compiler could drop the call without
    // DoNotOptimize.
    for (auto _ : state) benchmark::DoNotOptimize(file.ComputedChecksum());
    state.SetBytesProcessed(state.iterations() * std::int64_t(file.LibSize - 4));
}
BENCHMARK(BM_DfuCrc)->Unit(benchmark::kMillisecond);

void BM_ScanImages(benchmark::State& state) {
    TLibDocument& doc = LoadedDocument();
    for (auto _ : state) {
        ScanImages(doc);
        benchmark::DoNotOptimize(doc.ImageCount);
    }
    state.counters["pictures"] = doc.ImageCount;
}
BENCHMARK(BM_ScanImages);

// The map of every byte, beside the load it follows.
void BM_BuildLibraryMap(benchmark::State& state) {
    const TLibDocument& doc = LoadedDocument();
    std::size_t regions = 0;
    for (auto _ : state) {
        const TLibraryMap map = BuildLibraryMap(doc);
        regions = map.Regions.size();
        benchmark::DoNotOptimize(map.Regions.data());
    }
    state.counters["regions"] = double(regions);
    state.SetBytesProcessed(state.iterations() * std::int64_t(doc.File.LibSize));
}
BENCHMARK(BM_BuildLibraryMap)->Unit(benchmark::kMicrosecond);

void BM_LibraryMapAt(benchmark::State& state) {
    const TLibraryMap map = BuildLibraryMap(LoadedDocument());
    const std::int64_t size = LoadedDocument().File.LibSize;
    std::int64_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map.At(offset));
        offset = (offset + 7919 * 131) % size;
    }
}
BENCHMARK(BM_LibraryMapAt);

void BM_DecodeImage480x272(benchmark::State& state) {
    const TLibDocument& doc = LoadedDocument();
    const int n = FullScreenPicture(doc);
    for (auto _ : state) benchmark::DoNotOptimize(DecodeImage(doc, n));
    // One item is one pixel, 130,560 for each pass, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * 480 * 272);
}
BENCHMARK(BM_DecodeImage480x272)->Unit(benchmark::kMicrosecond);

void BM_EncodeImage480x272(benchmark::State& state) {
    TLibDocument& doc = LoadedDocument();
    const int n = FullScreenPicture(doc);
    // Decoded from picture n itself, so the raster has the size that the picture's place in the
    // document expects.
    const TColorRaster raster = DecodeImage(doc, n);
    for (auto _ : state) {
        EncodeImage(doc, n, raster);
        // Makes the compiler treat the bytes written as observed, so that the encoding is really
        // carried out in each pass.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 480 * 272);
}
BENCHMARK(BM_EncodeImage480x272)->Unit(benchmark::kMicrosecond);

void BM_ReadLanguageLines(benchmark::State& state) {
    const TLibDocument& doc = LoadedDocument();
    for (auto _ : state) benchmark::DoNotOptimize(ReadLanguageLines(doc, 1));
    // Here an item is a line of text, so this rate compares with that of BM_WriteLanguageLines.
    state.SetItemsProcessed(state.iterations() * LineCount(doc));
}
BENCHMARK(BM_ReadLanguageLines)->Unit(benchmark::kMicrosecond);

void BM_WriteLanguageLines(benchmark::State& state) {
    TLibDocument& doc = LoadedDocument();
    // Language 1 gets its own lines back, which keeps their number right for the write.
    const std::vector<std::string> lines = ReadLanguageLines(doc, 1);
    for (auto _ : state) {
        WriteLanguageLines(doc, 1, lines);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * LineCount(doc));
}
BENCHMARK(BM_WriteLanguageLines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvane

BENCHMARK_MAIN();
