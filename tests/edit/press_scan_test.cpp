#include "edit/hit_test.h"
#include "edit/linking.h"
#include "edit/press_scan.h"
#include "editing_fixture.h"

#include <limits>
#include <random>
#include <string>

namespace press_scan_test {

namespace {

using edit::Mode;
using edit::MouseButton;
using platform::PenMode;
using testing_support::changedPixels;
using testing_support::EditingTest;
using testing_support::makeScheme;
using testing_support::Point;

class GestureStart : public EditingTest {
protected:
    // Element 1 at (100, 100), element 2 at (300, 200), a kind-1 link between them.
    GestureStart() { use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}})); }

    void press(edit::Mode mode, std::int32_t x, std::int32_t y) {
        state.Mode = mode;
        EditingTest::press(x, y, MouseButton::Left);
    }
};

TEST_F(GestureStart, MoveElementDrawsTheFocusSquareAroundTheCentre) {
    canvas.pen = {platform::Red, PenMode::NotXor};
    press(Mode::Move, 110, 95);

    EXPECT_TRUE(mouse.Tracking());
    EXPECT_EQ(lastDrawn().x, 100);
    EXPECT_EQ(lastDrawn().y, 100);
    // Every other pixel of the square's outline, 84..115 both ways, is inverted.
    std::vector<Point> changed = changedPixels(bitmap, freshDrawing());
    EXPECT_EQ(changed.size(), 62u);
    for (Point p : changed) {
        EXPECT_TRUE(p.x == 84 || p.x == 115 || p.y == 84 || p.y == 115) << p.x << "," << p.y;
        EXPECT_TRUE(p.x >= 84 && p.x <= 115 && p.y >= 84 && p.y <= 115) << p.x << "," << p.y;
    }
    EXPECT_EQ(bitmap.pixel(84, 84), 0x7F7F7F);
    // The pen is left as it was.
    EXPECT_EQ(canvas.pen.color, platform::Red);
    EXPECT_EQ(canvas.pen.mode, PenMode::NotXor);
}

TEST_F(GestureStart, MoveLinkSetsTheBlackNotXorPen) {
    canvas.pen = {platform::Red, PenMode::Copy};
    press(Mode::Move, 150, 104);

    EXPECT_TRUE(mouse.Tracking());
    EXPECT_EQ(canvas.pen.mode, PenMode::NotXor);
    EXPECT_EQ(canvas.pen.color, platform::Black);
    // A re-route's feedback is the link itself, not a point that follows the pointer.
    EXPECT_FALSE(mouse.gesture()->lastDrawn());
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(GestureStart, AddElementStartsTheLineAtThePressPoint) {
    press(Mode::Add, 110, 95);

    EXPECT_TRUE(mouse.Tracking());
    EXPECT_EQ(canvas.pen.mode, PenMode::NotXor);
    EXPECT_EQ(canvas.pen.color, platform::Black);
    const auto &linking = dynamic_cast<const edit::LinkCreation &>(*mouse.gesture());
    EXPECT_EQ(linking.pressedAt().x, 110);
    EXPECT_EQ(linking.pressedAt().y, 95);
    EXPECT_EQ(lastDrawn().x, 110);
    EXPECT_EQ(lastDrawn().y, 95);
    // A line of ten pixels from the centre, inverted over the picture.
    std::vector<Point> changed = changedPixels(bitmap, freshDrawing());
    EXPECT_EQ(changed.size(), 10u);
    EXPECT_EQ(bitmap.pixel(100, 100), 0x7F7F7F);
    for (Point p : changed)
        EXPECT_TRUE(p.x >= 100 && p.x < 110 && p.y >= 95 && p.y <= 100) << p.x << "," << p.y;
}

TEST_F(GestureStart, AddOnALinkStartsNoLink) {
    press(Mode::Add, 150, 104);

    EXPECT_TRUE(mouse.Tracking());
    EXPECT_EQ(state.SegmentHit, edit::LinkSegment::First);
    EXPECT_EQ(canvas.pen.mode, PenMode::Copy);
    EXPECT_EQ(dynamic_cast<const edit::LinkCreation *>(mouse.gesture()), nullptr);
    EXPECT_FALSE(mouse.gesture()->lastDrawn());
    EXPECT_EQ(bitmap, freshDrawing());
}

TEST_F(GestureStart, FaultyLinkEndsThePressWithARangeError) {
    scheme.Links[1].ToElement = 25;
    canvas.pen.mode = PenMode::NotXor;
    windows.popupArmed = true;
    press(Mode::Move, 100, 100); // a gesture in progress

    EXPECT_THROW(press(Mode::Move, 400, 400), platform::RunError);
    EXPECT_FALSE(mouse.Tracking());
    EXPECT_EQ(state.CurElement, 1);
    EXPECT_EQ(state.CurLink, 1);
    EXPECT_EQ(state.SegmentHit, edit::LinkSegment::None);
    // The arming and the pen stay as the previous press left them.
    EXPECT_TRUE(windows.popupArmed);
    EXPECT_EQ(canvas.pen.mode, PenMode::NotXor);
}

// The scan written the long way: after every element that misses, every link is tested again.
edit::Reached slowScan(edit::EditorState &state, const model::Scheme &scheme, model::Point at) {
    state.CurElement = 0;
    while (state.CurElement < scheme.ElementCount) {
        state.CurElement = state.CurElement + 1;
        if (edit::inElementSquare(scheme.Elements[state.CurElement], at))
            return {edit::Reached::Element, state.CurElement};
        state.CurLink = 0;
        while (state.CurLink < scheme.LinkCount) {
            state.CurLink = state.CurLink + 1;
            if (auto segment = edit::HitLink(scheme, at, state.CurLink);
                segment != edit::LinkSegment::None)
                return {edit::Reached::Link, 0, state.CurLink, segment};
        }
    }
    return {};
}

// Everything a scan leaves: what it reached, where it stopped and the error it raised.
struct Outcome {
    edit::Reached reached;
    int CurElement = 0;
    int CurLink = 0;
    std::string error;

    bool operator==(const Outcome &o) const {
        return reached.what == o.reached.what && reached.element == o.reached.element &&
               reached.link == o.reached.link && reached.segment == o.reached.segment &&
               CurElement == o.CurElement && CurLink == o.CurLink && error == o.error;
    }
};

template <typename Scan>
Outcome outcomeOf(Scan scan, const model::Scheme &scheme, model::Point at, int previousLink) {
    edit::EditorState state;
    state.CurElement = 7;
    state.CurLink = previousLink;
    Outcome outcome;
    try {
        outcome.reached = scan(state, scheme, at);
    } catch (const platform::RunError &error) {
        outcome.error = error.what();
    }
    outcome.CurElement = state.CurElement;
    outcome.CurLink = state.CurLink;
    return outcome;
}

// Crowded schemes, so that presses reach elements and every segment of links of both kinds;
// now and then a link end outside the table, a kind that is neither, or a coordinate at the
// edge of the integers, which raise or miss.
model::Scheme randomScheme(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    model::Scheme scheme;
    scheme.ElementCount = pick(0, model::MaxElements);
    for (int i = 1; i <= scheme.ElementCount; ++i) {
        scheme.Elements[i].X = pick(0, 200);
        scheme.Elements[i].Y = pick(0, 200);
        if (pick(0, 60) == 0)
            scheme.Elements[i].X = std::numeric_limits<std::int32_t>::max() - pick(0, 20);
    }
    scheme.LinkCount = pick(0, model::MaxLinks);
    for (int j = 1; j <= scheme.LinkCount; ++j) {
        model::TSchemeLink &link = scheme.Links[j];
        int lastEnd = std::max<int>(1, scheme.ElementCount);
        link.FromElement = pick(0, 40) == 0 ? pick(21, 30) : pick(1, lastEnd);
        link.ToElement = pick(1, lastEnd);
        link.Kind = pick(0, 20) == 0 ? 3 : pick(1, 2);
        link.MidCoord = pick(0, 200);
        link.StartOffset = pick(-16, 16);
        link.EndOffset = pick(-16, 16);
    }
    return scheme;
}

TEST(PressScan, OnePassReachesWhatTestingTheLinksAfterEveryElementReached) {
    std::mt19937 random(2024);
    int reached[3] = {}, errors = 0;
    for (int round = 0; round < 3000; ++round) {
        model::Scheme scheme = randomScheme(random);
        for (int press = 0; press < 8; ++press) {
            model::Point at{std::uniform_int_distribution<int>(-5, 205)(random),
                            std::uniform_int_distribution<int>(-5, 205)(random)};
            int previousLink = press;
            Outcome fast = outcomeOf(edit::scanPress, scheme, at, previousLink);
            Outcome slow = outcomeOf(slowScan, scheme, at, previousLink);
            ASSERT_TRUE(fast == slow) << "round " << round << " press at " << at.x << "," << at.y;
            ++reached[slow.reached.what];
            errors += !slow.error.empty();
        }
    }
    // The schemes reach every outcome, so the comparison covers each of them.
    EXPECT_GT(reached[edit::Reached::Nothing], 1000);
    EXPECT_GT(reached[edit::Reached::Element], 1000);
    EXPECT_GT(reached[edit::Reached::Link], 1000);
    EXPECT_GT(errors, 100);
}

} // namespace

} // namespace press_scan_test
