// From an empty scheme to a saved pair of three linked elements in the real window, with the
// keyboard only: real key presses through the X server, no click and no drag.
#include "real_window.h"
#include "x_input.h"

#include "support/pixels.h"
#include "support/record_bytes.h"

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace keyboard_only_window_test {

namespace {

using namespace testing_support;

class KeyboardOnlyWindow : public RealWindowTest {
protected:
    const model::Scheme &scheme() { return window.editor().session().scheme(); }
    // One key press, taken by the window before the next.
    bool key(const QString &name) { return xdotool({"key", name}) && inputArrived(); }
    // Presses the key until the named control has the focus, as a user tabbing along would.
    bool keyUntilFocused(const QString &name, const char *control, int most = 16) {
        for (int i = 0; i < most; ++i) {
            QWidget *focused = QApplication::focusWidget();
            if (focused && focused->objectName() == control)
                return true;
            if (!key(name))
                return false;
        }
        return false;
    }
};

TEST_F(KeyboardOnlyWindow, ThreeLinkedElementsPlacedLinkedAndSaved) {
    // Without a window manager the keyboard follows the pointer: it rests on the window
    // once, and presses nothing.
    ASSERT_TRUE(moveTo(control("statusStrip"), {4, 4}));
    ASSERT_TRUE(keyUntilFocused("Tab", "palette"));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheme().ElementCount == 1; }, 3000));
    for (int placed = 2; placed <= 3; ++placed) {
        ASSERT_TRUE(keyUntilFocused("shift+Tab", "palette")) << placed;
        ASSERT_TRUE(key("Right"));
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return scheme().ElementCount == placed; }, 3000));
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "canvas");
    // The third element is focused: L marks the first as the target, Enter links them.
    ASSERT_TRUE(key("l"));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheme().LinkCount == 1; }, 3000));
    // Back from the new link to the third element; its second target is the second element.
    ASSERT_TRUE(key("shift+Tab"));
    ASSERT_TRUE(key("l"));
    ASSERT_TRUE(key("Tab"));
    ASSERT_TRUE(key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheme().LinkCount == 2; }, 3000));
    QGuiApplication::primaryScreen()->grabWindow(0).save(SCHEME_BUILD_DIR
                                                         "/keyboard-only-linked.png");

    TempFolder folder;
    ASSERT_TRUE(
        xdotoolScript("xdotool key ctrl+s && " +
                      answerDialog("Save As", QString::fromStdString(folder.file("trio.sch")))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.editor().session().isModified(); }, 5000));
    EXPECT_EQ(fileBytes(folder.file("TRIO.ob")).size(), 3 * 60u);
    const std::string links = fileBytes(folder.file("TRIO.lin"));
    EXPECT_FALSE(links.empty());
    EXPECT_EQ(links.size() % 2, 0u) << "two records of one size";
    const model::Scheme &saved = scheme();
    ASSERT_EQ(saved.LinkCount, 2);
    EXPECT_EQ(saved.Links[1].FromElement, 3);
    EXPECT_EQ(saved.Links[1].ToElement, 1);
    EXPECT_EQ(saved.Links[2].FromElement, 3);
    EXPECT_EQ(saved.Links[2].ToElement, 2);
}

} // namespace

} // namespace keyboard_only_window_test
