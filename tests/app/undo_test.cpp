/*
 * Drives the editor through canvas presses, moves, releases, drops and named actions, and compares
 * copies of the scheme taken before and after to pin down what counts as an undo step. The fixture
 * puts its scheme straight into the session through the probe, so the history starts empty. Each
 * row of Steps makes one kind of step, which EachStep then undoes and redoes. The other tests
 * cover actions that record nothing, the length of the history, gestures cut short by an undo or a
 * second press, and a delete after an undo.
 */
#include "app/editor.h"

#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/library_folder.h"
#include "support/pixels.h"
#include "support/scheme_building.h"
#include "support/scheme_slots.h"

#include <gtest/gtest.h>

#include <functional>

namespace undo_test {

namespace {

using app::MouseButton;
using testing_support::FakeWindow;
using testing_support::sameSlots;

// The editor headless over three elements, the first two linked, with something in the slots
// past the counts so that a restore that forgets them shows.
class Undo : public ::testing::Test {
public:
    Undo() {
        library.writeLibrary(1);
        // The link's 200 is the x of its middle segment, which runs between the heights of the
        // elements at (96, 96) and (304, 200). The tests press at (200, 150) to take hold of it.
        model::Scheme scheme = testing_support::makeScheme(
            {{96, 96, picture.c_str()}, {304, 200, picture.c_str()}, {200, 400, picture.c_str()}},
            {{1, 2, 1, 200}});
        scheme.Elements[9].X = 1234; // slots past the counts
        scheme.Links[5].MidCoord = 4321;
        editor.startUp();
        probe.scheme() = scheme;
        probe.DrawScheme();
    }

    void drag(model::Point from, model::Point to) {
        editor.canvasPressed(MouseButton::Left, from);
        editor.canvasMoved(to);
        editor.canvasReleased(MouseButton::Left, to);
    }

    // The canvas shows exactly what a full repaint of the tables shows.
    bool canvasIsFresh() {
        // The copy has to be taken before DrawScheme, which paints over the same canvas. As a side
        // effect the canvas is left fully repainted, whatever the answer.
        platform::Bitmap shown = editor.canvas().bitmap();
        probe.DrawScheme();
        return shown == editor.canvas().bitmap();
    }

    // The members are public because the functions in Steps reach them from outside the class. The
    // order matters too: the editor is built from windows and the probe from the editor.
    testing_support::LibraryFolder library;
    std::string picture = "p0.bmp";
    FakeWindow windows;
    app::Editor editor{windows};
    app::EditorProbe probe{editor};
};

// The name serves twice: as the test's name and as the word expected after "Undo " and "Redo ".
struct Step {
    const char *name;
    edit::Mode mode;
    std::function<void(Undo &)> act;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Step's namespace. Without
// it a failure would print the struct's raw bytes.
void PrintTo(const Step &step, std::ostream *out) {
    *out << step.name;
}

const Step Steps[] = {
    {"place", edit::Mode::Move,
     [](Undo &t) {
         t.probe.paletteState().DragIndex = 0;
         t.editor.canvasDropped({150, 300});
     }},
    {"link", edit::Mode::Add,
     [](Undo &t) {
         t.drag({96, 96}, {200, 400});
     }},
    {"move", edit::Mode::Move,
     [](Undo &t) {
         t.drag({96, 96}, {150, 170});
     }},
    {"re-route", edit::Mode::Move,
     [](Undo &t) {
         t.drag({200, 150}, {250, 150});
     }},
    {"delete", edit::Mode::Move,
     [](Undo &t) {
         // The third element is the one without a link; a delete of either of the others would be
         // refused and make no step.
         t.editor.canvasPressed(MouseButton::Right, {200, 400});
         t.editor.canvasReleased(MouseButton::Right, {200, 400});
         t.editor.run("deleteSelectionAction");
     }},
    {"new", edit::Mode::Move, [](Undo &t) { t.editor.run("newAction"); }},
};

class EachStep : public Undo, public testing::WithParamInterface<Step> {};

TEST_P(EachStep, IsUndoneAndRedoneByteForByte) {
    const Step &step = GetParam();
    const QString name = QString::fromUtf8(step.name);
    probe.state().Mode = step.mode;
    probe.location().SchemeName = "AMP.";
    const model::Scheme before = editor.session().scheme();
    step.act(*this);
    const model::Scheme after = editor.session().scheme();
    // A row whose action did nothing would make the comparisons after the undo meaningless, so the
    // test stops here.
    ASSERT_FALSE(sameSlots(before, after));
    EXPECT_TRUE(editor.session().canUndo());
    EXPECT_FALSE(editor.session().canRedo());
    EXPECT_EQ(editor.session().undoText(), "Undo " + name);
    EXPECT_EQ(editor.session().redoText(), "Redo");

    // Changed between the step and its undo, to show that undo and redo restore the tables alone.
    // The palette's scroll, the mode and the scheme's name must keep their present values.
    probe.paletteState().PaletteTop = 4;
    editor.run("undoAction");
    EXPECT_TRUE(sameSlots(editor.session().scheme(), before));
    EXPECT_TRUE(canvasIsFresh());
    EXPECT_FALSE(editor.session().canUndo());
    EXPECT_TRUE(editor.session().canRedo());
    EXPECT_EQ(editor.session().undoText(), "Undo");
    EXPECT_EQ(editor.session().redoText(), "Redo " + name);

    editor.run("redoAction");
    EXPECT_TRUE(sameSlots(editor.session().scheme(), after));
    EXPECT_TRUE(canvasIsFresh());
    EXPECT_EQ(editor.session().undoText(), "Undo " + name);
    EXPECT_EQ(editor.canvas().state().Mode, step.mode);
    EXPECT_EQ(editor.palette().state().PaletteTop, 4);
    EXPECT_EQ(editor.session().location().SchemeName, "AMP.");
    EXPECT_TRUE(windows.errors.isEmpty());
}

// GoogleTest does not accept a hyphen in a parameter's name, so "re-route" becomes "reroute".
INSTANTIATE_TEST_SUITE_P(Kinds, EachStep, testing::ValuesIn(Steps), [](const auto &info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
});

// The cases share one editor and one history, so each relies on those before it having left the
// scheme as it was.
TEST_F(Undo, AnActionThatChangesNothingAddsNoStep) {
    const struct {
        const char *what;
        edit::Mode mode;
        std::function<void(Undo &)> act;
    } cases[] = {
        {"a move back onto its grid point", edit::Mode::Move,
         [](Undo &t) {
             t.drag({96, 96}, {97, 98});
         }},
        {"an Add-mode press on a link", edit::Mode::Add,
         [](Undo &t) {
             t.drag({200, 150}, {200, 150});
         }},
        {"a refused delete of a linked element", edit::Mode::Move,
         [](Undo &t) {
             t.editor.canvasPressed(MouseButton::Right, {96, 96});
             t.editor.run("deleteSelectionAction");
         }},
        {"a delete answered Cancel", edit::Mode::Move,
         [](Undo &t) {
             t.windows.confirmAnswers = {false};
             t.editor.canvasPressed(MouseButton::Right, {200, 400});
             t.editor.run("deleteSelectionAction");
         }},
        {"a drop without a picked entry", edit::Mode::Move,
         [](Undo &t) {
             t.editor.canvasDropped({150, 300});
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        probe.state().Mode = c.mode;
        c.act(*this);
        EXPECT_FALSE(editor.session().canUndo());
    }
}

// Had the second New been recorded, the single undo would only go back to the empty scheme, with a
// step still left and no elements instead of three.
TEST_F(Undo, NewOnAnEmptySchemeAddsNoStep) {
    editor.run("newAction");
    ASSERT_TRUE(editor.session().canUndo());
    editor.run("newAction");
    editor.run("undoAction");
    EXPECT_FALSE(editor.session().canUndo());
    EXPECT_EQ(editor.session().scheme().ElementCount, 3);
}

// The hundred and first step drops the oldest: undo goes back to the state after the first.
TEST_F(Undo, KeepsTheLastHundredSteps) {
    // Odd steps take the first element from x 96 to 200 and even steps take it back, so each drag
    // starts where the last one ended. After a hundred undos only step 1 remains in effect, which
    // leaves x at 200; undoing all 101 would give 96.
    for (int i = 1; i <= 101; ++i)
        drag(i % 2 ? model::Point{96, 96} : model::Point{200, 96},
             i % 2 ? model::Point{200, 96} : model::Point{96, 96});
    int undone = 0;
    while (editor.session().canUndo()) {
        editor.run("undoAction");
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(editor.session().scheme().Elements[1].X, 200);
}

// Undo in the middle of a drag ends the drag first: its feedback is gone and the tables are
// those before the step being undone.
TEST_F(Undo, DuringAGestureCancelsItFirst) {
    // Each case first makes a finished move to (160, 160). The link's middle segment then runs
    // from y 160 to 200, so the re-route is pressed at y 180, since 150 would now miss it.
    const struct {
        const char *what;
        model::Point press;
    } cases[] = {{"element move", {304, 200}}, {"link re-route", {200, 180}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const model::Scheme before = editor.session().scheme();
        drag({96, 96}, {160, 160});
        const model::Scheme afterMove = editor.session().scheme();
        editor.canvasPressed(MouseButton::Left, c.press);
        ASSERT_TRUE(editor.canvas().Tracking());
        editor.canvasMoved({260, 260});
        editor.run("undoAction");
        EXPECT_FALSE(editor.canvas().Tracking());
        EXPECT_EQ(editor.canvas().pen().mode, platform::PenMode::Copy);
        EXPECT_TRUE(sameSlots(editor.session().scheme(), before));
        EXPECT_TRUE(canvasIsFresh());
        // The button is still down after the undo, so a move and a release can still arrive. They
        // must not revive the cancelled gesture or record it as a step, which would drop the redo.
        editor.canvasMoved({300, 300});
        editor.canvasReleased(MouseButton::Left, {300, 300});
        EXPECT_TRUE(sameSlots(editor.session().scheme(), before));
        EXPECT_EQ(editor.session().redoText(), "Redo move");
        editor.run("redoAction");
        EXPECT_TRUE(sameSlots(editor.session().scheme(), afterMove));
        // Puts the scheme back to its starting state, which the next case's press position depends
        // on.
        editor.run("undoAction");
    }
}

// A press that ends an unfinished re-route keeps what it changed as a step.
TEST_F(Undo, ADroppedReRouteIsAStep) {
    const model::Scheme before = editor.session().scheme();
    editor.canvasPressed(MouseButton::Left, {200, 150});
    editor.canvasMoved({250, 150});
    // No release comes before this second press, which hits no element or link. Unlike an undo
    // during the gesture, it keeps the new route.
    editor.canvasPressed(MouseButton::Left, {600, 600});
    EXPECT_EQ(editor.session().undoText(), "Undo re-route");
    editor.run("undoAction");
    EXPECT_TRUE(sameSlots(editor.session().scheme(), before));
}

// After an undo the last press may name a record no longer in use; delete leaves it alone.
TEST_F(Undo, DeleteAfterAnUndoDeletesOnlyARecordInUse) {
    probe.paletteState().DragIndex = 0;
    editor.canvasDropped({500, 500});
    editor.canvasPressed(MouseButton::Right, {500, 500});
    editor.run("undoAction");
    // Taken after the undo, so that the comparison measures the delete alone.
    const model::Scheme before = editor.session().scheme();
    editor.run("deleteSelectionAction");
    EXPECT_TRUE(sameSlots(editor.session().scheme(), before));
    EXPECT_TRUE(windows.errors.isEmpty());
}

} // namespace

} // namespace undo_test
