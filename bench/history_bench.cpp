// Undo and the recovery copy on a full scheme.
#include "bench/history_bench.h"
#include "bench/bench_scene.h"

#include "app/editor.h"
#include "app/recovery.h"
#include "model/scheme_files.h"
#include "tests/support/editor_probe.h"
#include "tests/support/fake_window.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

const PictureFolder *folder = nullptr;

// An undo and a redo of New over a full scheme: two whole copies and two full repaints.
void undoRedo(benchmark::State &state) {
    testing_support::FakeWindow windows; // answers nothing, shows nothing
    app::Editor editor(windows);
    editor.startUp();
    app::EditorProbe(editor).replaceScheme(spreadScheme(model::MaxElements, folder->pictures()));
    editor.run("newAction");
    for (auto _ : state) {
        editor.run("undoAction");
        editor.run("redoAction");
    }
}

model::Document fullDocument() {
    model::Document document;
    document.scheme = spreadScheme(model::MaxElements, folder->pictures());
    document.location.SetSchemeName(QString::fromStdString(folder->path() + "/amp.sch"));
    document.located = true;
    return document;
}

// What the UI thread pays after a change: the copy handed to the writer.
void recoveryHandOver(benchmark::State &state) {
    app::RecoveryWriter writer(QString::fromStdString(folder->path() + "/state"), 1);
    model::Document document = fullDocument();
    for (auto _ : state)
        writer.write(document);
    writer.flush();
}

// The writer's own work: the pair as Save writes it, and the note.
void recoveryWrite(benchmark::State &state) {
    app::RecoveryWriter writer(QString::fromStdString(folder->path() + "/state"), 2);
    model::Document document = fullDocument();
    for (auto _ : state) {
        writer.write(document);
        writer.flush();
    }
}

} // namespace

void registerHistory(const PictureFolder &pictures) {
    folder = &pictures;
    benchmark::RegisterBenchmark("undo and redo", undoRedo);
    benchmark::RegisterBenchmark("recovery hand-over", recoveryHandOver);
    benchmark::RegisterBenchmark("recovery write", recoveryWrite);
}

} // namespace bench
