/*
 * Checks the items that describe the canvas and the palette to a screen reader, and the Qt
 * accessibility interfaces that expose such items. The first three tests call canvasItems and
 * paletteItems directly on small schemes and libraries. The last one registers a hand-made source
 * on a plain widget, so it covers the interface layer without an editor. Its callbacks capture
 * local variables by reference, which lets the test change the items and see the interfaces
 * follow.
 */
#include "app/accessible_items.h"
#include "app/accessible_views.h"

#include "support/scheme_building.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

namespace accessible_views_test {

namespace {

using testing_support::makeScheme;

// Fills the table from index 0, with LibraryCount as the next free slot. Scheme elements, by
// contrast, are numbered from 1 in these tests.
model::Library libraryOf(std::initializer_list<std::pair<const char *, const char *>> entries) {
    model::Library library;
    for (auto [file, caption] : entries) {
        library.LibraryTable[library.LibraryCount].FileName = file;
        library.LibraryTable[library.LibraryCount].Caption = caption;
        library.LibraryCount = library.LibraryCount + 1;
    }
    return library;
}

// Elements say where they stand and what they are linked to; links, what they join.
TEST(CanvasItems, NameElementsByCaptionAndLinksByTheirEnds) {
    model::Library library = libraryOf({{"r.bmp", "Resistor"}, {"d.bmp", "Diode"}});
    // Each link is given as from, to, kind and middle coordinate. The second joins element 1 to
    // itself.
    model::Scheme scheme = makeScheme({{120, 80}, {300, 200}, {50, 400}},
                                      {{1, 2, 1, 200}, {1, 1, 2, 80}, {2, 3, 2, 300}});
    scheme.Elements[1].FileName = "r.bmp";
    scheme.Elements[2].FileName = "d.bmp";
    scheme.Elements[3].FileName = "lamp.bmp"; // not in the library
    std::vector<app::AccessibleItem> items = app::canvasItems(scheme, library);
    // Three elements come first, then three links, so items[3] is link 1. The size is asserted
    // because the lines below index the list.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].name, "Resistor");
    EXPECT_EQ(items[0].description, "at 120, 80; linked to Diode, itself");
    // Links count from both ends: Resistor is where link 1 starts, lamp.bmp is where link 3 ends.
    EXPECT_EQ(items[1].description, "at 300, 200; linked to Resistor, lamp.bmp");
    EXPECT_EQ(items[2].name, "lamp.bmp");
    EXPECT_EQ(items[3].name, "link from Resistor to Diode");
    EXPECT_EQ(items[4].name, "link from Resistor to Resistor");
    // The kind decides the axis of the middle coordinate: 200 is an x for kind 1, 300 is a y for
    // kind 2.
    EXPECT_EQ(items[3].description, "horizontal first, middle segment at x 200");
    EXPECT_EQ(items[5].description, "vertical first, middle segment at y 300");
    // The element's box is its frame; the link's box holds its start, corners and dot.
    EXPECT_EQ(items[0].box, (model::Rect{103, 63, 137, 97}));
    const model::Rect link = items[3].box;
    // The link starts just right of the source's frame, at the height of its centre, 80. The
    // bottom is the dot's: 200 + 3.
    EXPECT_EQ(link.x1, 138);
    EXPECT_EQ(link.y1, 80);
    EXPECT_EQ(link.x2, 282); // the dot's box ends at 279 + 3
    EXPECT_EQ(link.y2, 203);
}

TEST(CanvasItems, ALinkPastTheTableIsNamedByNumberAndHasNoBox) {
    // The scheme has one element, so end 7 has no caption or file name to show. With an empty
    // library, element 1 goes by its file name.
    model::Scheme scheme = makeScheme({{100, 100}}, {{1, 7, 1, 200}});
    scheme.Elements[1].FileName = "r.bmp";
    std::vector<app::AccessibleItem> items = app::canvasItems(scheme, {});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].name, "link from r.bmp to element 7");
    // Left not less than right means the box is empty.
    EXPECT_GE(items[1].box.x1, items[1].box.x2);
}

TEST(PaletteItems, CellsFromTheTopEntryTwoARow) {
    model::Library library =
        libraryOf({{"a.bmp", "A"}, {"b.bmp", "B"}, {"c.bmp", "C"}, {"d.bmp", "D"}, {"e.bmp", "E"}});
    // Entry 2 is at the top and one row is visible. All five entries stay listed, and those out of
    // view get an empty box.
    std::vector<app::AccessibleItem> items = app::paletteItems(library, 2, 1);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].box, model::Rect{}); // scrolled out above
    EXPECT_EQ(items[2].box, (model::Rect{0, 0, 64, 64}));
    EXPECT_EQ(items[3].box, (model::Rect{64, 0, 128, 64}));
    EXPECT_EQ(items[4].box, model::Rect{}); // below the one visible row
    EXPECT_EQ(items[4].name, "E");
    EXPECT_EQ(items[4].description, "e.bmp");
}

// What a screen reader finds on a registered control: its children, their texts, states,
// boxes and action, and the focus event.
TEST(AccessibleViews, ExposeTheItemsOfAControl) {
    // Installed before the control is first queried, as Qt keeps the interface it makes for an
    // object.
    app::installAccessibleFactory();
    QWidget control;
    control.resize(200, 200);
    std::vector<app::AccessibleItem> items = {{"Resistor", "r.bmp", {0, 0, 64, 64}},
                                              {"Diode", "d.bmp", {64, 0, 128, 64}}};
    int focused = 1;
    // No item has this index, so the later check for 1 proves that the callback ran.
    int activated = -1;
    app::AccessibleItemsSource source;
    source.actionName = "place";
    source.items = [&] { return items; };
    source.focusedItem = [&] { return focused; };
    source.isSelected = [&](int i) { return i == 0; };
    // Doubling the boxes shows that the mapping is applied: Diode's box from (64, 0) to (128, 64)
    // becomes 128 x 128 at (128, 0) in the control.
    source.toControl = [](const model::Rect &r) {
        return QRect(r.x1 * 2, r.y1 * 2, (r.x2 - r.x1) * 2, (r.y2 - r.y1) * 2);
    };
    source.activate = [&](int i) { activated = i; };
    app::setAccessibleItems(&control, source);
    control.show();
    control.setFocus();

    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&control);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::List);
    ASSERT_EQ(view->childCount(), 2);
    QAccessibleInterface *diode = view->child(1);
    ASSERT_NE(diode, nullptr);
    EXPECT_EQ(view->child(1), diode); // one interface per position
    EXPECT_EQ(view->indexOfChild(diode), 1);
    EXPECT_EQ(diode->parent(), view);
    EXPECT_EQ(diode->text(QAccessible::Name), "Diode");
    EXPECT_EQ(diode->text(QAccessible::Description), "d.bmp");
    EXPECT_EQ(diode->role(), QAccessible::ListItem);
    EXPECT_EQ(diode->rect().size(), QSize(128, 128));
    // Accessible rectangles are in screen coordinates, hence the mapping to global.
    EXPECT_EQ(diode->rect().topLeft(), control.mapToGlobal(QPoint(128, 0)));
    EXPECT_FALSE(diode->state().selected);
    EXPECT_TRUE(view->child(0)->state().selected);
    QAccessibleActionInterface *action = diode->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{"place"});
    action->doAction("place");
    EXPECT_EQ(activated, 1);
    // The point (130, 10) lies in Diode's doubled box, which starts at x 128, but outside its
    // undoubled one.
    EXPECT_EQ(view->childAt(control.mapToGlobal(QPoint(130, 10)).x(),
                            control.mapToGlobal(QPoint(130, 10)).y()),
              diode);

    // Fewer items: the interface of a position past them is no longer valid.
    items.pop_back();
    // The source reads the same vector, so the removal shows without registering the items again.
    // The pointer to Diode's interface is still held here and must answer that it is invalid.
    EXPECT_EQ(view->childCount(), 1);
    EXPECT_FALSE(diode->isValid());
}

} // namespace

} // namespace accessible_views_test
