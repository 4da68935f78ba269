#include "edit/palette_scroll.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace palette_scroll_test {

namespace {

using Moves = std::vector<std::pair<int, int>>; // scroll-bar position, PaletteTop reached

struct ScrollCase {
    int count;  // LibraryCount
    int top100; // PaletteTop after a jump from position 0 to 100
    Moves up;   // moving 1 at a time from 0 to 100
    Moves down; // and back from 100 to 0
};

// Each step counts 100 div (LibraryCount - 16) positions. Moves of one entry are held back,
// except the moves to 0 and to the last full page, so 17 entries scroll at position 100.
const ScrollCase ScrollCases[] = {
    {17, 1, {{100, 1}}, {{99, 0}}},
    {18, 2, {{100, 2}}, {{49, 0}}},
    {19, 3, {{66, 2}, {99, 3}}, {{65, 1}, {32, 0}}},
    {20, 4, {{50, 2}, {100, 4}}, {{74, 2}, {24, 0}}},
    {21, 5, {{40, 2}, {80, 4}, {100, 5}}, {{79, 3}, {39, 1}, {19, 0}}},
    {22, 6, {{32, 2}, {64, 4}, {96, 6}}, {{79, 4}, {47, 2}, {15, 0}}},
    {23, 7, {{28, 2}, {56, 4}, {84, 6}, {98, 7}}, {{83, 5}, {55, 3}, {27, 1}, {13, 0}}},
    {24, 8, {{24, 2}, {48, 4}, {72, 6}, {96, 8}}, {{83, 6}, {59, 4}, {35, 2}, {11, 0}}},
    {25,
     9,
     {{22, 2}, {44, 4}, {66, 6}, {88, 8}, {99, 9}},
     {{87, 7}, {65, 5}, {43, 3}, {21, 1}, {10, 0}}},
    {26,
     10,
     {{20, 2}, {40, 4}, {60, 6}, {80, 8}, {100, 10}},
     {{89, 8}, {69, 6}, {49, 4}, {29, 2}, {9, 0}}},
    {27,
     11,
     {{18, 2}, {36, 4}, {54, 6}, {72, 8}, {90, 10}, {99, 11}},
     {{89, 9}, {71, 7}, {53, 5}, {35, 3}, {17, 1}, {8, 0}}},
    {28,
     12,
     {{16, 2}, {32, 4}, {48, 6}, {64, 8}, {80, 10}, {96, 12}},
     {{87, 10}, {71, 8}, {55, 6}, {39, 4}, {23, 2}, {7, 0}}},
    // 29 and 31 entries: a jump goes one beyond the last full page, stepping stops on it.
    {29,
     14,
     {{14, 2}, {28, 4}, {42, 6}, {56, 8}, {70, 10}, {84, 12}, {91, 13}},
     {{83, 11}, {69, 9}, {55, 7}, {41, 5}, {27, 3}, {13, 1}, {6, 0}}},
    {30,
     14,
     {{14, 2}, {28, 4}, {42, 6}, {56, 8}, {70, 10}, {84, 12}, {98, 14}},
     {{90, 12}, {76, 10}, {62, 8}, {48, 6}, {34, 4}, {20, 2}, {6, 0}}},
    {31,
     16,
     {{12, 2}, {24, 4}, {36, 6}, {48, 8}, {60, 10}, {72, 12}, {84, 14}, {90, 15}},
     {{83, 13}, {71, 11}, {59, 9}, {47, 7}, {35, 5}, {23, 3}, {11, 1}, {5, 0}}},
};

// Moves the scroll bar through the positions; the positions that repaint and where to.
Moves moveThrough(edit::PaletteState &state, int count, int from, int to) {
    Moves moves;
    for (int position = from;; position += from < to ? 1 : -1) {
        if (edit::scrollPalette(state, count, position))
            moves.emplace_back(position, state.PaletteTop);
        if (position == to)
            return moves;
    }
}

std::vector<ScrollCase> everyLibrarySize() {
    std::vector<ScrollCase> cases;
    for (int count = 0; count <= 16; ++count)
        cases.push_back({count, 0, {}, {}}); // the palette never moves
    cases.insert(cases.end(), std::begin(ScrollCases), std::end(ScrollCases));
    return cases;
}

TEST(PaletteScroll, EveryLibrarySizeUpAndBack) {
    for (const ScrollCase &c : everyLibrarySize()) {
        SCOPED_TRACE("LibraryCount " + std::to_string(c.count));
        edit::PaletteState state;
        EXPECT_EQ(moveThrough(state, c.count, 0, 100), c.up);
        EXPECT_EQ(moveThrough(state, c.count, 100, 0), c.down);
        EXPECT_EQ(state.PaletteTop, 0);
        edit::PaletteState jumped;
        edit::scrollPalette(jumped, c.count, 100);
        EXPECT_EQ(jumped.PaletteTop, c.top100);
    }
}

TEST(PaletteScroll, Jumps) {
    const struct {
        int count, from, position;
        std::optional<int> top;
    } cases[] = {
        {20, 0, 25, std::nullopt}, // 1 differs from 0 by only 1
        {20, 0, 50, 2},
        {18, 2, 99, std::nullopt},
        {31, 0, 18, 3}, // odd: the left column shows the entries 3, 5, 7, ...
        {31, 0, 96, 16},
        {29, 0, 98, 14},
        {29, 12, 91, 13}, // the last full page is reached from one entry before it
        {17, 1, 0, 0},
        {16, 0, 100, std::nullopt},
        {0, 0, 100, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(edit::scrolledTop(c.count, c.position, c.from), c.top)
            << c.count << " entries, from " << c.from << " to position " << c.position;
}

} // namespace

namespace {

struct WheelCase {
    int count;             // LibraryCount
    int entries;           // moved by each notch or key
    std::vector<int> tops; // PaletteTop after each move from 0, then after each move back
};

// A wheel notch moves one row of two entries and a page key sixteen, to the last full page
// and back to the first entry; each position goes through the scroll bar's own mapping.
const WheelCase WheelCases[] = {
    {17, 2, {1, 0}},
    {17, 16, {1, 0}},
    {20, 2, {2, 4, 2, 0}},
    {20, 16, {4, 0}},
    {31, 2, {2, 4, 6, 8, 10, 12, 14, 15, 13, 11, 9, 7, 5, 3, 1, 0}},
    {31, 16, {15, 0}},
};

TEST(PaletteWheel, MovesARowOrAPageThroughTheScrollBarsMapping) {
    for (const WheelCase &c : WheelCases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries by " << c.entries);
        edit::PaletteState state;
        int direction = c.entries;
        std::vector<int> tops;
        while (tops.size() < c.tops.size()) {
            std::optional<int> position =
                edit::positionMovedBy(c.count, state.PaletteTop, direction);
            if (!position) {
                ASSERT_GT(direction, 0) << "stuck at " << int(state.PaletteTop);
                direction = -direction;
                continue;
            }
            ASSERT_GE(*position, 0);
            ASSERT_LE(*position, 100);
            ASSERT_TRUE(edit::scrollPalette(state, c.count, *position));
            tops.push_back(state.PaletteTop);
        }
        EXPECT_EQ(tops, c.tops);
        EXPECT_FALSE(edit::positionMovedBy(c.count, 0, -c.entries)) << "none above the first";
    }
}

TEST(PaletteWheel, SixteenEntriesOrFewerNeverMove) {
    for (int count : {0, 1, 16})
        EXPECT_FALSE(edit::positionMovedBy(count, 0, 2)) << count;
}

struct EntryCase {
    int count, top;
    model::Point at;
    std::optional<int> entry;
};

TEST(PaletteEntryAt, NamesTheEntryInTheCellUnderAPoint) {
    const EntryCase cases[] = {
        {20, 0, {0, 0}, 0},      {20, 0, {127, 0}, 1},    {20, 0, {128, 0}, {}},
        {20, 0, {10, 64}, 2},    {20, 4, {100, 480}, 19}, {20, 0, {100, 480}, 15},
        {10, 0, {100, 400}, {}}, {20, 0, {-1, 10}, {}},   {31, 15, {0, 0}, 15},
        {20, 0, {10, 512}, {}},
    };
    for (const EntryCase &c : cases)
        EXPECT_EQ(edit::paletteEntryAt(c.count, c.top, c.at), c.entry)
            << c.count << " " << c.top << " " << c.at.x << "," << c.at.y;
}

} // namespace

} // namespace palette_scroll_test
