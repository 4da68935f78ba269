#pragma once

#include "support/pixels.h"

#include <string>
#include <vector>

namespace tools_testing {

// How a run of the scheme-tool program ended.
struct ToolRun {
    int status = -1; // the exit status, or minus the signal that ended it
    std::string out;
    std::string err;
};

// Runs the scheme-tool program in a folder of its own with its own home and XDG folders,
// never the user's, and the given standard input.
class ToolProcess {
public:
    ToolProcess();
    const std::string &folder() const { return work_.path(); }
    std::string file(const std::string &name) const { return work_.file(name); }
    // Its XDG_STATE_HOME.
    std::string stateFolder() const { return home_.file("state"); }

    ToolRun run(const std::vector<std::string> &arguments, const std::string &input = "") const;
    // Runs the program with its standard output going to a file, such as /dev/full.
    ToolRun runWritingTo(const std::vector<std::string> &arguments,
                         const std::string &output) const;
    // Starts the program reading an input that never ends, kills it, and returns how it ended.
    int runKilledWhileReading(const std::vector<std::string> &arguments) const;

private:
    std::vector<std::string> environment() const;
    testing_support::TempFolder work_;
    testing_support::TempFolder home_;
};

} // namespace tools_testing
