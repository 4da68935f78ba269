// The region of a list of boxes, built in one pass, is the region Qt makes by joining them one
// by one: the same pixels in the same rectangles, so that regions compare equal.
#include "platform/box_region.h"

#include <gtest/gtest.h>

#include <random>

namespace box_region_test {

namespace {

// Builds the reference result. Each += lets Qt merge the new box into what is already there, so
// overlaps are counted once. An empty list gives an empty region, and a box of no width or height
// adds nothing.
QRegion joinedOneByOne(const std::vector<QRect> &boxes) {
    QRegion region;
    for (const QRect &box : boxes)
        region += box;
    return region;
}

TEST(BoxRegion, IsTheRegionOfTheBoxesJoinedOneByOne) {
    struct Case {
        const char *what;
        std::vector<QRect> boxes;
    } cases[] = {
        {"none", {}},
        {"an empty box", {QRect(3, 3, 0, 5)}},
        {"one box", {QRect(2, 3, 4, 5)}},
        {"the same box twice", {QRect(2, 3, 4, 5), QRect(2, 3, 4, 5)}},
        {"a box inside another", {QRect(0, 0, 10, 10), QRect(2, 2, 3, 3)}},
        {"side by side, touching", {QRect(0, 0, 4, 4), QRect(4, 0, 4, 4)}},
        {"one above the other, touching", {QRect(0, 0, 4, 4), QRect(0, 4, 4, 4)}},
        {"apart in one row", {QRect(0, 0, 2, 2), QRect(5, 0, 2, 2)}},
        {"crossing", {QRect(0, 4, 12, 1), QRect(5, 0, 1, 12)}},
        {"a link's segments and dot",
         {QRect(117, 100, 84, 1), QRect(200, 100, 1, 100), QRect(200, 200, 82, 1),
          QRect(279, 197, 7, 7), QRect(117, 100, 114, 1), QRect(230, 100, 1, 100),
          QRect(230, 200, 52, 1)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::boxRegion(c.boxes), joinedOneByOne(c.boxes));
    }
}

TEST(BoxRegion, AgreesWithQtForRandomBoxes) {
    // The fixed seed makes the sequence of trials repeatable, so the trial number in a failure
    // message is enough to find the same boxes again.
    std::mt19937 random(7);
    // Thirteen possible sizes on a field of thirty-one places make overlaps, shared edges and
    // repeated coordinates frequent. Size 0 yields empty boxes among the others. The count starts
    // at 1, so the empty list is covered by the table above instead.
    std::uniform_int_distribution<int> place(0, 30), size(0, 12), count(1, 12);
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<QRect> boxes(static_cast<std::size_t>(count(random)));
        for (QRect &box : boxes)
            box = QRect(place(random), place(random), size(random), size(random));
        QRegion expected = joinedOneByOne(boxes), made = platform::boxRegion(boxes);
        ASSERT_EQ(made, expected) << "trial " << trial;
        // Compares the rectangles themselves, in order. The same pixels can be cut into rectangles
        // in several ways, and this pins the cut as well as the area.
        ASSERT_EQ(std::vector<QRect>(made.begin(), made.end()),
                  std::vector<QRect>(expected.begin(), expected.end()))
            << "trial " << trial;
    }
}

} // namespace

} // namespace box_region_test
