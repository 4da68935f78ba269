// An editor killed while it exports leaves whole files only: the old file as it was, or the
// new one complete, and nothing beside them.
#include "app/editor.h"
#include "support/bounded_child.h"
#include "support/child_process.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "support/scheme_building.h"

#include <QImage>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>

namespace export_killed_test {

namespace {

using testing_support::FaultCall;
using testing_support::FaultEffect;
using testing_support::TempFolder;

enum Filter { Png, Svg, Pdf };

std::set<std::string> namesIn(const TempFolder &folder) {
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

class ExportKilled : public testing::Test {
protected:
    ExportKilled() {
        testing_support::writeBmp(folder.file("a.bmp"), 32, 32, 0x3366CC);
        probe.scheme() = testing_support::makeScheme({{100, 100}, {300, 200}, {200, 400}},
                                                     {{1, 2, 1, 200}, {2, 3, 2, 300, 4, -6}});
        for (int i = 1; i <= 3; ++i)
            probe.scheme().Elements[i].FileName = folder.file("a.bmp");
        probe.DrawScheme();
    }
    void exportAs(const std::string &name, Filter filter, int scale = 1) {
        window.exportAnswers.push_back(
            platform::ExportChoice{QString::fromStdString(folder.file(name)), filter, scale});
        editor.run("exportAction");
    }

    TempFolder folder;
    testing_support::FakeWindow window;
    app::Editor editor{window};
    app::EditorProbe probe{editor};
};

struct KillPoint {
    const char *what;
    bool oldFile; // whether x.png is there before the export
    Filter filter;
    FaultCall call; // killed just before its first call
};

// Killed while the new contents are written or flushed, the export leaves the folder as it
// was: no new file, no temporary one, an old file with its old bytes.
TEST_F(ExportKilled, WhileWritingLeavesTheFolderAsItWas) {
    const KillPoint points[] = {
        {"a new PNG, while written", false, Png, FaultCall::Write},
        {"a new PDF, while flushed", false, Pdf, FaultCall::Fsync},
        {"over an old file, while written", true, Svg, FaultCall::Write},
        {"over an old file, while flushed", true, Png, FaultCall::Fsync},
    };
    for (const KillPoint &point : points) {
        std::filesystem::remove(folder.file("x.png"));
        if (point.oldFile)
            testing_support::writeFileBytes(folder.file("x.png"), "old bytes");
        std::set<std::string> before = namesIn(folder);
        int ended = testing_support::runInChild([&] {
            testing_support::InjectedFault kill({point.call, 1, FaultEffect::Kill});
            exportAs("x.png", point.filter);
        });
        EXPECT_EQ(ended, -SIGKILL) << point.what;
        EXPECT_EQ(namesIn(folder), before) << point.what;
        if (point.oldFile) {
            EXPECT_EQ(testing_support::fileBytes(folder.file("x.png")), "old bytes") << point.what;
        }
    }
}

// An editor exporting one large PNG after another, killed at a moment nobody chose: each file
// it left is a whole picture, and nothing else is there.
TEST_F(ExportKilled, AtAnyMomentLeavesOnlyWholeFiles) {
    const QSize whole(model::CanvasWidth * 4, model::CanvasHeight * 4);
    int finishedBefore = 0;
    for (double seconds : {0.3, 0.6, 1.0}) {
        std::filesystem::path out = std::filesystem::path(folder.path()) / "out";
        std::filesystem::remove_all(out);
        std::filesystem::create_directory(out);
        testing_support::BoundedRun run = testing_support::runBounded(
            [&] {
                for (int i = 0;; ++i)
                    exportAs("out/" + std::to_string(i) + ".png", Png, 4);
            },
            {seconds, 1000});
        EXPECT_TRUE(run.overTime) << "the exports ended by themselves";
        std::size_t files = 0;
        for (const auto &entry : std::filesystem::directory_iterator(out)) {
            std::string name = entry.path().filename().string();
            EXPECT_NE(name[0], '.') << "left behind: " << name;
            EXPECT_EQ(QImage(QString::fromStdString(entry.path().string())).size(), whole)
                << name << " after " << seconds << " s";
            ++files;
        }
        finishedBefore += files > 0;
    }
    EXPECT_GT(finishedBefore, 0) << "no export finished before a kill";
    EXPECT_TRUE(window.errors.isEmpty());
}

} // namespace

} // namespace export_killed_test
