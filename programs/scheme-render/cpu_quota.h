#pragma once

#include <string>

namespace scheme_render {

// How many cores' worth of time the process's control groups allow it, rounded up: a
// container started with --cpus=1.5 may use all of the machine's cores, but only one and a half
// of them at a time. 0 when no group sets a quota, or none can be read.
// membership is /proc/self/cgroup's text; groups is where the hierarchies are mounted.
int cgroupCoreQuota(const std::string &membership, const std::string &groups);

// The same for this process, from /proc/self/cgroup and /sys/fs/cgroup.
int cgroupCoreQuota();

} // namespace scheme_render
