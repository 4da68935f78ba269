/*
 * Turns the command line into Options or into one usage error. parseArguments splits the words by
 * Rules, optionsOf converts and checks each value, and checkModes then rejects combinations that
 * make no sense together. These helpers report a fault by throwing cli::UsageError, which
 * parseArguments catches and stores as text, so the first fault found is the one the user sees.
 */
#include "programs/scheme-render/render_options.h"

#include "cli/arguments.h"
#include "cli/report.h"
#include "cli/said.h"
#include "render/scheme_thumbnail.h"

namespace scheme_render {

namespace {

// The first list holds options that stand alone and are asked for with has(); the second holds
// those that take a value, read with value(). A new option needs an entry in the right list as
// well as its handling in optionsOf. Two spellings of one option are separate entries here and are
// brought together later.
const cli::OptionRules Rules{{"--grid", "--force", "--help", "-h", "--version", "-V"},
                             {"-o", "--output", "--format", "--scale", "--library", "--jobs", "-j",
                              "--thumbnail", "--gallery"}};

// A whole number from lo to hi, or nothing.
std::optional<int> numberIn(const std::string &text, int lo, int hi) {
    // ok turns false for text that is not a number and for one too large for an int, so "12x" and
    // "99999999999" are refused like a value out of range. Both lo and hi are allowed.
    bool ok = false;
    int value = QString::fromStdString(text).toInt(&ok);
    if (!ok || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// The value of an option that has two spellings; given under both, it is given twice.
std::optional<std::string> either(const cli::Arguments &arguments, const std::string &one,
                                  const std::string &other) {
    // The message names the option by one, whichever spelling came first on the command line. The
    // caller therefore passes the spelling it wants shown as one.
    std::optional<std::string> a = arguments.value(one), b = arguments.value(other);
    if (a && b)
        throw cli::UsageError(
            cli::saidText(QT_TRANSLATE_NOOP("Programs", "%1 is given twice"), {one}));
    return a ? a : b;
}

// Tells an option left out from one given an empty value: the first gives "", the second is an
// error. Later code can thus take an empty output, library or gallery to mean that the option was
// not given.
std::string needsName(const std::optional<std::string> &value, const char *error) {
    if (value && value->empty())
        throw cli::UsageError(cli::saidText(error));
    return value.value_or("");
}

// Values are checked in the order written here, not in the order typed. With both a bad --format
// and a bad --scale, the message is about --format.
Options optionsOf(const cli::Arguments &arguments) {
    Options options;
    for (const std::string &operand : arguments.operands)
        options.schemes << QString::fromStdString(operand);
    options.grid = arguments.has("--grid");
    options.force = arguments.has("--force");
    options.help = arguments.has("--help") || arguments.has("-h");
    options.version = arguments.has("--version") || arguments.has("-V");
    options.output = QString::fromStdString(
        needsName(either(arguments, "-o", "--output"),
                  QT_TRANSLATE_NOOP("Programs", "-o needs a file or folder name")));
    options.library = QString::fromStdString(
        needsName(arguments.value("--library"),
                  QT_TRANSLATE_NOOP("Programs", "--library needs a folder name")));
    if (std::optional<std::string> format = arguments.value("--format")) {
        // formatOfFileName judges a name by its ending, so a dot is put in front: "svg" is looked
        // up as ".svg". The accepted formats are in this way the same for --format and for output
        // names.
        options.format = render::formatOfFileName(QString::fromStdString("." + *format));
        if (!options.format)
            throw cli::UsageError(
                cli::saidText(QT_TRANSLATE_NOOP("Programs", "--format must be png, svg or pdf")));
    }
    if (std::optional<std::string> scale = arguments.value("--scale")) {
        // The same limit goes into the test and into the message, so the two cannot drift apart.
        std::optional<int> n = numberIn(*scale, 1, render::MaxScale);
        if (!n)
            throw cli::UsageError(cli::saidText(
                QT_TRANSLATE_NOOP("Programs", "%1 must be a whole number from 1 to %2"),
                {"--scale", std::to_string(render::MaxScale)}));
        options.scale = *n;
    }
    if (std::optional<std::string> jobs = either(arguments, "--jobs", "-j")) {
        // Since 1 is the least accepted, a 0 in jobs can only mean that the option was not given,
        // which stands for every core.
        std::optional<int> n = numberIn(*jobs, 1, MaxJobs);
        if (!n)
            throw cli::UsageError(cli::saidText(
                QT_TRANSLATE_NOOP("Programs", "%1 must be a whole number from 1 to %2"),
                {"--jobs", std::to_string(MaxJobs)}));
        options.jobs = *n;
    }
    if (std::optional<std::string> size = arguments.value("--thumbnail")) {
        // The lower limit of 1 matters to checkModes, which takes any thumbnail above 0 as the
        // sign that this mode was asked for.
        std::optional<int> n = numberIn(*size, 1, render::MaxThumbnailSize);
        if (!n)
            throw cli::UsageError(cli::saidText(
                QT_TRANSLATE_NOOP("Programs", "%1 must be a whole number from 1 to %2"),
                {"--thumbnail", std::to_string(render::MaxThumbnailSize)}));
        options.thumbnail = *n;
    }
    options.gallery = QString::fromStdString(
        needsName(arguments.value("--gallery"),
                  QT_TRANSLATE_NOOP("Programs", "--gallery needs a folder name")));
    return options;
}

// A thumbnail or a gallery is a drawing of its own kind: the options of drawings do not apply.
void checkModes(const cli::Arguments &arguments, const Options &options) {
    // The mode is read from the converted values, so this has to run after optionsOf.
    const bool thumbnail = options.thumbnail > 0, gallery = !options.gallery.isEmpty();
    if (!thumbnail && !gallery)
        return;
    if (thumbnail && gallery)
        throw cli::UsageError(cli::saidText(
            QT_TRANSLATE_NOOP("Programs", "--thumbnail and --gallery do not go together")));
    const std::string mode = thumbnail ? "--thumbnail" : "--gallery";
    // The list mixes an option that stands alone with two that take a value, hence both questions.
    // It looks at the arguments and not at options, because --scale 1 leaves options.scale at its
    // default and would go unnoticed there.
    for (const char *option : {"--grid", "--scale", "--format"})
        if (arguments.has(option) || arguments.value(option))
            throw cli::UsageError(cli::saidText(
                QT_TRANSLATE_NOOP("Programs", "%1 does not go with %2"), {option, mode}));
    // A thumbnail has no default place to go to, unlike a drawing, which can lie beside its pair.
    // By now --gallery is known to be absent.
    if (thumbnail && (options.output.isEmpty() || options.schemes.size() != 1))
        throw cli::UsageError(cli::saidText(
            QT_TRANSLATE_NOOP("Programs", "--thumbnail needs one scheme and -o OUTPUT")));
    if (gallery && !options.output.isEmpty())
        throw cli::UsageError(cli::saidText(QT_TRANSLATE_NOOP(
            "Programs", "--gallery names its folder itself; -o does not go with it")));
}

} // namespace

Parsed parseArguments(const QStringList &arguments) {
    Parsed parsed;
    std::vector<std::string> words;
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    // The one place where UsageError is caught. If checkModes throws, options is already filled,
    // so a caller has to look at usageError before using them.
    try {
        cli::Arguments arguments = cli::parseArguments(words, Rules);
        parsed.options = optionsOf(arguments);
        checkModes(arguments, parsed.options);
    } catch (const cli::UsageError &error) {
        parsed.usageError = QString::fromStdString(error.what());
        return parsed;
    }
    // Help and version need no scheme, but they do not excuse other faults: --help with
    // --thumbnail 64 and no output has already been refused above. A gallery without a folder ends
    // here too.
    if (!parsed.options.help && !parsed.options.version && parsed.options.schemes.isEmpty())
        parsed.usageError = cli::said(QT_TRANSLATE_NOOP("Programs", "no scheme given"));
    return parsed;
}

// The English text is also the key of its translation, so changing a word or a space here means
// changing the translations with it. The lines are aligned by hand.
QString usageText() {
    return cli::said(QT_TRANSLATE_NOOP(
        "Programs",
        "usage: scheme-render [--grid] [--scale N] [--library DIR] [--format png|svg|pdf]\n"
        "                     [--jobs N] [--force] [-o OUTPUT] SCHEME...\n"
        "       scheme-render --thumbnail SIZE [--library DIR] -o OUTPUT.png SCHEME\n"
        "       scheme-render --gallery OUT [--library DIR] [--jobs N] [--force] FOLDER...\n"));
}

// Starts with the usage text, so the forms of the command are written down once. The range of
// --scale is spelled out below as 1 to 16, while the parser takes it from render::MaxScale; the
// two have to be changed together.
QString helpText() {
    return usageText() +
           cli::said(QT_TRANSLATE_NOOP(
               "Programs",
               "\n"
               "Draws schemes as the editor's canvas shows them, without a display.\n"
               "\n"
               "  SCHEME           either file of a pair (NAME.ob, NAME.lin, any case), or a "
               "folder:\n"
               "                   every pair in it\n"
               "  -o OUTPUT, --output OUTPUT\n"
               "                   a file for one scheme, its format from the ending (.png, .svg,\n"
               "                   .pdf); or a folder, one file per pair named after it; without\n"
               "                   -o, NAME.png beside each pair\n"
               "  --format F       png (the default), svg or pdf, for files named after their "
               "pair\n"
               "  --grid           draw the grid of dots\n"
               "  --scale N        PNG only: each pixel becomes an N x N square (1 to 16)\n"
               "  --library DIR    where relative picture names are found (default: the working\n"
               "                   directory; for --thumbnail and --gallery, the user's library,\n"
               "                   after the pair's own folder)\n"
               "  --jobs N, -j N   schemes drawn at the same time (default: one per core)\n"
               "  --force          replace output files that exist already; with --gallery, write\n"
               "                   into a folder that holds other files\n"
               "  --thumbnail SIZE the drawn part of SCHEME fitted into SIZE x SIZE pixels, as "
               "PNG,\n"
               "                   for file managers; pictures are looked for beside the pair, "
               "then\n"
               "                   in the library; a red top right corner marks a pair read in "
               "part\n"
               "  --gallery OUT    a web page of the schemes in each FOLDER: OUT/index.html with "
               "a\n"
               "                   thumbnail of each and a search box, and a page for each "
               "scheme;\n"
               "                   run again, it rewrites only what changed\n"
               "  -h, --help       show this help\n"
               "  -V, --version    show the version\n"
               "\n"
               "Exit status: 0 every scheme was drawn, 1 some failed (the rest were drawn),\n"
               "2 the command line is not valid.\n"));
}

} // namespace scheme_render
