#include "app/main_window.h"
#include "app/zoom_layout.h"

#include "support/editor_probe.h"
#include "support/scheme_building.h"
#include "support/shown_window.h"

#include <QAction>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The shown window over a library of one picture with one element centred at (100, 100):
// its square runs from 84 to 116 both ways, bounds included.
class Zoom : public testing_support::ShownWindowTest {
protected:
    Zoom() {
        library.writeLibrary(1);
        show();
        app::EditorProbe(window.editor())
            .replaceScheme(testing_support::makeScheme({{100, 100, "p0.bmp"}}));
    }
    void zoomTo(int zoom) {
        window.findChild<QAction *>(QString("zoom%1Action").arg(zoom))->trigger();
    }
    // A left press at a point of the canvas widget, in its own pixels: whether it grabbed (and
    // so selected) the element. The drag is cancelled, so the element stays where it is.
    bool grabsAt(QPointF at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &press);
        // A press beside the element clears the selection and starts a rubber band.
        bool grabbed = window.editor().canvas().state().selection.hasElement(1);
        window.editor().run("cancelGestureAction");
        QMouseEvent release(QEvent::MouseButtonRelease, at, canvas->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &release);
        return grabbed;
    }

    QWidget *canvas = window.findChild<QWidget *>("canvas");
};

struct EdgeCase {
    int x, y; // a canvas pixel on or beside the element's square
    bool grabs;
};

const EdgeCase EdgeCases[] = {
    {84, 100, true}, {83, 100, false}, {116, 100, true}, {117, 100, false},
    {100, 84, true}, {100, 83, false}, {100, 116, true}, {100, 117, false},
    {84, 84, true},  {116, 116, true}, {83, 84, false},  {117, 116, false},
};

// At 2x both widget pixels of a canvas pixel land on it, and its neighbour's on the neighbour.
TEST_F(Zoom, APressAtTwiceTheSizeLandsOnThePixelUnderIt) {
    zoomTo(2);
    for (const EdgeCase &c : EdgeCases)
        for (int dx : {0, 1})
            for (int dy : {0, 1})
                EXPECT_EQ(grabsAt(QPointF(2 * c.x + dx, 2 * c.y + dy)), c.grabs)
                    << c.x << "," << c.y << " +" << dx << "," << dy;
}

// At a device pixel ratio of 2 the pointer sits on half pixels: 83.5 is pixel 83, never 84.
TEST_F(Zoom, AHalfPixelPositionLandsOnThePixelUnderIt) {
    for (const EdgeCase &c : EdgeCases)
        EXPECT_EQ(grabsAt(QPointF(c.x + 0.5, c.y + 0.5)), c.grabs) << c.x << "," << c.y;
}

TEST_F(Zoom, EachPixelShowsAsASquareWithNoSmoothing) {
    for (int zoom : {2, 3}) {
        SCOPED_TRACE(zoom);
        zoomTo(zoom);
        QImage shown = canvas->grab().toImage();
        ASSERT_EQ(shown.size(), QSize(model::CanvasWidth, model::CanvasHeight) * zoom);
        const platform::Bitmap &bitmap = window.editor().canvas().bitmap();
        int wrong = 0;
        for (int y = 60; y < 140; ++y)
            for (int x = 60; x < 140; ++x)
                for (int d = 0; d < zoom * zoom; ++d)
                    wrong += (shown.pixel(zoom * x + d % zoom, zoom * y + d / zoom) & 0xFFFFFF) !=
                             bitmap.pixel(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(Zoom, EveryControlKeepsItsPlaceAtTheScale) {
    const struct {
        const char *name;
        QRect place;
    } controls[] = {{"palette", {24, 80, 193, 481}},
                    {"canvas", {280, 72, 457, 481}},
                    {"saveButton", {96, 40, 33, 25}},
                    {"deleteButton", {344, 40, 49, 22}},
                    {"paletteScrollBar", {216, 80, 17, 481}}};
    auto *area = window.findChild<QScrollArea *>("clientArea");
    for (int zoom : {2, 3, 1}) {
        zoomTo(zoom);
        for (const auto &c : controls)
            EXPECT_EQ(window.findChild<QWidget *>(c.name)->geometry(),
                      QRect(c.place.topLeft() * zoom, c.place.size() * zoom))
                << c.name << " at " << zoom;
        QSize client = QSize(app::ClientWidth, app::ClientHeight) * zoom;
        EXPECT_EQ(window.findChild<QWidget *>("client")->size(), client);
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()) ||
                    zoom == 1)
            << "fits the screen at " << zoom;
        EXPECT_EQ(area->size() == client, zoom == 1) << "scrolls only when it must";
    }
}

TEST(ZoomLayout, TheClientAreaShowsNoMoreThanTheScreenLeaves) {
    const struct {
        QSize client, screen, around, shown;
    } cases[] = {
        {{763, 570}, {1280, 1024}, {8, 50}, {763, 570}},
        {{1526, 1140}, {1280, 1024}, {8, 50}, {1272, 974}},
        {{2289, 1710}, {1920, 1080}, {0, 30}, {1920, 1050}},
        {{763, 570}, {800, 600}, {8, 50}, {763, 550}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::ZoomLayout::shownSize(c.client, c.screen, c.around), c.shown);
}

} // namespace
