#include "app/image_control.h"
#include "app/main_window.h"

#include "support/editor_probe.h"
#include "support/shown_window.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace palette_drag_test {

namespace {

using testing_support::libraryPicture;

// The events the window system sends the canvas for a drag that enters it at a point and
// is dropped there; true when the canvas accepted the drag.
bool deliverDrop(QWidget *canvas, QPoint at, const QMimeData &data) {
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &drop);
    return drop.isAccepted();
}

QMimeData *editorDrag(const QByteArray &mark) {
    auto *data = new QMimeData;
    data->setData(app::PaletteDragType, mark);
    return data;
}

class PaletteDrag : public testing_support::ShownWindowTest {
protected:
    void SetUp() override {
        library.writeLibrary(20);
        show();
        palette = window.findChild<QWidget *>("palette");
        canvas = window.findChild<QWidget *>("canvas");
        ASSERT_TRUE(palette && canvas);
    }

    app::Editor &editor() { return window.editor(); }

    // A press on the palette starts the window system's drag at once. Where the platform
    // runs that drag (xcb), a timer inside its loop moves the pointer onto the canvas and
    // releases it there. Where it ends the drag at once (offscreen), the press has still
    // picked the entry, and the canvas gets the drag's events as the window system sends them.
    void dragToCanvas(QPoint pressAt, QPoint dropAt) {
        QTimer during;
        during.setSingleShot(true);
        QObject::connect(&during, &QTimer::timeout, [&] {
            // The platform follows the real pointer too, so that goes to the canvas first.
            QCursor::setPos(canvas->mapToGlobal(dropAt));
            QPoint target = canvas->mapTo(&window, dropAt);
            QTest::mouseMove(window.windowHandle(), target);
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, target);
        });
        during.start(0);
        // Where the drag starts, the pointer already lies over the next cell; the press
        // point picks all the same.
        QCursor::setPos(palette->mapToGlobal(pressAt + QPoint(64, 0)));
        QTest::mousePress(palette, Qt::LeftButton, {}, pressAt);
        if (during.isActive()) {
            during.stop();
            ranByThePlatform = false;
            std::unique_ptr<QMimeData> data(editorDrag(app::paletteDragMark()));
            EXPECT_TRUE(deliverDrop(canvas, dropAt, *data));
            QTest::mouseRelease(palette, Qt::LeftButton, {}, pressAt);
        }
        QCoreApplication::processEvents();
    }

    QWidget *palette = nullptr;
    QWidget *canvas = nullptr;
    bool ranByThePlatform = true;
};

TEST_F(PaletteDrag, PressOnACellAndDropOnTheCanvasPlacesItsEntry) {
    auto *save = window.findChild<QPushButton *>("saveButton");
    window.setSaveEnabled(false);
    const struct {
        QPoint press, drop;
        const char *fileName;
    } drags[] = {
        {{20, 20}, {101, 37}, "p0.bmp"},
        {{80, 20}, {200, 150}, "p1.bmp"},
        {{150, 20}, {300, 300}, "p2.bmp"}, // right of the cells: the next row's left cell
    };
    for (const auto &d : drags) {
        dragToCanvas(d.press, d.drop);
        EXPECT_EQ(editor().palette().state().DragIndex, -1);
    }
    RecordProperty("drag", ranByThePlatform ? "run by the platform" : "events delivered");
    ASSERT_EQ(editor().session().scheme().ElementCount, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(editor().session().scheme().Elements[i].FileName.str(), drags[i - 1].fileName);
        EXPECT_EQ(editor().session().scheme().Elements[i].X, drags[i - 1].drop.x());
        EXPECT_EQ(editor().session().scheme().Elements[i].Y, drags[i - 1].drop.y());
    }
    EXPECT_TRUE(save->isEnabled());
    // The canvas widget shows the repainted scheme.
    QImage shown = canvas->grab().toImage();
    EXPECT_EQ(shown.pixel(101 - 16, 37 - 16) & 0xFFFFFF, libraryPicture(0).pixel(0, 0));
    EXPECT_EQ(shown.pixel(300 - 16, 300 - 16) & 0xFFFFFF, libraryPicture(2).pixel(0, 0));
}

TEST_F(PaletteDrag, CanvasRefusesForeignDrags) {
    app::EditorProbe(editor()).paletteState().DragIndex =
        3; // left by an earlier drag that ended elsewhere
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(library.file("p0.bmp").c_str())});
    std::unique_ptr<QMimeData> otherEditor(editorDrag("1"));
    EXPECT_FALSE(deliverDrop(canvas, {100, 100}, file));
    EXPECT_FALSE(deliverDrop(canvas, {100, 100}, *otherEditor));
    EXPECT_EQ(editor().session().scheme().ElementCount, 0);
}

// A drag that leaves the palette and comes back picks the entry where it enters again.
TEST_F(PaletteDrag, ReentryIntoThePalettePicksAgain) {
    std::unique_ptr<QMimeData> data(editorDrag(app::paletteDragMark()));
    editor().paletteDragOver({20, 20}, app::DragState::Enter);
    QDragLeaveEvent leave;
    QApplication::sendEvent(palette, &leave);
    QDragEnterEvent enter(QPoint(80, 150), Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(palette, &enter);
    EXPECT_EQ(editor().palette().state().DragIndex, 5);
    EXPECT_TRUE(deliverDrop(canvas, {60, 60}, *data));
    ASSERT_EQ(editor().session().scheme().ElementCount, 1);
    EXPECT_EQ(editor().session().scheme().Elements[1].FileName.str(), "p5.bmp");
}

} // namespace

} // namespace palette_drag_test
