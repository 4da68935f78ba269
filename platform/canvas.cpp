#include "platform/canvas.h"

#include "platform/box_region.h"
#include "platform/code_page.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

QFont qtFont(const Font &font) {
    QFont f(QString::fromStdString(font.name));
    // Points at 96 pixels per inch, so the size does not depend on the screen.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))));
    // Crisp glyphs in the text colour only, the same on every screen.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

using Word = Bitmap::Word;

void fillWords(Word *to, std::size_t count, Word value) {
    if constexpr (sizeof(wchar_t) == sizeof(Word))
        std::wmemset(reinterpret_cast<wchar_t *>(to), static_cast<wchar_t>(value), count);
    else
        std::fill(to, to + count, value);
}

// A colour in a pen mode, as it changes a stored pixel: copy stores it, not-XOR flips the bits
// of the pixel where the colour has a zero.
struct Ink {
    Ink(PenMode mode, Color color)
        : flips(mode == PenMode::NotXor),
          value(flips ? ~color & 0xFFFFFFu : Bitmap::Opaque | color) {}

    void apply(Word &pixel) const { pixel = flips ? pixel ^ value : value; }
    // Pixels first..last of a row, already inside it. A copy is stored by the C library's
    // fill of 32-bit words, which uses the widest stores the processor has.
    void run(Word *row, long long first, long long last) const {
        if (flips)
            for (long long x = first; x <= last; ++x)
                row[x] ^= value;
        else
            fillWords(row + first, static_cast<std::size_t>(last - first + 1), value);
    }

    bool flips;
    Word value;
};

// The pixels of one row of an ellipse's box that lie inside it, i from `first` to `last`;
// none when first > last. A pixel is inside when its centre lies in the inscribed ellipse.
struct Run {
    long long first = 1, last = 0;
};

class EllipseRows {
public:
    EllipseRows(long long width, long long height) : w_(width), h_(height) {}

    bool inside(long long i, long long j) const {
        if (i < 0 || j < 0 || i >= w_ || j >= h_)
            return false;
        long double u = (2.0L * i + 1 - w_) / w_, v = (2.0L * j + 1 - h_) / h_;
        return u * u + v * v <= 1.0L;
    }

    // The rows are symmetric, so the first pixel inside fixes the run; it is found from the
    // circle's equation and settled by the same test as every pixel.
    Run row(long long j) const {
        if (j < 0 || j >= h_)
            return {};
        long double v = (2.0L * j + 1 - h_) / h_, rest = 1.0L - v * v;
        if (rest < 0)
            return {};
        long double estimate = std::ceil(((1.0L - std::sqrt(rest)) * w_ - 1) / 2);
        long long first = std::clamp(static_cast<long long>(estimate), 0LL, w_ - 1);
        long long middle = (w_ - 1) / 2;
        while (first > 0 && inside(first - 1, j))
            --first;
        while (first <= middle && !inside(first, j))
            ++first;
        if (first > middle)
            return {};
        return {first, w_ - 1 - first};
    }

private:
    long long w_, h_;
};

} // namespace

// The font, its metrics and a painter over a scratch image, set up once. Each caption is drawn
// on its opaque box once and kept: a repaint shows the same captions again, and what a box
// holds follows from its text, font and colours alone.
class Canvas::TextPainter {
public:
    // The caption of `text` on its box, or an empty bitmap when the text takes no room.
    const Bitmap &box(const Font &font, Color brush, std::string_view text) {
        if (!started_ || font.name != font_.name || font.points != font_.points)
            setFont(font);
        std::string key =
            std::string(text) + '\0' + std::to_string(font.color) + ',' + std::to_string(brush);
        auto found = boxes_.find(key);
        if (found != boxes_.end())
            return found->second;
        if (boxes_.size() >= MaxBoxes)
            boxes_.clear();
        return boxes_.emplace(std::move(key), draw(font.color, brush, toUnicode(text)))
            .first->second;
    }

    TextSize size(const QString &text) const {
        return {metrics_.horizontalAdvance(text), metrics_.height()};
    }

private:
    static constexpr std::size_t MaxBoxes = 256;

    void setFont(const Font &font) {
        font_ = font;
        qfont_ = qtFont(font);
        metrics_ = QFontMetrics(qfont_);
        boxes_.clear();
        if (started_)
            painter_.setFont(qfont_);
        started_ = true;
    }

    // The scratch image grows to the largest box asked for; its painter is set up again only
    // then.
    void makeRoom(TextSize size) {
        if (size.width <= scratch_.width() && size.height <= scratch_.height())
            return;
        if (painter_.isActive())
            painter_.end();
        scratch_ = QImage(std::max(size.width, scratch_.width()),
                          std::max(size.height, scratch_.height()), QImage::Format_RGB32);
        painter_.begin(&scratch_);
        painter_.setFont(qfont_);
    }

    Bitmap draw(Color color, Color brush, const QString &text) {
        TextSize size = this->size(text);
        if (size.width <= 0 || size.height <= 0)
            return {};
        makeRoom(size);
        QRect box(0, 0, size.width, size.height);
        painter_.setClipRect(box);
        painter_.fillRect(box, QColor::fromRgb(brush));
        painter_.setPen(QColor::fromRgb(color));
        painter_.drawText(0, metrics_.ascent(), text);
        Bitmap caption(size.width, size.height);
        for (int y = 0; y < size.height; ++y) {
            const auto *from = reinterpret_cast<const Word *>(scratch_.constScanLine(y));
            Word *to = caption.row(y);
            for (int x = 0; x < size.width; ++x)
                to[x] = Bitmap::Opaque | from[x];
        }
        return caption;
    }

    bool started_ = false;
    Font font_;
    QFont qfont_;
    QFontMetrics metrics_{QFont()};
    QImage scratch_;
    QPainter painter_;
    std::unordered_map<std::string, Bitmap> boxes_;
};

Canvas::Canvas(Bitmap &bitmap) : bitmap_(bitmap) {}

Canvas::~Canvas() = default;

void Canvas::touched(long long left, long long top, long long right, long long bottom) {
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min<long long>(right, bitmap_.width() - 1);
    bottom = std::min<long long>(bottom, bitmap_.height() - 1);
    if (left > right || top > bottom)
        return;
    const QRect box(static_cast<int>(left), static_cast<int>(top),
                    static_cast<int>(right - left + 1), static_cast<int>(bottom - top + 1));
    // A figure drawn again, as inverting feedback is to erase it, adds nothing.
    auto covers = [&](const QRect &earlier) { return earlier.contains(box); };
    if (std::none_of(changes_.begin(), changes_.end(), covers))
        changes_.push_back(box);
}

QRegion Canvas::takeChanges() {
    QRegion changes = boxRegion(changes_);
    changes_.clear();
    return changes;
}

void Canvas::plot(long long x, long long y, Color color) {
    if (bitmap_.contains(x, y))
        Ink(pen.mode, color).apply(bitmap_.row(static_cast<int>(y))[x]);
}

void Canvas::span(long long x1, long long x2, long long y, Color color) {
    if (y < 0 || y >= bitmap_.height())
        return;
    long long first = std::max(x1, 0LL), last = std::min<long long>(x2, bitmap_.width() - 1);
    if (first <= last)
        Ink(pen.mode, color).run(bitmap_.row(static_cast<int>(y)), first, last);
}

void Canvas::column(long long x, long long y1, long long y2, Color color) {
    if (x < 0 || x >= bitmap_.width())
        return;
    Ink ink(pen.mode, color);
    for (long long y = std::max(y1, 0LL), end = std::min<long long>(y2, bitmap_.height() - 1);
         y <= end; ++y)
        ink.apply(bitmap_.row(static_cast<int>(y))[x]);
}

void Canvas::MoveTo(Point at) {
    penX_ = at.x;
    penY_ = at.y;
}

void Canvas::LineTo(Point at) {
    const std::int32_t x = at.x, y = at.y;
    long long x0 = penX_, y0 = penY_;
    penX_ = x;
    penY_ = y;
    touched(std::min<long long>(x0, x), std::min<long long>(y0, y), std::max<long long>(x0, x),
            std::max<long long>(y0, y));
    if (y0 == y) {
        if (x0 < x)
            span(x0, x - 1LL, y, pen.color);
        else if (x0 > x)
            span(x + 1LL, x0, y, pen.color);
        return;
    }
    if (x0 == x) {
        if (y0 < y)
            column(x, y0, y - 1LL, pen.color);
        else
            column(x, y + 1LL, y0, pen.color);
        return;
    }
    line(x0, y0, x, y);
}

// Bresenham from (x0, y0), leaving out the end point. A line with both ends on the bitmap
// lies on it whole, so only other lines test their pixels.
void Canvas::line(long long x0, long long y0, long long x1, long long y1) {
    bool whole = bitmap_.contains(x0, y0) && bitmap_.contains(x1, y1);
    Ink ink(pen.mode, pen.color);
    long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if (whole || bitmap_.contains(x0, y0))
            ink.apply(bitmap_.row(static_cast<int>(y0))[x0]);
        long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::Rectangle(Rect box) {
    long long left = box.x1, top = box.y1, right = box.x2 - 1LL, bottom = box.y2 - 1LL;
    if (right < left || bottom < top)
        return;
    touched(left, top, right, bottom);
    long long width = bitmap_.width();
    // Clipped once: the columns of the inside and whether each side shows.
    long long fillFirst = std::max(left + 1, 0LL), fillLast = std::min(right - 1, width - 1);
    bool leftShows = left >= 0 && left < width;
    bool rightShows = right != left && right >= 0 && right < width;
    Ink outline(pen.mode, pen.color), inside(pen.mode, brush);
    // With both sides off the bitmap and the inside as wide as it, the inside rows lie one
    // after another and are filled as one run.
    bool wholeRows = !leftShows && !rightShows && fillFirst == 0 && fillLast == width - 1;
    for (long long y = std::max(top, 0LL), end = std::min<long long>(bottom, bitmap_.height() - 1);
         y <= end; ++y) {
        if (y == top || y == bottom) {
            span(left, right, y, pen.color);
            continue;
        }
        Word *row = bitmap_.row(static_cast<int>(y));
        if (wholeRows) {
            long long last = std::min(end, bottom - 1);
            inside.run(row, 0, (last - y + 1) * width - 1);
            y = last;
            continue;
        }
        if (leftShows)
            outline.apply(row[left]);
        if (rightShows)
            outline.apply(row[right]);
        if (fillFirst <= fillLast)
            inside.run(row, fillFirst, fillLast);
    }
}

// Each row is the run of pixels inside; its pixels with a neighbour outside, the two ends and
// those beyond the runs of the rows above and below, are the outline, the rest the inside.
void Canvas::Ellipse(Rect box) {
    const std::int32_t x1 = box.x1, y1 = box.y1, x2 = box.x2, y2 = box.y2;
    long long w = x2 - static_cast<long long>(x1), h = y2 - static_cast<long long>(y1);
    if (w <= 0 || h <= 0)
        return;
    touched(x1, y1, x2 - 1LL, y2 - 1LL);
    EllipseRows rows(w, h);
    long long jFirst = std::max(0LL, -static_cast<long long>(y1));
    long long jLast = std::min(h - 1, bitmap_.height() - 1LL - y1);
    if (jFirst > jLast)
        return;
    // The runs of the rows shown and of the row on either side, each found once.
    std::vector<Run> runs;
    runs.reserve(static_cast<std::size_t>(jLast - jFirst + 3));
    for (long long j = jFirst - 1; j <= jLast + 1; ++j)
        runs.push_back(rows.row(j));
    for (long long j = jFirst; j <= jLast; ++j) {
        const Run *run = &runs[static_cast<std::size_t>(j - jFirst + 1)];
        Run here = run[0], above = run[-1], below = run[1];
        if (here.first > here.last)
            continue;
        long long fillFirst = std::max({here.first + 1, above.first, below.first});
        long long fillLast = std::min({here.last - 1, above.last, below.last});
        long long y = y1 + j;
        if (fillFirst > fillLast) {
            span(x1 + here.first, x1 + here.last, y, pen.color);
            continue;
        }
        span(x1 + here.first, x1 + fillFirst - 1, y, pen.color);
        span(x1 + fillFirst, x1 + fillLast, y, brush);
        span(x1 + fillLast + 1, x1 + here.last, y, pen.color);
    }
}

void Canvas::TextOut(Point at, std::string_view text) {
    if (!text_)
        text_ = std::make_unique<TextPainter>();
    Draw(at, text_->box(font, brush, text));
}

void Canvas::Draw(Point at, const Bitmap &image) {
    long long left = at.x, top = at.y;
    long long iFirst = std::max(0LL, -left);
    long long iEnd = std::min<long long>(image.width(), bitmap_.width() - left);
    long long jFirst = std::max(0LL, -top);
    long long jEnd = std::min<long long>(image.height(), bitmap_.height() - top);
    if (iFirst >= iEnd)
        return;
    touched(left + iFirst, top + jFirst, left + iEnd - 1, top + jEnd - 1);
    for (long long j = jFirst; j < jEnd; ++j) {
        const Word *from = image.row(static_cast<int>(j));
        std::copy(from + iFirst, from + iEnd,
                  bitmap_.row(static_cast<int>(top + j)) + (left + iFirst));
    }
}

void Canvas::DrawFocusRect(Rect box) {
    long long left = box.x1, top = box.y1, right = box.x2 - 1LL, bottom = box.y2 - 1LL;
    if (right < left || bottom < top)
        return;
    touched(left, top, right, bottom);
    // Every other pixel of the outline, counted from the top-left corner.
    auto invert = [&](long long x, long long y) {
        if (((x - left) + (y - top)) % 2 == 0 && bitmap_.contains(x, y))
            bitmap_.row(static_cast<int>(y))[x] ^= 0xFFFFFF;
    };
    for (long long x = std::max(left, -1LL), end = std::min<long long>(right, bitmap_.width());
         x <= end; ++x) {
        invert(x, top);
        if (bottom != top)
            invert(x, bottom);
    }
    for (long long y = std::max(top + 1, -1LL),
                   end = std::min<long long>(bottom - 1, bitmap_.height());
         y <= end; ++y) {
        invert(left, y);
        if (right != left)
            invert(right, y);
    }
}

TextSize textSize(const Font &font, std::string_view text) {
    QFontMetrics metrics(qtFont(font));
    return {metrics.horizontalAdvance(toUnicode(text)), metrics.height()};
}

} // namespace platform
