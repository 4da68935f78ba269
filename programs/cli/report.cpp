/*
 * Turns failures and messages into single output lines: a failure's cause goes through
 * runTimeMessage first and platform::shownText second, so the text is matched and translated
 * before its control characters are escaped.
 */
#include "cli/report.h"

#include "cli/said.h"
#include "platform/shown_text.h"

namespace cli {

std::string reportLine(std::string_view file, std::string_view cause) {
    std::string line = platform::shownText(file);
    line += ": ";
    line += platform::shownText(runTimeMessage(cause));
    return line;
}

void printLine(FILE *to, const QString &line) {
    std::fprintf(to, "%s\n", platform::shownText(line).toLocal8Bit().constData());
}

void report(std::ostream &err, std::string_view file, std::string_view cause) {
    err << reportLine(file, cause) << '\n';
}

} // namespace cli
