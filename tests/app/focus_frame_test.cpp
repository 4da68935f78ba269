// Whether a repaint reaches a control's focus frame, worked out box by box, agrees with the
// frame's own pixels.
#include "app/control_keys.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace focus_frame_test {

namespace {

TEST(FocusFrame, ARepaintReachesTheFrameWhenOneOfItsBoxesTouchesTheFrame) {
    QWidget control;
    control.resize(100, 80);
    // The control is 100 by 80, so the box (3, 3, 94, 74) covers x 3 to 96 and y 3 to 76 and
    // leaves three pixels free on every side, while a box starting at x = 2 already touches the
    // frame.
    struct Case {
        const char *what;
        QRegion repainted;
        bool reaches;
    } cases[] = {
        {"nothing", QRegion(), false},
        {"a box in the middle", QRegion(40, 30, 20, 20), false},
        {"a box just inside the frame", QRegion(3, 3, 94, 74), false},
        {"a box on the left edge", QRegion(0, 30, 5, 5), true},
        {"a box one pixel into the frame's dashes", QRegion(2, 30, 5, 5), true},
        {"a box reaching the bottom edge", QRegion(40, 60, 10, 20), true},
        {"the whole control", QRegion(control.rect()), true},
        {"a box inside and one at the top", QRegion(40, 30, 5, 5) + QRegion(50, 0, 5, 2), true},
        {"two boxes inside", QRegion(10, 10, 5, 5) + QRegion(80, 60, 5, 5), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(app::reachesFocusFrame(control, c.repainted), c.reaches);
        // The frame's own region judges the same row, so both functions must match the table. An
        // empty region intersects nothing, which gives false for the first row.
        EXPECT_EQ(c.repainted.intersects(app::focusFrameRegion(control)), c.reaches);
    }
}

} // namespace

} // namespace focus_frame_test
