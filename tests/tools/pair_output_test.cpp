/*
 * Writes pairs of an elements file and a links file into real temporary folders and checks the
 * names they get, what happens to files already there, and what remains after a failure or a kill.
 * The fixture's tests run once for either Staging value and go through one helper that writes and
 * one that turns a failure into text, then compare the folder's listing and bytes. The tests that
 * end the process do their writing in a child, so that the parent survives to look at the folder.
 */
#include "cli/pair_output.h"

#include "cli/report.h"
#include "platform/file_calls.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "tools/folder_listing.h"

#include <gtest/gtest.h>

#include <csignal>

namespace pair_output_test {

namespace {

using platform::Staging;
using testing_support::fileBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;
using tools_testing::namesIn;

struct Naming {
    const char *what;
    std::vector<std::string> present; // files in the folder beforehand
    std::string chosen;
    std::string elements; // the names the pair's files get
    std::string links;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label instead of the
// bytes of the row.
void PrintTo(const Naming &row, std::ostream *out) {
    *out << row.what;
}

class NewPairNamed : public testing::TestWithParam<Naming> {};

TEST_P(NewPairNamed, AsSaveAsNamesIt) {
    TempFolder folder;
    // The files have to exist before the paths are asked for: the last case expects names found in
    // the folder to be taken over in their own case.
    for (const std::string &name : GetParam().present)
        writeFileBytes(folder.file(name), "");
    cli::PairPaths paths =
        cli::pairPaths(cli::newPairLocation(folder.path() + "/" + GetParam().chosen));
    EXPECT_EQ(paths.elements, folder.file(GetParam().elements));
    EXPECT_EQ(paths.links, folder.file(GetParam().links));
}

// The stem ends at the first dot and is put in capitals, so amp.v2.ob gives AMP.ob; x has no dot
// and leaves no stem, which gives plain ob and lin. The label also becomes part of the test's
// name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewPairNamed,
    testing::Values(Naming{"AnyEnding", {}, "x.sch", "X.ob", "X.lin"},
                    Naming{"UpToTheFirstDot", {}, "amp.v2.ob", "AMP.ob", "AMP.lin"},
                    Naming{"Cyrillic", {}, "схема.sch", "СХЕМА.ob", "СХЕМА.lin"},
                    Naming{"NoDot", {}, "x", "ob", "lin"},
                    Naming{
                        "ExistingFilesKeepTheirCase", {"x.OB", "x.Lin"}, "x.sch", "x.OB", "x.Lin"}),
    [](const testing::TestParamInfo<Naming> &info) { return info.param.what; });

class PairOutput : public testing::TestWithParam<Staging> {
protected:
    // A file passed as nullopt is left out of the writing, unlike an empty string, which is
    // content.
    void write(const std::optional<std::string> &elements, const std::optional<std::string> &links,
               bool force) {
        cli::writePair(cli::newPairLocation(folder.file("new.sch")), elements, links, force,
                       GetParam());
    }
    // Gives an empty string on success. The + 1 skips the slash after the folder, so the expected
    // text is just "NEW.lin: Disk full", whatever the temporary folder is called. Exceptions of
    // other types pass through and fail the test.
    std::string failure(const std::optional<std::string> &elements,
                        const std::optional<std::string> &links, bool force) {
        try {
            write(elements, links, force);
        } catch (const cli::FileFailure &failure) {
            return failure.file().substr(folder.path().size() + 1) + ": " + failure.cause();
        }
        return "";
    }
    TempFolder folder;
};

TEST_P(PairOutput, WritesBothFilesAndNothingElse) {
    write("elements", "links", false);
    EXPECT_EQ(fileBytes(folder.file("NEW.ob")), "elements");
    EXPECT_EQ(fileBytes(folder.file("NEW.lin")), "links");
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"NEW.ob", "NEW.lin"}));
}

// Either file being there stops the whole pair; with force the pair is replaced whole.
TEST_P(PairOutput, LeavesAnExistingFileOfThePairUnlessForced) {
    for (const char *present : {"NEW.ob", "NEW.lin"}) {
        TempFolder fresh;
        // The helpers write to the member folder, so a new one is swapped in for each round; the
        // swap at the end hands the used one to fresh, which goes out of scope there.
        std::swap(folder, fresh);
        writeFileBytes(folder.file(present), "old");
        EXPECT_EQ(failure("elements", "links", false),
                  std::string(present) + ": " + cli::AlreadyExists);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{present});
        EXPECT_EQ(fileBytes(folder.file(present)), "old");
        write("elements", "links", true);
        EXPECT_EQ(fileBytes(folder.file("NEW.ob")), "elements");
        EXPECT_EQ(fileBytes(folder.file("NEW.lin")), "links");
        EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"NEW.ob", "NEW.lin"}));
        std::swap(folder, fresh);
    }
}

TEST_P(PairOutput, WritesOnlyTheFilesItIsGiven) {
    writeFileBytes(folder.file("NEW.lin"), "old links");
    // The old links file does not stop this write although force is off, because only files that
    // are to be written count as being in the way.
    write("elements", std::nullopt, false);
    EXPECT_EQ(fileBytes(folder.file("NEW.ob")), "elements");
    EXPECT_EQ(fileBytes(folder.file("NEW.lin")), "old links");
}

TEST_P(PairOutput, ThatFailsOnItsSecondFileLeavesNeither) {
    // The second write is the one for the links, so the elements have been written by the time the
    // disk is reported full and must be taken back.
    testing_support::InjectedFault fault(
        {testing_support::FaultCall::Write, 2, testing_support::FaultEffect::Error, ENOSPC});
    EXPECT_EQ(failure("elements", "links", false), "NEW.lin: Disk full");
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Stagings, PairOutput, testing::Values(Staging::Unnamed, Staging::Named),
                         [](const auto &info) {
                             return info.param == Staging::Unnamed ? "Unnamed" : "Named";
                         });

// Has to be 0 when the pair is written, as the second call is taken to be the one for the links
// file.
int linksPlaced = 0;

// Terminates the process once the elements file has its name, before the links file has.
int terminatingLink(const char *from, const char *to) {
    if (++linksPlaced == 2)
        std::raise(SIGTERM);
    return ::link(from, to);
}

TEST(PairOutputKilled, BetweenItsTwoFilesLeavesNeither) {
    TempFolder folder;
    int ended = testing_support::runInChild([&] {
        // Replaced inside the child, so the parent keeps the real link call for the tests that
        // follow.
        platform::fileCalls().link = terminatingLink;
        cli::writePair(cli::newPairLocation(folder.file("new.sch")), "elements", "links", false,
                       Staging::Named);
    });
    // A negative result is the signal that ended the child. SIGTERM can be caught, so the process
    // can remove the first file and still end by that signal.
    EXPECT_EQ(ended, -SIGTERM);
    EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(PairOutputKilled, WhileWritingLeavesNothing) {
    // Write 1 is for the elements and write 2 for the links. SIGKILL cannot be caught, so no
    // cleanup code runs: the folder stays empty only if neither file has a name there yet.
    for (int nth : {1, 2}) {
        TempFolder folder;
        int ended = testing_support::runInChild([&] {
            testing_support::InjectedFault kill(
                {testing_support::FaultCall::Write, nth, testing_support::FaultEffect::Kill});
            cli::writePair(cli::newPairLocation(folder.file("new.sch")), "elements", "links", false,
                           Staging::Unnamed);
        });
        EXPECT_EQ(ended, -SIGKILL);
        EXPECT_TRUE(namesIn(folder.path()).empty()) << "killed at write " << nth;
    }
}

} // namespace

} // namespace pair_output_test
