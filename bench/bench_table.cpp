/*
 * Turns benchmark results into a Markdown table that sets each cost beside its floor.
 * MedianReporter gathers medians by benchmark name while the benchmarks run; printPathRows then
 * looks up pairs of those names and prints one row for each pair it finds. The names are the only
 * tie to the registered benchmarks, and the targets are plain text that nothing here compares with
 * the ratio.
 */
#include "bench/bench_table.h"

#include <cstdio>

namespace bench {

void MedianReporter::ReportRuns(const std::vector<Run> &runs) {
    for (const Run &run : runs) {
        // Single repetitions and the other aggregates, such as mean and stddev, are dropped.
        // run_name carries no "_median" suffix, so the key is the registered name with its
        // argument.
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
            continue;
        std::string name = run.run_name.str();
        double perUnit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        // The time comes in the run's own unit, and the multiplier is that unit's count per
        // second: 1.5 ms is 1.5 / 1e3 * 1e9 = 1500000 ns.
        medians_[name] = run.GetAdjustedRealTime() / perUnit * 1e9;
    }
}

// The unit is chosen before rounding: 12300 gives "12.30 µs", while 999.7 is still below 1e3 and
// gives "1000 ns".
std::string showTime(double nanoseconds) {
    char text[32];
    if (nanoseconds >= 1e6)
        std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
    else if (nanoseconds >= 1e3)
        std::snprintf(text, sizeof text, "%.2f µs", nanoseconds / 1e3);
    else
        std::snprintf(text, sizeof text, "%.0f ns", nanoseconds);
    return text;
}

void printHeader() {
    std::printf("| path | cost | its floor, measured beside it | ratio | target |\n");
    std::printf("|---|---|---|---|---|\n");
}

void printRow(const Row &row) {
    char ratio[32] = "";
    if (row.ratio > 0)
        std::snprintf(ratio, sizeof ratio, "%.2f×", row.ratio);
    std::printf("| %s | %s | %s | %s | %s |\n", row.path.c_str(), row.cost.c_str(),
                row.floor.c_str(), ratio, row.target.c_str());
    // Flushed row by row, so that a reader of a pipe sees each row as soon as it is printed.
    std::fflush(stdout);
}

namespace {

// Prints nothing unless both medians exist, so a run narrowed by a benchmark filter yields a
// shorter table. A renamed benchmark loses its row in the same silent way.
void pairRow(const std::map<std::string, double> &medians, const std::string &path,
             const std::string &cost, const std::string &floorName, const std::string &floorText,
             const std::string &target) {
    auto c = medians.find(cost), f = medians.find(floorName);
    if (c == medians.end() || f == medians.end())
        return;
    printRow({path, showTime(c->second), floorText + ": " + showTime(f->second),
              c->second / f->second, target});
}

} // namespace

void printPathRows(const std::map<std::string, double> &medians) {
    pairRow(medians, "full canvas repaint, 20 elements + 20 links, pictures read from disk",
            "canvas repaint/20", "canvas floor/20", "20 file reads + one fill", "≤ 1.5×");
    pairRow(medians, "palette repaint, 16 cells", "palette repaint", "palette floor",
            "16 file reads + one fill", "≤ 1.5×");
    pairRow(medians, "Save of a full scheme", "save", "save floor",
            "the same writes, fsyncs, links and renames by plain calls", "≤ 1.5×");
    pairRow(medians, "Open of a full scheme", "open", "open floor",
            "the same lock, journal look and reads by plain calls", "≤ 1.5×");
    pairRow(medians, "press scan on a full scheme, a miss", "press scan/20", "press floor/20",
            "each element and link tested once", "≤ 1 µs");
    // From here some floors are themselves costs of rows above: an undo with its redo taking 4 ms
    // beside a 2 ms canvas repaint shows 2.00×.
    pairRow(medians, "undo then redo on a full scheme, each a whole copy and a full repaint",
            "undo and redo", "canvas repaint/20", "one full repaint", "≤ 2×");
    pairRow(medians, "recovery copy handed to its thread after a change, full scheme",
            "recovery hand-over", "press scan/20", "one press scan", "≤ 1 ms");
    pairRow(medians, "recovery write on its own thread, full scheme", "recovery write", "save",
            "Save of the same scheme, without the note", "≤ 2×");
    // These sizes must match the arguments registered for the canvas and press benchmarks, which
    // end up in the names as "/0" to "/20".
    for (int n : {0, 5, 10, 20}) {
        std::string count = std::to_string(n);
        pairRow(medians, "canvas repaint, " + count + " elements + " + count + " links",
                "canvas repaint/" + count, "canvas floor/" + count, count + " reads + one fill",
                "linear");
    }
    for (int n : {0, 5, 10, 20}) {
        std::string count = std::to_string(n);
        pairRow(medians, "press scan, a miss, " + count + " elements + " + count + " links",
                "press scan/" + count, "press floor/" + count, "each tested once", "linear");
    }
}

} // namespace bench
