#include "model/scheme_files.h"

#include "model/scheme_codec.h"
#include "platform/record_file.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
TEST(SchemeFiles, OpenKeepsTheSlotsPastTheNewCounts) {
    TempFolder folder;
    model::SchemeLocation location = locationIn(folder, "small.ob");
    model::SaveScheme(location, row(2, 1));
    Scheme opened = model::OpenScheme(location, row(5, 9));
    EXPECT_EQ(opened.ElementCount, 2);
    EXPECT_EQ(opened.Elements[5].Y, 9);
    EXPECT_EQ(opened.Links[5].MidCoord, 9);
}

// A save killed between its two renames: Open still reads the old pair whole, and the next
// save starts by putting the old files back.
TEST(SchemeFiles, OpenReadsTheOldPairOfASaveKilledHalfWay) {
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
    EXPECT_EQ(filesOf(model::OpenScheme(location, Scheme())), filesOf(oldScheme));
    model::SaveScheme(location, newScheme);
    EXPECT_EQ(filesOf(model::OpenScheme(location, Scheme())), filesOf(newScheme));
}

// A process saves two schemes in turn, without end, and is killed at random moments. Every
// time, the pair reads as one of the two schemes, never a mix, and once the next save's clean-up
// has run, the files on disk are that scheme too.
TEST(SchemeFiles, AKillAtARandomMomentLeavesOneWholeScheme) {
    TempFolder folder;
    model::SchemeLocation location = locationIn(folder, "plan.ob");
    const Scheme schemes[] = {row(3, 1), row(20, 2)};
    const std::string files[] = {filesOf(schemes[0]), filesOf(schemes[1])};
    model::SaveScheme(location, schemes[0]);
    std::mt19937 random(20240605);
    std::uniform_int_distribution<int> pause(0, 6000);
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
    EXPECT_GT(found[0], 0);
    EXPECT_GT(found[1], 0);
    EXPECT_GT(interrupted, 0); // some kills came while a journal was there
}

} // namespace
