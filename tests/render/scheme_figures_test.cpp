/*
 * Checks the list of figures that a scheme is turned into, by coordinates and without painting
 * anything. Each figure is put into a short line of text, so an expected drawing reads as a list
 * of strings and a mismatch shows which figure is wrong. The tests cover the drawing order, what
 * remains of the list when an item fails, and the figures of a single link. Schemes number their
 * elements from 1, and links refer to them by those numbers.
 */
#include "render/scheme_figures.h"

#include "support/scheme_building.h"

#include <gtest/gtest.h>

#include <climits>

namespace scheme_figures_test {

namespace {

using render::Box;
using render::Spot;

// A figure list in short: "line 118,100 200,100 ..." for a link line, "dot x1,y1,x2,y2",
// "frame ...", "picture x,y name", "background ...", "grid step columns rows".
struct Describe {
    // The overloads together cover the types a figure can hold; std::visit does not compile if one
    // of them has no match.
    std::string operator()(const render::Background &f) const { return "background " + box(f.box); }
    std::string operator()(const render::GridDots &f) const {
        return "grid " + std::to_string(f.step) + " " + std::to_string(f.columns) + " " +
               std::to_string(f.rows);
    }
    std::string operator()(const render::LinkLine &f) const {
        std::string text = "line";
        for (Spot s : f.corners)
            text += " " + std::to_string(s.x) + "," + std::to_string(s.y);
        return text;
    }
    std::string operator()(const render::EndDot &f) const { return "dot " + box(f.box); }
    std::string operator()(const render::Frame &f) const { return "frame " + box(f.box); }
    // An element without a file name leaves the text ending in a space, as in "picture 84,84 " in
    // the expected lists below.
    std::string operator()(const render::PictureAt &f) const {
        return "picture " + std::to_string(f.corner.x) + "," + std::to_string(f.corner.y) + " " +
               f.fileName;
    }
    static std::string box(const Box &b) {
        return std::to_string(b.x1) + "," + std::to_string(b.y1) + "," + std::to_string(b.x2) +
               "," + std::to_string(b.y2);
    }
};

// Keeps the order of the list, so comparing the result also checks the drawing order.
std::vector<std::string> described(const render::Figures &figures) {
    std::vector<std::string> lines;
    for (const render::Figure &figure : figures.list)
        lines.push_back(std::visit(Describe{}, figure));
    return lines;
}

TEST(SchemeFigures, ComeInDrawingOrderWithTheCanvasCoordinates) {
    struct Case {
        const char *name;
        model::Scheme scheme;
        bool grid;
        std::vector<std::string> figures;
    };
    // Works on its own copy of the scheme and gives element 1 the name p1.bmp, so a picture in the
    // list can be traced to its element.
    auto named = [](model::Scheme scheme) {
        for (int i = 1; i <= scheme.ElementCount; ++i)
            scheme.Elements[i].FileName = "p" + std::to_string(i) + ".bmp";
        return scheme;
    };
    // Links come before elements, and a frame before its picture. For kind 1 from (100,100) to
    // (300,200) with the bend at 200, the line leaves at 100 + 18 = 118, turns at x 200 and stops
    // at 300 - 21 = 279; the dot reaches 3 around that end. Frames reach 17 from the centre and
    // pictures start 16 before it. Kind 2 swaps the axes, and with its bend level with the
    // target's centre it arrives at 300 + 21 = 321.
    const Case cases[] = {
        {"empty, no grid", {}, false, {"background -1,-1,458,482"}},
        {"empty, grid", {}, true, {"background -1,-1,458,482", "grid 8 58 61"}},
        {"kind 1",
         named(testing_support::makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}})),
         false,
         {"background -1,-1,458,482", "line 118,100 200,100 200,200 279,200", "dot 276,197,282,203",
          "frame 83,83,117,117", "picture 84,84 p1.bmp", "frame 283,183,317,217",
          "picture 284,184 p2.bmp"}},
        {"kind 2 and a kind 3 drawing nothing",
         named(testing_support::makeScheme({{100, 100}, {200, 300}},
                                           {{1, 2, 3, 250}, {1, 2, 2, 300}})),
         false,
         {"background -1,-1,458,482", "line 100,118 100,300 200,300 200,321", "dot 197,318,203,324",
          "frame 83,83,117,117", "picture 84,84 p1.bmp", "frame 183,283,217,317",
          "picture 184,284 p2.bmp"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(described(render::schemeFigures(c.scheme, {c.grid})), c.figures) << c.name;
}

// A link end outside the table ends the list there; an item whose sums leave the 32-bit range
// ends where its arithmetic fails, is named, and the items after it follow.
TEST(SchemeFigures, AFailingItemKeepsTheFiguresBeforeIt) {
    const std::string max = std::to_string(INT_MAX);
    struct Case {
        const char *name;
        model::Scheme scheme;
        std::string error;
        std::vector<std::string> overflows;
        std::vector<std::string> figures;
    };
    // The offsets decide which part fails. With the target at INT_MAX - 5, the arrival (+21) and
    // the frame (+17) both overflow. At INT_MAX - 22 the arrival is INT_MAX - 1 and fits, the dot
    // (+3) does not, and the frame ends at INT_MAX - 5 and fits. INT_MIN + 3 fails when 17 is
    // subtracted.
    const Case cases[] = {
        {"a link end past the table: the links before it only",
         testing_support::makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}, {1, 21, 1, 9}}),
         "Range check error",
         {},
         {"background -1,-1,458,482", "line 118,100 200,100 200,200 279,200",
          "dot 276,197,282,203"}},
        {"an arrival beyond 32 bits: the segments up to it, then the elements that fit",
         testing_support::makeScheme({{100, 100}, {INT_MAX - 5, 100}}, {{1, 2, 1, INT_MAX}}),
         "",
         {"link 1-2 at " + max + ",0,0", "element at " + std::to_string(INT_MAX - 5) + ",100"},
         {"background -1,-1,458,482", "line 118,100 " + max + ",100 " + max + ",100",
          "frame 83,83,117,117", "picture 84,84 "}},
        {"a dot beyond 32 bits: the whole line, no dot, then every element",
         testing_support::makeScheme({{100, 100}, {INT_MAX - 22, 100}}, {{1, 2, 1, INT_MAX}}),
         "",
         {"link 1-2 at " + max + ",0,0"},
         {"background -1,-1,458,482",
          "line 118,100 " + max + ",100 " + max + ",100 " + std::to_string(INT_MAX - 1) + ",100",
          "frame 83,83,117,117", "picture 84,84 ",
          "frame " + std::to_string(INT_MAX - 39) + ",83," + std::to_string(INT_MAX - 5) + ",117",
          "picture " + std::to_string(INT_MAX - 38) + ",84 "}},
        {"an element beyond 32 bits: the elements around it",
         testing_support::makeScheme({{100, 100}, {100, INT_MIN + 3}, {200, 200}}),
         "",
         {"element at 100," + std::to_string(INT_MIN + 3)},
         {"background -1,-1,458,482", "frame 83,83,117,117", "picture 84,84 ",
          "frame 183,183,217,217", "picture 184,184 "}},
    };
    for (const Case &c : cases) {
        render::Figures figures = render::schemeFigures(c.scheme, {});
        // The two kinds of failure are kept apart: a bad link end sets the error, while an
        // overflow adds a name to overflows and leaves the error empty.
        EXPECT_EQ(figures.error, c.error) << c.name;
        EXPECT_EQ(figures.overflows, c.overflows) << c.name;
        EXPECT_EQ(described(figures), c.figures) << c.name;
    }
}

} // namespace

namespace {

// A link of a scheme is drawn between its elements' centres; an end that names no element in
// use gives nothing, where the scheme's drawing would raise.
TEST(LinkFigures, OfASchemesLinkJoinTheCentresOfItsElements) {
    struct Case {
        const char *name;
        testing_support::LinkFields link;
        std::vector<std::string> figures;
    };
    // The kind 2 link runs upwards from (300,200): it leaves at 200 - 18 = 182, crosses at y 150
    // and reaches element 1 from below at 100 + 21 = 121. The scheme has two elements, so 0 and 3
    // name none in use, and 21 lies past the table itself.
    const Case cases[] = {
        {"kind 1", {1, 2, 1, 200}, {"line 118,100 200,100 200,200 279,200", "dot 276,197,282,203"}},
        {"kind 2", {2, 1, 2, 150}, {"line 300,182 300,150 100,150 100,121", "dot 97,118,103,124"}},
        {"from no element", {0, 2, 1, 200}, {}},
        {"to an element past the count", {1, 3, 1, 200}, {}},
        {"to a slot past the table", {1, 21, 1, 200}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::Scheme scheme = testing_support::makeScheme({{100, 100}, {300, 200}});
        render::Figures figures = render::linkFigures(scheme, testing_support::makeLink(c.link));
        EXPECT_EQ(described(figures), c.figures);
        // Holds for the bad ends too: here they give an empty list and no range error, unlike the
        // same link inside schemeFigures.
        EXPECT_TRUE(figures.error.empty());
    }
}

} // namespace

} // namespace scheme_figures_test
