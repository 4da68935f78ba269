/*
 * Runs the built editor as a separate process and judges it from outside, by its exit code, its
 * output and whether it is still running. Arguments that end the program at once are table rows
 * played through a shared helper, which collects the result. A scheme file on the command line
 * keeps the program running, so that test starts the process itself and has to kill it. Each run
 * gets a temporary home of its own.
 */
#include "support/own_home.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>

namespace program_test {

namespace {

using testing_support::TempFolder;

// The built editor, run as a user runs it, with no display and a home of its own.
struct Outcome {
    int exitCode;
    QString output;
    QString errorOutput;
};

Outcome runEditor(const QStringList &arguments, const TempFolder &home) {
    // Starts empty, so the child inherits nothing, such as a display setting, from the shell that
    // runs the tests.
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment = testing_support::ownHomeEnvironment(home, environment);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(home.path()));
    process.start(SCHEME_EDITOR_PROGRAM, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        process.waitForFinished();
        return {-1, {}, "did not end"};
    }
    // A crash is reported as -1, like a timeout, which no row expects as its exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

struct ProgramCase {
    const char *name;
    QStringList arguments;
    int exitCode;
    // Both texts are fragments to look for; an empty one means that the stream must stay empty.
    const char *output;
    const char *errorOutput;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(const ProgramCase &row, std::ostream *out) {
    *out << row.name;
}

const ProgramCase Cases[] = {
    {"Version", {"--version"}, 0, "scheme-editor " SCHEME_EDITOR_VERSION "\n", ""},
    {"Help", {"--help"}, 0, "--library <DIR>", ""},
    {"UnknownOption", {"--no-such-option"}, 2, "", "Usage: scheme-editor"},
    {"MissingLibraryFolder",
     {"--library", "no-such-folder"},
     1,
     "",
     "scheme-editor: the library folder no-such-folder does not exist\n"},
};

class ProgramTest : public testing::TestWithParam<ProgramCase> {};

// These end before any window opens, so they work with no display at all.
TEST_P(ProgramTest, EndsAtOnceWithItsExitCode) {
    const ProgramCase &c = GetParam();
    TempFolder home;
    Outcome run = runEditor(c.arguments, home);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errorOutput.toStdString();
    // Every string contains the empty one, so an empty expectation needs a comparison of its own.
    if (*c.output)
        EXPECT_TRUE(run.output.contains(c.output)) << run.output.toStdString();
    else
        EXPECT_EQ(run.output, "");
    if (*c.errorOutput)
        EXPECT_TRUE(run.errorOutput.contains(c.errorOutput)) << run.errorOutput.toStdString();
    else
        EXPECT_EQ(run.errorOutput, "");
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "nothing is written in the home";
}

INSTANTIATE_TEST_SUITE_P(Arguments, ProgramTest, testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The editor on a virtual screen with a scheme named on the command line, good or missing:
// either way it stays up, its window waiting, and prints nothing.
TEST(ProgramWithAFile, StaysUpWithAGoodOrAMissingFile) {
    for (const char *file : {"demo.ob", "missing.ob"}) {
        SCOPED_TRACE(file);
        TempFolder home;
        QProcessEnvironment environment;
        environment.insert("PATH", "/usr/bin:/bin");
        // This run gets as far as opening a window, so it needs a Qt platform that works without a
        // display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment = testing_support::ownHomeEnvironment(home, environment);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(SCHEME_SOURCE_DIR "/examples");
        process.start(SCHEME_EDITOR_PROGRAM, {file});
        // A process that never started would also make the wait below return false, and so pass as
        // one that stays up.
        ASSERT_TRUE(process.waitForStarted(5000));
        EXPECT_FALSE(process.waitForFinished(1500)) << "ended with " << process.exitCode();
        process.kill();
        process.waitForFinished();
        EXPECT_EQ(process.readAllStandardOutput(), "");
    }
}

} // namespace

} // namespace program_test
