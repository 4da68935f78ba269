/*
 * Checks which folder userLibraryFolder picks for a given HOME and XDG_DATA_HOME, using
 * environments built by hand so that the machine's own settings play no part.
 */
#include "model/library_folder.h"

#include <gtest/gtest.h>

namespace library_folder_test {

namespace {

struct EnvironmentCase {
    const char *name;
    const char *home;        // nullptr: not set
    const char *xdgDataHome; // nullptr: not set
    const char *expected;
};

// Called by the test library to show a parameter by its name instead of its raw bytes.
void PrintTo(const EnvironmentCase &row, std::ostream *out) {
    *out << row.name;
}

// An absolute data home wins, even without HOME. An unset, empty or relative one falls back to
// .local/share under HOME, and if HOME is missing or relative too, the result is empty.
const EnvironmentCase EnvironmentCases[] = {
    {"DataHomeSet", "/home/me", "/data/me", "/data/me/scheme-editor/library"},
    {"DataHomeUnset", "/home/me", nullptr, "/home/me/.local/share/scheme-editor/library"},
    {"DataHomeEmpty", "/home/me", "", "/home/me/.local/share/scheme-editor/library"},
    {"DataHomeRelativeIsIgnored", "/home/me", "data",
     "/home/me/.local/share/scheme-editor/library"},
    {"DataHomeWithTrailingSlash", "/home/me", "/data/me/", "/data/me/scheme-editor/library"},
    {"NoHomeButDataHome", nullptr, "/data/me", "/data/me/scheme-editor/library"},
    {"NoHomeNoDataHome", nullptr, nullptr, ""},
    {"RelativeHome", "me", nullptr, ""},
};

class UserLibraryFolderTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(UserLibraryFolderTest, FollowsTheDataHome) {
    const EnvironmentCase &c = GetParam();
    QProcessEnvironment environment;
    // Inserting only non-null values keeps "not set" apart from "set but empty", which
    // DataHomeEmpty needs.
    if (c.home)
        environment.insert("HOME", c.home);
    if (c.xdgDataHome)
        environment.insert("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(model::userLibraryFolder(environment), QString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Environments, UserLibraryFolderTest, testing::ValuesIn(EnvironmentCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace library_folder_test
