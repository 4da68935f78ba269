/*
 * Checks rectangle membership and the square built around a centre against literal corners, and
 * requires a platform::RunError when a corner cannot be held in 32 bits.
 */
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace geometry_test {

namespace {

using model::Point;
using model::Rect;

TEST(Rect, HoldsItsLeftAndTopSidesButNotItsRightAndBottomOnes) {
    const Rect box{10, 20, 13, 22};
    const struct {
        Point p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},  {{12, 21}, true},  {{13, 20}, false}, {{10, 22}, false},
        {{9, 20}, false},  {{10, 19}, false}, {{12, 22}, false}, {{11, 21}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(box.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE((Rect{5, 5, 5, 9}.contains({5, 5}))) << "an empty box holds nothing";
}

TEST(SquareAround, SpansHalfTheSizeOnEachSideOfTheCentre) {
    // The literal corners pin both constants: 100 - 84 gives 16 for FocusHalf and -3 - (-6) gives
    // 3 for DotRadius.
    EXPECT_EQ(model::squareAround({100, 50}, model::FocusHalf), (Rect{84, 34, 116, 66}));
    EXPECT_EQ(model::squareAround({-3, 0}, model::DotRadius), (Rect{-6, -3, 0, 3}));
}

TEST(SquareAround, BeyondTheIntegersIsAnOverflow) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    // The right side would be top - 16 + 17, one past the largest value; in the next line bottom +
    // 2 - 3 is one below the smallest.
    EXPECT_THROW(model::squareAround({top - 16, 0}, 17), platform::RunError);
    EXPECT_THROW(model::squareAround({0, bottom + 2}, 3), platform::RunError);
    // Both extremes are reached exactly, top on the right and bottom at the top, and still fit.
    EXPECT_NO_THROW(model::squareAround({top - 17, bottom + 17}, 17));
}

} // namespace

} // namespace geometry_test
