// The editor's hot paths beside their floors: what the machine itself needs for the same
// work, measured in the same run with the repetitions interleaved at random.
#include "bench/bench_scene.h"
#include "bench/bench_table.h"
#include "bench/floors.h"
#include "bench/history_bench.h"
#include "bench/modes.h"

#include "edit/press_scan.h"
#include "model/library_file.h"
#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "platform/canvas.h"
#include "render/palette_painter.h"
#include "render/scheme_painter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace bench {

namespace {

// Not owned. Benchmark functions receive only a State, so they reach the folder through this
// pointer, which runPaths sets before any of them runs.
PictureFolder *sharedFolder = nullptr;

const std::vector<std::string> &pictures() {
    return sharedFolder->pictures();
}

// Only the loop over state is timed, so building the scheme and the bitmap costs nothing in the
// result. Canvas, picture and failures carry over from one repaint to the next, while reports
// start empty each time.
void canvasRepaint(benchmark::State &state) {
    model::Scheme scheme = spreadScheme(static_cast<int>(state.range(0)), pictures());
    platform::Bitmap bitmap(render::CanvasWidth, render::CanvasHeight);
    platform::Canvas canvas(bitmap);
    platform::Picture picture;
    render::ImageFailures failures;
    for (auto _ : state) {
        render::Reports reports;
        render::DrawScheme(canvas, scheme, {}, picture, failures, reports); // grid off, as at start
        benchmark::DoNotOptimize(bitmap);
    }
}

void canvasFloor(benchmark::State &state) {
    model::Scheme scheme = spreadScheme(static_cast<int>(state.range(0)), pictures());
    for (auto _ : state)
        readAndFill(scheme, render::CanvasWidth, render::CanvasHeight);
}

model::Library benchLibrary() {
    model::Library library;
    model::readLibraryFile(model::LibraryFileName, library);
    return library;
}

void paletteRepaint(benchmark::State &state) {
    model::Library library = benchLibrary();
    // The same 193 by 481 as in paletteFloor. Change both together, or the ratio compares surfaces
    // of different size.
    platform::Bitmap bitmap(193, 481);
    platform::Canvas canvas(bitmap);
    platform::Picture picture;
    render::ImageFailures failures;
    for (auto _ : state) {
        render::Reports reports;
        render::DrawPalette(canvas, library, 0, picture, failures, reports);
        benchmark::DoNotOptimize(bitmap);
    }
}

void paletteFloor(benchmark::State &state) {
    model::Library library = benchLibrary();
    for (auto _ : state)
        readAndFill(library, render::PaletteCells, 193, 481);
}

// Presses at (2, 2), well outside the first element at (40, 48), so no early hit cuts the scan
// short.
void pressScan(benchmark::State &state) {
    model::Scheme scheme = spreadScheme(static_cast<int>(state.range(0)), pictures());
    edit::EditorState editor;
    for (auto _ : state) {
        benchmark::DoNotOptimize(edit::scanPress(editor, scheme, {MissX, MissY}));
        // Makes the compiler assume that memory has changed, so the scheme is read again on each
        // pass instead of one result being reused.
        benchmark::ClobberMemory();
    }
}

void pressFloor(benchmark::State &state) {
    model::Scheme scheme = spreadScheme(static_cast<int>(state.range(0)), pictures());
    for (auto _ : state) {
        benchmark::DoNotOptimize(testEachOnce(scheme, MissX, MissY));
        benchmark::ClobberMemory();
    }
}

// Each benchmark passes its own name, because repetitions are interleaved and would otherwise
// overwrite one another's files.
model::SchemeLocation saveLocation(const char *name) {
    model::SchemeLocation location;
    location.SetSchemeName(QString::fromStdString(sharedFolder->path() + "/" + name));
    return location;
}

void save(benchmark::State &state) {
    model::Scheme scheme = spreadScheme(model::MaxElements, pictures());
    model::SchemeLocation location = saveLocation("save.ob");
    for (auto _ : state)
        model::SaveScheme(location, scheme);
}

void saveFloor(benchmark::State &state) {
    model::Scheme scheme = spreadScheme(model::MaxElements, pictures());
    // Encoded before the loop: the floor times file work alone, and turning the scheme into bytes
    // is no part of it.
    std::string elements = model::encodeElements(scheme), links = model::encodeLinks(scheme);
    for (auto _ : state)
        replaceTwoFiles(sharedFolder->path(), elements, links);
}

void open(benchmark::State &state) {
    model::Scheme scheme = spreadScheme(model::MaxElements, pictures());
    model::SchemeLocation location = saveLocation("open.ob");
    // Saved once outside the timed loop, so that there is a pair to open; each pass then starts
    // from a fresh empty scheme.
    model::SaveScheme(location, scheme);
    for (auto _ : state)
        benchmark::DoNotOptimize(model::OpenScheme(location, model::Scheme()));
}

void openFloor(benchmark::State &state) {
    model::Scheme scheme = spreadScheme(model::MaxElements, pictures());
    model::SaveScheme(saveLocation("floor.ob"), scheme);
    for (auto _ : state)
        readTwoFiles(sharedFolder->path(), sharedFolder->path() + "/FLOOR.ob",
                     sharedFolder->path() + "/FLOOR.lin");
}

// Arg(n) adds "/n" to the name, as in "canvas repaint/20", and printPathRows looks up exactly
// these strings. The benchmarks below take no argument, so their functions must not call
// state.range(0).
void registerAll() {
    for (int n : {0, 5, 10, 20}) {
        benchmark::RegisterBenchmark("canvas repaint", canvasRepaint)->Arg(n);
        benchmark::RegisterBenchmark("canvas floor", canvasFloor)->Arg(n);
        benchmark::RegisterBenchmark("press scan", pressScan)->Arg(n);
        benchmark::RegisterBenchmark("press floor", pressFloor)->Arg(n);
    }
    benchmark::RegisterBenchmark("palette repaint", paletteRepaint);
    benchmark::RegisterBenchmark("palette floor", paletteFloor);
    benchmark::RegisterBenchmark("save", save);
    benchmark::RegisterBenchmark("save floor", saveFloor);
    benchmark::RegisterBenchmark("open", open);
    benchmark::RegisterBenchmark("open floor", openFloor);
}

} // namespace

// The order matters: the folder must exist before registerHistory takes its address and before a
// benchmark reads a picture, and it lives until the return, past the last run.
int runPaths(int argc, char **argv) {
    auto pictures = std::make_unique<PictureFolder>();
    sharedFolder = pictures.get();
    registerAll();
    registerHistory(*pictures);
    std::vector<char *> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=0.02";
    // Inserted after the mode word and before the caller's own flags, so that a later flag wins:
    // "paths --benchmark_repetitions=3" runs 3 repetitions, not 15. A single repetition produces
    // no median and leaves the table without rows. The three strings must outlive args, which
    // holds bare pointers into them.
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), minTime.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    // Passing a reporter replaces the library's console output, so the medians surface only
    // through printPathRows, after all runs have ended.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printPathRows(reporter.medians());
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
