/*
 * Works out what is to be drawn and where each drawing goes, before any drawing is done. planJobs
 * settles the target and the library folder first, since a usage error there ends the plan, and
 * then expands the schemes and folders into a list of inputs. JobMaker turns one numbered input
 * into a job and remembers the outputs handed out, so that two pairs do not write the same file.
 */
#include "programs/scheme-render/render_plan.h"

#include "cli/report.h"
#include "cli/said.h"
#include "model/scheme_location.h"
#include "platform/run_error.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace scheme_render {

namespace {

bool wantsFolder(const Options &options) {
    // A folder among the schemes asks for an output folder even if it holds a single pair. The
    // size is tested first, so front() is not called on an empty list.
    if (options.schemes.size() != 1 || QFileInfo(options.schemes.front()).isDir())
        return true;
    return options.output.endsWith('/') || QFileInfo(options.output).isDir();
}

// The target of the command line, or a usage error.
QString targetOf(const Options &options, Target &target) {
    target.format = options.format.value_or(render::ExportFormat::Png);
    // Without -o the path stays empty and kind keeps its initial value.
    if (options.output.isEmpty())
        return {};
    target.path = QFileInfo(options.output).absoluteFilePath();
    target.shown = options.output;
    if (wantsFolder(options)) {
        target.kind = Target::Kind::Folder;
        // A folder that does not exist yet is accepted; only something else under that name is
        // refused.
        if (QFileInfo(options.output).exists() && !QFileInfo(options.output).isDir())
            return cli::said(
                       QT_TRANSLATE_NOOP("Programs",
                                         "%1: not a folder, and several schemes are to be drawn"))
                .arg(options.output);
        return {};
    }
    target.kind = Target::Kind::File;
    // For a single file the ending decides the format. --format may be given as well, but only if
    // it agrees.
    std::optional<render::ExportFormat> format = render::formatOfFileName(options.output);
    if (!format)
        return cli::said(
                   QT_TRANSLATE_NOOP("Programs", "%1: the name must end in .png, .svg or .pdf"))
            .arg(options.output);
    if (options.format && *options.format != *format)
        return cli::said(
                   QT_TRANSLATE_NOOP("Programs", "%1: the name's ending differs from --format"))
            .arg(options.output);
    target.format = *format;
    return {};
}

// An empty folder means the working directory. It is made absolute by way of ".", while
// shownFolder stays empty so that messages show the name as typed.
Input inputFor(const QString &shownFolder, const QString &fileName) {
    QString absolute =
        QFileInfo(shownFolder.isEmpty() ? QStringLiteral(".") : shownFolder).absoluteFilePath();
    return {shownFolder, withSlash(absolute), fileName, nullptr};
}

void addInput(const QString &input, Plan &plan) {
    QFileInfo info(input);
    if (!info.isDir()) {
        // Without a "/" lastIndexOf gives -1 and split is 0: "AMP.ob" has an empty folder. For
        // "a/AMP.ob" split is 2, giving "a/" and "AMP.ob". Whether the file exists is not asked
        // here.
        qsizetype split = input.lastIndexOf('/') + 1;
        plan.inputs.push_back(inputFor(input.left(split), input.mid(split)));
        return;
    }
    std::vector<model::SchemeLocation> pairs;
    std::shared_ptr<const model::FolderNames> names;
    try {
        pairs = model::pairsInFolder(input, &names);
    } catch (const platform::RunError &error) {
        // A folder that cannot be listed is noted as a failure, and the remaining inputs are still
        // planned.
        plan.failures << QString::fromStdString(cli::reportLine(input.toStdString(), error.what()));
        return;
    }
    // Serves as a pattern: each pair gets a copy with its own file name, and the copies share one
    // listing of the folder.
    Input folder = inputFor(withSlash(input), {});
    folder.folderNames = names;
    for (const model::SchemeLocation &pair : pairs) {
        folder.fileName = QFile::decodeName(model::pairFileName(pair, "ob", names.get()).c_str());
        plan.inputs.push_back(folder);
    }
}

} // namespace

Plan planJobs(const Options &options) {
    Plan plan;
    Target &target = plan.target;
    plan.usageError = targetOf(options, target);
    if (!plan.usageError.isEmpty())
        return plan;
    if (!options.library.isEmpty() && !QFileInfo(options.library).isDir()) {
        plan.usageError = cli::notAFolder(options.library);
        return plan;
    }
    if (target.kind == Target::Kind::Folder) {
        plan.outputFolder = target.path;
        // The output folder is listed once for the whole run rather than asked about each drawing.
        plan.outputNames = std::make_shared<const model::FolderNames>(
            model::fileSystemName(withSlash(target.path)));
    }
    for (const QString &input : options.schemes)
        addInput(input, plan);
    return plan;
}

// Call it once for each number, and one call at a time: every call adds to writers_, and a
// repeated number would be refused as a duplicate of itself.
Job JobMaker::job(std::size_t number) {
    const Input &input = plan_.inputs[number];
    const Target &target = plan_.target;
    Job job;
    job.shownFolder = input.shownFolder;
    job.shownName = input.shownFolder + input.fileName;
    job.location.SetSchemeName(input.absoluteFolder + input.fileName);
    job.format = target.format;
    job.folderNames = input.folderNames;
    QString name = render::exportName(job.location, target.format);
    switch (target.kind) {
    case Target::Kind::File:
        job.output = target.path;
        job.shownOutput = target.shown;
        break;
    case Target::Kind::Folder:
        job.output = withSlash(target.path) + name;
        job.shownOutput = withSlash(target.shown) + name;
        break;
    case Target::Kind::Beside:
        job.output = job.location.SchemePath + name;
        job.shownOutput = input.shownFolder + name;
        break;
    }
    // The folder written to was listed already: the folder given by -o, or the pair's own.
    const model::FolderNames *listed = target.kind == Target::Kind::Folder ? plan_.outputNames.get()
                                       : target.kind == Target::Kind::Beside
                                           ? input.folderNames.get()
                                           : nullptr;
    // Only a name absent from the listing is noted. If it is present, or there is no listing,
    // outputName keeps its default.
    if (listed && !listed->contains(model::fileSystemName(name)))
        job.outputName = cli::NameKnown::FreeWhenListed;
    // emplace keeps the first owner of a path. If a/AMP.ob and b/AMP.ob both go to the folder out,
    // the second job carries a refusal that names the first.
    auto [at, isNew] = writers_.emplace(job.output, job.shownName);
    if (!isNew)
        job.refusal = cli::said(QT_TRANSLATE_NOOP("Programs", "%1: also the drawing of %2"))
                          .arg(job.shownOutput, at->second);
    return job;
}

// An empty folder stays empty, since adding "/" would turn it into the root folder.
QString withSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith('/'))
        folder += '/';
    return folder;
}

} // namespace scheme_render
