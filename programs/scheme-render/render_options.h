#pragma once

#include "render/scheme_export.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace scheme_render {

struct Options {
    QStringList schemes; // files of pairs or folders, as given
    QString output;      // -o: a file or a folder; empty for beside each pair
    std::optional<render::ExportFormat> format; // --format, for an output folder
    bool grid = false;
    int scale = 1;
    QString library;    // --library; empty for the working directory
    int jobs = 0;       // --jobs; 0 for every core the process may use
    bool force = false; // overwrite existing output files
    int thumbnail = 0;  // --thumbnail: the side of the square to fit; 0 for a drawing
    QString gallery;    // --gallery: the folder of the web page to write
    bool help = false;
    bool version = false;
};

// What the command line asks for, or the reason it is not a valid command line.
struct Parsed {
    Options options;
    QString usageError; // empty when the command line is valid
};

Parsed parseArguments(const QStringList &arguments);

inline constexpr int MaxJobs = 1024;

QString usageText();
QString helpText();

} // namespace scheme_render
