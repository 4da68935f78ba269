// The window shows again only what a handler drew: nothing for a move with no button held,
// the feedback's boxes during a drag, the canvas alone after a change of the scheme and the
// palette alone after a scroll.
#include "app/main_window.h"

#include "support/library_folder.h"
#include "support/scheme_building.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records the region of every paint event a widget gets.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget *widget) { widget->installEventFilter(this); }
    std::vector<QRegion> painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent *>(event)->region());
        return false;
    }
};

QRegion all(const std::vector<QRegion> &regions) {
    QRegion sum;
    for (const QRegion &region : regions)
        sum += region;
    return sum;
}

class WindowRepaint : public testing::Test {
protected:
    WindowRepaint() {
        folder.writeLibrary(20);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        model::Scheme scheme = testing_support::makeScheme({{100, 100}, {300, 200}});
        scheme.Elements[1].FileName = "p0.bmp";
        scheme.Elements[2].FileName = "p1.bmp";
        window.editor().replaceScheme(scheme);
        QTest::qWait(20);
        canvasLog.painted.clear();
        paletteLog.painted.clear();
    }

    QPoint at(int x, int y) const { return canvas->mapTo(&window, QPoint(x, y)); }
    void settle() { QTest::qWait(30); }

    testing_support::LibraryFolder folder;
    app::MainWindow window;
    QWidget *canvas = window.findChild<QWidget *>("canvas");
    PaintLog canvasLog{canvas};
    PaintLog paletteLog{window.findChild<QWidget *>("palette")};
};

TEST_F(WindowRepaint, AMoveWithNoButtonHeldRepaintsNothing) {
    for (int i = 0; i < 10; ++i)
        QTest::mouseMove(window.windowHandle(), at(200 + 3 * i, 330));
    settle();
    EXPECT_TRUE(canvasLog.painted.empty());
    EXPECT_TRUE(paletteLog.painted.empty());
}

TEST_F(WindowRepaint, ADragRepaintsTheFeedbackAndTheReleaseTheCanvas) {
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at(100, 100));
    QTest::mouseMove(window.windowHandle(), at(150, 130));
    settle();
    QRegion squares = QRegion(84, 84, 32, 32) + QRegion(134, 114, 32, 32);
    EXPECT_FALSE(canvasLog.painted.empty());
    EXPECT_EQ(all(canvasLog.painted), squares);
    canvasLog.painted.clear();
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at(150, 130));
    settle();
    EXPECT_EQ(all(canvasLog.painted), QRegion(canvas->rect()));
    EXPECT_TRUE(paletteLog.painted.empty());
}

TEST_F(WindowRepaint, AScrollRepaintsThePaletteAlone) {
    window.findChild<QScrollBar *>("paletteScrollBar")->setValue(50);
    settle();
    ASSERT_EQ(window.editor().state().PaletteTop, 2);
    EXPECT_EQ(all(paletteLog.painted), QRegion(0, 0, model::PaletteWidth, model::PaletteHeight));
    EXPECT_TRUE(canvasLog.painted.empty());
}

} // namespace
