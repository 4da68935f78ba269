/*
 * main runs one of these modes per process and returns its result as the exit status.
 */
#pragma once

namespace bench {

int runPaths(int argc, char **argv);
int runStartup(int argc, char **argv);
int runMoves(int argc, char **argv);
int runBareWindow(int argc, char **argv);
int runWidgetsWindow(int argc, char **argv);
int runMakeSchemes(int argc, char **argv);
int runRenderFloor(int argc, char **argv);
int runZoomPaint(int argc, char **argv);

} // namespace bench
