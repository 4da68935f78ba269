#pragma once

namespace bench {

int runPaths(int argc, char **argv);

} // namespace bench
