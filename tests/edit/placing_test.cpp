/*
 * Checks the two halves of dragging a library entry from the palette onto a scheme: the press that
 * turns a point into an entry index, and the drop that appends an element with that entry's
 * FileName. DragIndex carries the choice from one half to the other. A successful drop resets it
 * to -1, while a drop that is refused or raises an error leaves both it and the element table as
 * they were.
 */
#include "edit/placing.h"

#include "platform/run_error.h"

#include <gtest/gtest.h>

#include <string>

namespace placing_test {

namespace {

using edit::PaletteState;

// The pick uses the whole 64 x 64 block, two blocks a row, from PaletteTop on.
TEST(PalettePick, EntryUnderThePoint) {
    // The expected index is top + 2 * (y / 64) + x / 64 in whole numbers: top 14 at (120, 470)
    // gives 14 + 14 + 1 = 29. The column is not limited to the two shown, so x = 192 counts as
    // column 3 and (192, 470) gives 14 + 3 = 17.
    const struct {
        int top, x, y, picked;
    } cases[] = {
        {0, 20, 20, 0}, {0, 80, 20, 1},   {0, 20, 80, 2},     {0, 150, 20, 2},    {0, 192, 470, 17},
        {0, 0, 0, 0},   {0, 63, 63, 0},   {0, 64, 63, 1},     {0, 63, 64, 2},     {0, 9, 55, 0},
        {3, 20, 20, 3}, {3, 80, 200, 10}, {16, 192, 480, 33}, {14, 120, 470, 29},
    };
    for (const auto &c : cases) {
        PaletteState state;
        state.PaletteTop = c.top;
        edit::pickPaletteEntry(state, {c.x, c.y});
        EXPECT_EQ(state.DragIndex, c.picked)
            << "PaletteTop " << c.top << ", press at " << c.x << "," << c.y;
    }
}

// Every record of the element table, in use or not.
bool sameElements(const model::Scheme &a, const model::Scheme &b) {
    for (int i = 1; i <= model::MaxElements; ++i) {
        const model::TSchemeElement &x = a.Elements[i], &y = b.Elements[i];
        if (x.X != y.X || x.Y != y.Y || !(x.FileName == y.FileName))
            return false;
    }
    return true;
}

class Placing : public testing::Test {
protected:
    void SetUp() override {
        // Each name carries its index, so the FileName of a placed element tells which entry it
        // came from.
        for (int i = 0; i < 4; ++i)
            library.LibraryTable[i].FileName = "e" + std::to_string(i) + ".bmp";
        library.LibraryCount = 4;
        // Entries past the count hold names that must never be placed.
        library.LibraryTable[4].FileName = "stale.bmp";
    }

    bool drop(int picked, int x, int y) {
        state.DragIndex = picked;
        return edit::placePickedEntry(state, selection, scheme, library, {x, y});
    }

    PaletteState state;
    edit::Selection selection;
    model::Scheme scheme;
    model::Library library;
};

TEST_F(Placing, DropAppendsTheEntryAtTheDropPoint) {
    EXPECT_TRUE(drop(2, 101, 37));
    ASSERT_EQ(scheme.ElementCount, 1);
    EXPECT_EQ(scheme.Elements[1].X, 101); // not moved to the grid
    EXPECT_EQ(scheme.Elements[1].Y, 37);
    EXPECT_EQ(scheme.Elements[1].FileName.str(), "e2.bmp");
    EXPECT_EQ(state.DragIndex, -1);

    EXPECT_TRUE(drop(0, 0, 0));
    EXPECT_TRUE(drop(0, -5, 500));
    ASSERT_EQ(scheme.ElementCount, 3);
    EXPECT_EQ(scheme.Elements[2].FileName, scheme.Elements[3].FileName);
    EXPECT_EQ(scheme.Elements[3].X, -5);
    EXPECT_EQ(scheme.Elements[3].Y, 500);
}

TEST_F(Placing, DropWithoutALoadedEntryDoesNothing) {
    // -1 is no pick and 4 equals LibraryCount, one past the last loaded entry. 33 is an index that
    // a press to the right of the columns can produce, as the pick table shows.
    for (int picked : {-1, 4, 30, 31, 33}) {
        SCOPED_TRACE(picked);
        model::Scheme before = scheme;
        EXPECT_FALSE(drop(picked, 50, 50));
        EXPECT_EQ(scheme.ElementCount, 0);
        EXPECT_TRUE(sameElements(scheme, before));
        EXPECT_EQ(state.DragIndex, picked);
    }
}

TEST_F(Placing, FullTableRefusesTheDrop) {
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(drop(1, i, i));
    model::Scheme before = scheme;
    state.DragIndex = 3;
    try {
        edit::placePickedEntry(state, selection, scheme, library, {200, 200});
        ADD_FAILURE() << "no error";
    } catch (const platform::RunError &error) {
        EXPECT_STREQ(error.what(), "Range check error");
    }
    EXPECT_EQ(scheme.ElementCount, 20);
    // Comparing the whole table catches a record written before the error was raised, which
    // ElementCount alone would not show.
    EXPECT_TRUE(sameElements(scheme, before));
    EXPECT_EQ(state.DragIndex, 3);
}

} // namespace

} // namespace placing_test
