/*
 * Checks how the editor's arguments are turned into options, or into a text and an exit code. A
 * table of cases drives one parameterized test, which compares the exit code, both output texts
 * and the library options. A separate test covers the scheme file, which the table has no column
 * for. The reader returns its texts and exit code as values, so the cases run without starting a
 * process.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace command_line_test {

namespace {

struct CommandLineCase {
    const char *name;
    QStringList arguments; // after the program's name
    // Without a value the arguments were accepted and no exit is asked for; in the table, help and
    // version give 0 and misuse gives 2.
    std::optional<int> exitCode;
    const char *output;      // a text standard output holds, "" when it stays empty
    const char *errorOutput; // a text standard error holds, "" when it stays empty
    // This and userLibrary are compared only in rows without an exit code, so the row that gives
    // both a library and --help can leave it empty.
    std::optional<QString> libraryFolder;
    bool userLibrary;
};

// GoogleTest finds this by the argument's namespace and prints the row's name in place of the
// struct's bytes.
void PrintTo(const CommandLineCase &row, std::ostream *out) {
    *out << row.name;
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores. The version macro has to be a string literal, as it is joined to the literals
// beside it.
const CommandLineCase Cases[] = {
    {"NoArguments", {}, std::nullopt, "", "", std::nullopt, false},
    {"Library", {"--library", "/tmp/lib"}, std::nullopt, "", "", "/tmp/lib", false},
    {"LibraryWithEquals", {"--library=my lib"}, std::nullopt, "", "", "my lib", false},
    {"UserLibrary", {"--user-library"}, std::nullopt, "", "", std::nullopt, true},
    {"Help", {"--help"}, 0, "Usage: scheme-editor [options]", "", std::nullopt, false},
    {"ShortHelp", {"-h"}, 0, "--user-library", "", std::nullopt, false},
    {"HelpWinsOverALibrary",
     {"--library", "x", "--help"},
     0,
     "--library <DIR>",
     "",
     std::nullopt,
     false},
    {"Version",
     {"--version"},
     0,
     "scheme-editor " SCHEME_EDITOR_VERSION "\n",
     "",
     std::nullopt,
     false},
    {"ShortVersion", {"-v"}, 0, "scheme-editor ", "", std::nullopt, false},
    {"UnknownOption", {"--bogus"}, 2, "", "Unknown option 'bogus'", std::nullopt, false},
    {"UnknownOptionShowsUsage",
     {"-x"},
     2,
     "",
     "Usage: scheme-editor [options]",
     std::nullopt,
     false},
    {"LibraryWithoutFolder",
     {"--library"},
     2,
     "",
     "Missing value after '--library'",
     std::nullopt,
     false},
    {"SchemeFile", {"AMP.ob"}, std::nullopt, "", "", std::nullopt, false},
    {"SchemeFileInALibrary", {"--library", "a", "x.lin"}, std::nullopt, "", "", "a", false},
    {"TwoSchemeFiles", {"a.ob", "b.ob"}, 2, "", "unexpected argument 'b.ob'", std::nullopt, false},
    {"HelpNamesTheFile",
     {"--help"},
     0,
     "Usage: scheme-editor [options] [FILE]",
     "",
     std::nullopt,
     false},
    {"TwoLibraries",
     {"--library", "a", "--library", "b"},
     2,
     "",
     "more than once",
     std::nullopt,
     false},
    {"LibraryAndUserLibrary",
     {"--library", "a", "--user-library"},
     2,
     "",
     "give one",
     std::nullopt,
     false},
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ReadsTheArguments) {
    const CommandLineCase &c = GetParam();
    // The program's name goes first, as in argv, so the row's own arguments start at the second
    // place.
    app::CommandLine line = app::readCommandLine(QStringList{"scheme-editor"} + c.arguments);
    EXPECT_EQ(line.exitCode, c.exitCode);
    // The first character tells whether a text is expected: "" starts with the terminating zero,
    // and the stream must then be empty. Otherwise part of the text is enough.
    if (*c.output)
        EXPECT_TRUE(line.output.contains(c.output)) << line.output.toStdString();
    else
        EXPECT_TRUE(line.output.isEmpty()) << line.output.toStdString();
    if (*c.errorOutput)
        EXPECT_TRUE(line.errorOutput.contains(c.errorOutput)) << line.errorOutput.toStdString();
    else
        EXPECT_TRUE(line.errorOutput.isEmpty()) << line.errorOutput.toStdString();
    // This asks whether there is an exit code, not whether it is zero: --help exits with 0, and
    // its options are still not compared.
    if (!c.exitCode) {
        EXPECT_EQ(line.options.libraryFolder, c.libraryFolder);
        EXPECT_EQ(line.options.userLibrary, c.userLibrary);
    }
}

// The name is kept as typed, spaces and folder included. After "--" nothing is read as an option,
// so "--odd.ob" is a file there, and with no file the option has no value.
TEST(CommandLine, TakesOneSchemeFileAsGiven) {
    struct Case {
        QStringList arguments;
        std::optional<QString> schemeFile;
    } cases[] = {
        {{}, std::nullopt},
        {{"AMP.ob"}, "AMP.ob"},
        {{"--user-library", "/tmp/x y/amp.lin"}, "/tmp/x y/amp.lin"},
        {{"--", "--odd.ob"}, "--odd.ob"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            app::readCommandLine(QStringList{"scheme-editor"} + c.arguments).options.schemeFile,
            c.schemeFile)
            << c.arguments.join(' ').toStdString();
}

// Each row runs as a test of its own, named after it, such as
// Arguments/CommandLineTest.ReadsTheArguments/Help.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace command_line_test
