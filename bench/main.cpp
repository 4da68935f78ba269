// scheme-bench: the editor's performance probes; ./bench.sh runs them all.
//   scheme-bench paths                    the hot paths beside their floors
//   scheme-bench startup EDITOR SELF [N]  start-up and memory, N interleaved runs (under X)
//   scheme-bench moves EDITOR SELF [N]    CPU per pointer move in a real window (under X)
//   scheme-bench make-schemes DIR N [E]   N schemes of E elements (20) in DIR/pairs, pictures in
//   DIR/library scheme-bench render-floor DIR OUT T   scheme-render's floor over DIR/pairs, on T
//   threads scheme-bench bare-window | widgets-window   the windows the editor is measured against
//   scheme-bench zoom-paint [RUNS]        the canvas view's full repaint at 1x, 4x, 8x beside
//   drawImage
#include "bench/modes.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    const char *mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "paths") == 0) {
        QGuiApplication application(argc, argv);
        return bench::runPaths(argc - 1, argv + 1);
    }
    if (std::strcmp(mode, "startup") == 0)
        return bench::runStartup(argc - 1, argv + 1);
    if (std::strcmp(mode, "moves") == 0)
        return bench::runMoves(argc - 1, argv + 1);
    // These two need no display, as scheme-render needs none.
    if (std::strcmp(mode, "make-schemes") == 0)
        return bench::runMakeSchemes(argc - 1, argv + 1);
    if (std::strcmp(mode, "render-floor") == 0)
        return bench::runRenderFloor(argc - 1, argv + 1);
    if (std::strcmp(mode, "zoom-paint") == 0)
        return bench::runZoomPaint(argc, argv);
    if (std::strcmp(mode, "bare-window") == 0)
        return bench::runBareWindow(argc, argv);
    if (std::strcmp(mode, "widgets-window") == 0)
        return bench::runWidgetsWindow(argc, argv);
    std::fprintf(stderr, "usage: scheme-bench paths | startup | moves | make-schemes | "
                         "render-floor | bare-window | "
                         "widgets-window | zoom-paint\n");
    return 2;
}
