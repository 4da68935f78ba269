// Random action sequences played against the editor as the window would deliver them, with
// the editor's invariants checked after every action. A failure prints the seed and the
// actions of its sequence; SCHEME_RANDOM_SEED replays a run, SCHEME_RANDOM_SEQUENCES and
// SCHEME_RANDOM_ACTIONS make it longer.
#include "app/editor.h"
#include "edit/deleting.h"

#include "app/random_points.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/library_folder.h"
#include "support/pixels.h"
#include "support/scheme_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace random_actions_test {

namespace {

using model::Point;
using testing_support::FakeWindow;

std::uint64_t fromEnvironment(const char *name, std::uint64_t fallback) {
    const char *text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// What the window lets the user do: while the left button holds a gesture on the canvas,
// only moves, the release, a lost capture and the keys of Undo, Redo and Quit reach the
// editor.
enum class Action {
    PressElement,
    PressSegment,
    PressCanvas,
    Move,
    Release,
    Cancel,
    Drop,
    Scroll,
    MoveMode,
    AddMode,
    Delete,
    Grid,
    New,
    Save,
    Open,
    Undo,
    Redo,
    UndoThenRedo,
    Quit,
    Count
};

const char *const ActionNames[] = {"press on element",
                                   "press on segment",
                                   "press on canvas",
                                   "move",
                                   "release",
                                   "lost capture",
                                   "drop",
                                   "scroll",
                                   "Move mode",
                                   "Add mode",
                                   "delete",
                                   "grid",
                                   "New",
                                   "Save",
                                   "Open",
                                   "Undo",
                                   "Redo",
                                   "Undo then Redo",
                                   "Quit"};

// One sequence: a fresh editor over the library, the actions drawn from one generator.
class Sequence {
public:
    Sequence(std::uint64_t seed, const std::string &pairFile)
        : points_(seed), pairFile_(QString::fromStdString(pairFile)) {
        editor_.startUp();
        window_.errors.clear();
    }

    // Plays one action and returns where the invariants failed, or nothing.
    std::optional<std::string> step() {
        Action action = pick();
        log_ << ActionNames[static_cast<int>(action)];
        play(action);
        log_ << "; ";
        return check();
    }

    std::string log() const { return log_.str(); }
    int mostLinks() const { return mostLinks_; }

private:
    int upTo(int n) { return points_.upTo(n); }
    bool chance(int percent) { return points_.chance(percent); }

    // Weighted so that sequences place elements and link them often enough to delete,
    // move and save schemes with links.
    Action pick() {
        if (editor_.canvas().Tracking()) {
            static const Action during[] = {Action::Move,    Action::Move,   Action::Release,
                                            Action::Release, Action::Cancel, Action::Undo,
                                            Action::Redo,    Action::Quit};
            return during[upTo(chance(10) ? 7 : 3)];
        }
        static const double weights[] = {6, 2,   1,   1, 1, 0, 4,   1,   1,  3,
                                         2, 0.5, 0.3, 1, 1, 1, 0.5, 0.5, 0.3};
        static_assert(std::size(weights) == static_cast<std::size_t>(Action::Count));
        std::discrete_distribution<int> kinds(std::begin(weights), std::end(weights));
        return static_cast<Action>(kinds(points_.generator()));
    }

    edit::MouseButton button() {
        static const edit::MouseButton buttons[] = {
            edit::MouseButton::Left, edit::MouseButton::Left, edit::MouseButton::Right,
            edit::MouseButton::Middle};
        return buttons[upTo(3)];
    }

    void press(Point at) {
        log_ << " (" << at.x << "," << at.y << ")";
        editor_.canvasPressed(button(), at);
    }

    Point target() {
        Point at = points_.target(editor_.session().scheme(), last_);
        log_ << " (" << at.x << "," << at.y << ")";
        return at;
    }

    void play(Action action) {
        const model::Scheme &scheme = editor_.session().scheme();
        switch (action) {
        case Action::PressElement:
            press(points_.nearElement(scheme, 18));
            break;
        case Action::PressSegment:
            press(points_.onSegment(scheme));
            break;
        case Action::PressCanvas:
            press(points_.anywhere());
            break;
        case Action::Move:
            editor_.canvasMoved(target());
            break;
        case Action::Release:
            editor_.canvasReleased(edit::MouseButton::Left, target());
            break;
        case Action::Cancel:
            editor_.run("cancelGestureAction");
            break;
        case Action::Drop:
            drop();
            break;
        case Action::Scroll:
            editor_.paletteScrolled(upTo(editor_.palette().library().LibraryCount));
            break;
        case Action::MoveMode:
            editor_.run("moveAction");
            break;
        case Action::AddMode:
            editor_.run("addAction");
            break;
        case Action::Delete:
            window_.confirmAnswers.push_back(chance(70));
            editor_.run("deleteSelectionAction");
            break;
        case Action::Grid:
            window_.grid = !window_.grid;
            editor_.run("viewGridAction");
            break;
        case Action::New:
            editor_.run("newAction");
            break;
        case Action::Save:
            save();
            break;
        case Action::Open:
            open();
            break;
        case Action::Undo:
            editor_.run("undoAction");
            break;
        case Action::Redo:
            editor_.run("redoAction");
            break;
        case Action::UndoThenRedo:
            undoThenRedo();
            break;
        case Action::Quit:
            quit();
            break;
        case Action::Count:
            break;
        }
        if (std::optional<Point> drawn = probe_.lastDrawn())
            last_ = *drawn;
        // A dialog the action did not open leaves no answer for a later one.
        window_.openAnswers.clear();
        window_.saveAnswers.clear();
        window_.confirmAnswers.clear();
        window_.saveChoices.clear();
    }

    // A press on a palette cell starts a drag, which ends somewhere on the canvas.
    void drop() {
        Point cell = points_.inPalette(), at = points_.anywhere();
        log_ << " cell (" << cell.x << "," << cell.y << ") at (" << at.x << "," << at.y << ")";
        editor_.paletteDragOver(cell, app::DragState::Enter);
        editor_.paletteDragOver(cell, app::DragState::Leave);
        editor_.canvasDragOver(at, app::DragState::Enter);
        editor_.canvasDropped(at);
    }

    void save() {
        if (editor_.session().documentName().isEmpty() || chance(20)) {
            window_.saveAnswers.push_back(pairFile_);
            editor_.run("saveAsAction");
        } else {
            editor_.run("saveAction");
        }
        savedIfNoError(editor_.session().scheme());
    }

    void savedIfNoError(const model::Scheme &scheme) {
        if (!window_.errors.isEmpty())
            return;
        saved_ = scheme;
        if (editor_.session().isModified())
            failure_ = "modified right after a save";
    }

    // The question about unsaved changes, answered at random; Save may need the dialog.
    platform::SaveChoice answerSaveQuestion() {
        auto choice = static_cast<platform::SaveChoice>(upTo(2));
        window_.saveChoices.push_back(choice);
        window_.saveAnswers.push_back(pairFile_);
        log_ << " answered " << static_cast<int>(choice);
        return choice;
    }

    // Opens what was saved last: the same tables, byte for byte, with nothing left to save.
    void open() {
        if (!saved_)
            return;
        const model::Scheme before = editor_.session().scheme();
        const bool asked = editor_.session().isModified();
        const platform::SaveChoice choice =
            asked ? answerSaveQuestion() : platform::SaveChoice::Discard;
        window_.openAnswers.push_back(pairFile_);
        editor_.run("openAction");
        if (choice == platform::SaveChoice::Save)
            savedIfNoError(before);
        if (choice == platform::SaveChoice::Cancel || !window_.errors.isEmpty())
            return;
        if (!testing_support::sameSlotsInUse(editor_.session().scheme(), *saved_))
            failure_ = "Open gave other tables than Save wrote";
        else if (editor_.session().isModified())
            failure_ = "modified right after Open";
    }

    // Undo followed at once by Redo gives back the tables byte for byte.
    void undoThenRedo() {
        editor_.run("cancelGestureAction");
        if (!editor_.session().canUndo())
            return;
        const model::Scheme before = editor_.session().scheme();
        editor_.run("undoAction");
        editor_.run("redoAction");
        if (!testing_support::sameSlotsInUse(editor_.session().scheme(), before))
            failure_ = "Undo then Redo changed the tables";
    }

    // Quit asks only when there is something to save; the window stays when it is cancelled.
    // A sequence goes on after a quit, as the next window's would.
    void quit() {
        const model::Scheme before = editor_.session().scheme();
        const bool asked = editor_.session().isModified();
        const platform::SaveChoice choice =
            asked ? answerSaveQuestion() : platform::SaveChoice::Discard;
        const bool closes = editor_.closeRequested();
        if (choice == platform::SaveChoice::Save)
            savedIfNoError(before);
        if (closes != (choice != platform::SaveChoice::Cancel && window_.errors.isEmpty()))
            failure_ = closes ? "closed though cancelled" : "stayed though nothing was cancelled";
    }

    std::optional<std::string> check() {
        const model::Scheme &scheme = editor_.session().scheme();
        mostLinks_ = std::max<int>(mostLinks_, scheme.LinkCount);
        if (scheme.ElementCount > model::MaxElements || scheme.LinkCount > model::MaxLinks)
            return "a count outside 0..20";
        for (int i = 1; i <= scheme.LinkCount; ++i) {
            const model::TSchemeLink &link = scheme.Links[i];
            if (link.FromElement < 1 || link.FromElement > scheme.ElementCount ||
                link.ToElement < 1 || link.ToElement > scheme.ElementCount)
                return "link " + std::to_string(i) + " ends outside the elements";
        }
        if (!failure_.empty())
            return failure_;
        if (auto unknown = unknownText())
            return unknown;
        if (!editor_.canvas().Tracking() && !freshlyPainted())
            return "the canvas differs from a fresh repaint";
        return std::nullopt;
    }

    // The errors a sequence can meet: a full table, and nothing else.
    std::optional<std::string> unknownText() {
        for (const QString &error : window_.errors)
            if (error != "Range check error.")
                return "error " + error.toStdString();
        for (const QString &message : window_.messages)
            if (message != QString::fromUtf8(edit::HasLinksMessage))
                return "message " + message.toStdString();
        for (const QString &question : window_.questions)
            if (question != QString::fromUtf8(edit::DeleteQuestion) &&
                question != "Save changes?" &&
                question != "Save changes to " + editor_.session().documentName() + "?" &&
                question != "Replace PAIR.ob and PAIR.lin?") // a sequence's first Save as
                return "question " + question.toStdString();
        window_.errors.clear();
        window_.messages.clear();
        window_.questions.clear();
        return std::nullopt;
    }

    bool freshlyPainted() {
        platform::Bitmap shown = editor_.canvas().bitmap();
        probe_.DrawScheme();
        return editor_.canvas().bitmap() == shown;
    }

    testing_support::RandomPoints points_;
    QString pairFile_;
    FakeWindow window_;
    app::Editor editor_{window_};
    app::EditorProbe probe_{editor_};
    Point last_;
    std::optional<model::Scheme> saved_;
    std::string failure_;
    int mostLinks_ = 0;
    std::ostringstream log_;
};

// Fewer under AddressSanitizer, where every repaint is several times slower.
#if defined(SCHEME_SANITIZED)
constexpr std::uint64_t UsualSequences = 200;
#else
constexpr std::uint64_t UsualSequences = 1000;
#endif

TEST(RandomActions, KeepTheEditorsInvariants) {
    testing_support::LibraryFolder library;
    library.writeLibrary(31);
    const std::uint64_t seed = fromEnvironment(
        "SCHEME_RANDOM_SEED", std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t sequences = fromEnvironment("SCHEME_RANDOM_SEQUENCES", UsualSequences);
    const std::uint64_t actions = fromEnvironment("SCHEME_RANDOM_ACTIONS", 20);
    std::cout << "random actions: seed " << seed << " (SCHEME_RANDOM_SEED=" << seed
              << " replays it)" << std::endl;
    // Saved in memory where there is a memory file system: a flush there costs nothing.
    std::error_code noMemory;
    const bool inMemory = std::filesystem::is_directory("/dev/shm", noMemory);
    testing_support::TempFolder pairs =
        inMemory ? testing_support::TempFolder("/dev/shm") : testing_support::TempFolder();
    std::uint64_t played = 0, linked = 0;
    for (std::uint64_t n = 0; n < sequences; ++n) {
        Sequence sequence(seed + n, pairs.file("pair.ob"));
        for (std::uint64_t a = 0; a < actions; ++a, ++played) {
            std::optional<std::string> failure = sequence.step();
            ASSERT_FALSE(failure) << *failure << " in sequence " << n << " of seed " << seed
                                  << " (SCHEME_RANDOM_SEED=" << seed + n
                                  << " SCHEME_RANDOM_SEQUENCES=1 replays it alone) after: "
                                  << sequence.log();
        }
        linked += sequence.mostLinks() > 0;
    }
    std::cout << "random actions: " << sequences << " sequences, " << played << " actions, "
              << linked << " sequences made a link" << std::endl;
}

} // namespace

} // namespace random_actions_test
