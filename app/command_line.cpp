#include "app/command_line.h"
#include "platform/shown_text.h"

#include <QCommandLineParser>

namespace app {

namespace {

constexpr const char *ProgramName = "scheme-editor";

const QCommandLineOption HelpOption({"h", "help"}, "Shows this help and exits.");
const QCommandLineOption VersionOption({"V", "v", "version"}, "Shows the version and exits.");
const QCommandLineOption LibraryOption(
    "library",
    "Works in DIR: the library file Bmp.txt, its pictures and a Save with no location are "
    "looked up there, as if the editor were started in DIR.",
    "DIR");
const QCommandLineOption UserLibraryOption(
    "user-library",
    "Works in the user's own library, $XDG_DATA_HOME/scheme-editor/library (by default "
    "~/.local/share/scheme-editor/library); made from the sample library when it is missing.");

void describe(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        "Edits schemes: bitmap pictures from a library joined by three-segment links.");
    parser.addOption(LibraryOption);
    parser.addOption(UserLibraryOption);
    parser.addOption(HelpOption);
    parser.addOption(VersionOption);
    parser.addPositionalArgument(
        "FILE", "Opens the pair of FILE, its .ob or .lin file, as Open does.", "[FILE]");
}

// The parser's usage line names whatever program holds the application object, or none; the
// editor reads its command line before it has one.
QString helpText(const QCommandLineParser &parser) {
    const QString text = parser.helpText();
    return QString("Usage: %1 [options] [FILE]\n").arg(ProgramName) +
           text.mid(text.indexOf('\n') + 1);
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
    if (parser.isSet(HelpOption)) {
        line.exitCode = 0;
        line.output = helpText(parser);
    } else if (parser.isSet(VersionOption)) {
        line.exitCode = 0;
        line.output = QString("%1 %2\n").arg(ProgramName, programVersion());
    } else if (parser.positionalArguments().size() > 1) {
        return usageError(
            parser, QString("unexpected argument '%1'.").arg(parser.positionalArguments()[1]));
    } else if (parser.isSet(LibraryOption) && parser.isSet(UserLibraryOption)) {
        return usageError(parser, "--library and --user-library name two folders; give one.");
    } else if (parser.values(LibraryOption).size() > 1) {
        return usageError(parser, "--library is given more than once.");
    }
    if (parser.isSet(LibraryOption))
        line.options.libraryFolder = parser.value(LibraryOption);
    line.options.userLibrary = parser.isSet(UserLibraryOption);
    if (!parser.positionalArguments().isEmpty())
        line.options.schemeFile = parser.positionalArguments()[0];
    return line;
}

} // namespace app
