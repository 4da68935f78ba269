#include "app/command_line.h"
#include "platform/locale_language.h"
#include "platform/shown_text.h"

#include <QCommandLineParser>

namespace app {

namespace {

constexpr const char *ProgramName = "scheme-editor";

} // namespace

// The command line is read before the application exists: its texts are looked up in the
// translation of the locale's language directly, without installing it.
QString commandLineText(const char *source) {
    return platform::localeText("scheme-editor", "CommandLine", source);
}

namespace {

QString said(const char *source) {
    return commandLineText(source);
}

void describe(QCommandLineParser &parser) {
    parser.setApplicationDescription(said(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Edits schemes: bitmap pictures from a library joined by three-segment links.")));
    parser.addOption(QCommandLineOption(
        "library",
        said(QT_TRANSLATE_NOOP("CommandLine",
                               "Works in DIR: the library file Bmp.txt, its pictures and a Save "
                               "with no location are looked up there, as if the editor were "
                               "started in DIR.")),
        "DIR"));
    parser.addOption(QCommandLineOption(
        "user-library",
        said(QT_TRANSLATE_NOOP("CommandLine",
                               "Works in the user's own library, $XDG_DATA_HOME/scheme-editor/"
                               "library (by default ~/.local/share/scheme-editor/library); made "
                               "from the sample library when it is missing."))));
    parser.addOption(QCommandLineOption(
        {"h", "help"}, said(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and exits."))));
    parser.addOption(
        QCommandLineOption({"V", "v", "version"},
                           said(QT_TRANSLATE_NOOP("CommandLine", "Shows the version and exits."))));
    parser.addPositionalArgument(
        "FILE",
        said(QT_TRANSLATE_NOOP("CommandLine",
                               "Opens the pair of FILE, its .ob or .lin file, as Open does.")),
        "[FILE]");
}

// The parser's usage line names whatever program holds the application object, or none; the
// editor reads its command line before it has one.
QString helpText(const QCommandLineParser &parser) {
    const QString text = parser.helpText();
    return said(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options] [FILE]")).arg(ProgramName) +
           "\n" + text.mid(text.indexOf('\n') + 1);
}

CommandLine usageError(const QCommandLineParser &parser, const QString &problem) {
    CommandLine line;
    line.exitCode = UsageExitCode;
    line.errorOutput =
        QString("%1: %2\n\n%3").arg(ProgramName, platform::shownText(problem), helpText(parser));
    return line;
}

} // namespace

QString programVersion() {
    return QStringLiteral(SCHEME_EDITOR_VERSION);
}

CommandLine readCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        return usageError(parser, parser.errorText());
    CommandLine line;
    if (parser.isSet("help")) {
        line.exitCode = 0;
        line.output = helpText(parser);
    } else if (parser.isSet("version")) {
        line.exitCode = 0;
        line.output = QString("%1 %2\n").arg(ProgramName, programVersion());
    } else if (parser.positionalArguments().size() > 1) {
        return usageError(parser,
                          said(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'."))
                              .arg(parser.positionalArguments()[1]));
    } else if (parser.isSet("library") && parser.isSet("user-library")) {
        return usageError(parser, said(QT_TRANSLATE_NOOP(
                                      "CommandLine",
                                      "--library and --user-library name two folders; give one.")));
    } else if (parser.values("library").size() > 1) {
        return usageError(
            parser, said(QT_TRANSLATE_NOOP("CommandLine", "--library is given more than once.")));
    }
    if (parser.isSet("library"))
        line.options.libraryFolder = parser.value("library");
    line.options.userLibrary = parser.isSet("user-library");
    if (!parser.positionalArguments().isEmpty())
        line.options.schemeFile = parser.positionalArguments()[0];
    return line;
}

} // namespace app
