/*
 * Carries out one command line: help, version, a thumbnail, a gallery or a run of drawings, the
 * first that applies in that order. A run goes through fixed steps: start the crew, plan, create
 * the output folder, enter the library folder, draw. Each step that fails ends the command with
 * its own exit status, while inputs that could not be planned are only reported and counted as
 * failures at the end.
 */
#include "programs/scheme-render/scheme_render.h"

#include "cli/report.h"
#include "cli/said.h"
#include "programs/scheme-render/gallery.h"
#include "programs/scheme-render/render_run.h"
#include "programs/scheme-render/thumbnail.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <unistd.h>

#ifndef SCHEME_EDITOR_VERSION
#define SCHEME_EDITOR_VERSION "0"
#endif

namespace scheme_render {

namespace {

void print(FILE *to, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), to);
}

int usageError(FILE *err, const QString &message) {
    cli::printLine(err, "scheme-render: " + message);
    print(err, usageText() + cli::said(QT_TRANSLATE_NOOP(
                                 "Programs", "Try 'scheme-render --help' for more.\n")));
    return cli::UsageFailed;
}

// Inputs that gave no job count as failed: 10 drawn, 1 failed and 2 unlisted read as 10 drawn, 3
// failed. Pictures not loaded are told apart, since their schemes were drawn.
QString summary(const Totals &totals, qsizetype unlisted) {
    std::string text =
        cli::saidText(QT_TRANSLATE_NOOP("Programs", "%1 drawn, %2 failed"),
                      {std::to_string(totals.drawn), std::to_string(totals.failed + unlisted)});
    if (totals.pictureFailures > 0)
        text += cli::counted(totals.pictureFailures,
                             QT_TRANSLATE_N_NOOP("Programs", ", %n picture(s) not loaded"));
    return QString::fromStdString(text) + "\n";
}

// A thread for each core the process may use, or as many as --jobs asks for; no more than
// there are schemes when only files are named.
int jobThreads(const Options &options) {
    const int threads = options.jobs > 0 ? options.jobs : usableCores();
    // Three named files on 8 cores get 3 threads, but 8 when one of the names is a folder, as the
    // number of its schemes is not known yet. With enough names the disk need not be asked.
    if (options.schemes.size() >= threads)
        return threads;
    const bool folder = std::any_of(options.schemes.cbegin(), options.schemes.cend(),
                                    [](const QString &name) { return QFileInfo(name).isDir(); });
    return folder ? threads : std::max<int>(1, static_cast<int>(options.schemes.size()));
}

} // namespace

int runSchemeRender(const QStringList &arguments, FILE *out, FILE *err) {
    Parsed parsed = parseArguments(arguments);
    const Options &options = parsed.options;
    if (!parsed.usageError.isEmpty())
        return usageError(err, parsed.usageError);
    if (options.help) {
        print(out, helpText());
        return cli::AllGood;
    }
    if (options.version) {
        print(out, QString("scheme-render ") + SCHEME_EDITOR_VERSION + "\n");
        return cli::AllGood;
    }
    if (!options.library.isEmpty() && !QFileInfo(options.library).isDir())
        return usageError(err, cli::notAFolder(options.library));
    if (options.thumbnail > 0)
        return runThumbnail(options, err);
    if (!options.gallery.isEmpty())
        return runGallery(options, err);
    // The drawing threads get going while the folders are listed.
    ThreadCrew crew(jobThreads(options));
    // Every name is made absolute first, since pictures are found from the library folder.
    Plan plan = planJobs(options);
    // Returning from here on without a run is fine for the crew: its destructor releases the
    // waiting threads with no work.
    if (!plan.usageError.isEmpty())
        return usageError(err, plan.usageError);
    if (!plan.outputFolder.isEmpty() && !QDir().mkpath(plan.outputFolder)) {
        cli::printLine(err,
                       cli::said(QT_TRANSLATE_NOOP("Programs", "%1: the folder cannot be created"))
                           .arg(options.output));
        return cli::SomeFailed;
    }
    // Has to come after planJobs, which takes relative names against the directory the user
    // started in, and before runJobs, since the working directory is shared by all threads.
    if (!options.library.isEmpty())
        QDir::setCurrent(options.library);
    for (const QString &failure : plan.failures)
        cli::printLine(err, failure);
    // The progress line is kept only when err is a terminal, so a redirected log holds no erase
    // sequences.
    Totals totals = runJobs(plan, options, crew, err, isatty(fileno(err)) != 0);
    if (plan.inputs.size() + static_cast<std::size_t>(plan.failures.size()) > 1)
        print(err, summary(totals, plan.failures.size()));
    // Pictures that did not load leave the status as it is; only failed jobs and unplanned inputs
    // change it.
    return totals.failed == 0 && plan.failures.isEmpty() ? cli::AllGood : cli::SomeFailed;
}

} // namespace scheme_render
