#pragma once

#include "cli/output_file.h"
#include "cli/output_queue.h"
#include "platform/picture_cache.h"
#include "programs/scheme-render/render_plan.h"
#include "programs/scheme-render/thread_crew.h"

#include <cstdio>
#include <functional>

namespace scheme_render {

// How one scheme went: drawn (perhaps with pictures missing) or not, and every message.
struct Outcome {
    bool drawn = false;
    QStringList messages;
};

// What the jobs of one run share: the pictures, each decoded once; the output files, each
// flushed to disk and named on a thread of its own while the jobs draw on; and the output
// folders, each flushed once the run ends.
struct RunShared {
    explicit RunShared(int threads);

    platform::PictureCache pictures;
    cli::FolderFlushes outputFolders;
    cli::OutputQueue outputs;
};

// Reads one pair, draws it and writes its file; finished gets the outcome once the file is in
// place or the job has failed, perhaps later and on another thread. Pictures are found as the
// editor finds them, relative to the working directory. Safe to run on several threads at
// once.
void runJob(const Job &job, const Options &options, RunShared &shared,
            const std::function<void(const Outcome &)> &finished);

struct Totals {
    int drawn = 0;
    int failed = 0;
    int pictureFailures = 0;
};

// Runs the job of every input of the plan on the crew's threads, one scheme per task; the
// jobs are made on this thread while the others start drawing. Messages go to err as each
// scheme ends; with progress, a line "12/250 AMP.ob" is kept up to date on err as well. The
// folders written to are flushed before it returns.
Totals runJobs(const Plan &plan, const Options &options, ThreadCrew &crew, FILE *err,
               bool progress);

// The threads the process may run on at once: its CPU set, no more than its control groups'
// time quota allows.
int usableCores();

} // namespace scheme_render
