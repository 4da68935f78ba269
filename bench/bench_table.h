#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps the median time of each benchmark, in nanoseconds, by its name ("canvas repaint/20").
class MedianReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override;
    const std::map<std::string, double> &medians() const { return medians_; }

private:
    std::map<std::string, double> medians_;
};

// One row of the table: a path, its cost, its floor, the ratio and the target.
struct Row {
    std::string path;
    std::string cost;
    std::string floor;
    double ratio = 0; // 0: no ratio
    std::string target;
};

void printHeader();
void printRow(const Row &row);
// "12.3 µs", "1.84 ms": a time in nanoseconds with a unit that suits it.
std::string showTime(double nanoseconds);

void printPathRows(const std::map<std::string, double> &medians);

} // namespace bench
