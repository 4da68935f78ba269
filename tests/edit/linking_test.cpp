/*
 * Checks how a link is created, from the bare rule up to the complete gesture. The rule derives
 * kind, middle and offsets from two centres and the press and release points. The gesture tests
 * press on a source in add mode, move a feedback line and release over a possible target, then
 * look at the link table, pen, repaint count, save state and pixels. Failures are covered too: a
 * full table or an overflowing coordinate must raise an error and still end the gesture without
 * adding a link.
 */
#include "edit/canvas_mouse.h"
#include "edit/linking.h"
#include "editing_fixture.h"

#include <limits>
#include <vector>

namespace linking_test {

namespace {

using edit::Mode;
using edit::MouseButton;
using platform::PenMode;
using testing_support::Centre;
using testing_support::EditingTest;
using testing_support::LinkFields;
using testing_support::makeLink;
using testing_support::makeScheme;
using testing_support::Point;
using testing_support::sameLink;

struct RuleCase {
    const char *name;
    Centre source, target;
    Point press, release;
    LinkFields expected;
};

// Kind 1 needs a horizontal distance strictly greater than the vertical one, both taken without
// sign: 61 by 60 gives kind 1, 60 by 60 gives kind 2. MidCoord is the mean of the centres along x
// for kind 1 and along y for kind 2. Offsets are measured on the other axis: in WiderThanHigh the
// press gives 95 - 100 = -5 and the release 170 - 160 = 10. A mean of -3 / 2 becomes -1, not -2.
const RuleCase ruleCases[] = {
    {"WiderThanHigh", {100, 100}, {300, 160}, {110, 95}, {290, 170}, {1, 2, 1, 200, -5, 10}},
    {"EqualDistances", {100, 100}, {160, 160}, {104, 98}, {150, 170}, {1, 2, 2, 130, 4, -10}},
    {"LeftOfSource", {100, 100}, {40, 40}, {104, 98}, {30, 50}, {1, 2, 2, 70, 4, -10}},
    {"OneWider", {100, 100}, {161, 160}, {104, 98}, {150, 170}, {1, 2, 1, 130, -2, 10}},
    {"HalfTruncatesTowardZero", {-8, 40}, {5, 44}, {2, 41}, {6, 50}, {1, 2, 1, -1, 1, 6}},
};

// The creation rule on its own, for pairs of elements 1 and 2.
TEST(NewLink, FollowsTheCentresThePressAndTheRelease) {
    for (const RuleCase &c : ruleCases) {
        model::Scheme scheme = makeScheme({c.source, c.target});
        // The element numbers are passed in, so no hit test takes part. That allows cases such as
        // HalfTruncatesTowardZero, whose release point lies in both squares and would reach
        // element 1 in a real gesture.
        model::TSchemeLink link =
            edit::newLink(scheme, 1, 2, {c.press.x, c.press.y}, {c.release.x, c.release.y});
        EXPECT_TRUE(sameLink(link, makeLink(c.expected))) << c.name;
    }
}

class Linking : public EditingTest {
protected:
    // Hides the fixture's press so that every press in these tests happens in add mode.
    void press(std::int32_t x, std::int32_t y) {
        state.Mode = Mode::Add;
        EditingTest::press(x, y);
    }
    void gesture(Point from, Point to) {
        press(from.x, from.y);
        // The stop halfway makes the line be drawn twice, so a gesture also exercises erasing the
        // previous line.
        move((from.x + to.x) / 2, (from.y + to.y) / 2);
        move(to.x, to.y);
        release(to.x, to.y);
    }
    // The message of the error that the call raises, or nothing.
    template <typename F> std::string errorOf(F call) {
        // Any other exception type passes through and fails the test.
        try {
            call();
        } catch (const platform::RunError &error) {
            return error.what();
        }
        return {};
    }
};

// The worked examples whose press and release points reach different elements, and the
// link from an element to itself, made by a whole gesture.
struct GestureCase {
    const char *name;
    std::vector<Centre> centres;
    Point press, release;
    LinkFields expected;
};

void PrintTo(const GestureCase &c, std::ostream *out) {
    *out << c.name;
}

// In ToItself both distances are 0, which gives kind 2 with the element's own y, 120, as the
// middle. In SquaresOverlapLowestWins the release at (305, 202) lies in the squares of elements 2
// and 5, and element 2 gets the link.
const GestureCase gestureCases[] = {
    {"WiderThanHigh", {{100, 100}, {300, 160}}, {110, 95}, {290, 170}, {1, 2, 1, 200, -5, 10}},
    {"EqualDistances", {{100, 100}, {160, 160}}, {104, 98}, {150, 170}, {1, 2, 2, 130, 4, -10}},
    {"ToItself", {{200, 120}}, {205, 118}, {190, 125}, {1, 1, 2, 120, 5, -10}},
    {"BackwardsToElementOne",
     {{100, 100}, {300, 160}},
     {290, 170},
     {110, 95},
     {2, 1, 1, 200, 10, -5}},
    {"SquaresOverlapLowestWins",
     {{50, 50}, {300, 200}, {100, 400}, {400, 400}, {310, 205}},
     {50, 50},
     {305, 202},
     {1, 2, 1, 175, 0, 2}},
};

class LinkGesture : public Linking, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(LinkGesture, AppendsTheLinkAndRepaints) {
    const GestureCase &c = GetParam();
    // The link already present makes the new one number 2, which shows that it is appended. Its
    // kind 0 can't be hit, so it never takes the press away from an element.
    model::Scheme start = makeScheme(c.centres, {{1, 1, 0, 0}});
    use(start);
    // Marks the unused slot, to show that storing a link leaves this field alone.
    scheme.Links[2].Align = 0xAB;

    gesture(c.press, c.release);

    ASSERT_EQ(scheme.LinkCount, 2);
    EXPECT_TRUE(sameLink(scheme.Links[2], makeLink(c.expected)));
    EXPECT_EQ(scheme.Links[2].Align, 0xAB);
    EXPECT_FALSE(mouse.Tracking());
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
    EXPECT_TRUE(windows.saveEnabled);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(bitmap, freshDrawing());
}

INSTANTIATE_TEST_SUITE_P(Gestures, LinkGesture, ::testing::ValuesIn(gestureCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct TargetCase {
    Point release;
    bool hits;
};

TEST_F(Linking, TheTargetSquareIncludesItsBounds) {
    // The square around (300, 200) runs from 284 to 316 across and from 184 to 216 down; each
    // bound is tried together with the pixel just outside it.
    const TargetCase cases[] = {
        {{284, 200}, true}, {{283, 200}, false}, {{316, 200}, true},  {{317, 200}, false},
        {{300, 184}, true}, {{300, 183}, false}, {{300, 216}, true},  {{300, 217}, false},
        {{316, 216}, true}, {{284, 184}, true},  {{317, 216}, false}, {{300, 300}, false},
    };
    for (const TargetCase &c : cases) {
        // A fresh scheme for each point keeps a link from an earlier round out of the count.
        use(makeScheme({{100, 100}, {300, 200}}));
        gesture({100, 100}, c.release);
        EXPECT_EQ(scheme.LinkCount, c.hits ? 1 : 0) << c.release.x << "," << c.release.y;
        if (c.hits) {
            EXPECT_EQ(scheme.Links[1].ToElement, 2);
        }
        // Found or not, the gesture ends with the common ending.
        EXPECT_FALSE(mouse.Tracking());
        // Holds for a miss as well: a release over nothing still enables saving and repaints once.
        EXPECT_TRUE(windows.saveEnabled);
        EXPECT_EQ(repaints, 1);
    }
}

TEST_F(Linking, TheLineRunsFromTheSourceCentreToThePointer) {
    use(makeScheme({{100, 100}, {300, 200}}));
    // Pressed off-centre on purpose: the line must start at (100, 100) all the same.
    press(110, 95);
    move(200, 150);

    platform::Bitmap expected = freshDrawing();
    platform::Canvas line(expected);
    line.pen.mode = PenMode::NotXor;
    line.MoveTo({100, 100});
    line.LineTo({200, 150});
    EXPECT_EQ(bitmap, expected);
    EXPECT_EQ(bitmap.pixel(150, 125), platform::Black);
    EXPECT_EQ(lastDrawn().x, 200);
    // The press point is kept apart from the line's start because the link's start offset is
    // computed from it. The cast to a reference throws if the current gesture is of another type.
    EXPECT_EQ(dynamic_cast<const edit::LinkCreation &>(*mouse.gesture()).pressedAt().x, 110);
    EXPECT_EQ(repaints, 0);
}

TEST_F(Linking, ALineIsNeverDrawnWithTheCopyPen) {
    use(makeScheme({{100, 100}}));
    canvas.pen.mode = PenMode::Copy;
    // A line in copy mode could not be erased by drawing it again, so with that pen nothing may be
    // drawn.
    edit::DrawRubberBand(canvas, {100, 100}, {300, 300});
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(Linking, TheReleaseErasesTheLine) {
    use(makeScheme({{100, 100}, {300, 200}}));
    // Without a redraw, the bitmap can match only if the release itself removed the line.
    repaintDraws = false;
    gesture({110, 95}, {400, 420});
    EXPECT_EQ(scheme.LinkCount, 0);
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(Linking, APressOnALinkMakesNothing) {
    use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}}));
    // The press is 2 pixels from the first segment, so it reaches the link and not an element. No
    // gesture starts, and the release over element 2 therefore has no effect, not even a repaint.
    gesture({150, 102}, {300, 200});

    EXPECT_EQ(scheme.LinkCount, 1);
    EXPECT_FALSE(mouse.Tracking());
    EXPECT_FALSE(windows.saveEnabled);
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(Linking, ATwentyFirstLinkIsRefusedAndEndsTheGesture) {
    model::Scheme full = makeScheme({{100, 100}, {300, 200}});
    // Twenty links fill the table. The differing MidCoord values let the later comparison notice a
    // link that was moved or overwritten.
    for (int i = 1; i <= 20; ++i)
        full.Links[i] = makeLink({1, 1, 0, i});
    full.LinkCount = 20;
    use(full);
    model::LinkTable before = scheme.Links;

    press(100, 100);
    move(300, 200);
    // The error comes from the release, when the link would be stored; the press and the move
    // succeed even though the table is full.
    EXPECT_EQ(errorOf([&] { release(300, 200); }), "Range check error");

    EXPECT_EQ(scheme.LinkCount, 20);
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(sameLink(scheme.Links[i], before[i])) << i;
    EXPECT_FALSE(mouse.Tracking());
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
    EXPECT_FALSE(windows.saveEnabled);
    // The line is gone; later moves and releases change nothing.
    EXPECT_EQ(bitmap, freshDrawing());
    // The failed gesture must not linger, or this second release would try to add the link again.
    move(200, 200);
    release(300, 200);
    EXPECT_EQ(bitmap, freshDrawing());
    EXPECT_EQ(repaints, 0);
}

TEST_F(Linking, AnOverflowCountsNoLink) {
    // Each coordinate fits in 32 bits, but the sum needed for the middle, 4,000,000,100, exceeds
    // the maximum of 2,147,483,647.
    constexpr std::int32_t far = 2'000'000'000;
    use(makeScheme({{far, 100}, {far + 100, 100}}));
    // A marker in the first free slot: if it survives, the failure came before anything was
    // written there.
    scheme.Links[1].MidCoord = 77;

    press(far, 100);
    EXPECT_EQ(errorOf([&] { release(far + 100, 100); }), "Integer overflow");

    EXPECT_EQ(scheme.LinkCount, 0);
    EXPECT_EQ(scheme.Links[1].MidCoord, 77);
    EXPECT_FALSE(mouse.Tracking());
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
}

TEST(FindTarget, TakesTheLowestIndexAndReportsNone) {
    model::Scheme scheme = makeScheme({{100, 100}, {300, 200}, {305, 205}});
    // (303, 203) lies in the squares of both 2 and 3, while (320, 220) is past the first one's
    // bounds of 316 and 216. Elements count from 1, which leaves 0 free to mean no target.
    EXPECT_EQ(edit::findTarget(scheme, {303, 203}), 2);
    EXPECT_EQ(edit::findTarget(scheme, {320, 220}), 3);
    EXPECT_EQ(edit::findTarget(scheme, {0, 0}), 0);
    EXPECT_EQ(edit::findTarget(model::Scheme{}, {100, 100}), 0);
}

} // namespace

} // namespace linking_test
