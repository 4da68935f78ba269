// The CPU a real window spends on one pointer move: the editor's canvas with no button held
// and during each kind of drag, beside a bare window that only receives the moves.
#include "bench/bench_table.h"
#include "bench/modes.h"
#include "bench/x_probe.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

namespace bench {

namespace {

constexpr unsigned long Yellow = 0xFFF704;
constexpr int MovesPerRound = 150;
constexpr double MoveGap = 0.004;

// A started window and where its palette's top-left corner lies on the screen.
struct Shown {
    Shown(const std::vector<std::string> &command, const std::string &folder,
          const std::string &home)
        : child(command, folder, home), window(screen.waitForMap(700, 500, 20)) {
        pause(0.5);
        if (!window)
            throw std::runtime_error("the window did not show");
        locate();
    }
    // Moved to another place of the screen, so that another window beside it gets its own moves.
    void place(Spot corner) {
        screen.place(window, corner);
        pause(0.5);
        locate();
    }
    // A point of the canvas, of the palette, of the client area, on the screen.
    Spot canvas(int x, int y) const { return {palette.x + 256 + x, palette.y - 8 + y}; }
    Spot inPalette(int x, int y) const { return {palette.x + x, palette.y + y}; }
    Spot client(int x, int y) const { return {palette.x - 24 + x, palette.y - 80 + y}; }

    Screen screen;
    Child child;

private:
    void locate() {
        if (!screen.find(window, Yellow, palette))
            throw std::runtime_error("the window did not show its palette");
        Spot corner = screen.origin(window);
        palette = {corner.x + palette.x, corner.y + palette.y};
    }

public:
    Window window;
    Spot palette{0, 0};
};

// One kind of move: how the gesture starts and ends, and where the pointer goes.
struct Scenario {
    const char *path;
    std::function<void(Shown &)> begin;
    std::function<Spot(const Shown &, int)> at;
    std::function<void(Shown &)> end;
    std::vector<double> perMove;
    // On the second editor, when two are compared.
    std::vector<double> otherPerMove;
};

double cpuPerMove(Shown &shown, Scenario &scenario) {
    scenario.begin(shown);
    pause(0.05);
    double before = shown.child.cpuNanoseconds();
    for (int i = 0; i < MovesPerRound; ++i) {
        shown.screen.moveTo(scenario.at(shown, i));
        pause(MoveGap);
    }
    pause(0.05);
    double spent = shown.child.cpuNanoseconds() - before;
    scenario.end(shown);
    return spent / MovesPerRound;
}

// Two elements from the palette and a link between them; the editor is left in Move mode.
void buildScheme(Shown &editor) {
    editor.screen.drag(editor.inPalette(26, 26), editor.canvas(100, 100));
    editor.screen.drag(editor.inPalette(90, 90), editor.canvas(300, 200));
    editor.screen.click(editor.client(272, 52)); // Add
    editor.screen.drag(editor.canvas(100, 100), editor.canvas(300, 200));
    editor.screen.click(editor.client(216, 52)); // Move
}

void nothing(Shown &) {}

std::function<void(Shown &)> pressAt(int x, int y, bool addMode = false) {
    return [=](Shown &s) {
        if (addMode)
            s.screen.click(s.client(272, 52));
        s.screen.moveTo(s.canvas(x, y));
        pause(0.05);
        s.screen.press();
    };
}

std::function<void(Shown &)> releaseAt(int x, int y, bool backToMove = false) {
    return [=](Shown &s) {
        s.screen.moveTo(s.canvas(x, y));
        pause(0.05);
        s.screen.release();
        pause(0.05);
        if (backToMove)
            s.screen.click(s.client(216, 52));
    };
}

// Both elements and their link selected by a band from empty canvas, then the first pressed.
void pressOnSelection(Shown &s) {
    s.screen.drag(s.canvas(40, 40), s.canvas(360, 260));
    pressAt(100, 100)(s);
}

// Released where it began; a click on empty canvas then selects nothing again.
void releaseAndDeselect(Shown &s) {
    releaseAt(100, 100)(s);
    s.screen.click(s.canvas(400, 400));
}

Spot wiggle(const Shown &s, int x, int y, int i) {
    return s.canvas(x + i % 40 - 20, y + (i / 40) % 2 * 6);
}

// An editor started in its own folder with the bundled library and an empty pair opened: the
// scheme has a location, as one opened or saved has, and each move meets what the editor does
// for such a scheme. It holds the probe's scheme, in Move mode.
std::unique_ptr<Shown> startEditor(const char *program, const ScratchFolder &folder,
                                   const ScratchFolder &home) {
    for (const auto &entry : std::filesystem::directory_iterator(SCHEME_EXAMPLES_DIR))
        std::filesystem::copy(entry.path(),
                              std::filesystem::path(folder.path()) / entry.path().filename());
    for (const char *file : {"bench.ob", "bench.lin"})
        std::ofstream(std::filesystem::path(folder.path()) / file);
    auto editor = std::make_unique<Shown>(std::vector<std::string>{program, "bench.ob"},
                                          folder.path(), home.path());
    buildScheme(*editor);
    return editor;
}

} // namespace

int runMoves(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: scheme-bench moves EDITOR SELF [ROUNDS [OTHER-EDITOR]]\n");
        return 2;
    }
    int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    ScratchFolder folder, home, otherFolder, otherHome;
    std::unique_ptr<Shown> first = startEditor(argv[1], folder, home);
    Shown &editor = *first;
    // A second build measured in the same rounds, so that the machine's drift is the same for
    // both: its rows follow the first's.
    std::unique_ptr<Shown> other;
    if (argc > 4) {
        other = startEditor(argv[4], otherFolder, otherHome);
        other->place({1000, 760});
    }
    // Beside the editor and below it, so that each gets its own moves.
    Shown bare({argv[2], "bare-window", "1000", "108"}, folder.path(), home.path());
    Shown widgets({argv[2], "widgets-window", "208", "760"}, folder.path(), home.path());

    Scenario hover{"one pointer move over the canvas, no button held, real window",
                   nothing,
                   [](const Shown &s, int i) { return wiggle(s, 220, 330, i); },
                   nothing,
                   {},
                   {}};
    Scenario element{"a move while dragging an element",
                     pressAt(100, 100),
                     [](const Shown &s, int i) { return wiggle(s, 100, 100, i); },
                     releaseAt(100, 100),
                     {},
                     {}};
    Scenario several{"a move while dragging several selected elements",
                     pressOnSelection,
                     [](const Shown &s, int i) { return wiggle(s, 100, 100, i); },
                     releaseAndDeselect,
                     {},
                     {}};
    Scenario link{"a move while re-routing a link",
                  pressAt(200, 150),
                  [](const Shown &s, int i) { return wiggle(s, 200, 150, i); },
                  releaseAt(200, 150),
                  {},
                  {}};
    // Move mode, pressed on empty canvas: the band grows from there and selects nothing.
    Scenario band{"a move while drawing a selection band",
                  pressAt(40, 250),
                  [](const Shown &s, int i) { return wiggle(s, 200, 400, i); },
                  releaseAt(200, 400),
                  {},
                  {}};
    Scenario newLink{"a move while drawing a new link",
                     pressAt(100, 100, true),
                     [](const Shown &s, int i) { return wiggle(s, 170, 300, i); },
                     releaseAt(170, 300, true),
                     {},
                     {}};
    Scenario floor{
        "bare window", nothing, [](const Shown &s, int i) { return wiggle(s, 220, 330, i); },
        nothing,       {},      {}};
    // The same widgets and captions with no editor behind them: the share of the widgets
    // themselves, Qt's event delivery through the window's tree of controls.
    Scenario same{"one pointer move over the same widgets and captions, no editor",
                  nothing,
                  [](const Shown &s, int i) { return wiggle(s, 220, 330, i); },
                  nothing,
                  {},
                  {}};
    std::vector<Scenario *> order = {&hover, &element, &several, &link,
                                     &band,  &newLink, &floor,   &same};
    std::mt19937 random(13);
    for (int round = 0; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        for (Scenario *scenario : order) {
            if (scenario == &floor || scenario == &same) {
                scenario->perMove.push_back(
                    cpuPerMove(scenario == &floor ? bare : widgets, *scenario));
                continue;
            }
            // The two editors take turns at going first.
            const bool otherFirst = other && round % 2 == 1;
            if (otherFirst)
                scenario->otherPerMove.push_back(cpuPerMove(*other, *scenario));
            scenario->perMove.push_back(cpuPerMove(editor, *scenario));
            if (other && !otherFirst)
                scenario->otherPerMove.push_back(cpuPerMove(*other, *scenario));
        }
    }
    double bareCost = median(floor.perMove);
    auto print = [&](Scenario &scenario, const std::vector<double> &perMove, const char *suffix) {
        double cost = median(perMove);
        const char *target = &scenario == &hover  ? "≤ 1.1×"
                             : &scenario == &same ? "Qt's share"
                                                  : "≤ 1.5×";
        printRow({scenario.path + std::string(suffix), showTime(cost) + " CPU",
                  "the bare window: " + showTime(bareCost), cost / bareCost, target});
    };
    for (Scenario *scenario : {&hover, &element, &several, &link, &band, &newLink, &same})
        print(*scenario, scenario->perMove, "");
    if (other)
        for (Scenario *scenario : {&hover, &element, &several, &link, &band, &newLink})
            print(*scenario, scenario->otherPerMove, ", the other editor");
    return 0;
}

} // namespace bench
