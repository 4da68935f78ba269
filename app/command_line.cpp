#include "app/command_line.h"
#include "platform/locale_language.h"
#include "platform/shown_text.h"

#include <QCommandLineParser>
#include <QRegularExpression>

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
// Qt words the help's headings in English before the application exists, as it does its
// errors (see parserProblem): they are worded again in the locale's language.
QString helpText(const QCommandLineParser &parser) {
    QString text = parser.helpText();
    text.replace("\nOptions:\n", "\n" + said(QT_TRANSLATE_NOOP("CommandLine", "Options:")) + "\n");
    text.replace("\nArguments:\n",
                 "\n" + said(QT_TRANSLATE_NOOP("CommandLine", "Arguments:")) + "\n");
    return said(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options] [FILE]")).arg(ProgramName) +
           "\n" + text.mid(text.indexOf('\n') + 1);
}

// Qt's parser words its errors through Qt's own translation, which cannot be loaded before the
// application exists, so they come in English: the ones this command line can meet are worded
// again here, exactly as Qt words them, in the locale's language.
QString parserProblem(const QCommandLineParser &parser) {
    static const char *const QtProblems[] = {
        QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'."),
        QT_TRANSLATE_NOOP("CommandLine", "Unknown options: %1."),
        QT_TRANSLATE_NOOP("CommandLine", "Missing value after '%1'."),
        QT_TRANSLATE_NOOP("CommandLine", "Unexpected value after '%1'."),
    };
    const QString problem = parser.errorText();
    for (const char *qtProblem : QtProblems) {
        const QStringList parts = QString::fromUtf8(qtProblem).split("%1");
        const QRegularExpressionMatch match =
            QRegularExpression("^" + QRegularExpression::escape(parts.value(0)) + "(.*)" +
                               QRegularExpression::escape(parts.value(1)) + "$")
                .match(problem);
        if (match.hasMatch())
            return said(qtProblem).arg(match.captured(1));
    }
    return problem;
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
        return usageError(parser, parserProblem(parser));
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
