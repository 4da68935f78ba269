/*
 * Runs test code in a forked process, so that dropping root's rights, crashing or leaving changed
 * state behind cannot affect the tests that follow.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

// The user and group "nobody".
constexpr uid_t Nobody = 65534;

} // namespace

int runInChild(const std::function<void()> &body) {
    pid_t child = ::fork();
    if (child == 0) {
        // The child must end here by _exit; returning would let it carry on with the parent's
        // remaining tests.
        body();
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void becomeUnprivileged() {
    if (::geteuid() != 0)
        return;
    // The group goes first, because after setuid the process may no longer change it.
    if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
        ADD_FAILURE() << "cannot become an unprivileged user";
}

void openToEveryone(const std::string &folder, bool writable) {
    ::chmod(folder.c_str(), writable ? 0777 : 0555);
}

} // namespace testing_support
