#include "app/selection_overlay.h"

#include "platform/run_error.h"
#include "render/scheme_figures.h"

#include <QPainter>

#include <algorithm>
#include <optional>
#include <variant>

namespace app {

namespace {

// The frame's pixels run from centre - 17 to centre + 16; the mark lies just outside them.
constexpr int MarkWidth = 2;
constexpr int FrameLow = model::FrameHalf;
constexpr int FrameHigh = model::FrameHalf - 1;

bool drawable(std::int64_t x, std::int64_t y) {
    constexpr std::int64_t Limit = 1 << 30;
    return x > -Limit && x < Limit && y > -Limit && y < Limit;
}

// A band `width` pixels wide just outside the box.
void outline(std::vector<QRect> &marks, QRect box, int width) {
    QRect outer = box.adjusted(-width, -width, width, width);
    marks.push_back({outer.left(), outer.top(), outer.width(), width});
    marks.push_back({outer.left(), box.bottom() + 1, outer.width(), width});
    marks.push_back({outer.left(), box.top(), width, box.height()});
    marks.push_back({box.right() + 1, box.top(), width, box.height()});
}

void markElement(std::vector<QRect> &marks, const model::TSchemeElement &element) {
    if (!drawable(element.X, element.Y))
        return;
    QRect frame(QPoint(element.X - FrameLow, element.Y - FrameLow),
                QPoint(element.X + FrameHigh, element.Y + FrameHigh));
    outline(marks, frame, MarkWidth);
}

// The figures of link j, or none when it cannot be drawn.
render::Figures linkOf(const model::Scheme &scheme, int j) {
    render::Figures figures = render::linkFigures(scheme, scheme.Links[j]);
    if (!figures.error.empty())
        return {};
    return figures;
}

// Each segment as a box `half` pixels either side of the line, from one corner to the next.
void markLink(std::vector<QRect> &marks, const render::Figures &figures, int half, bool dot) {
    for (const render::Figure &figure : figures.list) {
        if (const auto *line = std::get_if<render::LinkLine>(&figure)) {
            for (std::size_t i = 0; i + 1 < line->corners.size(); ++i) {
                model::Point a = line->corners[i], b = line->corners[i + 1];
                if (!drawable(a.x, a.y) || !drawable(b.x, b.y))
                    return;
                QRect segment = QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized();
                marks.push_back(segment.adjusted(-half, -half, half, half));
            }
        } else if (const auto *end = std::get_if<render::EndDot>(&figure); end && dot) {
            const model::Rect &box = end->box;
            if (drawable(box.x1, box.y1) && drawable(box.x2, box.y2))
                outline(marks, QRect(QPoint(box.x1, box.y1), QPoint(box.x2 - 1, box.y2 - 1)), 1);
        }
    }
}

// Qt blends a translucent fill of more than about a hundred rows of device pixels on its pool
// of threads, and handing the rows to them and waiting for them costs more than blending them
// here; a band follows the pointer and is painted again at every frame.
constexpr int SlabDeviceRows = 64;

void fillInSlabs(QPainter &painter, const QRect &box, const QColor &colour) {
    const double scale = std::max(1.0, painter.deviceTransform().m22());
    const int rows = std::max(1, static_cast<int>(SlabDeviceRows / scale));
    for (int y = box.top(); y <= box.bottom(); y += rows)
        painter.fillRect(QRect(box.left(), y, box.width(), std::min(rows, box.bottom() + 1 - y)),
                         colour);
}

bool touchesMoved(const model::TSchemeLink &link, const edit::Selection &moved) {
    return moved.hasElement(link.FromElement) || moved.hasElement(link.ToElement);
}

} // namespace

void markLinkTarget(Overlay &overlay, const model::TSchemeElement &element) {
    if (!drawable(element.X, element.Y))
        return;
    constexpr int Gap = MarkWidth + 3;
    QRect frame(QPoint(element.X - FrameLow - Gap, element.Y - FrameLow - Gap),
                QPoint(element.X + FrameHigh + Gap, element.Y + FrameHigh + Gap));
    outline(overlay.marks, frame, MarkWidth);
}

QRegion Overlay::region() const {
    QRegion region;
    for (const QRect &mark : marks)
        region += mark;
    if (!band.isEmpty())
        region += band;
    return region;
}

// A mark in the same place before and after changes no pixel: a drag moves one end of a link
// and leaves the rest of its route, and the marks of what does not move, where they were.
QRegion overlayChange(const Overlay &before, const Overlay &after) {
    constexpr std::size_t FewBoxes = 4;
    std::vector<QRect> changed;
    if (before.marks.size() == after.marks.size()) {
        for (std::size_t i = 0; i < after.marks.size(); ++i)
            if (before.marks[i] != after.marks[i]) {
                changed.push_back(before.marks[i]);
                changed.push_back(after.marks[i]);
            }
    } else {
        changed = before.marks;
        changed.insert(changed.end(), after.marks.begin(), after.marks.end());
    }
    if (before.band != after.band)
        for (const QRect &band : {before.band, after.band})
            if (!band.isEmpty())
                changed.push_back(band);
    if (changed.size() > FewBoxes) {
        QRect around;
        for (const QRect &box : changed)
            around |= box;
        return QRegion(around);
    }
    QRegion region;
    for (const QRect &box : changed)
        region += box;
    return region;
}

Overlay selectionOverlay(const model::Scheme &scheme, const edit::Selection &selection,
                         const edit::Gesture *gesture) {
    Overlay overlay;
    // Nothing selected and no gesture, as while the pointer moves with no button held: no marks.
    if (selection.empty() && !gesture)
        return overlay;
    // Only a gesture moves what is marked; with none, the pointer's moves copy no scheme.
    std::optional<model::Scheme> preview;
    if (gesture)
        preview = scheme;
    const bool moving = preview && gesture->preview(*preview);
    const model::Scheme &shown = moving ? *preview : scheme;
    for (int i : selection.elements())
        if (i <= shown.ElementCount)
            markElement(overlay.marks, shown.Elements[i]);
    for (int j : selection.links())
        if (j <= shown.LinkCount)
            markLink(overlay.marks, linkOf(shown, j), 1, true);
    if (moving)
        for (int j = 1; j <= shown.LinkCount; ++j)
            if (touchesMoved(shown.Links[j], selection) && !selection.hasLink(j))
                markLink(overlay.marks, linkOf(shown, j), 0, false);
    if (gesture)
        if (std::optional<model::Rect> band = gesture->band())
            overlay.band = QRect(QPoint(band->x1, band->y1), QPoint(band->x2 - 1, band->y2 - 1));
    return overlay;
}

void paintOverlay(QPainter &painter, const Overlay &overlay, const QColor &colour) {
    for (const QRect &mark : overlay.marks)
        painter.fillRect(mark, colour);
    if (overlay.band.isEmpty())
        return;
    QColor light = colour;
    light.setAlpha(48);
    fillInSlabs(painter, overlay.band, light);
    const QRect &b = overlay.band;
    if (b.width() < 3 || b.height() < 3) {
        painter.fillRect(b, colour);
        return;
    }
    std::vector<QRect> edges;
    outline(edges, b.adjusted(1, 1, -1, -1), 1);
    for (const QRect &edge : edges)
        painter.fillRect(edge, colour);
}

} // namespace app
