/*
 * Turns the command line into options, scheme names and an error text in one pass from left to
 * right. The loop in parseArguments hands each option to takeOption, which stores it and moves the
 * shared index past its value, so the loop never sees the value as a scheme. An empty error text
 * means success, and the first error ends the pass. The usage and help texts are kept by hand
 * beside the parser.
 */
#include "tools/scheme-render/render_options.h"

namespace scheme_render {

namespace {

// A whole number from lo to hi, or nothing.
std::optional<int> numberIn(const QString &text, int lo, int hi) {
    bool ok = false;
    // Text that is no number, or one too large for an int, clears ok, so "2.5" and "99999999999"
    // are both refused before the range is looked at.
    int value = text.toInt(&ok);
    if (!ok || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Reads the option at arguments[i] (and its value, moving i past it); an error text when it
// is not valid.
QString takeOption(const QStringList &arguments, qsizetype &i, Options &options) {
    // The reference stays on the option itself when value() moves i, so the error texts below
    // still name the option.
    const QString &name = arguments[i];
    auto value = [&]() -> std::optional<QString> {
        // An option at the very end has no value, and i stays put. Otherwise the next argument is
        // taken whatever it looks like: in "-o --grid" the output is "--grid" and no grid is set.
        if (i + 1 >= arguments.size())
            return std::nullopt;
        return arguments[++i];
    };
    if (name == "--grid") {
        options.grid = true;
    } else if (name == "--force") {
        options.force = true;
    } else if (name == "--help" || name == "-h") {
        options.help = true;
    } else if (name == "--version") {
        options.version = true;
    } else if (name == "-o" || name == "--output") {
        std::optional<QString> text = value();
        if (!text || text->isEmpty())
            return name + " needs a file or folder name";
        options.output = *text;
    } else if (name == "--library") {
        std::optional<QString> text = value();
        if (!text || text->isEmpty())
            return "--library needs a folder name";
        options.library = *text;
    } else if (name == "--format") {
        std::optional<QString> text = value();
        // The dot makes the value look like a file ending, "svg" becoming ".svg", so formats are
        // recognised by the same function as file names. A missing value and an unknown format
        // both leave nothing here and share one error.
        options.format = text ? render::formatOfFileName("." + *text) : std::nullopt;
        if (!options.format)
            return "--format must be png, svg or pdf";
    } else if (name == "--scale") {
        std::optional<QString> text = value();
        std::optional<int> scale = text ? numberIn(*text, 1, render::MaxScale) : std::nullopt;
        if (!scale)
            return QString("--scale must be a whole number from 1 to %1").arg(render::MaxScale);
        options.scale = *scale;
    } else if (name == "--jobs" || name == "-j") {
        std::optional<QString> text = value();
        std::optional<int> jobs = text ? numberIn(*text, 1, 1024) : std::nullopt;
        if (!jobs)
            return name + " must be a whole number from 1 to 1024";
        options.jobs = *jobs;
    } else {
        return "unknown option " + name;
    }
    return {};
}

} // namespace

// An option given twice keeps its last value, while scheme names add up in the order given.
Parsed parseArguments(const QStringList &arguments) {
    Parsed parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            // Only the first "--" is dropped; after it everything is a scheme name, so "-- -a.ob"
            // names the file "-a.ob". A lone "-" is a scheme name even before it.
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith('-') && argument.size() > 1) {
            parsed.usageError = takeOption(arguments, i, parsed.options);
            if (!parsed.usageError.isEmpty())
                return parsed;
        } else {
            parsed.options.schemes << argument;
        }
    }
    // Help and version need no scheme, so they are checked before the empty list becomes an error.
    // An invalid option anywhere has already returned its error, even beside --help.
    if (parsed.options.help || parsed.options.version)
        return parsed;
    if (parsed.options.schemes.isEmpty())
        parsed.usageError = "no scheme given";
    return parsed;
}

QString usageText() {
    return "usage: scheme-render [--grid] [--scale N] [--library DIR] [--format png|svg|pdf]\n"
           "                     [--jobs N] [--force] [-o OUTPUT] SCHEME...\n";
}

QString helpText() {
    // The ranges and defaults are plain text: a change to render::MaxScale or to an option in
    // takeOption must be repeated here and, for a new option, in usageText.
    return usageText() +
           "\n"
           "Draws schemes as the editor's canvas shows them, without a display.\n"
           "\n"
           "  SCHEME           either file of a pair (NAME.ob, NAME.lin, any case), or a folder:\n"
           "                   every pair in it\n"
           "  -o OUTPUT        a file for one scheme, its format from the ending (.png, .svg,\n"
           "                   .pdf); or a folder, one file per pair named after it; without\n"
           "                   -o, NAME.png beside each pair\n"
           "  --format F       png (the default), svg or pdf, for files named after their pair\n"
           "  --grid           draw the grid of dots\n"
           "  --scale N        PNG only: each pixel becomes an N x N square (1 to 16)\n"
           "  --library DIR    where relative picture names are found (default: the working\n"
           "                   directory)\n"
           "  --jobs N         schemes drawn at the same time (default: one per core)\n"
           "  --force          replace output files that exist already\n"
           "  --help, --version\n"
           "\n"
           "Exit status: 0 every scheme was drawn, 1 some failed (the rest were drawn),\n"
           "2 the command line is not valid.\n";
}

} // namespace scheme_render
