/*
 * Replays a list of figures through a QPainter, so the drawing stays in shapes instead of canvas
 * pixels. paintVector sets the clip and the pen once, then visits the figures in list order, later
 * ones covering earlier ones. Each overload sets the brush it needs, so none depends on the figure
 * before it.
 */
#include "render/vector_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace render {

namespace {

// A box's outline runs through the centres of its outermost pixels.
QRectF outlineOf(const Box &box) {
    // x2 and y2 are exclusive: a box from 10 to 20 gives an outline from 10.5 to 19.5. Subtracting
    // as doubles keeps far-apart coordinates from overflowing int.
    return QRectF(box.x1 + 0.5, box.y1 + 0.5, double(box.x2) - box.x1 - 1.0,
                  double(box.y2) - box.y1 - 1.0);
}

QPointF centreOf(Spot spot) {
    return QPointF(spot.x + 0.5, spot.y + 0.5);
}

struct VectorPainter {
    QPainter &painter;
    platform::Picture &picture;
    ImageFailures &failures;
    Reports &reports;

    QSizeF canvas;

    // A background whose outline lies wholly outside the canvas is drawn as a plain fill, so
    // no trace of the outline shows along the canvas's edges.
    void operator()(const Background &figure) {
        QRectF box(figure.box.x1, figure.box.y1, double(figure.box.x2) - figure.box.x1,
                   double(figure.box.y2) - figure.box.y1);
        // On a canvas 500 wide, a box from -1 to 501 shrinks to 0 to 500 and is filled; one from 0
        // to 500 keeps its outline.
        if (box.adjusted(1, 1, -1, -1).contains(QRectF(QPointF(0, 0), canvas)))
            painter.fillRect(QRectF(QPointF(0, 0), canvas), Qt::white);
        else
            drawBox(figure.box, Qt::white);
    }
    void operator()(const GridDots &figure) {
        QPainterPath dots;
        for (int a = 0; a < figure.columns; ++a)
            for (int b = 0; b < figure.rows; ++b)
                dots.addRect(figure.step * a, figure.step * b, 1, 1);
        // Filling ignores the pen, so each dot stays one unit square.
        painter.fillPath(dots, Qt::black);
    }
    void operator()(const LinkLine &figure) {
        QPolygonF line;
        for (Spot corner : figure.corners)
            line << centreOf(corner);
        painter.drawPolyline(line);
    }
    void operator()(const EndDot &figure) {
        painter.setBrush(Qt::red);
        painter.drawEllipse(outlineOf(figure.box));
    }
    void operator()(const Frame &figure) { drawBox(figure.box, Qt::white); }
    void operator()(const PictureAt &figure) {
        // The one picture object is reused for each file, so it is drawn before the next load.
        if (loadPicture(picture, figure.fileName, failures, reports))
            painter.drawImage(QPointF(figure.corner.x, figure.corner.y),
                              picture.bitmap().toImage());
    }

    void drawBox(const Box &box, const QColor &fill) {
        painter.setBrush(fill);
        painter.drawRect(outlineOf(box));
    }
};

} // namespace

void paintVector(QPainter &painter, const std::vector<Figure> &figures, QSizeF canvas,
                 platform::Picture &picture, ImageFailures &failures, Reports &reports) {
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(QRectF(QPointF(0, 0), canvas), Qt::IntersectClip);
    // Square caps add half a unit at each end, so a line covers its end pixels whole.
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    VectorPainter draw{painter, picture, failures, reports, canvas};
    for (const Figure &figure : figures)
        std::visit(draw, figure);
    painter.restore();
}

QRectF fittedOnPage(QSizeF canvas, const QRectF &page) {
    // A 400 x 200 canvas on a 600 x 150 page scales by 0.75 to 300 x 150, with 150 left free on
    // each side. Neither canvas side may be zero.
    double scale = std::min(page.width() / canvas.width(), page.height() / canvas.height());
    QSizeF size = canvas * scale;
    return QRectF(page.left() + (page.width() - size.width()) / 2, page.top(), size.width(),
                  size.height());
}

} // namespace render
