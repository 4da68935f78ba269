#pragma once

#include <QStringList>

#include <cstdio>

namespace scheme_render {

inline constexpr int ExitDrawn = 0;
inline constexpr int ExitSomeFailed = 1;
inline constexpr int ExitUsage = 2;

// The whole command: the arguments after the program's name; messages on err, help and
// version on out; the exit status. It changes the working directory to --library.
int runSchemeRender(const QStringList &arguments, FILE *out, FILE *err);

} // namespace scheme_render
