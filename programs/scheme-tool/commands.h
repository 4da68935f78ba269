#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace scheme_tool {

// Where a run reads text from and writes its output and its messages.
struct Streams {
    std::istream &in;
    std::ostream &out;
    std::ostream &err;
};

// Runs the command line after the program's name and returns the exit status: 0 when all
// went well, 1 when some file failed or had problems, 2 for a wrong command line.
int runTool(const std::vector<std::string> &words, const Streams &streams);

} // namespace scheme_tool
