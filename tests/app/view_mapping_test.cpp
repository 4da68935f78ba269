#include "app/canvas_zoom.h"
#include "app/view_mapping.h"

#include "model/geometry.h"

#include <gtest/gtest.h>

namespace view_mapping_test {

namespace {

const QSize Canvas(model::CanvasWidth, model::CanvasHeight);

// A view of the canvas and the pointer on one device pixel, which the window system gives
// as the device pixel divided by the ratio, as a screen with that ratio reports it.
struct MappingCase {
    int scale;      // device pixels per canvas pixel
    double ratio;   // device pixels per view pixel
    QSize view;     // in device pixels
    QPoint scroll;  // in device pixels
    QPoint pointer; // the device pixel under the pointer
    QPoint reached; // the canvas pixel the event reaches
};

const MappingCase MappingCases[] = {
    // The layout's own size at 1x: the corners, and just past the last pixel.
    {1, 1, {457, 481}, {0, 0}, {0, 0}, {0, 0}},
    {1, 1, {457, 481}, {0, 0}, {456, 480}, {456, 480}},
    {1, 1, {457, 481}, {0, 0}, {457, 481}, {457, 481}},
    // 3x scrolled: both sides of the edge between the pixels 100 and 101.
    {3, 1, {457, 481}, {300, 600}, {0, 0}, {100, 200}},
    {3, 1, {457, 481}, {300, 600}, {2, 2}, {100, 200}},
    {3, 1, {457, 481}, {300, 600}, {3, 3}, {101, 201}},
    // 3x scrolled to the end: the far corner.
    {3, 1, {457, 481}, {914, 962}, {456, 480}, {456, 480}},
    {3, 1, {457, 481}, {914, 962}, {455, 479}, {456, 480}},
    {3, 1, {457, 481}, {914, 962}, {453, 477}, {455, 479}},
    // A ratio of 2 at 1x: half view pixels; the edge between the pixels 0 and 1.
    {2, 2, {914, 962}, {0, 0}, {1, 1}, {0, 0}},
    {2, 2, {914, 962}, {0, 0}, {2, 2}, {1, 1}},
    {2, 2, {914, 962}, {0, 0}, {913, 961}, {456, 480}},
    // A ratio of 1.5 (1x is two device pixels): thirds of view pixels, a hair short of the
    // device pixel when multiplied back.
    {2, 1.5, {685, 721}, {0, 0}, {299, 299}, {149, 149}},
    {2, 1.5, {685, 721}, {0, 0}, {300, 300}, {150, 150}},
    {2, 1.5, {685, 721}, {0, 0}, {301, 301}, {150, 150}},
    {2, 1.5, {685, 721}, {229, 241}, {684, 720}, {456, 480}},
    // A ratio of 1.25 at 2x (three device pixels), scrolled by an odd amount.
    {3, 1.25, {571, 601}, {7, 11}, {8, 7}, {5, 6}},
    {3, 1.25, {571, 601}, {7, 11}, {7, 6}, {4, 5}},
    // Smaller than the view: centred, with the canvas's corners at the centred box's.
    {1, 1, {1000, 600}, {0, 0}, {271, 59}, {0, 0}},
    {1, 1, {1000, 600}, {0, 0}, {270, 58}, {-1, -1}},
    {1, 1, {1000, 600}, {0, 0}, {727, 539}, {456, 480}},
    {1, 1, {1000, 600}, {0, 0}, {728, 540}, {457, 481}},
    // 8x at a ratio of 3: each canvas pixel 24 device pixels.
    {24, 3, {1371, 1443}, {1000, 2000}, {7, 15}, {41, 83}},
    {24, 3, {1371, 1443}, {1000, 2000}, {8, 16}, {42, 84}},
    {24, 3, {1371, 1443}, {9596, 10101}, {1370, 1442}, {456, 480}},
};

TEST(ViewMapping, EachPointerPositionReachesTheCanvasPixelUnderIt) {
    for (const MappingCase &c : MappingCases) {
        app::ViewMapping mapping(Canvas, c.scale, c.ratio, c.view, c.scroll);
        QPointF at(c.pointer.x() / c.ratio, c.pointer.y() / c.ratio);
        EXPECT_EQ(mapping.canvasPixel(at), c.reached)
            << "scale " << c.scale << " ratio " << c.ratio << " scroll " << c.scroll.x() << ","
            << c.scroll.y() << " device " << c.pointer.x() << "," << c.pointer.y();
        QRect shown = mapping.deviceBox(QRect(c.reached, QSize(1, 1)));
        bool onCanvas = QRect(QPoint(), Canvas).contains(c.reached);
        EXPECT_EQ(mapping.overCanvas(at), onCanvas);
        EXPECT_TRUE(shown.contains(c.pointer)) << "the pixel is shown where the pointer is";
    }
}

TEST(ViewMapping, ThePaintedBoxesCoverTheCanvasPixelsTheyShow) {
    app::ViewMapping mapping(Canvas, 3, 1.5, {685, 721}, {100, 50});
    EXPECT_EQ(mapping.origin(), QPoint(-100, -50));
    EXPECT_EQ(mapping.canvasBoxIn({0, 0, 10, 10}), QRect(33, 16, 4, 4));
    EXPECT_EQ(mapping.deviceBox({33, 16, 4, 4}), QRect(-1, -2, 12, 12));
    EXPECT_EQ(mapping.canvasBoxIn({-500, -500, 100, 100}), QRect());
    EXPECT_EQ(mapping.deviceBoxOf({1, 1, 3, 3}), QRect(1, 1, 5, 5));
    EXPECT_EQ(mapping.maxScroll(), QPoint(1371 - 685, 1443 - 721));
}

TEST(ViewMapping, AZoomAboutThePointerKeepsTheCanvasPointUnderIt) {
    app::ViewMapping before(Canvas, 2, 1, {457, 481}, {0, 0});
    QPointF at(300.5, 120.5);
    QPointF point = before.canvasPoint(at);
    for (int scale : {3, 5, 8}) {
        app::ViewMapping probe(Canvas, scale, 1, {457, 481}, {0, 0});
        app::ViewMapping after(Canvas, scale, 1, {457, 481}, probe.scrollKeeping(point, at));
        // The scroll offset is whole: within half a device pixel.
        const double near = 0.5 / scale + 1e-5;
        EXPECT_NEAR(after.canvasPoint(at).x(), point.x(), near) << scale;
        EXPECT_NEAR(after.canvasPoint(at).y(), point.y(), near) << scale;
    }
    // Near the edge the scroll range ends and the point moves.
    app::ViewMapping edge(Canvas, 4, 1, {457, 481}, {0, 0});
    EXPECT_EQ(edge.scrollKeeping({1, 1}, {400, 400}), QPoint(0, 0));
}

struct ZoomCase {
    int factor;
    double ratio;
    int devicePixels;
};

TEST(CanvasZoom, EachFactorIsAWholeNumberOfDevicePixels) {
    const ZoomCase cases[] = {{1, 1, 1},    {8, 1, 8},   {1, 1.25, 1}, {2, 1.25, 3},
                              {4, 1.25, 5}, {1, 1.5, 2}, {3, 1.5, 5},  {1, 2, 2},
                              {8, 2, 16},   {1, 3, 3},   {9, 1, 8},    {0, 1, 1}};
    for (const ZoomCase &c : cases)
        EXPECT_EQ(app::zoomAt(c.factor, c.ratio).devicePixels, c.devicePixels)
            << c.factor << " at " << c.ratio;
}

TEST(CanvasZoom, StepsStopAtTheEnds) {
    EXPECT_EQ(app::zoomedBy(app::zoomAt(1, 1), -1, 1), app::zoomAt(1, 1));
    EXPECT_EQ(app::zoomedBy(app::zoomAt(8, 1), 1, 1), app::zoomAt(8, 1));
    EXPECT_EQ(app::zoomedBy(app::zoomAt(3, 2), 2, 2), app::zoomAt(5, 2));
    const app::CanvasZoom below{0, 1};
    EXPECT_EQ(app::zoomedBy(below, 1, 2), app::zoomAt(1, 2)) << "up from below 1x is 1x";
    EXPECT_EQ(app::zoomedBy(below, -1, 2), below);
}

struct FitCase {
    QSize view; // device pixels
    double ratio;
    app::CanvasZoom fit;
};

TEST(CanvasZoom, FitIsTheLargestZoomAtWhichTheWholeCanvasShows) {
    const FitCase cases[] = {
        {{457, 481}, 1, {1, 1}},     {{1371, 1500}, 1, {3, 3}}, {{1370, 1500}, 1, {2, 2}},
        {{5000, 5000}, 1, {8, 8}},   {{300, 300}, 1, {1, 1}},  // no smaller than one device pixel a
                                                               // pixel
        {{1828, 1924}, 2, {2, 4}},   {{1000, 800}, 2, {0, 1}}, // a small screen at 2: below 1x
        {{1300, 1450}, 1.5, {1, 2}},                           // 2x would take three device pixels
    };
    for (const FitCase &c : cases) {
        app::CanvasZoom fit = app::fitZoom(Canvas, c.view, c.ratio);
        EXPECT_EQ(fit, c.fit) << c.view.width() << "x" << c.view.height() << " at " << c.ratio;
    }
}

TEST(CanvasZoom, TheStatusStripShowsTheFactorOrBelow1xThePercentage) {
    EXPECT_EQ(app::zoomText(app::zoomAt(4, 1.5), 1.5), "Zoom 4×");
    EXPECT_EQ(app::zoomText({0, 1}, 2), "Zoom 50%");
    EXPECT_EQ(app::zoomText({0, 2}, 3), "Zoom 67%");
}

} // namespace

} // namespace view_mapping_test
