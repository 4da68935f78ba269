#include "scheme-tool/commands.h"

#include <iostream>
#include <string>
#include <vector>

// Needs no display: the tool uses Qt's core and image code only, without an application.
int main(int argc, char **argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    return scheme_tool::runTool(words, {std::cin, std::cout, std::cerr});
}
