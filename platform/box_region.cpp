/*
 * Turns boxes into one region by sweeping bands from top to bottom. boxRegion gathers the edges,
 * asks bandSpans for the merged columns of each band, and then stretches the rectangles of the
 * band above or adds new ones. The rectangles come out ordered by row, then column, without
 * overlap, as QRegion's setRects requires.
 */
#include "platform/box_region.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

using Span = std::pair<int, int>; // from the first x to the one past the last

// The boxes' spans across the band that starts at row y, merged where they overlap or touch,
// into `merged`; `spans` is room to sort them in.
void bandSpans(const std::vector<QRect> &boxes, int y, std::vector<Span> &spans,
               std::vector<Span> &merged) {
    spans.clear();
    merged.clear();
    for (const QRect &box : boxes)
        if (!box.isEmpty() && box.top() <= y && y <= box.bottom())
            spans.emplace_back(box.left(), box.left() + box.width());
    std::sort(spans.begin(), spans.end());
    for (const Span &span : spans) {
        // Sorted by first x, a span can only join the last merged one: 0 to 5 and 5 to 8 become 0
        // to 8.
        if (!merged.empty() && span.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, span.second);
        else
            merged.push_back(span);
    }
}

} // namespace

QRegion boxRegion(const std::vector<QRect> &boxes) {
    std::vector<int> rows;
    rows.reserve(2 * boxes.size());
    for (const QRect &box : boxes) {
        if (box.isEmpty())
            continue;
        rows.push_back(box.top());
        rows.push_back(box.top() + box.height());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<QRect> rects;
    std::vector<Span> spans, band, above;
    spans.reserve(boxes.size());
    band.reserve(boxes.size());
    above.reserve(boxes.size());
    std::size_t aboveFirst = 0;
    int aboveEnd = 0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const int top = rows[i], end = rows[i + 1];
        // No box starts or ends between two neighbouring edges, so the band's top row speaks for
        // all its rows.
        bandSpans(boxes, top, spans, band);
        // aboveFirst stays put while bands match, so a third equal band stretches the same
        // rectangles again.
        if (!band.empty() && band == above && aboveEnd == top) {
            for (std::size_t r = aboveFirst; r < rects.size(); ++r)
                rects[r].setBottom(end - 1);
        } else {
            aboveFirst = rects.size();
            for (const Span &span : band)
                rects.emplace_back(QPoint(span.first, top), QPoint(span.second - 1, end - 1));
        }
        std::swap(above, band);
        aboveEnd = end;
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

} // namespace platform
