#include "cli/report.h"

namespace cli {

std::string reportLine(std::string_view file, std::string_view cause) {
    std::string line(file);
    line += ": ";
    line += cause;
    return line;
}

std::string counted(long long count, std::string_view word) {
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

void report(std::ostream &err, std::string_view file, std::string_view cause) {
    err << reportLine(file, cause) << '\n';
}

} // namespace cli
