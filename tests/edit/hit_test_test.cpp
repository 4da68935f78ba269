#include "edit/hit_test.h"
#include "edit/press_scan.h"
#include "editing_fixture.h"

#include <limits>

namespace hit_test_test {

namespace {

using edit::MouseButton;
using platform::PenMode;
using testing_support::EditingTest;
using testing_support::makeScheme;

struct BetweenCase {
    std::int32_t lo, hi, v;
    bool expected;
};

TEST(Between, IsStrictAndNeverSwapsItsBounds) {
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const BetweenCase cases[] = {
        {1, 3, 2, true},        {1, 3, 1, false},       {1, 3, 3, false},    {3, 1, 2, false},
        {2, 2, 2, false},       {-5, -1, -3, true},     {-1, -5, -3, false}, {min, max, 0, true},
        {min, max, min, false}, {min, max, max, false},
    };
    for (const BetweenCase &c : cases)
        EXPECT_EQ(edit::Between(c.lo, c.hi, c.v), c.expected)
            << "Between(" << c.lo << ", " << c.hi << ", " << c.v << ")";
}

// A kind-1 link from a source centred at (100, 100) to a target at (300, 200), its middle
// segment at x = 200.
model::Scheme kindOne() {
    return makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}});
}

// The same link mirrored: from (300, 100) to (100, 200).
model::Scheme mirrored() {
    return makeScheme({{300, 100}, {100, 200}}, {{1, 2, 1, 200}});
}

// The kind-1 link with the axes exchanged: from (100, 100) to (200, 300), middle at y = 200.
model::Scheme kindTwo() {
    return makeScheme({{100, 100}, {200, 300}}, {{1, 2, 2, 200}});
}

// A kind-2 link from (100, 300) up to (200, 100): its first segment runs upwards.
model::Scheme kindTwoUpwards() {
    return makeScheme({{100, 300}, {200, 100}}, {{1, 2, 2, 200}});
}

model::Scheme kindZero() {
    return makeScheme({{100, 100}, {300, 200}}, {{1, 2, 0, 200}});
}

model::Scheme kindThree() {
    return makeScheme({{100, 100}, {300, 200}}, {{1, 2, 3, 200}});
}

model::Scheme oneElement() {
    return makeScheme({{100, 100}});
}

// Element 2 overlaps element 1 from the right.
model::Scheme overlapping() {
    return makeScheme({{100, 100}, {110, 100}});
}

// Element 3 sits on the middle segment of the kind-1 link.
model::Scheme elementOnLink() {
    return makeScheme({{100, 100}, {300, 200}, {200, 150}}, {{1, 2, 1, 200}});
}

// No elements, but a link is held, as after a load whose elements file was empty.
model::Scheme linkWithoutElements() {
    model::Scheme scheme = kindOne();
    scheme.ElementCount = 0;
    return scheme;
}

model::Scheme threeAndTwo() {
    return makeScheme({{100, 100}, {300, 200}, {200, 400}}, {{1, 2, 1, 200}, {2, 3, 2, 300}});
}

struct PressCase {
    const char *name;
    model::Scheme (*scheme)();
    MouseButton button;
    std::int32_t x, y;
    // What the press leaves.
    int curElement, curLink, segmentHit;
    bool tracking, armed;
};

void PrintTo(const PressCase &c, std::ostream *out) {
    *out << c.name;
}

// CurLink before each press; a row expecting it shows that the press left it alone.
constexpr int Before = 7;
constexpr MouseButton Left = MouseButton::Left;
constexpr MouseButton Right = MouseButton::Right;
constexpr MouseButton Middle = MouseButton::Middle;

const PressCase pressCases[] = {
    // The element square: 33 x 33 pixels, bounds included.
    {"SquareTopRight", oneElement, Left, 116, 84, 1, Before, 0, true, true},
    {"SquareBottomLeft", oneElement, Left, 84, 116, 1, Before, 0, true, true},
    {"RightOfSquare", oneElement, Left, 117, 100, 1, 0, 0, false, false},
    {"AboveSquare", oneElement, Left, 100, 83, 1, 0, 0, false, false},
    {"OverlapGoesToLowerIndex", overlapping, Left, 108, 100, 1, Before, 0, true, true},
    {"OnlyTheSecondSquare", overlapping, Left, 125, 100, 2, 0, 0, true, true},
    // Kind 1: 4 pixels across a segment hit, 5 miss; the along-tests are strict.
    {"FirstSegment", kindOne, Left, 150, 104, 1, 1, 1, true, true},
    {"FirstSegmentFiveAway", kindOne, Left, 150, 105, 2, 1, 0, false, false},
    {"MiddleSegment", kindOne, Left, 204, 150, 1, 1, 2, true, true},
    {"FirstAndMiddleTakeFirst", kindOne, Left, 198, 101, 1, 1, 1, true, true},
    {"CornerHitsNothing", kindOne, Left, 200, 100, 2, 1, 0, false, false},
    // A segment is hit whichever way it runs: here the last one, from x = 300 back to 200.
    {"LastSegmentRightToLeft", kindOne, Left, 250, 200, 1, 1, 3, true, true},
    {"LastSegmentFiveAway", kindOne, Left, 250, 205, 2, 1, 0, false, false},
    {"MirroredFirstRightToLeft", mirrored, Left, 250, 100, 1, 1, 1, true, true},
    {"MirroredFirstFiveAway", mirrored, Left, 250, 95, 2, 1, 0, false, false},
    {"MirroredLast", mirrored, Left, 150, 200, 1, 1, 3, true, true},
    // Kind 2, the same with the axes exchanged.
    {"KindTwoFirst", kindTwo, Left, 104, 150, 1, 1, 1, true, true},
    {"KindTwoFirstFiveAway", kindTwo, Left, 105, 150, 2, 1, 0, false, false},
    {"KindTwoMiddle", kindTwo, Left, 150, 204, 1, 1, 2, true, true},
    {"KindTwoFirstAndMiddle", kindTwo, Left, 101, 198, 1, 1, 1, true, true},
    {"KindTwoCorner", kindTwo, Left, 100, 200, 2, 1, 0, false, false},
    {"KindTwoLastBottomToTop", kindTwo, Left, 200, 250, 1, 1, 3, true, true},
    {"KindTwoUpwardsLast", kindTwoUpwards, Left, 200, 150, 1, 1, 3, true, true},
    {"KindTwoUpwardsFirstBottomToTop", kindTwoUpwards, Left, 100, 250, 1, 1, 1, true, true},
    {"KindTwoUpwardsFirstAtItsEnd", kindTwoUpwards, Left, 100, 200, 2, 1, 0, false, false},
    {"KindZeroNeverHit", kindZero, Left, 150, 100, 2, 1, 0, false, false},
    {"KindThreeNeverHit", kindThree, Left, 204, 150, 2, 1, 0, false, false},
    // Links are tested right after element 1.
    {"LaterElementOnLinkGrabsLink", elementOnLink, Left, 200, 150, 1, 1, 2, true, true},
    {"ElementOneBeforeLink", elementOnLink, Left, 116, 100, 1, Before, 0, true, true},
    {"LaterElementAfterLinks", threeAndTwo, Left, 300, 200, 2, 2, 0, true, true},
    {"NoElementsTestsNothing", linkWithoutElements, Left, 150, 100, 0, Before, 0, false, false},
    {"FreeCanvas", threeAndTwo, Left, 400, 50, 3, 2, 0, false, false},
    // Every button selects; only the left one starts a gesture.
    {"RightOnElementThree", threeAndTwo, Right, 200, 400, 3, 2, 0, false, true},
    {"MiddleOnElementThree", threeAndTwo, Middle, 200, 400, 3, 2, 0, false, true},
    {"RightOnLink", kindOne, Right, 150, 104, 1, 1, 1, false, true},
    {"RightOnFreeCanvas", threeAndTwo, Right, 400, 50, 3, 2, 0, false, false},
};

class PressScan : public EditingTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressScan, LeavesTheSelection) {
    const PressCase &c = GetParam();
    use(c.scheme());
    state.CurElement = 9;
    state.CurLink = Before;
    state.SegmentHit = edit::LinkSegment::Last;
    windows.popupArmed = !c.armed;
    canvas.pen.mode = PenMode::NotXor;

    press(c.x, c.y, c.button);

    EXPECT_EQ(state.CurElement, c.curElement);
    EXPECT_EQ(state.CurLink, c.curLink);
    EXPECT_EQ(state.SegmentHit, testing_support::linkSegment(c.segmentHit));
    // A left press that reached nothing starts a rubber band, which draws nothing on the
    // canvas; the gestures of what a press reached are the others.
    bool band = mouse.Tracking() && mouse.gesture()->band();
    EXPECT_EQ(mouse.Tracking() && !band, c.tracking);
    EXPECT_EQ(band, c.button == Left && !c.armed);
    EXPECT_EQ(windows.popupArmed, c.armed);
    if (!c.tracking) {
        EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
    }
    EXPECT_EQ(repaints, 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, PressScan, ::testing::ValuesIn(pressCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HitLink, ReturnsTheSegmentItHits) {
    model::Scheme scheme = kindOne();
    EXPECT_EQ(edit::HitLink(scheme, {150, 104}, 1), edit::LinkSegment::First);
    EXPECT_EQ(edit::HitLink(scheme, {204, 150}, 1), edit::LinkSegment::Middle);
    EXPECT_EQ(edit::HitLink(mirrored(), {150, 200}, 1), edit::LinkSegment::Last);
    EXPECT_EQ(edit::HitLink(scheme, {400, 400}, 1), edit::LinkSegment::None);
}

TEST(HitLink, LinkEndOutsideTheTableIsARangeError) {
    model::Scheme scheme = kindOne();
    scheme.Links[1].ToElement = 21;
    EXPECT_THROW(
        {
            try {
                edit::HitLink(scheme, {150, 100}, 1);
            } catch (const platform::RunError &error) {
                EXPECT_STREQ(error.what(), "Range check error");
                throw;
            }
        },
        platform::RunError);
}

} // namespace

} // namespace hit_test_test
