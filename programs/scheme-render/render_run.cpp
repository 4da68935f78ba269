/*
 * Draws the schemes of a plan on a crew of threads and tallies how each went. runJobs makes the
 * jobs in order on the calling thread while the crew draws those already made; runJob turns one
 * job into image bytes and hands them to the output queue, whose callback reports the outcome.
 * Outcomes can therefore arrive out of order and from several threads, which the console's mutex
 * and the atomic counters allow for. The queue has to be finished before the totals are read,
 * because a drawing is counted only in its callback.
 */
#include "programs/scheme-render/render_run.h"

#include "cli/output_file.h"
#include "cli/report.h"
#include "cli/said.h"
#include "platform/code_page.h"
#include "platform/picture.h"
#include "platform/run_error.h"
#include "platform/shown_text.h"
#include "programs/scheme-render/cpu_quota.h"
#include "programs/scheme-render/pair_refusal.h"
#include "render/image_failures.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <sched.h>
#include <thread>

namespace scheme_render {

namespace {

// How many files may wait for the disk at once for each drawing thread: the disk then works
// on many flushes together, and the threads never wait for it. Past about 60 at once the disk
// is no faster, and each waiting file holds a descriptor and a thread, so there is a ceiling.
constexpr int WaitingFilesPerThread = 4;
constexpr int MostWaitingFiles = 64;

QString errorText(const platform::RunError &error) {
    return cli::runTimeMessage(QString::fromUtf8(error.what()));
}

QString outputFailure(const Job &job, const cli::FileFailure &failure) {
    return errorText(
        platform::RunError(cli::reportLine(job.shownOutput.toStdString(), failure.cause())));
}

// Serialises what the threads print, keeping the progress line at the bottom.
class Console {
public:
    Console(FILE *err, bool progress, std::size_t total)
        : err_(err), progress_(progress), total_(total) {}

    // The count rises under the same lock that guards the printing, so the numbers shown never go
    // backwards. The progress line is erased first and written again after the messages, without a
    // newline, so that the next call can erase it in turn.
    void finished(const Job &job, const Outcome &outcome) {
        std::lock_guard lock(mutex_);
        ++done_;
        if (progress_)
            std::fputs("\r\033[K", err_);
        for (const QString &message : outcome.messages)
            cli::printLine(err_, message);
        if (progress_)
            std::fprintf(err_, "%zu/%zu %s", done_, total_,
                         platform::shownText(job.shownName).toLocal8Bit().constData());
        std::fflush(err_);
    }
    // Takes no lock, so it may be called only when no thread can still report.
    void end() {
        if (progress_ && done_ > 0)
            std::fputs("\r\033[K", err_);
    }

private:
    std::mutex mutex_;
    FILE *err_;
    bool progress_;
    std::size_t total_;
    std::size_t done_ = 0;
};

} // namespace

// With 8 threads 32 files may wait; from 16 threads on the ceiling of 64 holds. outputFolders is
// declared before outputs in RunShared, so it exists when the queue is given it and is destroyed
// after the queue.
RunShared::RunShared(int threads)
    : outputs(std::min(WaitingFilesPerThread * threads, MostWaitingFiles), outputFolders, threads) {
}

void runJob(const Job &job, const Options &options, RunShared &shared,
            const std::function<void(const Outcome &)> &finished) {
    Outcome outcome;
    if (!job.refusal.isEmpty()) {
        outcome.messages << job.refusal;
        finished(outcome);
        return;
    }
    try {
        model::Scheme scheme = openedScheme(job.location, job.shownFolder, job.folderNames.get());
        platform::Picture picture;
        picture.setCache(&shared.pictures);
        render::ImageFailures failures;
        render::Reports reports;
        render::ExportSettings settings{
            job.format, options.scale, {options.grid}, QFileInfo(job.shownName).completeBaseName()};
        QByteArray bytes;
        // An error from the drawing gets the scheme's name here and goes on to the outer handlers;
        // one from openedScheme passes to them as it is.
        try {
            bytes = render::exportScheme(scheme, settings, picture, failures, reports);
        } catch (const platform::RunError &error) {
            throw platform::RunError(cli::reportLine(job.shownName.toStdString(), error.what()));
        }
        // A picture that fails does not fail the job. Each one adds a message, and runJobs counts
        // these messages as picture failures when the file is written.
        for (const render::ImageFailures::Failure &failure : failures.reported())
            outcome.messages << cli::said(
                                    QT_TRANSLATE_NOOP("Programs",
                                                      "%1: %2 (in %3, drawn as an empty frame)"))
                                    .arg(platform::toUnicode(failure.fileName),
                                         cli::runTimeMessage(QString::fromStdString(failure.cause)),
                                         job.shownName);
        // The callback may run after this function has returned, so it holds its own copies of
        // finished and outcome. It refers to job, which the caller must keep in place until
        // finished is called.
        shared.outputs.write(
            QFile::encodeName(job.output).toStdString(),
            std::string_view(bytes.constData(), std::size_t(bytes.size())), options.force,
            platform::Staging::Unnamed,
            [&job, finished, outcome](const std::optional<cli::FileFailure> &failure) mutable {
                outcome.drawn = !failure;
                if (failure)
                    outcome.messages << outputFailure(job, *failure);
                finished(outcome);
            },
            job.outputName);
        // From here the callback reports the outcome; going on to the call below would report the
        // job twice.
        return;
    } catch (const cli::FileFailure &failure) {
        outcome.messages << outputFailure(job, failure);
    } catch (const platform::RunError &error) {
        outcome.messages << errorText(error);
    }
    finished(outcome);
}

Totals runJobs(const Plan &plan, const Options &options, ThreadCrew &crew, FILE *err,
               bool progress) {
    const std::size_t count = plan.inputs.size();
    Console console(err, progress, count);
    std::atomic<int> drawn = 0, failed = 0, pictures = 0;
    RunShared shared(crew.size());
    // Sized in full at the start, so that filling one slot never moves a job another thread is
    // reading.
    std::vector<Job> jobs(count);
    std::atomic<std::size_t> made = 0;
    auto makeJobs = [&] {
        JobMaker maker(plan);
        for (std::size_t i = 0; i < count; ++i) {
            jobs[i] = maker.job(i);
            // The release pairs with the acquire in drawJob: a thread that sees i + 1 also sees
            // job i complete.
            made.store(i + 1, std::memory_order_release);
            made.notify_all();
        }
    };
    auto drawJob = [&](std::size_t i) {
        // Task 5 waits while made is 5 or less and goes on at 6. Waiting on the value just read
        // means a change in between is not missed.
        for (std::size_t now; (now = made.load(std::memory_order_acquire)) <= i;)
            made.wait(now, std::memory_order_acquire);
        runJob(jobs[i], options, shared, [&, i](const Outcome &outcome) {
            (outcome.drawn ? drawn : failed)++;
            if (outcome.drawn)
                pictures += static_cast<int>(outcome.messages.size());
            console.finished(jobs[i], outcome);
        });
    };
    // makeJobs is the crew's lead, so with a crew of one every job is made before the first is
    // drawn, and drawJob never waits.
    crew.run(count, drawJob, makeJobs);
    shared.outputs.finish();
    shared.outputFolders.flushAll();
    console.end();
    return {drawn, failed, pictures};
}

int usableCores() {
    cpu_set_t set;
    int cores = sched_getaffinity(0, sizeof set, &set) == 0
                    ? CPU_COUNT(&set)
                    : static_cast<int>(std::thread::hardware_concurrency());
    // A quota of 0 or less sets no limit here: 16 cores with a quota of 4 give 4, with 0 they give
    // 16. The floor of 1 below matters because hardware_concurrency may return 0.
    if (const int quota = cgroupCoreQuota(); quota > 0)
        cores = std::min(cores, quota);
    return std::max(1, cores);
}

} // namespace scheme_render
