/*
 * Drives an app::Editor over a fake window and checks what the user would see: the state after
 * start-up, the error box when a handler throws, and the reports for pictures that cannot be
 * loaded. An EditorProbe writes straight into the editor's state, past its commands, to set up
 * each situation. Results are read back through the editor's accessors and the lists the window
 * records. The window is declared before the editor that reports into it, so it also outlives it.
 */
#include "app/editor.h"

#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/library_folder.h"
#include "support/pixels.h"
#include "support/scheme_building.h"

#include <gtest/gtest.h>

#include <QDir>

#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>

namespace editor_test {

namespace {

using testing_support::FakeWindow;

TEST(Editor, StartUpResetsTheStateAndPaintsTheCanvas) {
    testing_support::LibraryFolder library;
    library.writeLibrary(3);
    FakeWindow windowSystem;
    app::Editor editor(windowSystem);
    app::EditorProbe probe(editor);
    // Each value set here is one that start-up has to undo, so a start-up that skipped a part
    // would leave its trace in the checks below.
    probe.state().Mode = edit::Mode::Add;
    probe.paletteState().DragIndex = 5;
    probe.scheme().ElementCount = 3;
    probe.canvas().setPixel(10, 10, platform::Red);
    editor.startUp();
    EXPECT_EQ(editor.canvas().state().Mode, edit::Mode::Move);
    EXPECT_EQ(editor.palette().state().DragIndex, -1);
    EXPECT_EQ(editor.session().scheme().ElementCount, 0);
    EXPECT_EQ(editor.session().scheme().LinkCount, 0);
    // Comparing with a newly made bitmap covers the contents as well as the size, so the red pixel
    // at 10, 10 must be gone.
    EXPECT_EQ(editor.canvas().bitmap(), platform::Bitmap(457, 481));
    EXPECT_TRUE(windowSystem.errors.isEmpty());
}

TEST(Editor, TheDispatcherShowsARunErrorAndKeepsTheStateReached) {
    FakeWindow windowSystem;
    app::Editor editor(windowSystem);
    app::EditorProbe probe(editor);
    editor.dispatch([&] {
        probe.state().Mode = edit::Mode::Add;
        // The assignment itself throws, as 300 is outside the range the count accepts. The line
        // after it never runs, which is why Mode is still Add afterwards.
        probe.scheme().ElementCount = 300;
        probe.state().Mode = edit::Mode::Move;
    });
    EXPECT_EQ(editor.canvas().state().Mode, edit::Mode::Add);
    EXPECT_EQ(windowSystem.errors, QStringList{"Range check error."});
    EXPECT_EQ(windowSystem.captureReleases, 1);
}

// Whatever a handler throws, the error box shows it and the program goes on with the state
// the handler reached; the window hears of the change all the same.
TEST(Editor, TheDispatcherShowsEveryFailureAndGoesOn) {
    // The cases cover how the shown text is made: "File not found" gains a full stop, "stopped."
    // already has one and gets no second, and std::bad_alloc is shown with a fixed text.
    const struct {
        const char *what;
        std::function<void()> fail;
        const char *shown;
    } cases[] = {
        {"run-time error", [] { throw platform::RunError("File not found"); }, "File not found."},
        {"standard error", [] { throw std::runtime_error("disk on fire"); }, "disk on fire."},
        {"out of memory", [] { throw std::bad_alloc(); }, "Out of memory."},
        {"ends in a stop", [] { throw std::logic_error("stopped."); }, "stopped."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeWindow windowSystem;
        app::Editor editor(windowSystem);
        app::EditorProbe probe(editor);
        int changes = 0;
        editor.setChangeListener([&](const app::Changes &) { ++changes; });
        editor.dispatch([&] {
            // Set to 2 before the failure and to 3 after it: reading 2 later shows both that the
            // handler was cut short and that nothing was rolled back.
            probe.scheme().ElementCount = 2;
            c.fail();
            probe.scheme().ElementCount = 3;
        });
        EXPECT_EQ(windowSystem.errors, QStringList{QString::fromUtf8(c.shown)});
        EXPECT_EQ(windowSystem.captureReleases, 1);
        EXPECT_EQ(editor.session().scheme().ElementCount, 2);
        EXPECT_EQ(changes, 1);
        editor.run("addAction"); // the editor goes on
        EXPECT_EQ(editor.canvas().state().Mode, edit::Mode::Add);
    }
}

TEST(Editor, APictureThatFailsIsReportedAfterTheRepaintOnce) {
    FakeWindow windowSystem;
    app::Editor editor(windowSystem);
    app::EditorProbe probe(editor);
    testing_support::TempFolder folder;
    testing_support::writeBmp(folder.file("ok.bmp"), 32, 32, platform::Red);
    std::string gone = folder.file("gone.bmp"), ok = folder.file("ok.bmp");
    // The missing picture comes first, so the red pixel found at 200, 200 shows that drawing went
    // on past the failure.
    probe.scheme() =
        testing_support::makeScheme({{100, 100, gone.c_str()}, {200, 200, ok.c_str()}});
    // Drawn twice so that the single error counted below proves the second repaint does not report
    // the picture again.
    probe.DrawScheme();
    probe.DrawScheme();
    ASSERT_EQ(windowSystem.errors.size(), 1);
    EXPECT_TRUE(windowSystem.errors[0].startsWith("Cannot open file \"" +
                                                  QString::fromStdString(folder.file("gone.bmp"))));
    EXPECT_TRUE(windowSystem.errors[0].endsWith("No such file or directory."));
    EXPECT_EQ(editor.canvas().bitmap().pixel(200, 200), platform::Red);
}

// The error box names the picture that failed, on one line even where its name holds a line
// break.
TEST(Editor, APictureErrorNamesThePictureOnOneLine) {
    testing_support::TempFolder folder;
    // Both files can be opened but hold no bitmap, so they reach a different message from the file
    // that does not exist.
    std::ofstream(folder.file("text.bmp")) << "not a bitmap";
    std::ofstream(folder.file("res\nistor.bmp")) << "not a bitmap";
    struct Case {
        std::string fileName;
        QString shown;
    } cases[] = {
        {"text.bmp", "text.bmp: Bitmap image is not valid."},
        {"res\nistor.bmp", "res\\nistor.bmp: Bitmap image is not valid."},
        {"gone\nnow.bmp", "Cannot open file \"" +
                              QString::fromStdString(folder.file("gone\\nnow.bmp")) +
                              "\". No such file or directory."},
    };
    // The scheme holds relative names, which depend on the current folder of the whole process. It
    // is put back after the loop, and the loop uses EXPECT, not ASSERT, so that a failed check
    // still gets there.
    QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fileName);
        FakeWindow windowSystem;
        app::Editor editor(windowSystem);
        app::EditorProbe probe(editor);
        probe.scheme() = testing_support::makeScheme({{100, 100, c.fileName.c_str()}});
        probe.DrawScheme();
        EXPECT_EQ(windowSystem.errors, QStringList{c.shown});
    }
    QDir::setCurrent(previous);
}

} // namespace

} // namespace editor_test
