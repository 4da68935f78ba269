#include "edit/canvas_mouse.h"
#include "edit/deleting.h"
#include "editing_fixture.h"

#include <utility>
#include <vector>

namespace {

using edit::MouseButton;
using testing_support::Centre;
using testing_support::EditingTest;
using testing_support::LinkFields;
using testing_support::makeScheme;

using Ends = std::pair<int, int>;

std::vector<std::int32_t> elementXs(const model::Scheme &scheme) {
    std::vector<std::int32_t> xs;
    for (int i = 1; i <= scheme.ElementCount; ++i)
        xs.push_back(scheme.Elements[i].X);
    return xs;
}

std::vector<Ends> linkEnds(const model::Scheme &scheme) {
    std::vector<Ends> ends;
    for (int i = 1; i <= scheme.LinkCount; ++i)
        ends.push_back({scheme.Links[i].FromElement, scheme.Links[i].ToElement});
    return ends;
}

// Elements 1 to 4 centred at x = 100, 200, 300, 400, joined by the given links of kind 1.
model::Scheme fourElements(std::initializer_list<LinkFields> links) {
    return makeScheme({{100, 50}, {200, 50}, {300, 50}, {400, 50}}, links);
}

struct DeleteCase {
    const char *name;
    model::Scheme scheme;
    int segmentHit, curElement, curLink;
    // What remains: the elements by their x, the links by their ends (x of MidCoord for
    // links told apart by it), and whether the refusal was shown.
    std::vector<std::int32_t> elements;
    std::vector<Ends> links;
    bool refused;
};

void PrintTo(const DeleteCase &c, std::ostream *out) {
    *out << c.name;
}

std::vector<DeleteCase> deleteCases() {
    return {
        {"UnlinkedElement", fourElements({}), 0, 2, 0, {100, 300, 400}, {}, false},
        {"RenumbersLinkEnds",
         fourElements({{1, 3, 1, 0}, {4, 3, 1, 0}}),
         0,
         2,
         0,
         {100, 300, 400},
         {{1, 2}, {3, 2}},
         false},
        {"TargetOfALink",
         fourElements({{1, 3, 1, 0}, {4, 3, 1, 0}}),
         0,
         3,
         0,
         {100, 200, 300, 400},
         {{1, 3}, {4, 3}},
         true},
        {"SourceOfALink",
         fourElements({{2, 4, 1, 0}}),
         0,
         2,
         0,
         {100, 200, 300, 400},
         {{2, 4}},
         true},
        {"OnlyLinkedToItself",
         fourElements({{2, 2, 1, 0}}),
         0,
         2,
         0,
         {100, 200, 300, 400},
         {{2, 2}},
         true},
        {"LastElement", fourElements({{1, 2, 1, 0}}), 0, 4, 0, {100, 200, 300}, {{1, 2}}, false},
        {"LinkTwoOfFour",
         fourElements({{1, 2, 1, 0}, {2, 3, 1, 0}, {3, 4, 1, 0}, {4, 1, 1, 0}}),
         1,
         0,
         2,
         {100, 200, 300, 400},
         {{1, 2}, {3, 4}, {4, 1}},
         false},
        {"LinkOnItsSecondSegment",
         fourElements({{1, 2, 1, 0}}),
         2,
         1,
         1,
         {100, 200, 300, 400},
         {{1, 2}},
         false},
        {"LinkOnItsThirdSegment",
         fourElements({{1, 2, 1, 0}}),
         3,
         1,
         1,
         {100, 200, 300, 400},
         {{1, 2}},
         false},
        // An index above the records in use deletes nothing, not even the last record.
        {"ElementIndexAboveTheCount",
         makeScheme({{100, 50}, {200, 50}}, {{1, 2, 1, 0}}),
         0,
         3,
         0,
         {100, 200},
         {{1, 2}},
         false},
        {"LinkIndexAboveTheCount",
         fourElements({{1, 2, 1, 0}}),
         1,
         1,
         2,
         {100, 200, 300, 400},
         {{1, 2}},
         false},
    };
}

class DeletingTest : public EditingTest {
protected:
    void deleteSelection() { edit::deleteSelection(context()); }
};

class Delete : public DeletingTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(Delete, RemovesWhatTheLastPressSelected) {
    const DeleteCase &c = GetParam();
    use(c.scheme);
    state.SegmentHit = testing_support::linkSegment(c.segmentHit);
    state.CurElement = c.curElement;
    state.CurLink = c.curLink;

    deleteSelection();

    EXPECT_EQ(windows.questions, QStringList{QString::fromUtf8("Удаляем?")});
    EXPECT_EQ(elementXs(scheme), c.elements);
    EXPECT_EQ(linkEnds(scheme), c.links);
    QStringList refusal{QString::fromUtf8("Есть линии. Удалять нельзя!")};
    EXPECT_EQ(windows.messages, c.refused ? refusal : QStringList());
    EXPECT_TRUE(windows.errors.isEmpty());
    // The selection stays for the next delete.
    EXPECT_EQ(state.SegmentHit, testing_support::linkSegment(c.segmentHit));
    EXPECT_EQ(state.CurElement, c.curElement);
    EXPECT_EQ(state.CurLink, c.curLink);
    EXPECT_TRUE(windows.saveEnabled);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(bitmap, freshDrawing());
}

INSTANTIATE_TEST_SUITE_P(Cases, Delete, ::testing::ValuesIn(deleteCases()),
                         [](const auto &info) { return std::string(info.param.name); });

class Deleting : public DeletingTest {
protected:
    void press(MouseButton button, std::int32_t x, std::int32_t y) {
        EditingTest::press(x, y, button);
        release(x, y);
    }
};

TEST_F(Deleting, CancelChangesNothingAndDoesNotRepaint) {
    use(fourElements({}));
    state.CurElement = 2;
    windows.confirmAnswers = {false};
    deleteSelection();
    EXPECT_EQ(elementXs(scheme), (std::vector<std::int32_t>{100, 200, 300, 400}));
    EXPECT_EQ(windows.questions.size(), 1);
    EXPECT_FALSE(windows.saveEnabled);
    EXPECT_EQ(repaints, 0);
}

TEST_F(Deleting, TwiceAfterOnePressRemovesTheElementThatMovedDown) {
    use(fourElements({}));
    press(MouseButton::Right, 200, 50);
    deleteSelection();
    deleteSelection();
    EXPECT_EQ(elementXs(scheme), (std::vector<std::int32_t>{100, 400}));
    EXPECT_EQ(windows.questions.size(), 2);
}

TEST_F(Deleting, APressOnFreeCanvasSelectsTheLastElement) {
    use(makeScheme({{100, 50}, {200, 50}, {300, 50}}, {{1, 2, 1, 150}}));
    press(MouseButton::Left, 300, 300);
    deleteSelection();
    EXPECT_EQ(elementXs(scheme), (std::vector<std::int32_t>{100, 200}));
    EXPECT_EQ(repaints, 1);
}

TEST_F(Deleting, ALinkThatChangedShapeIsNotDeleted) {
    use(makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}}));
    EditingTest::press(150, 100, MouseButton::Left);
    move(150, 130);
    release(150, 130);
    ASSERT_EQ(state.SegmentHit, edit::LinkSegment::Middle);
    deleteSelection();
    EXPECT_EQ(scheme.LinkCount, 1);
}

TEST_F(Deleting, RecordsMoveWholeAndTheLastSlotKeepsItsCopy) {
    use(fourElements({}));
    scheme.Elements[3].Align = 0x5A;
    state.CurElement = 2;
    deleteSelection();
    EXPECT_EQ(scheme.Elements[2].Align, 0x5A);
    EXPECT_EQ(scheme.Elements[3].X, 400);
    EXPECT_EQ(scheme.Elements[4].X, 400);
}

struct RangeCase {
    const char *name;
    model::Scheme scheme;
    int segmentHit, curElement, curLink;
};

// Element 0 before any press, a count of zero: the range error, nothing changed, no repaint.
TEST_F(Deleting, AnIndexOfZeroOrAnEmptyTableIsARangeError) {
    const RangeCase cases[] = {
        {"NoPressYet", fourElements({}), 0, 0, 0},
        {"NoElements", makeScheme({}), 0, 0, 0},
        {"ElementsGoneSinceThePress", makeScheme({}), 0, 3, 0},
        {"LinksGoneSinceThePress", fourElements({}), 1, 1, 2},
    };
    for (const RangeCase &c : cases) {
        use(c.scheme);
        windows.errors.clear();
        state.SegmentHit = testing_support::linkSegment(c.segmentHit);
        state.CurElement = c.curElement;
        state.CurLink = c.curLink;
        std::string message;
        try {
            deleteSelection();
        } catch (const platform::RunError &error) {
            message = error.what();
        }
        EXPECT_EQ(message, "Range check error") << c.name;
        EXPECT_EQ(elementXs(scheme), elementXs(c.scheme)) << c.name;
        EXPECT_EQ(scheme.LinkCount, c.scheme.LinkCount) << c.name;
        EXPECT_TRUE(windows.saveEnabled) << c.name;
        EXPECT_EQ(repaints, 0) << c.name;
    }
}

} // namespace
