#include "programs/scheme-render/cpu_quota.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

namespace cpu_quota_test {

namespace {

struct Quota {
    const char *name;
    const char *membership;
    // Files under the mounted hierarchies: a path and its text.
    std::vector<std::pair<const char *, const char *>> files;
    int cores;
};

class CgroupCoreQuota : public testing::TestWithParam<Quota> {};

// A group's quota limits the jobs to its cores' worth of time, rounded up; the tightest of a
// group and those above it counts; no quota, or one that cannot be read, limits nothing.
TEST_P(CgroupCoreQuota, IsTheTightestQuotaOfTheGroupsAbove) {
    // The hierarchies are mounted one level down, so that a path that climbs out of them stays
    // in the test's own folder.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir groups(folder.filePath("groups"));
    for (const auto &[path, text] : GetParam().files) {
        const QString file = groups.filePath(path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    EXPECT_EQ(scheme_render::cgroupCoreQuota(GetParam().membership, groups.path().toStdString()),
              GetParam().cores);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CgroupCoreQuota,
    testing::Values(
        Quota{"NoQuota", "0::/app\n", {{"app/cpu.max", "max 100000\n"}}, 0},
        Quota{"NoFiles", "0::/app\n", {}, 0},
        Quota{"OneAndAHalfCores", "0::/app\n", {{"app/cpu.max", "150000 100000\n"}}, 2},
        Quota{"LessThanOneCore", "0::/app\n", {{"app/cpu.max", "20000 100000\n"}}, 1},
        Quota{"RootGroup", "0::/\n", {{"cpu.max", "400000 100000\n"}}, 4},
        Quota{"TighterAbove",
              "0::/box/app\n",
              {{"box/cpu.max", "200000 100000\n"}, {"box/app/cpu.max", "600000 100000\n"}},
              2},
        Quota{"TighterBelow",
              "0::/box/app\n",
              {{"box/cpu.max", "600000 100000\n"}, {"box/app/cpu.max", "300000 100000\n"}},
              3},
        Quota{"Garbled", "0::/app\n", {{"app/cpu.max", "lots 0\n"}}, 0},
        Quota{"OutsideTheMount", "0::/../etc\n", {{"../etc/cpu.max", "100000 100000\n"}}, 0},
        Quota{"LegacyHierarchy",
              "4:cpu,cpuacct:/app\n2:memory:/app\n",
              {{"cpu,cpuacct/app/cpu.cfs_quota_us", "250000\n"},
               {"cpu,cpuacct/app/cpu.cfs_period_us", "100000\n"}},
              3},
        Quota{"LegacyWithoutQuota",
              "4:cpu,cpuacct:/app\n",
              {{"cpu,cpuacct/app/cpu.cfs_quota_us", "-1\n"},
               {"cpu,cpuacct/app/cpu.cfs_period_us", "100000\n"}},
              0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace cpu_quota_test
