#include "cli/report.h"
#include "cli/said.h"
#include "platform/io_error.h"
#include "scheme-tool/commands.h"

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

// Needs no display: the tool uses Qt's core and image code only, without an application.
int main(int argc, char **argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    int status = scheme_tool::runTool(words, {std::cin, std::cout, std::cerr});
    errno = 0;
    std::cout.flush();
    // Output that could not be written is a failure, never a success.
    if (!std::cout) {
        cli::report(std::cerr, cli::saidText(QT_TRANSLATE_NOOP("Programs", "standard output")),
                    platform::ioErrorMessage(errno ? errno : EIO));
        return status == cli::AllGood ? cli::SomeFailed : status;
    }
    return status;
}
