// scheme-bench: the editor's performance probes.
//   scheme-bench paths                 the hot paths beside their floors
#include "bench/modes.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: scheme-bench paths\n");
        return 2;
    }
    const char *mode = argv[1];
    if (std::strcmp(mode, "paths") == 0) {
        QGuiApplication application(argc, argv);
        return bench::runPaths(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "scheme-bench: unknown mode %s\n", mode);
    return 2;
}
