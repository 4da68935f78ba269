#include "app/frame_pacer.h"

#include <QAbstractEventDispatcher>
#include <QPointer>

#include <algorithm>

namespace app {

namespace {

// The event loop's turns, counted as the loop goes to wait or wakes: a show and the requests
// after it in the same turn have the same count. Counting costs a signal a turn; marking the
// end of a show's turn with a posted event cost a wake-up and a turn of its own every frame.
quint64 loopTurn = 0;

quint64 currentLoopTurn() {
    static QPointer<QAbstractEventDispatcher> counted;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher && dispatcher != counted) {
        counted = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { ++loopTurn; });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [] { ++loopTurn; });
    }
    return loopTurn;
}

} // namespace

FramePacer::FramePacer(int frameMs, std::function<bool()> show)
    : frameMs_(frameMs), show_(std::move(show)) {
    timer_.setSingleShot(true);
    // A coarse timer may end a frame a millisecond early or late, apart from its partners.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { showNow(); });
}

qint64 FramePacer::sinceShown() const {
    return shown_.isValid() ? shown_.elapsed() : frameMs_;
}

void FramePacer::request() {
    marksEvent_ = true;
    withFrames_ = false;
    if (timer_.isActive())
        return;
    const qint64 since = sinceShown();
    if (since >= frameMs_ || showingInThisEvent())
        showNow();
    else
        timer_.start(frameMs_ - static_cast<int>(since));
}

// The timer is set again only once half the rest has gone since it was last set, not at every
// request: setting a timer costs a request as much as the rest of it.
void FramePacer::requestUntilRest(int motionFrameMs, int restMs) {
    marksEvent_ = false;
    withFrames_ = false;
    if (!shown_.isValid() || shown_.elapsed() >= motionFrameMs) {
        timer_.stop();
        showNow();
    } else if (!timer_.isActive() || restSet_.elapsed() >= restMs / 2) {
        timer_.start(restMs);
        restSet_.start();
    }
}

// The timer is set once for all the requests until the show, not at each: setting it costs as
// much as the rest of a request.
void FramePacer::requestWithFrames(int otherFrameMs) {
    marksEvent_ = true;
    if (withFrames_ && timer_.isActive())
        return;
    withFrames_ = true;
    timer_.start(static_cast<int>(std::max<qint64>(frameMs_ - sinceShown(), 0)) + otherFrameMs);
}

void FramePacer::frameShown() {
    if (!withFrames_ || !timer_.isActive() || sinceShown() < frameMs_)
        return;
    timer_.stop();
    showNow();
}

bool FramePacer::showingInThisEvent() const {
    return shownInTurn_ && *shownInTurn_ == currentLoopTurn();
}

// What the same event asks for after a change was shown is shown with it, in the same repaint,
// not a frame later.
void FramePacer::showNow() {
    withFrames_ = false;
    if (!show_())
        return;
    shown_.start();
    if (marksEvent_)
        shownInTurn_ = currentLoopTurn();
}

} // namespace app
