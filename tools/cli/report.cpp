/*
 * Formats a message as file, colon and cause, as in "a.ob: File exists", and writes it with a
 * newline.
 */
#include "cli/report.h"

namespace cli {

std::string reportLine(std::string_view file, std::string_view cause) {
    std::string line(file);
    line += ": ";
    line += cause;
    return line;
}

void report(std::ostream &err, std::string_view file, std::string_view cause) {
    err << reportLine(file, cause) << '\n';
}

} // namespace cli
