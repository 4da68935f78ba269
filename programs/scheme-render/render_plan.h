#pragma once

#include "cli/output_file.h"
#include "model/scheme_location.h"
#include "programs/scheme-render/render_options.h"
#include "render/scheme_export.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace scheme_render {

// One scheme to draw: where its pair is, how to name it in messages, where its drawing goes.
struct Job {
    QString shownName;              // the elements file, as the user spelled its folder
    QString shownFolder;            // that folder, empty or ending in "/"
    model::SchemeLocation location; // with an absolute folder
    QString output;                 // absolute
    QString shownOutput;            // as the user spelled it
    render::ExportFormat format = render::ExportFormat::Png;
    // Whether the output's folder, listed when the run was planned, did not hold its name.
    cli::NameKnown outputName = cli::NameKnown::Unknown;
    QString refusal; // when not empty, the job is not run and this is its failure
    // The listing of the pair's folder, shared by the jobs of a folder given whole, so that
    // the folder is listed once; none for a pair given by name.
    std::shared_ptr<const model::FolderNames> folderNames;
};

// Where the drawings go: one named file, a folder, or beside each pair.
struct Target {
    enum class Kind { File, Folder, Beside } kind = Kind::Beside;
    QString path;  // absolute
    QString shown; // as the user spelled it
    render::ExportFormat format = render::ExportFormat::Png;
};

// A scheme to draw as the command line names it, before its job is made: the folder as the
// user spelled it and as an absolute one, and the elements file's name in it.
struct Input {
    QString shownFolder;    // empty or ending in "/"
    QString absoluteFolder; // ending in "/"
    QString fileName;
    std::shared_ptr<const model::FolderNames> folderNames; // see Job
};

struct Plan {
    Target target;
    std::vector<Input> inputs;
    QStringList failures; // inputs that give no job at all, such as an unreadable folder
    QString outputFolder; // absolute; the folder -o names, when it names one
    // That folder's names when the run was planned; none when it is not listed.
    std::shared_ptr<const model::FolderNames> outputNames;
    QString usageError;
};

// The schemes a command line asks for, in the order given, every pair of a folder in name
// order. Relative names are taken against the working directory at the time of the call;
// what follows from the plan no longer depends on it.
Plan planJobs(const Options &options);

// The jobs of a plan, made one after the other in its order: a drawing that an earlier job
// writes is refused for a later one.
class JobMaker {
public:
    explicit JobMaker(const Plan &plan) : plan_(plan) {}
    Job job(std::size_t input);

private:
    const Plan &plan_;
    std::map<QString, QString> writers_; // output -> the scheme that writes it
};

// The folder with a slash at its end, so that a file's name can follow it; empty stays empty.
QString withSlash(QString folder);

} // namespace scheme_render
