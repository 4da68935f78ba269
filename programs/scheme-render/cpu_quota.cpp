#include "programs/scheme-render/cpu_quota.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace scheme_render {

namespace {

std::string firstLineOf(const std::string &path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Cores' worth of a quota of `quota` microseconds in every `period`, rounded up; 0 for none.
int coresOf(long long quota, long long period) {
    if (quota <= 0 || period <= 0)
        return 0;
    return static_cast<int>(std::min<long long>((quota + period - 1) / period, 1 << 20));
}

// The tighter of two limits, where 0 is none.
int tighter(int limit, int other) {
    return limit > 0 && other > 0 ? std::min(limit, other) : std::max(limit, other);
}

// A version 2 group's limit: cpu.max holds "max PERIOD" or "QUOTA PERIOD".
int unifiedLimit(const std::string &folder) {
    std::istringstream text(firstLineOf(folder + "/cpu.max"));
    std::string quota;
    long long period = 0;
    if (!(text >> quota >> period) || quota == "max")
        return 0;
    try {
        return coresOf(std::stoll(quota), period);
    } catch (const std::exception &) {
        return 0;
    }
}

// A version 1 group's limit: cpu.cfs_quota_us is -1 when none is set.
int legacyLimit(const std::string &folder) {
    try {
        return coresOf(std::stoll(firstLineOf(folder + "/cpu.cfs_quota_us")),
                       std::stoll(firstLineOf(folder + "/cpu.cfs_period_us")));
    } catch (const std::exception &) {
        return 0;
    }
}

// The tightest limit of a group and the groups above it, up to the mount point.
int tightestLimit(const std::string &mount, std::string path, int (*limitOf)(const std::string &)) {
    int tightest = 0;
    for (;;) {
        tightest = tighter(tightest, limitOf(mount + path));
        const auto slash = path.find_last_of('/');
        if (path.empty() || slash == std::string::npos)
            return tightest;
        path.erase(slash);
    }
}

bool namesCpuController(const std::string &controllers) {
    std::istringstream names(controllers);
    std::string name;
    while (std::getline(names, name, ','))
        if (name == "cpu")
            return true;
    return false;
}

} // namespace

int cgroupCoreQuota(const std::string &membership, const std::string &groups) {
    std::istringstream lines(membership);
    std::string line;
    int tightest = 0;
    while (std::getline(lines, line)) {
        // "ID:CONTROLLERS:PATH"; version 2's single hierarchy has ID 0 and no controllers.
        const auto first = line.find(':');
        const auto second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        std::string path = line.substr(second + 1);
        if (path.find("..") != std::string::npos)
            continue;
        if (path == "/")
            path.clear();
        int limit = 0;
        if (line.compare(0, first, "0") == 0 && controllers.empty())
            limit = tightestLimit(groups, path, unifiedLimit);
        else if (namesCpuController(controllers))
            limit = tightestLimit(groups + "/" + controllers, path, legacyLimit);
        tightest = tighter(tightest, limit);
    }
    return tightest;
}

int cgroupCoreQuota() {
    std::ifstream file("/proc/self/cgroup");
    std::stringstream text;
    text << file.rdbuf();
    return cgroupCoreQuota(text.str(), "/sys/fs/cgroup");
}

} // namespace scheme_render
