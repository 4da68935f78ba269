#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace bench {

// A point on the screen or in a window.
struct Spot {
    int x;
    int y;
};

// A program started for probing, in its own home and working folder, on the probe's display.
class Child {
public:
    Child(const std::vector<std::string> &command, const std::string &folder,
          const std::string &home);
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    int pid() const { return pid_; }
    // CPU time of all its threads so far, in nanoseconds.
    double cpuNanoseconds() const;
    // Its peak resident memory so far, in bytes.
    double peakMemory() const;

private:
    int pid_ = -1;
};

// A connection to the display that watches top-level windows appear and sends real input.
class Screen {
public:
    Screen();
    ~Screen();
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    // Forgets the windows that came and went so far.
    void drain();
    // Waits for a top-level window of at least this size to be mapped; 0 after the timeout.
    Window waitForMap(int minWidth, int minHeight, double timeoutSeconds);
    // The colour shown at a point of a window, as 0xRRGGBB.
    unsigned long colourAt(Window window, Spot at);
    // The window's top-left corner on the screen.
    Spot origin(Window window);
    // Moves a top-level window's corner to this point of the screen.
    void place(Window window, Spot corner);
    // The first point of a window, row by row, showing this colour.
    bool find(Window window, unsigned long colour, Spot &found);

    void moveTo(Spot at);
    void press(int button = 1);
    void release(int button = 1);
    // Presses at `from`, moves there in small steps with pauses, releases.
    void drag(Spot from, Spot to);
    void click(Spot at);

private:
    Display *display_;
};

// A fresh temporary folder, removed with everything in it when this goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

double nowSeconds();
void pause(double seconds);
double median(std::vector<double> values);

} // namespace bench
