// A save killed between its two renames leaves a new elements file beside the old links file,
// with the journal. Each program that reads the pair with the right to write in its folder
// puts the old pair back on disk, so that the files themselves are whole, not only what our
// readers make of them.
#include "model/scheme_files.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/own_home.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "tools/folder_listing.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace interrupted_save_test {

namespace {

using testing_support::fileBytes;
using testing_support::RecordBytes;

struct Reader {
    const char *what;
    const char *program;
    QStringList arguments;
};

void PrintTo(const Reader &row, std::ostream *out) {
    *out << row.what;
}

class AfterAKilledSave : public testing::TestWithParam<Reader> {};

TEST_P(AfterAKilledSave, TheReaderPutsTheOldPairBackOnDisk) {
    testing_support::TempFolder folder, home;
    const std::string oldElements = RecordBytes().element(100, 100, "p.bmp");
    const std::string oldLinks = RecordBytes().link(150, 0, 0, 1, 1, 1);
    testing_support::writeBmp(folder.file("p.bmp"), 32, 32, platform::Black);
    testing_support::writeFileBytes(folder.file("PLAN.ob"), oldElements);
    testing_support::writeFileBytes(folder.file("PLAN.lin"), oldLinks);
    model::SchemeLocation location;
    location.SetSchemeName(QString::fromStdString(folder.file("PLAN.ob")));
    model::Scheme newScheme;
    newScheme.ElementCount = 2;
    int ended = testing_support::runInChild([&] {
        testing_support::InjectedFault kill(
            {testing_support::FaultCall::Rename, 2, testing_support::FaultEffect::Kill});
        model::SaveScheme(location, newScheme);
    });
    ASSERT_EQ(ended, -SIGKILL);
    ASSERT_NE(fileBytes(folder.file("PLAN.ob")), oldElements) << "the kill came too early";

    QProcess process;
    process.setProcessEnvironment(
        testing_support::ownHomeEnvironment(home, QProcessEnvironment::systemEnvironment()));
    process.setWorkingDirectory(QString::fromStdString(folder.path()));
    process.start(GetParam().program, GetParam().arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    EXPECT_EQ(fileBytes(folder.file("PLAN.ob")), oldElements);
    EXPECT_EQ(fileBytes(folder.file("PLAN.lin")), oldLinks);
    for (const std::string &name : tools_testing::namesIn(folder.path()))
        EXPECT_TRUE(name == "PLAN.ob" || name == "PLAN.lin" || name == "p.bmp" ||
                    name == "plan.png")
            << name << " left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, AfterAKilledSave,
    testing::Values(Reader{"SchemeRender", SCHEME_RENDER_BINARY, {"PLAN.ob", "-o", "plan.png"}},
                    Reader{"SchemeToolInfo", SCHEME_TOOL_PATH, {"info", "PLAN.ob"}},
                    Reader{"SchemeToolCheck", SCHEME_TOOL_PATH, {"check", "PLAN.ob"}},
                    Reader{"SchemeToolDump", SCHEME_TOOL_PATH, {"dump", "PLAN.ob"}}),
    [](const auto &info) { return std::string(info.param.what); });

} // namespace

} // namespace interrupted_save_test
