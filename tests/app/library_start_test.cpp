/*
 * Checks how the editor finds, makes and enters its library folder. Each test gets a temporary
 * tree with sample files and a home, calls enterLibrary or enterStartLibrary with the paths in
 * places, and then looks at the returned text, the working directory and the files on disk.
 * Snapshots of folder contents, compared with == on maps, show what was copied and that nothing
 * else changed. The working directory is shared by the whole process, so the fixture saves it and
 * puts it back. Tests that depend on file permissions run their call in a child process that gives
 * up its rights.
 */
#include "app/library_start.h"
#include "app/start.h"

#include "support/child_process.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace library_start_test {

namespace {

using testing_support::TempFolder;
namespace fs = std::filesystem;

// The program's file name and the folder holding it are dropped and the share path is added:
// "/usr/bin/scheme-editor" leaves "/usr", which gives "/usr/share/scheme-editor/library". A build
// folder works the same way as an installed one.
TEST(SampleLibraryFolder, LiesBesideTheProgramsFolder) {
    EXPECT_EQ(app::sampleLibraryFolder("/usr/bin/scheme-editor"),
              "/usr/share/scheme-editor/library");
    EXPECT_EQ(app::sampleLibraryFolder("/home/me/src/build/bin/scheme-editor"),
              "/home/me/src/build/share/scheme-editor/library");
}

// Read in binary, so that "\r\n" survives and comparisons are byte for byte. A file that cannot be
// opened gives an empty text, so a caller that must tell missing from empty has to check first.
std::string fileText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path &path, const std::string &text) {
    // The temporary stream is closed at the end of this statement, so the file is complete on
    // return. Its folder must exist already, because a stream does not create folders and a
    // failure here is silent.
    std::ofstream(path, std::ios::binary) << text;
}

// Every entry of a folder with its content, to see that nothing else was made or changed.
std::map<std::string, std::string> contents(const fs::path &folder) {
    // Keys are paths relative to the folder, so two trees in different places can be compared. The
    // map sorts them, which makes the result independent of the order in which the system lists
    // files.
    std::map<std::string, std::string> found;
    // The folder itself must exist, or the iterator throws.
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        found[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? fileText(entry.path()) : "<folder>";
    return found;
}

// A sample library and a home with a data folder, in a temporary folder; the working directory
// is put back after each test.
class EnterLibraryTest : public testing::Test {
public:
    void SetUp() override {
        fs::create_directories(samples);
        writeText(samples / "Bmp.txt", "a.bmp A\r\nb.bmp B\r\n");
        writeText(samples / "a.bmp", "BM-a");
        writeText(samples / "b.bmp", "BM-b");
        // Only "data" is made. The folders "scheme-editor" and "library" below it are left for the
        // code under test to create.
        fs::create_directories(home / "data");
        places = {QString::fromStdString(samples.string()),
                  QString::fromStdString((home / "data/scheme-editor/library").string()),
                  QString()};
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by the time that goes away.
    void TearDown() override { QDir::setCurrent(previous); }

    QString enter(const fs::path &folder) {
        return app::enterLibrary(QString::fromStdString(folder.string()), places);
    }
    fs::path currentFolder() { return fs::path(QDir::currentPath().toStdString()); }
    fs::path userLibrary() { return fs::path(places.userLibrary.toStdString()); }
    // Only names the folder; a test that wants to start there has to create it.
    fs::path started() { return home / "work"; }

    // Read while the fixture is being built, before a test can change the working directory.
    QString previous = QDir::currentPath();
    // Must stay declared above the two paths below, which are built from it: members are
    // initialised in the order of declaration.
    TempFolder temp;
    fs::path samples = fs::path(temp.path()) / "install/share/scheme-editor/library";
    fs::path home = fs::path(temp.path()) / "home";
    app::LibraryPlaces places;
};

TEST_F(EnterLibraryTest, AnExistingFolderBecomesTheWorkingDirectory) {
    fs::create_directories(home / "mine");
    EXPECT_EQ(enter(home / "mine"), "");
    // The working directory is reported with symbolic links resolved, so the expected path is made
    // canonical too; otherwise a linked temporary folder would fail the test.
    EXPECT_EQ(currentFolder(), fs::canonical(home / "mine"));
    EXPECT_TRUE(fs::is_empty(home / "mine")) << "nothing is copied into a folder of one's own";
}

TEST_F(EnterLibraryTest, TheUsersLibraryIsMadeFromTheSamplesOnFirstUse) {
    // The folder does not exist yet. It is made only because it is the path in places.userLibrary;
    // another missing folder is refused, as the failure cases show.
    EXPECT_EQ(enter(userLibrary()), "");
    EXPECT_EQ(currentFolder(), fs::canonical(userLibrary()));
    EXPECT_EQ(contents(userLibrary()), contents(samples));
    // Looks one level higher than the library, where a temporary copy or a leftover of it would
    // show up.
    EXPECT_EQ(contents(home / "data/scheme-editor"),
              (std::map<std::string, std::string>{
                  {"library", "<folder>"},
                  {"library/Bmp.txt", "a.bmp A\r\nb.bmp B\r\n"},
                  {"library/a.bmp", "BM-a"},
                  {"library/b.bmp", "BM-b"},
              }))
        << "no copy in progress is left beside it";
}

// A new user's library has the captions of the window's language; the samples stay as they are.
TEST_F(EnterLibraryTest, TheUsersLibraryGetsTheCaptionsOfTheLanguage) {
    const fs::path captions = fs::path(temp.path()) / "install/share/scheme-editor/captions";
    fs::create_directories(captions);
    writeText(captions / "Bmp.en.txt", "a.bmp Alpha\r\nb.bmp Beta\r\n");
    // The copy keeps the name Bmp.txt but takes its content from this file, so "a.bmp A" becomes
    // "a.bmp Alpha" while the pictures still come from the samples.
    places.captions = QString::fromStdString((captions / "Bmp.en.txt").string());
    // Taken just before the call, so that captions written into the samples instead of the copy
    // would be noticed.
    const auto samplesBefore = contents(samples);
    EXPECT_EQ(enter(userLibrary()), "");
    EXPECT_EQ(contents(userLibrary()), (std::map<std::string, std::string>{
                                           {"Bmp.txt", "a.bmp Alpha\r\nb.bmp Beta\r\n"},
                                           {"a.bmp", "BM-a"},
                                           {"b.bmp", "BM-b"},
                                       }));
    EXPECT_EQ(contents(samples), samplesBefore);
}

TEST_F(EnterLibraryTest, TheUsersLibraryIsMadeWithItsDataFolderWhenThatIsMissingToo) {
    // Removes the folder SetUp made, so now three levels are missing and have to be created.
    fs::remove_all(home / "data");
    EXPECT_EQ(enter(userLibrary()), "");
    EXPECT_EQ(contents(userLibrary()), contents(samples));
}

TEST_F(EnterLibraryTest, TheUsersLibraryIsKnownUnderAnotherSpelling) {
    fs::create_directories(home / "data/scheme-editor");
    // From here the relative path below leads to the user library. Compared as plain text it would
    // not match, and the folder would be refused as missing.
    QDir::setCurrent(QString::fromStdString((home / "data").string()));
    EXPECT_EQ(enter("./scheme-editor//library/"), "");
    EXPECT_EQ(contents(userLibrary()), contents(samples));
}

TEST_F(EnterLibraryTest, AnExistingUserLibraryIsLeftAsItIs) {
    fs::create_directories(userLibrary());
    // The library has one file and no pictures, so any sample copied into it would show in the
    // comparison.
    writeText(userLibrary() / "Bmp.txt", "mine.bmp Mine\r\n");
    EXPECT_EQ(enter(userLibrary()), "");
    EXPECT_EQ(contents(userLibrary()),
              (std::map<std::string, std::string>{{"Bmp.txt", "mine.bmp Mine\r\n"}}));
}

struct FailureCase {
    const char *name;
    // Takes the fixture as an argument because the table is built before any temporary folder
    // exists. Lambdas without captures convert to such a plain pointer.
    void (*arrange)(EnterLibraryTest &test);
    fs::path (*folder)(EnterLibraryTest &test);
    // Only a part of the expected message, so the path named around it does not matter.
    const char *message;
};

// GoogleTest finds this by the type's namespace and prints the row's name instead of its raw
// bytes.
void PrintTo(const FailureCase &row, std::ostream *out) {
    *out << row.name;
}

const FailureCase FailureCases[] = {
    {"MissingFolderIsNotMade", [](EnterLibraryTest &) {},
     [](EnterLibraryTest &t) { return t.home / "missing"; }, "does not exist"},
    {"AFileIsNoFolder", [](EnterLibraryTest &t) { writeText(t.home / "file", "x"); },
     [](EnterLibraryTest &t) { return t.home / "file"; }, "is not a folder"},
    {"NoFolderGiven", [](EnterLibraryTest &) {}, [](EnterLibraryTest &) { return fs::path(); },
     "no library folder is given"},
    {"SamplesNotInstalled", [](EnterLibraryTest &t) { fs::remove_all(t.samples); },
     [](EnterLibraryTest &t) { return t.userLibrary(); }, "the sample library is not installed"},
    {"SamplesWithoutTheirLibraryFile",
     [](EnterLibraryTest &t) { fs::remove(t.samples / "Bmp.txt"); },
     [](EnterLibraryTest &t) { return t.userLibrary(); }, "the sample library is not installed"},
    {"UserLibraryIsAFile",
     [](EnterLibraryTest &t) {
         // The parent has to be there first, or writeText would fail without a word and the case
         // would test a missing library instead.
         fs::create_directories(t.home / "data/scheme-editor");
         writeText(t.userLibrary(), "x");
     },
     [](EnterLibraryTest &t) { return t.userLibrary(); }, "is not a folder"},
};

class EnterLibraryFailure : public EnterLibraryTest,
                            public testing::WithParamInterface<FailureCase> {};

TEST_P(EnterLibraryFailure, SaysWhyAndChangesNothing) {
    const FailureCase &c = GetParam();
    c.arrange(*this);
    // Taken after arrange, so only what the call itself does counts as a change.
    const auto before = contents(temp.path());
    const QString started = QDir::currentPath();
    QString problem = enter(c.folder(*this));
    EXPECT_TRUE(problem.contains(c.message)) << problem.toStdString();
    EXPECT_EQ(QDir::currentPath(), started);
    EXPECT_EQ(contents(temp.path()), before);
}

// The row's name becomes part of the test's name, so it may hold only letters and digits and must
// be unique in the table.
INSTANTIATE_TEST_SUITE_P(Failures, EnterLibraryFailure, testing::ValuesIn(FailureCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A folder the user may not write in where the library belongs: it cannot be made, and
// nothing is left.
TEST_F(EnterLibraryTest, AnUnwritableDataFolderLeavesNoHalfLibrary) {
    fs::create_directories(home / "data/scheme-editor");
    // The child runs without special rights, so the folders on the way must be open to it. Then
    // the failure comes from the one folder below that is closed.
    for (const fs::path &folder : {fs::path(temp.path()), home, home / "data"})
        testing_support::openToEveryone(folder.string(), true);
    testing_support::openToEveryone((home / "data/scheme-editor").string(), false);
    const auto before = contents(temp.path());
    // File permissions do not hold back root, so the call has to run without privileges. Giving
    // them up in a child leaves this process and the later tests with their own.
    int result = testing_support::runInChild([&] {
        testing_support::becomeUnprivileged();
        QString problem = enter(userLibrary());
        EXPECT_TRUE(problem.contains("cannot copy the sample library")) << problem.toStdString();
        EXPECT_EQ(QDir::currentPath(), previous);
    });
    EXPECT_EQ(result, 0);
    // Compared in the parent after the child has ended, so a partly made copy would be found here.
    EXPECT_EQ(contents(temp.path()), before);
}

// A folder the user may not enter is refused, and the working directory stays.
TEST_F(EnterLibraryTest, AFolderThatCannotBeEnteredIsRefused) {
    fs::create_directories(home / "locked");
    testing_support::openToEveryone(temp.path(), true);
    testing_support::openToEveryone(home.string(), true);
    // Takes away all permissions, including the one needed to make the folder the working
    // directory. The folder still exists, so the refusal is about entering it.
    fs::permissions(home / "locked", fs::perms::none);
    int result = testing_support::runInChild([&] {
        testing_support::becomeUnprivileged();
        QString problem = enter(home / "locked");
        EXPECT_TRUE(problem.contains("cannot enter")) << problem.toStdString();
        EXPECT_EQ(QDir::currentPath(), previous);
    });
    EXPECT_EQ(result, 0);
}

// Started with no library named, in a folder without a library file: where the editor works.
struct InsteadCase {
    const char *name;
    std::function<void(EnterLibraryTest &)> arrange;
    // When false, the editor has to stay in the folder it was started in.
    bool entersUserLibrary;
    std::optional<std::string> userLibraryFile; // its Bmp.txt afterwards; none: not made
};

// Must stay the same text as the Bmp.txt that SetUp writes, since a copied library is compared
// with it.
const std::string SampleLibraryFile = "a.bmp A\r\nb.bmp B\r\n";
// The captions are single bytes that are not valid UTF-8, so a copy that passed the file through
// UTF-8 text would alter them and fail.
const std::string RussianCaptions = "a.bmp \xc0\r\nb.bmp \xc1\r\n";

// The rows fix an order of choice: a Bmp.txt in the starting folder wins, then a user library that
// has one, then a new copy of the samples. If none of these can be had, the editor stays where it
// is.
const InsteadCase InsteadCases[] = {
    {"AnEmptyFolderGetsTheUserLibraryInTheLanguage",
     [](EnterLibraryTest &t) {
         writeText(t.temp.file("Bmp.ru.txt"), RussianCaptions);
         t.places.captions = QString::fromStdString(t.temp.file("Bmp.ru.txt"));
     },
     true, RussianCaptions},
    {"AsWrittenTheSampleLibrarysOwnCaptions", [](EnterLibraryTest &) {}, true, SampleLibraryFile},
    {"AFolderWithItsOwnLibraryKeepsIt",
     [](EnterLibraryTest &t) { writeText(t.started() / "Bmp.txt", "mine.bmp Mine\r\n"); }, false,
     std::nullopt},
    {"TheUsersOwnLibraryIsNeverChanged",
     [](EnterLibraryTest &t) {
         fs::create_directories(t.userLibrary());
         writeText(t.userLibrary() / "Bmp.txt", "mine.bmp Mine\r\n");
     },
     true, "mine.bmp Mine\r\n"},
    {"WithoutASampleLibraryTheFolderStays", [](EnterLibraryTest &t) { fs::remove_all(t.samples); },
     false, std::nullopt},
    {"AUserLibraryWithoutALibraryFileIsLeft",
     [](EnterLibraryTest &t) { fs::create_directories(t.userLibrary()); }, false, std::nullopt},
    {"AUserLibraryThatCannotBeMadeIsLeft",
     [](EnterLibraryTest &t) { writeText(t.home / "data/scheme-editor", "a file"); }, false,
     std::nullopt},
};

class StartWithoutLibrary : public EnterLibraryTest,
                            public testing::WithParamInterface<InsteadCase> {};

TEST_P(StartWithoutLibrary, WorksInTheUsersLibraryOrStays) {
    const InsteadCase &c = GetParam();
    fs::create_directories(started());
    // Set before arrange, so the starting folder is the working directory in each row, whatever
    // files the row then adds.
    QDir::setCurrent(QString::fromStdString(started().string()));
    c.arrange(*this);
    const auto before = contents(started());
    app::StartOptions options;
    // No problem is reported in any row, not even where the library cannot be made: staying in the
    // starting folder is an accepted outcome here.
    EXPECT_EQ(app::enterStartLibrary(options, places), std::nullopt);
    EXPECT_EQ(contents(started()), before) << "the folder started in is left as it was";
    if (c.entersUserLibrary) {
        EXPECT_EQ(currentFolder(), fs::canonical(userLibrary()));
        // The options carry the folder that was entered instead, so the caller can tell this case
        // from staying, where the field is left unset.
        EXPECT_EQ(options.libraryInstead, QDir::currentPath());
    } else {
        EXPECT_EQ(currentFolder(), fs::canonical(started()));
        EXPECT_EQ(options.libraryInstead, std::nullopt);
    }
    // Existence is checked before reading, so a library that was not made gives no value and is
    // not mistaken for one with an empty file.
    const fs::path libraryFile = userLibrary() / "Bmp.txt";
    EXPECT_EQ(fs::is_regular_file(libraryFile) ? std::optional(fileText(libraryFile))
                                               : std::nullopt,
              c.userLibraryFile);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartWithoutLibrary, testing::ValuesIn(InsteadCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace library_start_test
