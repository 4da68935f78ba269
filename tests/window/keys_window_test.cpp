// The keys, the wheel and the command line in a real X window, with real input.
#include "real_window.h"
#include "x_input.h"

#include "app/canvas_view.h"

#include "support/own_home.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "support/waiting.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

namespace keys_window_test {

namespace {

using namespace testing_support;

// Records the text of each message box that opens and answers it with Return, as a user would.
class BoxAnswers {
public:
    BoxAnswers() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box != last_) {
                last_ = box;
                seen << box->text();
                xdotool({"key", "Return"});
            }
        });
        timer_.start(50);
    }
    QStringList seen;

private:
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

class KeysInTheRealWindow : public RealWindowTest {
protected:
    // The keys go to the window under the pointer.
    bool keys(const QString &combination) {
        return moveTo(control("canvas"), {440, 470}) && xdotool({"key", combination}) &&
               inputArrived();
    }
    void placeElement(int x, int y) {
        ASSERT_TRUE(drag(control("palette"), {26, 26}, control("canvas"), {x, y}));
    }
    const model::Scheme &scheme() { return window.editor().session().scheme(); }
};

TEST_F(KeysInTheRealWindow, CtrlSWritesThePair) {
    placeElement(120, 140);
    TempFolder folder;
    QPoint at = control("canvas")->mapToGlobal(QPoint(440, 470));
    ASSERT_TRUE(xdotoolScript(
        QString("xdotool mousemove --sync %1 %2 key ctrl+shift+s && ").arg(at.x()).arg(at.y()) +
        answerDialog("Save As", QString::fromStdString(folder.file("amp.sch")))));
    waitUntil([&] { return !window.editor().session().isModified(); });
    ASSERT_EQ(fileBytes(folder.file("AMP.ob")).size(), 60u);
    placeElement(300, 300);
    ASSERT_TRUE(keys("ctrl+s"));
    EXPECT_EQ(fileBytes(folder.file("AMP.ob")).size(), 120u);
    EXPECT_EQ(fileBytes(folder.file("AMP.lin")).size(), 0u);
    EXPECT_FALSE(window.isWindowModified());
}

TEST_F(KeysInTheRealWindow, DeleteAsksFirst) {
    placeElement(200, 200);
    BoxAnswers boxes;
    ASSERT_TRUE(click(control("canvas"), {205, 195}));
    ASSERT_TRUE(keys("Delete"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scheme().ElementCount == 0; }, 3000));
    EXPECT_EQ(boxes.seen, QStringList{QString::fromUtf8("Удаляем?")});
}

// On X11 the platform's Delete keys include Ctrl+D, which is Duplicate's own key.
TEST_F(KeysInTheRealWindow, CtrlDDuplicatesThePlacedElement) {
    placeElement(200, 200);
    ASSERT_TRUE(keys("ctrl+d"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scheme().ElementCount == 2; }, 3000));
    EXPECT_EQ(window.editor().canvas().state().selection.elements(), (std::vector<int>{2}));
}

TEST_F(KeysInTheRealWindow, EscCancelsAMove) {
    placeElement(200, 200);
    const model::Scheme before = scheme();
    // Beside the drop point: xdotool's --sync waits long for a move of no distance.
    QPoint a = control("canvas")->mapToGlobal(QPoint(205, 195));
    ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(a.x()), QString::number(a.y()),
                         "mousedown", "1", "sleep", "0.1", "mousemove", QString::number(a.x() + 60),
                         QString::number(a.y() + 50), "sleep", "0.2", "key", "Escape", "sleep",
                         "0.2", "mouseup", "1"}));
    ASSERT_TRUE(inputArrived());
    waitUntil([&] {
        return onScreen(control("canvas"), {200 + 60 - 16, 250}) == QColor(Qt::white);
    });
    EXPECT_EQ(scheme().Elements[1].X, before.Elements[1].X);
    EXPECT_EQ(scheme().Elements[1].Y, before.Elements[1].Y);
    EXPECT_FALSE(window.editor().canvas().Tracking());
    EXPECT_EQ(onScreen(control("canvas"), {200 + 60 - 16, 250}), QColor(Qt::white))
        << "the dotted square is gone";
}

TEST_F(KeysInTheRealWindow, TheWheelScrollsThePalette) {
    ASSERT_GT(window.editor().palette().library().LibraryCount, 20);
    ASSERT_TRUE(moveTo(control("palette"), {60, 200}));
    ASSERT_TRUE(xdotool({"click", "5", "sleep", "0.1", "click", "5"}));
    waitUntil([&] { return window.editor().palette().state().PaletteTop == 4; });
    EXPECT_EQ(window.editor().palette().state().PaletteTop, 4);
    ASSERT_TRUE(moveTo(control("paletteScrollBar"), {8, 240}));
    ASSERT_TRUE(xdotool({"click", "4"}));
    waitUntil([&] { return window.editor().palette().state().PaletteTop == 2; });
    EXPECT_EQ(window.editor().palette().state().PaletteTop, 2);
}

// Space held with the pointer over the canvas makes the left button pan, whichever control has
// the focus: the button with the focus is not pressed by it.
TEST_F(KeysInTheRealWindow, SpaceOverTheCanvasPansAndPressesNoButton) {
    auto *canvas = static_cast<app::CanvasView *>(control("canvas"));
    canvas->setZoom(4);
    canvas->setScrollOffset({400, 400});
    control("addButton")->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return control("addButton")->hasFocus(); }, 3000));
    QPoint a = canvas->mapToGlobal(QPoint(100, 100));
    ASSERT_TRUE(xdotool({"mousemove",
                         "--sync",
                         QString::number(a.x()),
                         QString::number(a.y()),
                         "keydown",
                         "space",
                         "sleep",
                         "0.1",
                         "mousedown",
                         "1",
                         "sleep",
                         "0.1",
                         "mousemove",
                         QString::number(a.x() + 30),
                         QString::number(a.y() + 20),
                         "sleep",
                         "0.1",
                         "mouseup",
                         "1",
                         "sleep",
                         "0.1",
                         "keyup",
                         "space"}));
    ASSERT_TRUE(inputArrived());
    const QPoint panned =
        QPoint(400, 400) - (QPointF(30, 20) * canvas->devicePixelRatioF()).toPoint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->scrollOffset() == panned; }, 3000));
    EXPECT_EQ(canvas->scrollOffset(), panned);
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Move) << "Add was not pressed";
    EXPECT_FALSE(window.editor().canvas().Tracking());
}

// The built editor, started with the demo scheme on its command line, shows the scheme's
// elements on the screen at start-up.
TEST(CommandLineInTheRealWindow, ASchemeNamedOnTheCommandLineShowsAtStartUp) {
    TempFolder home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment = testing_support::ownHomeEnvironment(home, environment);
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setWorkingDirectory(SCHEME_SOURCE_DIR "/examples");
    editor.start(SCHEME_EDITOR_PROGRAM, {"demo.lin"});
    ASSERT_TRUE(editor.waitForStarted(5000));
    // With no window manager the window stands at its place, the canvas below the menu bar.
    app::MainWindow probe;
    QPoint canvas = QPoint(208, 108 + probe.menuBar()->sizeHint().height()) + QPoint(280, 72);
    // The frames of the resistor at (100, 104) and of the lamp at (384, 336), left sides.
    auto schemeShown = [canvas] {
        QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return shot.pixelColor(canvas + QPoint(100 - 17, 104)) == Qt::black &&
               shot.pixelColor(canvas + QPoint(384 - 17, 336)) == Qt::black &&
               shot.pixelColor(canvas + QPoint(250, 30)) == Qt::white;
    };
    EXPECT_TRUE(QTest::qWaitFor(schemeShown, 5000));
    editor.kill();
    editor.waitForFinished();
}

} // namespace

} // namespace keys_window_test
