#include "cli/report.h"

#include "platform/shown_text.h"

namespace cli {

std::string reportLine(std::string_view file, std::string_view cause) {
    std::string line = platform::shownText(file);
    line += ": ";
    line += platform::shownText(cause);
    return line;
}

void printLine(FILE *to, const QString &line) {
    std::fprintf(to, "%s\n", platform::shownText(line).toLocal8Bit().constData());
}

std::string counted(long long count, std::string_view word) {
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

void report(std::ostream &err, std::string_view file, std::string_view cause) {
    err << reportLine(file, cause) << '\n';
}

} // namespace cli
