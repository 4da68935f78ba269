#include "app/frame_pacer.h"

#include "support/waiting.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace frame_pacer_test {

namespace {

constexpr int Frame = 50;
constexpr int Rest = 200;

// Counts the shows and whether each came from a request itself or later, from the timer.
struct Shows {
    int inRequest = 0;
    int later = 0;
    bool requesting = false;
};

// Requests that keep coming are shown by the first one after each frame, in its own call; the
// timer shows only the request left when they rest.
TEST(FramePacer, RequestsInMotionAreShownByTheNextRequestAndTheLastByTheTimer) {
    Shows shows;
    // The pacer's own frame is for its other requests.
    app::FramePacer pacer(10 * Frame, [&] {
        ++(shows.requesting ? shows.inRequest : shows.later);
        return true;
    });
    auto request = [&] {
        shows.requesting = true;
        pacer.requestUntilRest(Frame, Rest);
        shows.requesting = false;
    };
    QElapsedTimer clock;
    clock.start();
    request();
    EXPECT_EQ(shows.inRequest, 1) << "the first request after a quiet frame is shown at once";
    request();
    EXPECT_EQ(shows.inRequest, 1) << "one within the frame waits";
    // Past the frame, well before the rest's time is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() > Frame; }, Frame + Rest));
    request();
    EXPECT_EQ(shows.inRequest, 2);
    EXPECT_EQ(shows.later, 0) << "shown by the next request, not by the timer";
    request();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows.later == 1; }, 5 * (Frame + Rest)));
    EXPECT_EQ(shows.later, 1) << "the last request before a rest is shown by the timer";
    EXPECT_EQ(shows.inRequest, 2);
    testing_support::handleQueuedEvents();
    EXPECT_EQ(shows.later, 1) << "and only once";
}

// However long requests keep coming, the timer waits for them to rest: none is shown by it
// while they come, the last one once they stop, no later than the rest's time after it.
TEST(FramePacer, RequestsThatKeepComingAreShownByTheTimerOnlyOnceTheyRest) {
    Shows shows;
    app::FramePacer pacer(Frame, [&] {
        ++(shows.requesting ? shows.inRequest : shows.later);
        return true;
    });
    auto request = [&] {
        shows.requesting = true;
        pacer.requestUntilRest(60 * 1000, Rest);
        shows.requesting = false;
    };
    request();
    QElapsedTimer clock;
    clock.start();
    for (qint64 next = 0; next < 3 * Rest; next += Rest / 10) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= next; }, Rest));
        request();
    }
    EXPECT_EQ(shows.later, 0) << "nothing shown by the timer while requests come";
    QElapsedTimer rest;
    rest.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows.later == 1; }, 5 * Rest));
    EXPECT_GE(rest.elapsed(), Rest / 2 - Rest / 10);
    EXPECT_EQ(shows.inRequest, 1);
}

// What the event that showed a change asks for after it is shown with it, in the same repaint;
// what a later event asks for within the frame waits for the frame's end.
TEST(FramePacer, ARequestInTheEventOfAShowIsShownWithItAndALaterOneWaits) {
    int shows = 0;
    app::FramePacer pacer(10 * Frame, [&] {
        ++shows;
        return true;
    });
    pacer.request();
    pacer.request();
    EXPECT_EQ(shows, 2);
    EXPECT_FALSE(pacer.waiting());
    bool asked = false;
    QTimer::singleShot(0, [&] {
        pacer.request();
        asked = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }, 5 * Frame));
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(pacer.waiting());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows == 3; }, 40 * Frame));
}

// A request that goes with another pacer's frames waits for one of them, however long ago the
// last show was; within its own frame a frame of the other passes it by; when none comes, the
// timer shows it a frame after its time, and only once.
TEST(FramePacer, RequestsWithFramesAreShownInTheOthersFrameOnceTheirTimeHasCome) {
    int shows = 0;
    app::FramePacer pacer(4 * Frame, [&] {
        ++shows;
        return true;
    });
    pacer.requestWithFrames(4 * Frame);
    EXPECT_EQ(shows, 0) << "not shown at once, in a repaint of its own";
    pacer.frameShown();
    EXPECT_EQ(shows, 1) << "shown with the other's frame";
    QElapsedTimer clock;
    clock.start();
    pacer.requestWithFrames(4 * Frame);
    pacer.frameShown();
    EXPECT_EQ(shows, 1) << "a frame within its own frame passes it by";
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.elapsed() >= 4 * Frame; }, 8 * Frame));
    EXPECT_EQ(shows, 1) << "the timer waits a frame of the other's longer";
    pacer.frameShown();
    EXPECT_EQ(shows, 2) << "a frame once its time has come takes it";
    pacer.frameShown();
    EXPECT_EQ(shows, 2) << "nothing waits";
    clock.restart();
    pacer.requestWithFrames(4 * Frame);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows == 3; }, 40 * Frame));
    EXPECT_GE(clock.elapsed(), 8 * Frame - Frame / 10)
        << "the timer waits for a frame of the other's";
    testing_support::handleQueuedEvents();
    EXPECT_EQ(shows, 3);
}

} // namespace

} // namespace frame_pacer_test
