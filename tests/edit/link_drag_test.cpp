/*
 * Checks how dragging a segment reshapes a link, on two levels. The table-driven tests call the
 * rerouting function alone and follow the link and the grabbed segment through a series of moves.
 * The fixture tests then play press, move and release on a drawn scheme and compare both the
 * stored link and the pixels. The pixel checks rest on the not-XOR pen: drawing the same shape a
 * second time removes it, so a drag can erase and redraw without a repaint until the release.
 */
#include "edit/canvas_mouse.h"
#include "edit/link_drag.h"
#include "editing_fixture.h"

#include <vector>

namespace link_drag_test {

namespace {

using edit::MouseButton;
using platform::PenMode;
using testing_support::EditingTest;
using testing_support::LinkFields;
using testing_support::makeLink;
using testing_support::makeScheme;
using testing_support::Point;
using testing_support::sameLink;

// One drag of a segment, given as the pointer positions it passes through.
struct RerouteCase {
    const char *name;
    int kind;
    int segment;
    std::vector<Point> moves;
    // The link and the segment after the moves.
    int kindAfter;
    // Expected MidCoord, StartOffset and EndOffset.
    std::int32_t mid, start, end;
    // Becomes 2 when a move turns the route, because the pointer then holds the new middle
    // segment.
    int segmentAfter;
};

void PrintTo(const RerouteCase &c, std::ostream *out) {
    *out << c.name;
}

// Every link starts with MidCoord 200, StartOffset 3 and EndOffset -4. A kind-1 link runs
// from (100, 100) to (300, 200), any other from (100, 100) to (200, 300).
const RerouteCase rerouteCases[] = {
    // Kind 1: the first and last segments slide up and down strictly inside the band.
    {"K1FirstDown", 1, 1, {{150, 115}}, 1, 200, 15, -4, 1},
    {"K1FirstUp", 1, 1, {{150, 85}}, 1, 200, -15, -4, 1},
    {"K1FirstOutBelow", 1, 1, {{150, 116}}, 2, 116, 0, 0, 2},
    {"K1FirstOutAbove", 1, 1, {{150, 84}}, 2, 84, 0, 0, 2},
    {"K1FirstAlong", 1, 1, {{60, 103}, {400, 103}}, 1, 200, 3, -4, 1},
    {"K1FirstInThenOut", 1, 1, {{150, 110}, {150, 130}}, 2, 130, 0, 0, 2},
    {"K1AfterSwitchMiddleFollows", 1, 1, {{150, 116}, {170, 140}, {10, 300}}, 2, 300, 0, 0, 2},
    {"K1AfterSwitchBackInBand", 1, 1, {{150, 116}, {150, 100}}, 2, 100, 0, 0, 2},
    {"K1Middle", 1, 2, {{250, 0}}, 1, 250, 3, -4, 2},
    {"K1MiddleAlong", 1, 2, {{200, 120}, {200, 180}}, 1, 200, 3, -4, 2},
    {"K1LastDown", 1, 3, {{250, 215}}, 1, 200, 3, 15, 3},
    {"K1LastUp", 1, 3, {{250, 185}}, 1, 200, 3, -15, 3},
    {"K1LastOutBelow", 1, 3, {{250, 216}}, 2, 216, 0, 0, 2},
    {"K1LastOutAbove", 1, 3, {{250, 184}}, 2, 184, 0, 0, 2},
    {"K1LastAlong", 1, 3, {{500, 196}}, 1, 200, 3, -4, 3},
    // Kind 2: the same with the axes exchanged.
    {"K2FirstRight", 2, 1, {{115, 150}}, 2, 200, 15, -4, 1},
    {"K2FirstLeft", 2, 1, {{85, 150}}, 2, 200, -15, -4, 1},
    {"K2FirstOutRight", 2, 1, {{116, 150}}, 1, 116, 0, 0, 2},
    {"K2FirstOutLeft", 2, 1, {{84, 150}}, 1, 84, 0, 0, 2},
    {"K2FirstAlong", 2, 1, {{103, 20}}, 2, 200, 3, -4, 1},
    {"K2AfterSwitchMiddleFollows", 2, 1, {{116, 150}, {140, 170}, {300, 10}}, 1, 300, 0, 0, 2},
    {"K2Middle", 2, 2, {{0, 250}}, 2, 250, 3, -4, 2},
    {"K2MiddleAlong", 2, 2, {{120, 200}}, 2, 200, 3, -4, 2},
    {"K2LastRight", 2, 3, {{215, 250}}, 2, 200, 3, 15, 3},
    {"K2LastLeft", 2, 3, {{185, 250}}, 2, 200, 3, -15, 3},
    {"K2LastOutRight", 2, 3, {{216, 250}}, 1, 216, 0, 0, 2},
    {"K2LastOutLeft", 2, 3, {{184, 250}}, 1, 184, 0, 0, 2},
    {"K2LastAlong", 2, 3, {{196, 500}}, 2, 200, 3, -4, 3},
    // Any other kind takes the rows of kind 2.
    {"K3Middle", 3, 2, {{0, 250}}, 3, 250, 3, -4, 2},
    {"K3FirstOut", 3, 1, {{116, 150}}, 1, 116, 0, 0, 2},
};

class Reroute : public ::testing::TestWithParam<RerouteCase> {};

// An end segment keeps its kind while the pointer is at most 15 pixels from the element's centre
// line. For kind 1 from y = 100, a move to y = 115 stores StartOffset 15; a move to 116 changes
// the link to kind 2 with MidCoord 116 and both offsets 0.
TEST_P(Reroute, FollowsTheTable) {
    const RerouteCase &c = GetParam();
    model::TSchemeElement from, to;
    from.X = 100;
    from.Y = 100;
    // The target is farther away along the axis on which the link starts and ends, so the middle
    // segment at 200 lies halfway between the centres for both kinds.
    to.X = c.kind == 1 ? 300 : 200;
    to.Y = c.kind == 1 ? 200 : 300;
    model::TSchemeLink link = makeLink({1, 2, c.kind, 200, 3, -4});
    edit::LinkSegment segment = testing_support::linkSegment(c.segment);

    // Link and segment carry over from one move to the next, so a switch decides how later moves
    // act. In K1AfterSwitchMiddleFollows, y = 116 makes the link kind 2 and grabs its middle; 140
    // and 300 then just set MidCoord, and returning to the band does not switch back.
    for (Point p : c.moves)
        edit::rerouteLink(link, segment, from, to, {p.x, p.y});

    EXPECT_EQ(link.Kind, c.kindAfter);
    EXPECT_EQ(link.MidCoord, c.mid);
    EXPECT_EQ(link.StartOffset, c.start);
    EXPECT_EQ(link.EndOffset, c.end);
    EXPECT_EQ(segment, testing_support::linkSegment(c.segmentAfter));
    // Rerouting changes the path, never which elements the link joins.
    EXPECT_EQ(link.FromElement, 1);
    EXPECT_EQ(link.ToElement, 2);
}

INSTANTIATE_TEST_SUITE_P(Moves, Reroute, ::testing::ValuesIn(rerouteCases),
                         [](const auto &info) { return std::string(info.param.name); });

class LinkDrag : public EditingTest {
protected:
    // A kind-1 link from element 1 at (100, 100) to element 2 at (300, 200), middle at 200.
    LinkDrag() {
        use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}}));
        // Both copies are taken before any press, so the tests can still name the old picture and
        // the old shape once a drag has changed the scheme.
        painted = bitmap;
        link = scheme.Links[1];
    }

    // The canvas as painted before the gesture with the given shapes of the link drawn over
    // it in the not-XOR pen.
    platform::Bitmap withFeedback(std::initializer_list<model::TSchemeLink> shapes) const {
        platform::Bitmap expected = painted;
        platform::Canvas feedback(expected);
        // In this mode a black line turns white pixels black and black ones white. Listing the
        // painted link therefore erases it, and listing another shape makes that one visible.
        feedback.pen.mode = PenMode::NotXor;
        for (const model::TSchemeLink &l : shapes)
            render::DrawLink(feedback, l.Kind, {100, 100}, {300, 200}, l.MidCoord, l.StartOffset,
                             l.EndOffset);
        return expected;
    }

    platform::Bitmap painted;
    model::TSchemeLink link;
};

TEST_F(LinkDrag, AMoveErasesTheLinkAndDrawsItsNewShape) {
    press(204, 150);
    // Only x matters to a vertical middle segment, so y = 40, outside the link's height, does no
    // harm.
    move(250, 40);

    EXPECT_EQ(scheme.Links[1].MidCoord, 250);
    EXPECT_EQ(bitmap, withFeedback({link, scheme.Links[1]}));
    // The old middle segment is gone and the new one is black on white.
    EXPECT_EQ(bitmap.pixel(200, 150), platform::White);
    EXPECT_EQ(bitmap.pixel(250, 150), platform::Black);
    // Feedback is drawn straight on the canvas; the repaint waits for the release.
    EXPECT_EQ(repaints, 0);
}

TEST_F(LinkDrag, MovingBackLeavesTheCanvasAsItWas) {
    // The press is 2 pixels off the segment at y = 100. Offsets follow the pointer and not the
    // distance dragged, so the final move to y = 100 gives exactly 0.
    press(150, 102);
    move(150, 110);
    move(150, 90);
    move(150, 100);
    EXPECT_EQ(scheme.Links[1].StartOffset, 0);
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(LinkDrag, ReleaseKeepsTheShapeOfTheLastMoveAfterASwitch) {
    press(150, 102);
    // 130 is more than 15 below the source centre, so this move turns the link to kind 2 and the
    // next one drags its middle segment to 150.
    move(150, 130);
    move(150, 150);
    // The release point is far from the last move on purpose: it must not reshape the link.
    release(400, 400);

    EXPECT_TRUE(sameLink(scheme.Links[1], makeLink({1, 2, 2, 150})));
    EXPECT_EQ(state.SegmentHit, edit::LinkSegment::Middle);
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
    EXPECT_FALSE(mouse.Tracking());
    EXPECT_TRUE(windows.saveEnabled);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(LinkDrag, ReleaseErasesTheFeedback) {
    // With the repaint drawing nothing, the bitmap shows what the release itself erased.
    repaintDraws = false;
    press(204, 150);
    move(250, 40);
    move(260, 40);
    release(0, 0);

    EXPECT_EQ(scheme.Links[1].MidCoord, 260);
    // Only the erasing of the link as it was painted stays.
    EXPECT_EQ(bitmap, withFeedback({link}));
    EXPECT_EQ(bitmap.pixel(200, 150), platform::White);
    EXPECT_EQ(bitmap.pixel(260, 150), platform::White);
}

TEST_F(LinkDrag, ALeftPressOnElementThenReleaseLeavesLinksAlone) {
    model::TSchemeLink before = scheme.Links[1];
    // The centre of element 2 is also where the link ends, but a segment does not count as hit at
    // its very end, so the press grabs the element.
    press(300, 200);
    move(340, 260);
    release(340, 260);
    EXPECT_TRUE(sameLink(scheme.Links[1], before));
    // The element lands on multiples of 8 (42 * 8 = 336 and 32 * 8 = 256), not on the pointer's
    // 340 and 260.
    EXPECT_EQ(scheme.Elements[2].X, 336);
    EXPECT_EQ(scheme.Elements[2].Y, 256);
}

} // namespace

} // namespace link_drag_test
