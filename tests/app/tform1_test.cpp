/*
 * Runs the form against a fake window system that records the errors shown and the mouse capture
 * releases, so no real window is needed. Handlers go through dispatch(), which turns an exception
 * into a recorded message and leaves the form's state as it was when the exception was thrown.
 */
#include "app/tform1.h"

#include "support/fake_window_system.h"
#include "support/library_folder.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

using testing_support::FakeWindowSystem;

TEST(TForm1, StartUpResetsTheStateAndPaintsTheCanvas) {
    testing_support::LibraryFolder library;
    library.writeLibrary(3);
    FakeWindowSystem windowSystem;
    app::TForm1 form(windowSystem);
    // Values unlike the start state are set first, so the checks below fail if FormActivate()
    // skips one.
    form.Mode = 1;
    form.DragIndex = 5;
    form.scheme.ElementCount = 3;
    form.Image2().setPixel(10, 10, platform::Red);
    form.dispatch([&] { form.FormActivate(); });
    EXPECT_EQ(form.Mode, 0);
    EXPECT_EQ(form.DragIndex, -1);
    EXPECT_EQ(form.scheme.ElementCount, 0);
    EXPECT_EQ(form.scheme.LinkCount, 0);
    // The whole bitmap is compared with a new one of 457 by 481, so the red pixel must be gone
    // too.
    EXPECT_EQ(form.Image2(), platform::Bitmap(457, 481));
    EXPECT_TRUE(windowSystem.errors.isEmpty());
}

TEST(TForm1, TheDispatcherShowsARunErrorAndKeepsTheStateReached) {
    FakeWindowSystem windowSystem;
    app::TForm1 form(windowSystem);
    form.dispatch([&] {
        form.Mode = 1;
        // 300 is out of the count's range, so this assignment throws and the next line never runs:
        // Mode stays 1.
        form.scheme.ElementCount = 300;
        form.Mode = 0;
    });
    EXPECT_EQ(form.Mode, 1);
    EXPECT_EQ(windowSystem.errors, QStringList{"Range check error."});
    EXPECT_EQ(windowSystem.captureReleases, 1);
}

// Nothing a handler throws ends the program with the scheme unsaved.
TEST(TForm1, TheDispatcherShowsAnyExceptionAndKeepsTheScheme) {
    // Running out of memory has a fixed text; another exception shows its own text with a full
    // stop added, "Stopped" becoming "Stopped.".
    const struct {
        const char *name;
        std::function<void()> fail;
        QString shown;
    } cases[] = {
        {"OutOfMemory", [] { throw std::bad_alloc(); }, "Out of memory."},
        {"OtherError", [] { throw std::runtime_error("Stopped"); }, "Stopped."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindowSystem windowSystem;
        app::TForm1 form(windowSystem);
        form.scheme.ElementCount = 2;
        form.dispatch([&] {
            form.scheme.ElementCount = 3;
            c.fail();
        });
        // The count went from 2 to 3 before the throw, so 3 shows that nothing is rolled back.
        EXPECT_EQ(form.scheme.ElementCount, 3);
        EXPECT_EQ(windowSystem.errors, QStringList{c.shown});
        EXPECT_EQ(windowSystem.captureReleases, 1);
    }
}

TEST(TForm1, APictureThatFailsIsReportedAfterTheRepaintOnce) {
    FakeWindowSystem windowSystem;
    app::TForm1 form(windowSystem);
    testing_support::TempFolder folder;
    testing_support::writeBmp(folder.file("ok.bmp"), 32, 32, platform::Red);
    form.scheme.ElementCount = 2;
    form.scheme.Elements[1].X = 100;
    form.scheme.Elements[1].Y = 100;
    // The missing picture belongs to the first element, so the red pixel checked at (200, 200)
    // shows that drawing went on past it.
    form.scheme.Elements[1].FileName = folder.file("gone.bmp");
    form.scheme.Elements[2].X = 200;
    form.scheme.Elements[2].Y = 200;
    form.scheme.Elements[2].FileName = folder.file("ok.bmp");
    form.dispatch([&] { form.DrawScheme(); });
    // The second drawing meets the same missing file and must add no second message.
    form.dispatch([&] { form.DrawScheme(); });
    ASSERT_EQ(windowSystem.errors.size(), 1);
    EXPECT_TRUE(windowSystem.errors[0].startsWith("Cannot open file \"" +
                                                  QString::fromStdString(folder.file("gone.bmp"))));
    EXPECT_TRUE(windowSystem.errors[0].endsWith("No such file or directory."));
    EXPECT_EQ(form.Image2().pixel(200, 200), platform::Red);
}

} // namespace
