#include "programs/scheme-render/scheme_render.h"

#include <QCoreApplication>

#include <cstdio>

// No display is needed: drawing, PNG, SVG and PDF all work without a Qt platform plugin.
int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return scheme_render::runSchemeRender(arguments, stdout, stderr);
}
