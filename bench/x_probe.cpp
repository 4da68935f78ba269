/*
 * Runs a program in a separate environment and observes it from outside, through /proc for its CPU
 * time and memory and through X11 for its windows and pixels. A caller drains the Screen's event
 * queue, starts a Child, waits for its window to be mapped, then passes that window id to the
 * pixel and position calls. Input goes through XTest to the display as a whole, so it reaches
 * whatever lies under the pointer. The working and home folders given to a Child must outlive it,
 * and ScratchFolder can supply them.
 */
#include "bench/x_probe.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace bench {

Child::Child(const std::vector<std::string> &command, const std::string &folder,
             const std::string &home) {
    pid_ = ::fork();
    // The parent returns here, also when fork fails and pid_ is -1; everything below runs in the
    // child.
    if (pid_ != 0)
        return;
    // In the child: its own home and configuration folders, nothing of the probe's user.
    ::chdir(folder.c_str());
    ::setenv("HOME", home.c_str(), 1);
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        std::string path = home + "/" + name;
        std::filesystem::create_directories(path);
        // The runtime folder must be accessible to its owner alone, whatever the umask made of it;
        // the others get the same mode.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        ::setenv(name, path.c_str(), 1);
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    // execv needs the closing null and does no PATH search. The chdir above has already happened,
    // so a relative command[0] is looked up from `folder`.
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    // Reached only when execv fails. _Exit skips the exit handlers and stream buffers copied from
    // the parent, which would otherwise run or be written twice.
    std::_Exit(127);
}

Child::~Child() {
    // A pid of -1 must not reach kill, where it means every process the user may signal.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

// The first field of each thread's schedstat is its time on the CPU in nanoseconds. If the task
// folder can't be opened, the loop has no entries and the result is 0.
double Child::cpuNanoseconds() const {
    double total = 0;
    std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        double onCpu = 0;
        if (stat >> onCpu)
            total += onCpu;
    }
    return total;
}

double Child::peakMemory() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:") {
            // The kernel gives this in units of 1024 bytes: 50000 becomes 51200000.
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    return 0;
}

Screen::Screen() : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        throw std::runtime_error("no X display: run under xvfb-run");
    // Mapping of the root's direct children is reported only after this request, and the sync
    // makes the server handle it before any program is started.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

Screen::~Screen() {
    XCloseDisplay(display_);
}

void Screen::drain() {
    // The round trip brings in events the server has already sent, so the loop below empties those
    // too.
    XSync(display_, False);
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
    }
}

Window Screen::waitForMap(int minWidth, int minHeight, double timeoutSeconds) {
    double end = nowSeconds() + timeoutSeconds;
    while (nowSeconds() < end) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != MapNotify)
                continue;
            // MapNotify carries no size, so the server is asked; smaller windows are passed over
            // and the wait goes on.
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display_, event.xmap.window, &attributes) &&
                attributes.width >= minWidth && attributes.height >= minHeight)
                return event.xmap.window;
        }
        pause(0.0002);
    }
    return 0;
}

unsigned long Screen::colourAt(Window window, Spot at) {
    XImage *image = XGetImage(display_, window, at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    // Wider than any masked pixel, so a failed read never equals a colour.
    if (!image)
        return ~0ul;
    // Drops the byte above the 24 colour bits, which may hold padding or alpha.
    unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

Spot Screen::origin(Window window) {
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
}

void Screen::place(Window window, Spot corner) {
    XMoveWindow(display_, window, corner.x, corner.y);
    XSync(display_, False);
}

// Fetches the whole window in one request and scans it locally. `colour` must have nothing above
// its low 24 bits, and `found` is left untouched when there is no match.
bool Screen::find(Window window, unsigned long colour, Spot &found) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    XImage *image =
        XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool seen = false;
    for (int y = 0; y < attributes.height && !seen; ++y)
        for (int x = 0; x < attributes.width && !seen; ++x)
            if ((XGetPixel(image, x, y) & 0xFFFFFF) == colour) {
                found = {x, y};
                seen = true;
            }
    XDestroyImage(image);
    return seen;
}

void Screen::moveTo(Spot at) {
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent(display_, -1, at.x, at.y, CurrentTime);
    XSync(display_, False);
}

void Screen::press(int button) {
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), True, CurrentTime);
    XSync(display_, False);
}

void Screen::release(int button) {
    XTestFakeButtonEvent(display_, static_cast<unsigned>(button), False, CurrentTime);
    XSync(display_, False);
}

void Screen::drag(Spot from, Spot to) {
    moveTo(from);
    pause(0.1);
    press();
    pause(0.1);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the steps even and makes the last one land exactly on
        // `to`: from 0 to 100 the points are 8, 16, 25 and so on up to 100.
        moveTo({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        pause(0.03);
    }
    release();
    pause(0.2);
}

void Screen::click(Spot at) {
    moveTo(at);
    pause(0.05);
    press();
    release();
    pause(0.1);
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scheme-bench-XXXXXX");
    // mkdtemp replaces the X's in place, so the path is known only after it returns.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, error);
}

// Counts from an arbitrary origin, so only differences mean anything; changes to the system clock
// don't affect them.
double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Sorts its own copy, leaving the caller's order alone. An even count averages the middle two: 1,
// 2, 4, 9 gives 3. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace bench
