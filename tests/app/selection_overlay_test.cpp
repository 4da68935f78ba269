#include "app/selection_overlay.h"

#include "edit/band_select.h"
#include "support/fake_window_system.h"
#include "support/scheme_building.h"
#include "support/selection_building.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace selection_overlay_test {

namespace {

using testing_support::selectionOf;

using testing_support::makeScheme;

const QColor Highlight(0x30, 0x8c, 0xc6);

// The overlay painted on white canvas pixels at a zoom: the colour of each canvas pixel's
// top-left device pixel, and whether every device pixel of it has the same colour.
QImage painted(const app::Overlay &overlay, int zoom) {
    QImage image(model::CanvasWidth * zoom, model::CanvasHeight * zoom, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    app::paintOverlay(painter, overlay, Highlight);
    return image;
}

bool marked(const QImage &image, int zoom, int x, int y) {
    return QColor(image.pixel(x * zoom, y * zoom)) == Highlight;
}

// The frame of an element centred at (100, 100) covers 83..116 both ways: the mark is the two
// pixels around it, at every zoom, and never on the frame or inside it.
TEST(SelectionOverlay, MarksAnElementJustOutsideItsFrame) {
    model::Scheme scheme = makeScheme({{100, 100}});
    app::Overlay overlay = app::selectionOverlay(scheme, selectionOf({1}, {}), nullptr);
    for (int zoom : {1, 2, 3}) {
        QImage image = painted(overlay, zoom);
        for (int y = 78; y <= 122; ++y)
            for (int x = 78; x <= 122; ++x) {
                bool inFrame = x >= 83 && x <= 116 && y >= 83 && y <= 116;
                bool inMark = x >= 81 && x <= 118 && y >= 81 && y <= 118 && !inFrame;
                ASSERT_EQ(marked(image, zoom, x, y), inMark) << zoom << ": " << x << "," << y;
            }
        // Two canvas pixels are at least two device pixels.
        EXPECT_TRUE(QColor(image.pixel(81 * zoom + 2 * zoom - 1, 100 * zoom)) == Highlight);
    }
}

// A kind-1 link from (100, 100) to (300, 200) with its middle at x = 200 runs from (118, 100)
// to (200, 100), down to (200, 200), and on to (279, 200), its dot around (279, 200).
TEST(SelectionOverlay, DrawsASelectedLinkOverInThreePixels) {
    model::Scheme scheme = makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}});
    QImage image = painted(app::selectionOverlay(scheme, selectionOf({}, {1}), nullptr), 1);
    for (int y : {99, 100, 101})
        EXPECT_TRUE(marked(image, 1, 150, y)) << y;
    EXPECT_FALSE(marked(image, 1, 150, 102));
    EXPECT_FALSE(marked(image, 1, 150, 98));
    for (int x : {199, 200, 201})
        EXPECT_TRUE(marked(image, 1, x, 150)) << x;
    EXPECT_TRUE(marked(image, 1, 275, 196));  // the box around the dot
    EXPECT_FALSE(marked(image, 1, 100, 100)); // the elements are not selected
}

TEST(SelectionOverlay, NothingSelectedPaintsNothing) {
    model::Scheme scheme = makeScheme({{100, 100}, {300, 200}}, {{1, 2, 1, 200}});
    EXPECT_TRUE(app::selectionOverlay(scheme, {}, nullptr).empty());
}

TEST(SelectionOverlay, ALinkThatCannotBeDrawnShowsNothing) {
    model::Scheme scheme = makeScheme({{100, 100}, {300, 200}}, {{1, 9, 1, 200}, {1, 2, 7, 200}});
    scheme.LinkCount = 2;
    EXPECT_TRUE(app::selectionOverlay(scheme, selectionOf({}, {1, 2}), nullptr).empty());
}

TEST(SelectionOverlay, ShowsTheRubberBand) {
    model::Scheme scheme = makeScheme({{100, 100}});
    edit::EditorState state;
    edit::History history(scheme);
    platform::Bitmap bitmap(model::CanvasWidth, model::CanvasHeight);
    platform::Canvas canvas(bitmap);
    testing_support::FakeWindowSystem windows;
    edit::EditContext context{state, scheme, history, canvas, windows, windows, [] {}};
    edit::BandSelect band(context, {40, 50}, false);
    band.move({140, 90});
    app::Overlay overlay = app::selectionOverlay(scheme, {}, &band);
    EXPECT_EQ(overlay.band, QRect(QPoint(40, 50), QPoint(140, 90)));
    QImage image = painted(overlay, 1);
    EXPECT_TRUE(marked(image, 1, 40, 70));
    EXPECT_TRUE(marked(image, 1, 140, 70));
    EXPECT_FALSE(marked(image, 1, 90, 70)); // the light fill inside
    EXPECT_NE(QColor(image.pixel(90, 70)), QColor(Qt::white));
    band.cancel();
}

// The band's light fill lies once on every device pixel inside its outline, whatever its height
// and the zoom: each row inside has the colour of the band's middle, none left white and none
// filled twice.
TEST(SelectionOverlay, TheBandsFillCoversEachRowInsideOnce) {
    for (int zoom : {1, 2, 3})
        for (int height : {3, 4, 21, 22, 40, 64, 65, 100, 129, 300}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", " << height << " rows");
            const QRect band(20, 30, 50, height);
            const QImage image = painted({{}, band}, zoom);
            const int x = (band.left() + band.width() / 2) * zoom;
            const QRgb inside = image.pixel(x, (band.top() + band.height() / 2) * zoom);
            EXPECT_NE(inside, QColor(Qt::white).rgb());
            int wrong = 0;
            for (int y = (band.top() + 1) * zoom; y < band.bottom() * zoom; ++y)
                wrong += image.pixel(x, y) != inside;
            EXPECT_EQ(wrong, 0) << "device rows inside of another colour";
        }
}

// Every pixel the overlay painted before and paints now is shown again; a single element's
// mark, selected or let go, exactly, and many marks as the one box around them.
TEST(SelectionOverlayChange, CoversBothOverlaysInFewBoxes) {
    model::Scheme scheme =
        makeScheme({{100, 100}, {300, 200}, {60, 400}}, {{1, 2, 1, 200}, {2, 3, 1, 100}});
    const app::Overlay none;
    const app::Overlay one = app::selectionOverlay(scheme, selectionOf({1}, {}), nullptr);
    const app::Overlay other = app::selectionOverlay(scheme, selectionOf({3}, {}), nullptr);
    const app::Overlay links = app::selectionOverlay(scheme, selectionOf({}, {1, 2}), nullptr);
    struct Case {
        const char *what;
        const app::Overlay &before, &after;
        bool exact;
    } cases[] = {
        {"an element selected", none, one, true},
        {"the element let go", one, none, true},
        {"another element selected instead", one, other, false},
        {"two links selected", none, links, false},
    };
    for (const Case &c : cases) {
        const QRegion both = c.before.region() + c.after.region();
        const QRegion shown = app::overlayChange(c.before, c.after);
        EXPECT_TRUE((both - shown).isEmpty()) << c.what;
        EXPECT_LE(shown.rectCount(), 4) << c.what;
        if (c.exact)
            EXPECT_EQ(shown, both) << c.what;
        else
            EXPECT_EQ(shown, QRegion(both.boundingRect())) << c.what;
    }
}

// A drag moves one end of a link: the marks that stay where they were are not shown again,
// alone when the few that moved are shown exactly, nor in the box around many that moved.
TEST(SelectionOverlayChange, LeavesOutTheMarksThatStayed) {
    const QRect near(10, 10, 40, 2), nearMoved(14, 12, 40, 2);
    const QRect side(10, 12, 2, 36), sideMoved(14, 14, 2, 36);
    const QRect end(60, 10, 30, 1), endMoved(64, 12, 26, 1);
    const QRect far(300, 200, 80, 1);
    struct Case {
        const char *what;
        app::Overlay before, after;
        QRegion shown;
    } cases[] = {
        {"one mark moved", {{near, far}, {}}, {{nearMoved, far}, {}}, QRegion(near) + nearMoved},
        {"three marks moved",
         {{near, side, end, far}, {}},
         {{nearMoved, sideMoved, endMoved, far}, {}},
         QRegion(near | nearMoved | side | sideMoved | end | endMoved)},
        {"nothing moved", {{near, far}, {}}, {{near, far}, {}}, QRegion()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(app::overlayChange(c.before, c.after), c.shown);
    }
}

} // namespace

} // namespace selection_overlay_test
