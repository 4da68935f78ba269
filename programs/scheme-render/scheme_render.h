#pragma once

#include <QStringList>

#include <cstdio>

namespace scheme_render {

// The whole command: the arguments after the program's name; messages on err, help and
// version on out; the exit status, a cli::ExitStatus. It changes the working directory to
// --library.
int runSchemeRender(const QStringList &arguments, FILE *out, FILE *err);

} // namespace scheme_render
