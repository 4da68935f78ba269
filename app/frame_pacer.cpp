#include "app/frame_pacer.h"

namespace app {

FramePacer::FramePacer(int frameMs, std::function<bool()> show)
    : frameMs_(frameMs), show_(std::move(show)) {
    timer_.setSingleShot(true);
    // A coarse timer may end a frame a millisecond early or late, apart from its partners.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { showNow(); });
}

void FramePacer::request() {
    if (timer_.isActive())
        return;
    const qint64 since = shown_.isValid() ? shown_.elapsed() : frameMs_;
    if (since >= frameMs_ || showingInThisEvent_)
        showNow();
    else
        timer_.start(frameMs_ - static_cast<int>(since));
}

// What the same event asks for after a change was shown is shown with it, in the same repaint,
// not a frame later.
void FramePacer::showNow() {
    if (!show_())
        return;
    shown_.start();
    if (!showingInThisEvent_) {
        showingInThisEvent_ = true;
        QTimer::singleShot(0, &timer_, [this] { showingInThisEvent_ = false; });
    }
}

} // namespace app
