#include "model/scheme_files.h"

#include "model/scheme_codec.h"
#include "platform/record_file.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace scheme_files_test {

namespace {

using model::Scheme;
using testing_support::TempFolder;

// A scheme of n elements in a row, each joined to the next, with marks that tell it apart.
Scheme row(int n, int mark) {
    Scheme scheme;
    for (int i = 1; i <= n; ++i) {
        scheme.Elements[i].X = 40 * i;
        scheme.Elements[i].Y = mark;
        scheme.Elements[i].FileName = "element" + std::to_string(i) + ".bmp";
        scheme.Links[i].MidCoord = mark;
        scheme.Links[i].FromElement = i;
        scheme.Links[i].ToElement = i % n + 1;
        scheme.Links[i].Kind = 1 + i % 2;
    }
    scheme.ElementCount = n;
    scheme.LinkCount = n;
    return scheme;
}

// The files a scheme gives: what tells two schemes apart.
std::string filesOf(const Scheme &scheme) {
    return model::encodeElements(scheme) + "|" + model::encodeLinks(scheme);
}

model::SchemeLocation locationIn(const TempFolder &folder, const char *name) {
    model::SchemeLocation location;
    location.SetSchemeName(QString::fromStdString(folder.file(name)));
    return location;
}

TEST(SchemeFiles, SaveThenOpenGivesTheSchemeBack) {
    TempFolder folder;
    model::SchemeLocation location = locationIn(folder, "full.ob");
    Scheme full = row(20, 7);
    model::SaveScheme(location, full);
    EXPECT_EQ(filesOf(model::OpenScheme(location, Scheme())), filesOf(full));
}

// Slots past the new counts keep what they held, as New leaves them.
// A Save told what it may replace looks at the pair again under its lock: a write by another
// program since that look is never overwritten, and nothing of the Save is written.
TEST(SchemeFiles, ASaveGuardedByWhatItMayReplaceLeavesAnotherProgramsWrite) {
    const struct {
        const char *what;
        bool othersWrite; // another program saves between the look and the Save
        bool removeLinks; // the links file is not there at the look
    } cases[] = {{"unchanged", false, false},
                 {"written meanwhile", true, false},
                 {"a file that was not there comes", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const model::SchemeLocation location = locationIn(folder, "PLAN.ob");
        model::SaveScheme(location, row(2, 1));
        if (c.removeLinks)
            std::filesystem::remove(folder.file("PLAN.lin"));
        const model::PairContent looked = model::contentOf(model::readPair(location));
        if (c.othersWrite)
            model::SaveScheme(location, row(3, 2));
        const Scheme expected = c.othersWrite ? row(3, 2) : row(4, 3);
        if (c.othersWrite) {
            EXPECT_THROW(model::SaveScheme(location, row(4, 3), nullptr, &looked),
                         model::PairChangedMeanwhile);
        } else {
            EXPECT_NO_THROW(model::SaveScheme(location, row(4, 3), nullptr, &looked));
        }
        EXPECT_EQ(filesOf(model::OpenScheme(location, Scheme())), filesOf(expected));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                std::filesystem::directory_iterator()),
                  2)
            << "no file of the refused Save is left behind";
    }
}

TEST(SchemeFiles, OpenKeepsTheSlotsPastTheNewCounts) {
    TempFolder folder;
    model::SchemeLocation location = locationIn(folder, "small.ob");
    model::SaveScheme(location, row(2, 1));
    Scheme opened = model::OpenScheme(location, row(5, 9));
    EXPECT_EQ(opened.ElementCount, 2);
    EXPECT_EQ(opened.Elements[5].Y, 9);
    EXPECT_EQ(opened.Links[5].MidCoord, 9);
}

// The names in a folder.
std::set<std::string> namesIn(const TempFolder &folder) {
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

// A save killed between its two renames: Open reads the old pair whole and, where it may write
// in the folder, puts the old files back on disk, so that any other program or a copy of the
// folder finds the old pair too. Where it may not, the folder stays as the kill left it.
TEST(SchemeFiles, OpenPutsBackTheOldPairOfASaveKilledHalfWay) {
    for (bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable folder" : "read-only folder");
        TempFolder folder;
        model::SchemeLocation location = locationIn(folder, "plan.ob");
        Scheme oldScheme = row(3, 1), newScheme = row(20, 2);
        model::SaveScheme(location, oldScheme);
        int ended = testing_support::runInChild([&] {
            testing_support::InjectedFault kill(
                {testing_support::FaultCall::Rename, 2, testing_support::FaultEffect::Kill});
            model::SaveScheme(location, newScheme);
        });
        ASSERT_EQ(ended, -SIGKILL);
        std::set<std::string> leftByTheKill = namesIn(folder);
        testing_support::openToEveryone(folder.path(), writable);
        EXPECT_EQ(testing_support::runInChild([&] {
                      testing_support::becomeUnprivileged();
                      EXPECT_EQ(filesOf(model::OpenScheme(location, Scheme())), filesOf(oldScheme));
                  }),
                  0);
        testing_support::openToEveryone(folder.path(), true);
        if (writable) {
            EXPECT_EQ(namesIn(folder), (std::set<std::string>{"PLAN.lin", "PLAN.ob"}));
            EXPECT_EQ(testing_support::fileBytes(folder.file("PLAN.ob")) + "|" +
                          testing_support::fileBytes(folder.file("PLAN.lin")),
                      filesOf(oldScheme));
        } else {
            EXPECT_EQ(namesIn(folder), leftByTheKill);
        }
        model::SaveScheme(location, newScheme);
        EXPECT_EQ(filesOf(model::OpenScheme(location, Scheme())), filesOf(newScheme));
    }
}

// A process saves two schemes in turn, without end, and is killed at random moments. Every
// time, the pair reads as one of the two schemes, never a mix, and once the next save's clean-up
// has run, the files on disk are that scheme too.
TEST(SchemeFiles, AKillAtARandomMomentLeavesOneWholeScheme) {
    TempFolder folder;
    model::SchemeLocation location = locationIn(folder, "plan.ob");
    const Scheme schemes[] = {row(3, 1), row(20, 2)};
    const std::string files[] = {filesOf(schemes[0]), filesOf(schemes[1])};
    // The kills spread over about three saves, however long a save takes on this machine.
    auto started = std::chrono::steady_clock::now();
    model::SaveScheme(location, schemes[0]);
    auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    std::mt19937 random(20240605);
    std::uniform_int_distribution<int> pause(0, std::max(6000, 3 * int(oneSave.count())));
    int found[2] = {0, 0};
    int onDisk = 0;
    int interrupted = 0;
    for (int round = 0; round < 150; ++round) {
        pid_t saver = ::fork();
        if (saver == 0) // starts with the scheme that is not on disk
            for (int i = onDisk + 1;; ++i)
                model::SaveScheme(location, schemes[i % 2]);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        interrupted += platform::fileExists(folder.file(".PLAN.saving"));
        std::string read = filesOf(model::OpenScheme(location, Scheme()));
        ASSERT_TRUE(read == files[0] || read == files[1]) << "round " << round;
        onDisk = read == files[1];
        ++found[onDisk];
        platform::finishReplacement(model::schemePair(location));
        ASSERT_EQ(testing_support::fileBytes(folder.file("PLAN.ob")) + "|" +
                      testing_support::fileBytes(folder.file("PLAN.lin")),
                  read)
            << "round " << round;
    }
    std::cout << "save kills at random moments: 150 kills, " << interrupted
              << " during a replacement, 0 pairs lost\n";
    EXPECT_GT(found[0], 0);
    EXPECT_GT(found[1], 0);
    EXPECT_GT(interrupted, 0); // some kills came while a journal was there
}

// Two editors save the same pair in a loop, each two schemes in turn, while a third opens it:
// every Open finds one whole scheme of the four, and no save fails. SCHEME_CONCURRENT_ROUNDS
// and SCHEME_CONCURRENT_SAVES make the run longer.
TEST(SchemeFiles, TwoEditorsSavingWhileAThirdOpensNeverMixAPair) {
    auto setting = [](const char *name, int usual) {
        const char *value = std::getenv(name);
        return value ? std::atoi(value) : usual;
    };
    const int rounds = setting("SCHEME_CONCURRENT_ROUNDS", 2);
    const int saves = setting("SCHEME_CONCURRENT_SAVES", 60);
    TempFolder folder;
    model::SchemeLocation location = locationIn(folder, "plan.ob");
    const Scheme schemes[2][2] = {{row(3, 1), row(20, 2)}, {row(7, 3), row(12, 4)}};
    std::set<std::string> whole;
    for (const auto &editor : schemes)
        for (const Scheme &scheme : editor)
            whole.insert(filesOf(scheme));
    int opens = 0, mixed = 0, unreadable = 0, failedSaves = 0;
    for (int round = 0; round < rounds; ++round) {
        model::SaveScheme(location, schemes[0][0]);
        pid_t editors[2];
        for (int e = 0; e < 2; ++e) {
            editors[e] = ::fork();
            if (editors[e] == 0) {
                int failures = 0;
                for (int i = 0; i < saves; ++i) {
                    try {
                        model::SaveScheme(location, schemes[e][i % 2]);
                    } catch (const platform::RunError &) {
                        ++failures;
                    }
                }
                ::_exit(std::min(failures, 255));
            }
        }
        int running = 2;
        while (running > 0) {
            try {
                mixed += whole.count(filesOf(model::OpenScheme(location, Scheme()))) == 0;
            } catch (const platform::RunError &) {
                ++unreadable;
            }
            ++opens;
            for (pid_t &editor : editors) {
                int status = 0;
                if (editor > 0 && ::waitpid(editor, &status, WNOHANG) == editor) {
                    failedSaves += WIFEXITED(status) ? WEXITSTATUS(status) : saves;
                    editor = 0;
                    --running;
                }
            }
        }
    }
    std::cout << "concurrent saves: " << rounds << " rounds of 2 x " << saves << " saves, " << opens
              << " opens, " << mixed << " mixed, " << unreadable << " unreadable, " << failedSaves
              << " failed saves\n";
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(unreadable, 0);
    EXPECT_EQ(failedSaves, 0);
    EXPECT_GT(opens, rounds);
}

} // namespace

} // namespace scheme_files_test
