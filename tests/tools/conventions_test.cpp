// The three programs follow one set of command-line conventions: --help and -h, --version and
// -V (after a command too), one version, usage errors on standard error after the program's
// name with exit status 2, and manual pages that name what --help names.
#include "support/own_home.h"
#include "support/pixels.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace conventions_test {

namespace {

using testing_support::TempFolder;

// What one finished run left behind; a status of -1 matches none of the exit codes that the tests
// expect.
struct Ran {
    int status = -1;
    QString out;
    QString err;
};

// Runs a program to its end in a fresh home folder, so neither settings nor files pass from one
// run to the next. An empty locale keeps whatever ownHomeEnvironment sets.
Ran run(const QString &program, const QStringList &arguments, const QString &locale = {}) {
    // Declared before the process so that it is destroyed after it: the folder is the process's
    // working directory.
    TempFolder home;
    QProcess process;
    QProcessEnvironment environment = testing_support::ownHomeEnvironment(home);
    // LC_ALL takes precedence over LANG and the other LC_ variables, so it alone settles the
    // locale.
    if (!locale.isEmpty())
        environment.insert("LC_ALL", locale);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(home.path()));
    process.start(program, arguments);
    process.waitForFinished(20000);
    // The exit code means something only after a normal exit, so a crash is turned into -1
    // instead.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// The name is what the program calls itself in its messages, and also the base name of its manual
// page.
struct Program {
    const char *name;
    const char *path;
};

// Both the lookup by name and the manual page test walk this table, so a program added here needs
// a page in docs too.
const Program Programs[] = {
    {"scheme-editor", SCHEME_EDITOR_BINARY},
    {"scheme-render", SCHEME_RENDER_BINARY},
    {"scheme-tool", SCHEME_TOOL_PATH},
};

// Selects which stream must hold the text, which must stay empty, and the exit status.
enum class Kind { Help, Version, UsageError };

struct Case {
    // Serves as the test's name, so it takes only letters and digits and must not recur in the
    // table.
    const char *name;
    const char *program;
    QStringList arguments;
    Kind kind;
};

void PrintTo(const Case &c, std::ostream *out) {
    *out << c.name;
}

// Comparing through QString compares the characters; two const char pointers would be compared by
// address. A name that is not in Programs gives an empty path, so the tables must spell the names
// exactly as there.
const char *pathOf(const char *program) {
    for (const Program &p : Programs)
        if (QString(p.name) == program)
            return p.path;
    return "";
}

class Conventions : public testing::TestWithParam<Case> {};

// Help and version belong on standard output with nothing on standard error; a usage error is the
// reverse.
TEST_P(Conventions, AreKept) {
    const Case &c = GetParam();
    Ran result = run(pathOf(c.program), c.arguments);
    const QString name = c.program;
    switch (c.kind) {
    case Kind::Help:
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        // Case is ignored because the editor begins with "Usage:" and the other two programs with
        // "usage:".
        EXPECT_TRUE(result.out.startsWith("usage: " + name, Qt::CaseInsensitive))
            << result.out.toStdString();
        EXPECT_EQ(result.err, "");
        break;
    case Kind::Version:
        EXPECT_EQ(result.status, 0);
        // The version macro has to be a string literal, as it is joined to its neighbours at
        // compile time. The whole output is compared, so an extra line would fail.
        EXPECT_EQ(result.out, name + " " SCHEME_EDITOR_VERSION "\n");
        EXPECT_EQ(result.err, "");
        break;
    case Kind::UsageError:
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.startsWith(name + ": ")) << result.err.toStdString();
        break;
    }
}

// Rows that put an option after a command check that it wins over the command's own work: "dump
// A.ob --help" must print help although run creates no A.ob. A program that needs an argument gets
// a row with none, which must be a usage error.
INSTANTIATE_TEST_SUITE_P(
    Table, Conventions,
    testing::Values(
        Case{"EditorHelp", "scheme-editor", {"--help"}, Kind::Help},
        Case{"EditorShortHelp", "scheme-editor", {"-h"}, Kind::Help},
        Case{"EditorVersion", "scheme-editor", {"--version"}, Kind::Version},
        Case{"EditorShortVersion", "scheme-editor", {"-V"}, Kind::Version},
        Case{"EditorUnknownOption", "scheme-editor", {"--bogus"}, Kind::UsageError},
        Case{"RenderHelp", "scheme-render", {"--help"}, Kind::Help},
        Case{"RenderShortHelp", "scheme-render", {"-h"}, Kind::Help},
        Case{"RenderVersion", "scheme-render", {"--version"}, Kind::Version},
        Case{"RenderShortVersion", "scheme-render", {"-V"}, Kind::Version},
        Case{"RenderUnknownOption", "scheme-render", {"--bogus"}, Kind::UsageError},
        Case{"RenderNoScheme", "scheme-render", {}, Kind::UsageError},
        Case{"ToolHelp", "scheme-tool", {"--help"}, Kind::Help},
        Case{"ToolShortHelp", "scheme-tool", {"-h"}, Kind::Help},
        Case{"ToolVersion", "scheme-tool", {"--version"}, Kind::Version},
        Case{"ToolShortVersion", "scheme-tool", {"-V"}, Kind::Version},
        Case{"ToolCommandHelp", "scheme-tool", {"info", "--help"}, Kind::Help},
        Case{"ToolCommandShortHelp", "scheme-tool", {"check", "-h"}, Kind::Help},
        Case{"ToolCommandHelpAfterFiles", "scheme-tool", {"dump", "A.ob", "--help"}, Kind::Help},
        Case{"ToolCommandVersion", "scheme-tool", {"salvage", "--version"}, Kind::Version},
        Case{"ToolCommandShortVersion", "scheme-tool", {"load", "-V"}, Kind::Version},
        Case{"ToolUnknownCommand", "scheme-tool", {"fix"}, Kind::UsageError},
        Case{"ToolUnknownOption", "scheme-tool", {"info", "--bogus", "A.ob"}, Kind::UsageError},
        Case{"ToolNoCommand", "scheme-tool", {}, Kind::UsageError}),
    [](const auto &info) { return std::string(info.param.name); });

// The editor's help and usage errors speak the locale's language; the options keep their names.
TEST(EditorCommandLine, SpeaksTheLocalesLanguage) {
    // Needs the ru_RU.UTF-8 and en_US.UTF-8 locales to take effect where the tests run.
    Ran help = run(SCHEME_EDITOR_BINARY, {"--help"}, "ru_RU.UTF-8");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QString::fromUtf8("Использование: scheme-editor")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--user-library"));
    // The editor takes one file, so the message must name the second argument, b.ob, as the one
    // too many.
    Ran wrong = run(SCHEME_EDITOR_BINARY, {"a.ob", "b.ob"}, "ru_RU.UTF-8");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.startsWith(QString::fromUtf8("scheme-editor: лишний аргумент «b.ob».")))
        << wrong.err.toStdString();
    EXPECT_TRUE(run(SCHEME_EDITOR_BINARY, {"--help"}, "en_US.UTF-8").out.startsWith("Usage: "));
    // A library folder that does not exist is well-formed usage with a failing outcome, hence
    // status 1 and not 2. Here the message is compared to its final newline.
    Ran missing = run(SCHEME_EDITOR_BINARY, {"--library", "/nonexistent"}, "ru_RU.UTF-8");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, QString::fromUtf8("scheme-editor: папки библиотеки /nonexistent нет\n"));
}

// In a Russian locale each program's help and usage errors are Russian; in an English one they
// are English, the same as under the C locale; the version is the same in every locale.
struct Spoken {
    const char *program;
    const char *locale;
    // Text in UTF-8, matched only at the start and with its letter case.
    const char *helpStart;
    // Arguments that this program must refuse with status 2; the editor's are two files, since it
    // accepts one.
    QStringList wrongArguments;
    const char *usageErrorStart;
};

// Each program appears once for Russian and once for English. The English rows use en_GB, a real
// locale, so they can be compared with a run under C.
const Spoken SpokenCases[] = {
    {"scheme-editor",
     "ru_RU.UTF-8",
     "Использование: scheme-editor",
     {"a.ob", "b.ob"},
     "scheme-editor: лишний аргумент «b.ob»."},
    {"scheme-render",
     "ru_RU.UTF-8",
     "использование: scheme-render",
     {"--bogus"},
     "scheme-render: неизвестный параметр --bogus"},
    {"scheme-tool",
     "ru_RU.UTF-8",
     "использование: scheme-tool КОМАНДА",
     {"fix"},
     "scheme-tool: неизвестная команда fix"},
    {"scheme-editor",
     "en_GB.UTF-8",
     "Usage: scheme-editor",
     {"a.ob", "b.ob"},
     "scheme-editor: unexpected argument 'b.ob'."},
    {"scheme-render",
     "en_GB.UTF-8",
     "usage: scheme-render",
     {"--bogus"},
     "scheme-render: unknown option --bogus"},
    {"scheme-tool",
     "en_GB.UTF-8",
     "usage: scheme-tool COMMAND",
     {"fix"},
     "scheme-tool: unknown command fix"},
};

// One Cyrillic letter is enough, so true shows that some text is translated, not that all of it
// is, while false shows that no Russian is left.
bool hasCyrillic(const QString &text) {
    return text.contains(QRegularExpression("\\p{Cyrillic}"));
}

// Combines the exact start of each text with a check of the alphabet over the whole of it, which
// also catches a stray Russian sentence further down in an English help.
TEST(CommandLines, SpeakTheLocalesLanguage) {
    for (const Spoken &c : SpokenCases) {
        // Names the program and locale in each failure below, since one test runs through all the
        // rows.
        SCOPED_TRACE(std::string(c.program) + " in " + c.locale);
        const bool russian = QString(c.locale).startsWith("ru");
        const char *path = pathOf(c.program);
        Ran help = run(path, {"--help"}, c.locale);
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith(QString::fromUtf8(c.helpStart))) << help.out.toStdString();
        EXPECT_EQ(hasCyrillic(help.out), russian) << help.out.toStdString();
        EXPECT_EQ(run(path, {"-h"}, c.locale).out, help.out);
        // Only the English rows are compared with the C locale, whose text is the untranslated
        // one.
        if (!russian)
            EXPECT_EQ(help.out, run(path, {"--help"}, "C").out) << "English is as written";
        Ran version = run(path, {"--version"}, c.locale);
        // The same expected text for both languages: the version line is not translated.
        EXPECT_EQ(version.out, QString(c.program) + " " SCHEME_EDITOR_VERSION "\n");
        EXPECT_EQ(version.status, 0);
        Ran wrong = run(path, c.wrongArguments, c.locale);
        EXPECT_EQ(wrong.status, 2);
        EXPECT_TRUE(wrong.err.startsWith(QString::fromUtf8(c.usageErrorStart)))
            << wrong.err.toStdString();
        EXPECT_EQ(hasCyrillic(wrong.err), russian) << wrong.err.toStdString();
    }
}

// The long options a text names: "--library", "--user-library", …
QSet<QString> longOptions(QString text) {
    // A manual page's font changes ("\fP--output") stand between words like spaces.
    text.replace("\\-", "-").replace(QRegularExpression("\\\\f[BIRP]"), " ");
    // A set, because a help text or page may name an option several times and only its presence
    // counts.
    QSet<QString> options;
    // The lookbehind refuses a match that starts inside a word or a longer run of dashes, which is
    // why the font codes had to become spaces first: in "\fP--output" the P would block the match.
    // The match ends at the first other character, so "--library=DIR" gives "--library".
    QRegularExpressionMatchIterator found =
        QRegularExpression("(?<![\\w-])--[a-z][a-z-]*").globalMatch(text);
    while (found.hasNext())
        options.insert(found.next().captured());
    return options;
}

// If the page cannot be opened the expectation records it and the function goes on to return an
// empty text, so the caller then reports the help's options as lacking too.
QString manualPage(const char *program) {
    QFile file(QString(SCHEME_SOURCE_DIR "/docs/") + program + ".1");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << program;
    return QString::fromUtf8(file.readAll());
}

// A program's help: its own, and each command's for scheme-tool.
QString helpOf(const Program &program) {
    QString help = run(program.path, {"--help"}).out;
    // Options of a command appear in that command's own help, while the manual page covers them
    // all. A new command must be added to this list, or its options count as named only in the
    // manual.
    if (QString(program.name) == "scheme-tool")
        for (const char *command : {"info", "check", "salvage", "dump", "load", "versions"})
            help += run(program.path, {command, "--help"}).out;
    return help;
}

TEST(ManualPages, NameTheOptionsThatHelpNames) {
    for (const Program &program : Programs) {
        QSet<QString> help = longOptions(helpOf(program));
        QSet<QString> manual = longOptions(manualPage(program.name));
        // subtract changes the set it is called on, so each difference is taken from a copy and
        // both sets stay whole for the other direction.
        EXPECT_EQ(QSet<QString>(help).subtract(manual), QSet<QString>())
            << program.name << ": in --help, not in the manual page";
        EXPECT_EQ(QSet<QString>(manual).subtract(help), QSet<QString>())
            << program.name << ": in the manual page, not in --help";
    }
}

} // namespace

} // namespace conventions_test
