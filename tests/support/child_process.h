#pragma once

#include <functional>
#include <string>

namespace testing_support {

// Runs body in a forked copy of the test and returns how it ended: its exit code, 0 when its
// expectations held, or minus the signal that ended it.
int runInChild(const std::function<void()> &body);

// Makes the current process an unprivileged user, so that permission bits refuse it even when
// the tests run as root. Only for a child of runInChild.
void becomeUnprivileged();

// Lets every user enter a folder, and write in it or not: a folder nobody may write in, not
// even its owner, unless that is root.
void openToEveryone(const std::string &folder, bool writable);

} // namespace testing_support
