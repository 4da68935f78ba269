#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <optional>

namespace app {

// A frame of a 60 Hz screen. Pacers whose times are whole frames show their changes together,
// in one repaint of the window, when the same move started them.
inline constexpr int FrameMs = 16;

// Shows something that changes with every pointer move at most once a frame: the first
// request after a quiet frame is shown at once, the requests within a frame once at its end.
// The pointer moves far more often than a screen shows a new picture.
class FramePacer {
public:
    // `show` shows what is pending; false when there was nothing new, which leaves the frame
    // quiet.
    FramePacer(int frameMs, std::function<bool()> show);

    void request();
    // Shown at once when motionFrameMs have passed since the last show; else the request waits
    // for a later one, which then shows it in its own event, so that requests that keep coming
    // wake nothing of their own. The last one before a rest is shown by the timer, after
    // restMs / 2 to restMs.
    void requestUntilRest(int motionFrameMs, int restMs);
    // Shown with a frame another pacer shows, in its repaint (see frameShown), once frameMs have
    // passed since the last show: a repaint of its own costs as much as the other's. When none
    // of the other's frames, otherFrameMs apart, comes by then, the timer shows it.
    void requestWithFrames(int otherFrameMs);
    // Another pacer's frame is being shown: what waits here goes with it when its time has come.
    void frameShown();
    // A request waits for the end of the frame.
    bool waiting() const { return timer_.isActive(); }

private:
    qint64 sinceShown() const;
    bool showingInThisEvent() const;
    void showNow();

    int frameMs_;
    std::function<bool()> show_;
    QTimer timer_;
    QElapsedTimer shown_;
    // The loop's turn of the last show that marks its event.
    std::optional<quint64> shownInTurn_;
    QElapsedTimer restSet_;
    // Late requests need not tell a show's event from the next: one request comes in each.
    bool marksEvent_ = true;
    // The request waits for another pacer's frame; the timer only stands in for it.
    bool withFrames_ = false;
};

} // namespace app
