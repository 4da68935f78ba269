#include "output/output_functions.h"

// The module's table, looked up by name when the module is loaded.
extern "C" __attribute__((visibility("default"))) const platform::OutputModule *
schemeOutputModule() {
    static const platform::OutputModule table{output::svgDocument, output::printPage,
                                              output::printOnPrinter};
    return &table;
}
