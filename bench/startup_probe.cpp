// Start-up: from exec until the window is mapped and shows its palette and canvas in their
// colours, with the peak memory at that moment; the editor beside a bare window of its size
// and a window with the same widgets and captions, in interleaved runs.
#include "bench/bench_table.h"
#include "bench/modes.h"
#include "bench/x_probe.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

namespace bench {

namespace {

constexpr unsigned long Yellow = 0xFFF704, White = 0xFFFFFF;
constexpr Spot PalettePoint = {194, 340}, CanvasPoint = {480, 340};

struct Target {
    const char *name;
    std::vector<std::string> command;
    bool hasCanvas;
    std::vector<double> seconds;
    std::vector<double> memory;
};

// One start: the time to the first paint shown, or nothing when it never came.
bool startOnce(Screen &screen, Target &target, const std::string &folder, const std::string &home) {
    screen.drain();
    double start = nowSeconds();
    Child child(target.command, folder, home);
    Window window = screen.waitForMap(700, 500, 20);
    if (!window)
        return false;
    double end = start + 20;
    while (nowSeconds() < end) {
        bool shown = screen.colourAt(window, PalettePoint) == Yellow &&
                     (!target.hasCanvas || screen.colourAt(window, CanvasPoint) == White);
        if (shown) {
            target.seconds.push_back(nowSeconds() - start);
            target.memory.push_back(child.peakMemory());
            return true;
        }
        pause(0.0002);
    }
    return false;
}

void copyExamples(const std::string &to) {
    for (const auto &entry : std::filesystem::directory_iterator(SCHEME_EXAMPLES_DIR))
        std::filesystem::copy(entry.path(), std::filesystem::path(to) / entry.path().filename());
}

void printStartRows(const Target &editor, const Target &bare, const Target &widgets) {
    double e = median(editor.seconds) * 1e9, b = median(bare.seconds) * 1e9,
           w = median(widgets.seconds) * 1e9;
    printRow({"start-up, exec → first paint shown (Xvfb), beside a bare window", showTime(e),
              "bare Qt window of the same size: " + showTime(b), e / b, "≤ 1.35×"});
    printRow({"start-up, beside the same widgets and captions", showTime(e),
              "same widgets, no library, no drawing: " + showTime(w), e / w, "≤ 1.05×"});
    double em = median(editor.memory), bm = median(bare.memory), wm = median(widgets.memory);
    char cost[32], floor[96];
    std::snprintf(cost, sizeof cost, "%.1f MB", em / 1e6);
    std::snprintf(floor, sizeof floor, "bare window: %.1f MB; same widgets: %.1f MB", bm / 1e6,
                  wm / 1e6);
    printRow({"peak memory at first paint", cost, floor, em / bm, "≤ 1.2×"});
    // What the widgets and captions cost by themselves, with no editor behind them.
    printRow({"start-up of the same widgets and captions alone", showTime(w),
              "bare Qt window of the same size: " + showTime(b), w / b, "Qt's share"});
    std::snprintf(cost, sizeof cost, "%.1f MB", wm / 1e6);
    std::snprintf(floor, sizeof floor, "bare window: %.1f MB", bm / 1e6);
    printRow(
        {"peak memory of the same widgets and captions alone", cost, floor, wm / bm, "Qt's share"});
}

} // namespace

int runStartup(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: scheme-bench startup EDITOR SELF [RUNS]\n");
        return 2;
    }
    int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    ScratchFolder folder, home;
    copyExamples(folder.path());
    Target editor{"editor", {argv[1]}, true, {}, {}};
    Target bare{"bare", {argv[2], "bare-window"}, false, {}, {}};
    Target widgets{"widgets", {argv[2], "widgets-window"}, true, {}, {}};
    std::vector<Target *> order = {&editor, &bare, &widgets};
    std::mt19937 random(21);
    // One connection for all the runs: the display stays up between them.
    Screen screen;
    for (int run = 0; run < runs; ++run) {
        std::shuffle(order.begin(), order.end(), random);
        for (Target *target : order)
            if (!startOnce(screen, *target, folder.path(), home.path()))
                std::fprintf(stderr, "%s: no first paint within 20 s\n", target->name);
    }
    printStartRows(editor, bare, widgets);
    return 0;
}

} // namespace bench
