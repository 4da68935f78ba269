#include "app/main_window.h"

#include "support/library_folder.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QWidget *control(app::MainWindow &window, const char *name) {
    return window.findChild<QWidget *>(name);
}

// The window starts up in a folder with a library, so no error box waits for an answer.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { library.writeLibrary(20); }
    testing_support::LibraryFolder library;
};

TEST_F(MainWindowTest, EveryControlHasItsPlaceSizeAndCaption) {
    app::MainWindow window;
    struct Case {
        const char *name;
        QRect place;
        const char *caption;
    } cases[] = {
        {"palette", {24, 80, 193, 481}, nullptr},
        {"paletteScrollBar", {216, 80, 17, 481}, nullptr},
        {"canvas", {280, 72, 457, 481}, nullptr},
        {"newButton", {16, 40, 33, 25}, "New"},
        {"openButton", {56, 40, 33, 25}, "Open"},
        {"saveButton", {96, 40, 33, 25}, "Save"},
        {"saveAsButton", {136, 40, 49, 25}, "Save as"},
        {"moveButton", {192, 40, 49, 25}, "Move"},
        {"addButton", {248, 40, 49, 25}, "Add"},
        {"deleteButton", {344, 40, 49, 22}, "delete"},
    };
    for (const Case &c : cases) {
        QWidget *widget = control(window, c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.place) << c.name;
        if (c.caption) {
            EXPECT_EQ(qobject_cast<QAbstractButton *>(widget)->text(), c.caption) << c.name;
        }
    }
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Тарвил"));
    EXPECT_EQ(control(window, "deleteButton")->focusPolicy(), Qt::NoFocus);
    auto *scrollBar = window.findChild<QScrollBar *>("paletteScrollBar");
    EXPECT_EQ(scrollBar->minimum(), 0);
    EXPECT_EQ(scrollBar->maximum(), 100);
    EXPECT_EQ(scrollBar->value(), 0);
    EXPECT_EQ(scrollBar->orientation(), Qt::Vertical);
}

TEST_F(MainWindowTest, TheClientAreaHoldsEveryControlWhole) {
    app::MainWindow window;
    QWidget *client = window.centralWidget();
    for (const char *name : {"palette", "paletteScrollBar", "canvas", "deleteButton"})
        EXPECT_TRUE(client->rect().contains(control(window, name)->geometry())) << name;
}

TEST_F(MainWindowTest, TheMenusHoldTheirItemsInOrder) {
    app::MainWindow window;
    QList<QAction *> top = window.menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->text(), "File");
    EXPECT_EQ(top[1]->text(), "Edit");
    EXPECT_EQ(top[2]->text(), "Scheme");
    EXPECT_EQ(top[3]->text(), "View");
    auto texts = [](QMenu *menu) {
        QStringList items;
        for (QAction *action : menu->actions())
            items << action->text();
        return items;
    };
    // File begins with its own items in their order; the file commands follow.
    EXPECT_EQ(texts(top[0]->menu()),
              QStringList({"View Grid", "n1", "n2", "n3", "n5", "", "New", "Open…", "Save",
                           "Save as…", "Recent schemes", "", "Quit"}));
    EXPECT_EQ(texts(top[2]->menu()), QStringList({"Move", "Add", "Delete", "Cancel drag"}));
    EXPECT_EQ(texts(top[1]->menu()), QStringList({"Undo", "Redo"}));
    for (QAction *action : top[1]->menu()->actions())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    QAction *grid = window.findChild<QAction *>("viewGridAction");
    EXPECT_TRUE(grid->isCheckable());
    EXPECT_FALSE(grid->isChecked());
    auto *popup = window.findChild<QMenu *>("canvasMenu");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions()[0]->text(), QString::fromUtf8("удалить"));
}

TEST_F(MainWindowTest, TheModeButtonsSetTheMode) {
    app::MainWindow window;
    auto click = [&](const char *name) {
        QTest::mouseClick(control(window, name), Qt::LeftButton);
    };
    click("addButton");
    EXPECT_EQ(window.editor().state().Mode, edit::Mode::Add);
    click("moveButton");
    EXPECT_EQ(window.editor().state().Mode, edit::Mode::Move);
    click("addButton");
    click("addButton");
    EXPECT_EQ(window.editor().state().Mode, edit::Mode::Add);
}

TEST_F(MainWindowTest, StartUpRunsOnceWhenTheWindowIsShown) {
    app::MainWindow window;
    window.editor().chooseAddMode();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    EXPECT_EQ(window.editor().state().Mode, edit::Mode::Move)
        << "the start-up sequence reset the state";
    EXPECT_EQ(window.editor().state().DragIndex, -1);
    window.editor().chooseAddMode();
    window.startUp();
    window.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(window.editor().state().Mode, edit::Mode::Add) << "not run a second time";
}

TEST_F(MainWindowTest, ViewGridShowsTheGridAtOnce) {
    app::MainWindow window;
    window.startUp();
    EXPECT_EQ(window.editor().canvas().pixel(8, 8), platform::White);
    window.findChild<QAction *>("viewGridAction")->trigger();
    EXPECT_EQ(window.editor().canvas().pixel(8, 8), platform::Black);
    window.findChild<QAction *>("viewGridAction")->trigger();
    EXPECT_EQ(window.editor().canvas().pixel(8, 8), platform::White);
}

} // namespace
