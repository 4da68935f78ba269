/*
 * Checks four editing functions directly on small schemes, with no canvas or mouse: finding a free
 * place for an element, stepping through link targets, building a link between two centres and
 * shifting a link's middle segment. Inputs and expected results mostly sit in tables local to each
 * test, and a loop runs them through the function. The test that fills a view works differently:
 * it feeds each answer back in as a new element, so every later answer depends on the earlier
 * ones.
 */
#include "edit/keyboard_editing.h"
#include "edit/linking.h"
#include "support/scheme_building.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace keyboard_editing_test {

namespace {

using testing_support::Centre;
using testing_support::LinkFields;
using testing_support::makeLink;
using testing_support::makeScheme;

const model::Rect wholeCanvas{0, 0, model::CanvasWidth, model::CanvasHeight};

struct FreePointCase {
    const char *name;
    std::vector<Centre> elements;
    model::Rect visible;
    // Empty when no square fits in the visible part.
    std::optional<model::Point> expected;
};

model::Scheme schemeOf(const std::vector<Centre> &centres) {
    return testing_support::makeScheme(centres);
}

// The first grid point of the visible part, row by row, whose square fits and touches no other.
TEST(FreeGridPoint, IsTheFirstGridPointWhoseSquareIsFree) {
    // A square reaches 16 pixels from its centre each way, and the view's right and bottom bounds
    // are exclusive: 33 pixels just hold centre 16, which covers 0 to 32, while 32 pixels are one
    // short. The expected points are multiples of 8. In the scrolled view x must be at least 100 +
    // 16 = 116 and y at least 50 + 16 = 66, which gives 120 and 72.
    const FreePointCase cases[] = {
        {"EmptyCanvas", {}, wholeCanvas, model::Point{16, 16}},
        {"NextToAnElementAtTheCorner", {{16, 16}}, wholeCanvas, model::Point{56, 16}},
        // 32 apart the squares share their border pixels; 40 apart they do not.
        {"SharedBorderIsAnOverlap", {{48, 16}}, wholeCanvas, model::Point{88, 16}},
        {"VisiblePartScrolled", {}, {100, 50, 300, 200}, model::Point{120, 72}},
        {"RowFullGoesDown", {{16, 16}, {56, 16}, {96, 16}}, {0, 0, 120, 481}, model::Point{16, 56}},
        {"NoRoomInATinyView", {}, {0, 0, 32, 32}, std::nullopt},
        {"ExactlyRoomForOne", {}, {0, 0, 33, 33}, model::Point{16, 16}},
        {"OffCanvasElementsCountToo", {{-10, 16}}, {0, 0, 200, 200}, model::Point{24, 16}},
    };
    for (const FreePointCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<model::Point> at = edit::freeGridPoint(schemeOf(c.elements), c.visible);
        EXPECT_EQ(at.has_value(), c.expected.has_value());
        // The presence check above does not stop the test, so this guard keeps a mismatch from
        // reading an empty optional.
        if (at && c.expected) {
            EXPECT_EQ(at->x, c.expected->x);
            EXPECT_EQ(at->y, c.expected->y);
        }
    }
}

// Placed one after another, the points never overlap, and a full view refuses.
TEST(FreeGridPoint, NeverOverlapsAndEndsWhenTheViewIsFull) {
    model::Scheme scheme;
    const model::Rect view{0, 0, 120, 120}; // centres up to 96 on each axis
    int placed = 0;
    while (std::optional<model::Point> at = edit::freeGridPoint(scheme, view)) {
        for (int i = 1; i <= scheme.ElementCount; ++i) {
            // One axis more than 32 apart is enough; at exactly 32 the squares still share border
            // pixels.
            bool apart = std::abs(scheme.Elements[i].X - at->x) > 32 ||
                         std::abs(scheme.Elements[i].Y - at->y) > 32;
            ASSERT_TRUE(apart) << at->x << "," << at->y;
        }
        // The next search has to see this element, or it would find the same point again.
        testing_support::addElement(scheme, {at->x, at->y});
        ++placed;
        // Ends the loop if the search never runs out of room.
        ASSERT_LE(placed, 9);
    }
    EXPECT_EQ(placed, 9); // centres 16, 56 and 96 on each axis
}

// The targets come after the source in table order, wrap round, and end at the source.
TEST(NextLinkTarget, CyclesAfterTheSourceAndEndsAtIt) {
    model::Scheme scheme = makeScheme({{50, 50}, {100, 50}, {150, 50}, {200, 50}});
    struct Step {
        int source, current;
        bool forward;
        int expected;
    };
    // A current of 0 means that no target is chosen yet. For source 2 the ring is 3, 4, 1, 2:
    // forward from 0 enters at 3, backward from 0 enters at the source, and backward from 1 wraps
    // to 4.
    const Step steps[] = {
        {2, 0, true, 3}, {2, 3, true, 4},  {2, 4, true, 1},  {2, 1, true, 2},
        {2, 2, true, 3}, {2, 0, false, 2}, {2, 2, false, 1}, {2, 1, false, 4},
        {4, 0, true, 1}, {4, 3, true, 4},  {1, 0, true, 2},  {1, 1, true, 2},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << s.source << " " << s.current << " " << s.forward);
        EXPECT_EQ(edit::nextLinkTarget(scheme, s.source, s.current, s.forward), s.expected);
    }
    model::Scheme single = makeScheme({{50, 50}});
    // With one element the ring holds only the source, so a first step and a further one both give
    // 1.
    EXPECT_EQ(edit::nextLinkTarget(single, 1, 0, true), 1);
    EXPECT_EQ(edit::nextLinkTarget(single, 1, 1, true), 1);
}

// A keyboard link is the link of a press and a release on the two centres.
TEST(LinkBetweenCentres, IsThePressAndReleaseOnTheCentres) {
    model::Scheme scheme = makeScheme({{100, 100}, {300, 160}, {200, 120}});
    // The pairs of different elements are all wider than high, such as 200 by 60 between 1 and 2.
    // Only {3, 3}, where both distances are 0, takes the vertical-first route.
    const struct { int from, to; } pairs[] = {{1, 2}, {2, 1}, {3, 3}, {1, 3}};
    for (auto p : pairs) {
        const model::TSchemeElement &s = scheme.Elements[p.from];
        const model::TSchemeElement &t = scheme.Elements[p.to];
        model::TSchemeLink expected = edit::newLink(scheme, p.from, p.to, {s.X, s.Y}, {t.X, t.Y});
        model::TSchemeLink link = edit::linkBetweenCentres(scheme, p.from, p.to);
        EXPECT_EQ(link.Kind, expected.Kind);
        EXPECT_EQ(link.MidCoord, expected.MidCoord);
        EXPECT_EQ(link.StartOffset, 0);
        EXPECT_EQ(link.EndOffset, 0);
        EXPECT_EQ(link.FromElement, p.from);
        EXPECT_EQ(link.ToElement, p.to);
    }
    EXPECT_EQ(edit::linkBetweenCentres(scheme, 3, 3).Kind, model::KindVerticalFirst);
}

// Only a move across the middle segment re-routes it, by exactly that much.
TEST(ShiftMiddleSegment, MovesOnlyAcrossTheSegment) {
    const struct {
        const char *name;
        int kind;
        std::int32_t dx, dy;
        bool changed;
        std::int32_t mid;
    } cases[] = {
        {"VerticalMiddleRight", 1, 8, 0, true, 208},    {"VerticalMiddleLeft", 1, -8, 0, true, 192},
        {"VerticalMiddleDown", 1, 0, 8, false, 200},    {"HorizontalMiddleUp", 2, 0, -8, true, 192},
        {"HorizontalMiddleLeft", 2, -8, 0, false, 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        model::Scheme scheme = makeScheme({{100, 100}, {300, 300}}, {{1, 2, c.kind, 200, 3, -4}});
        // The middle segment of kind 1 is vertical, so only dx counts: 200 + 8 = 208. That of kind
        // 2 is horizontal, so only dy counts. The offsets 3 and -4 are non-zero so that a shift
        // which reset them would show.
        EXPECT_EQ(edit::shiftMiddleSegment(scheme, 1, c.dx, c.dy), c.changed);
        const model::TSchemeLink &link = scheme.Links[1];
        EXPECT_EQ(link.MidCoord, c.mid);
        EXPECT_EQ(link.Kind, c.kind);
        EXPECT_EQ(link.StartOffset, 3);
        EXPECT_EQ(link.EndOffset, -4);
    }
}

} // namespace

} // namespace keyboard_editing_test
