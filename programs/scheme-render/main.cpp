#include "programs/scheme-render/scheme_render.h"

#include <QCoreApplication>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

// Every drawing thread allocates and frees a canvas of about 900 KB and the encoder's tables
// for each scheme. They are kept in the threads' heaps, which grow in large steps and are not
// given back: mapping, unmapping or growing memory makes every other thread of the process
// wait, and on many cores that waiting took a tenth of the drawing's first moments.
void keepMemoryForTheRun() {
    constexpr int MiB = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * MiB);
    mallopt(M_TRIM_THRESHOLD, 64 * MiB);
    mallopt(M_TOP_PAD, 4 * MiB);
}

} // namespace

// No display is needed: drawing, PNG, SVG and PDF all work without a Qt platform plugin.
int main(int argc, char **argv) {
    keepMemoryForTheRun();
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const int status = scheme_render::runSchemeRender(arguments, stdout, stderr);
    // Every file is in place and flushed by now, and only the printed text is left to go out.
    // Ending at once gives the threads' heaps, the libraries and the application back to the
    // kernel whole, rather than running every destructor first: on many cores that took a
    // twentieth of a run.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}
