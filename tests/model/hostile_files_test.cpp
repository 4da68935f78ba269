// Files that are not what they claim: named pipes, devices, huge files. Each is read in a child
// process with bounds on time and memory, and must give a clear message or its few entries.
#include "model/library_file.h"
#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "platform/run_error.h"
#include "support/bounded_child.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "support/scheme_building.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace hostile_files_test {

namespace {

using testing_support::Bounds;
using testing_support::TempFolder;

constexpr Bounds Quick{10, 40};
// 200 * 2^20 bytes, far more than either number in Quick, so a reader that kept the whole file in
// memory would break the bound.
constexpr off_t HugeSize = 200LL << 20;

void makeFifo(const std::string &path) {
    // ASSERT_EQ leaves only this helper, which must return void for it; the calling test goes on
    // after a failure here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

void linkToZero(const std::string &path) {
    // Reading /dev/zero never reaches an end of file, so a reader that waits for one would run
    // until the time bound.
    std::filesystem::create_symlink("/dev/zero", path);
}

// A sparse file: the bytes given, then zero bytes up to size.
void makeSparse(const std::string &path, const std::string &start, off_t size) {
    testing_support::writeFileBytes(path, start);
    // Growing a file with truncate adds zero bytes without writing them, so the cases stay quick
    // to set up while a reader still meets the full length.
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

// Gives "" when the action raises nothing, which is why an empty message in the case tables stands
// for success. Exceptions of other types pass through to the caller.
std::string messageOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const platform::RunError &error) {
        return error.what();
    }
    return "";
}

void expectWithinBounds(const char *name, const std::function<void()> &body, Bounds bounds) {
    testing_support::BoundedRun run = testing_support::runBounded(body, bounds);
    // Printed before the checks, so the figures are in the log for passing runs too.
    std::cout << "bomb " << name << ": " << run.seconds << " s, " << run.peakMegabytes << " MB\n";
    EXPECT_FALSE(run.overTime) << name << " ran past " << bounds.seconds << " s";
    EXPECT_FALSE(run.overMemory) << name << " grew past " << bounds.megabytes << " MB";
    EXPECT_EQ(run.ended, 0) << name;
}

struct LibraryCase {
    const char *name;
    std::function<void(const std::string &)> make;
    std::string message;
    int entries; // LibraryCount when there is no message
};

// The two huge lines that succeed have their first space at character 6, so the name and caption
// are settled early; the rest of the line must still be passed over to find where it ends.
const LibraryCase LibraryCases[] = {
    {"NamedPipe", makeFifo, "File access denied", 0},
    {"LinkToDevZero", linkToZero, "File access denied", 0},
    {"Device", [](const std::string &path) { std::filesystem::create_symlink("/dev/null", path); },
     "File access denied", 0},
    // One line of 200 MB: only its first characters matter.
    {"HugeLine", [](const std::string &path) { makeSparse(path, "x.bmp cap", HugeSize); }, "", 1},
    {"HugeLineThenAnEntry",
     [](const std::string &path) {
         // The append lands after the 200 MB of zero bytes: its first line feed ends the huge
         // line, and y.bmp becomes the second entry.
         makeSparse(path, "x.bmp cap", HugeSize);
         std::ofstream(path, std::ios::app) << "\ny.bmp second\n";
     },
     "", 2},
    {"HugeLineWithALateSpace",
     [](const std::string &path) {
         // Here the only space comes after the zero bytes, far beyond the first 255 characters in
         // which one is looked for, hence the range error instead of an entry.
         makeSparse(path, "x.bmp", HugeSize);
         std::ofstream(path, std::ios::app) << " late\n";
     },
     "Range check error", 0},
};

class HostileLibrary : public testing::TestWithParam<LibraryCase> {};

TEST_P(HostileLibrary, GivesAMessageOrItsEntriesWithinBounds) {
    const LibraryCase &c = GetParam();
    TempFolder folder;
    std::string path = folder.file("Bmp.txt");
    c.make(path);
    expectWithinBounds(
        c.name,
        [&] {
            model::Library library;
            // No case expects 3 entries, so a count of 3 afterwards shows that the failed read
            // left it alone.
            library.LibraryCount = 3;
            EXPECT_EQ(messageOf([&] { model::readLibraryFile(path, library); }), c.message);
            EXPECT_EQ(library.LibraryCount, c.message.empty() ? c.entries : 3);
            if (c.entries > 0 && c.message.empty()) {
                EXPECT_EQ(library.LibraryTable[0].FileName.str(), "x.bmp");
                // The zero bytes after "cap" are ordinary caption characters: 3 letters and 17
                // zeros fill the 20 that a caption holds.
                EXPECT_EQ(library.LibraryTable[0].Caption.str(), "cap" + std::string(17, '\0'));
            }
        },
        Quick);
}

// The case name becomes part of the test name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, HostileLibrary, testing::ValuesIn(LibraryCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct ElementsCase {
    const char *name;
    std::function<void(const std::string &)> make;
    std::string message;
};

const ElementsCase ElementsCases[] = {
    {"NamedPipe", makeFifo, "File access denied"},
    {"LinkToDevZero", linkToZero, "File access denied"},
    {"Folder", [](const std::string &path) { std::filesystem::create_directory(path); },
     "File access denied"},
    {"HugeFile",
     [](const std::string &path) {
         // The file starts with one element record, as an ordinary file would, and zero bytes make
         // up the rest of its size.
         makeSparse(path, testing_support::RecordBytes().element(10, 10, "a.bmp"), HugeSize);
     },
     "Range check error"},
};

class HostileElementsFile : public testing::TestWithParam<ElementsCase> {};

// Open refuses the pair and the scheme on screen stays as it was.
TEST_P(HostileElementsFile, IsRefusedWithinBoundsAndChangesNothing) {
    const ElementsCase &c = GetParam();
    TempFolder folder;
    c.make(folder.file("P.ob"));
    // The links file exists and is empty, so the expected message comes from the elements file and
    // not from a missing partner.
    testing_support::writeFileBytes(folder.file("P.lin"), "");
    model::SchemeLocation location;
    location.SetSchemeName(QString::fromStdString(folder.file("P.ob")));
    model::Scheme shown = testing_support::makeScheme({{40, 40}, {80, 80}}, {{1, 2, 1, 60}});
    expectWithinBounds(
        c.name,
        [&] {
            model::Scheme after = shown;
            EXPECT_EQ(messageOf([&] { after = model::OpenScheme(location, shown); }), c.message);
            // Schemes are compared through their encoded bytes, elements and links apart, so a
            // failure tells which of the two differs.
            EXPECT_EQ(model::encodeElements(after), model::encodeElements(shown));
            EXPECT_EQ(model::encodeLinks(after), model::encodeLinks(shown));
        },
        Quick);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileElementsFile, testing::ValuesIn(ElementsCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace hostile_files_test
