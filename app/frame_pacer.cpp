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
    if (since >= frameMs_)
        showNow();
    else
        timer_.start(frameMs_ - static_cast<int>(since));
}

void FramePacer::showNow() {
    if (show_())
        shown_.start();
}

} // namespace app
