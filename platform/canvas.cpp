#include "platform/canvas.h"

#include "platform/code_page.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

} // namespace

void Canvas::plot(long long x, long long y, Color color) {
    if (!bitmap_.contains(x, y))
        return;
    int px = static_cast<int>(x), py = static_cast<int>(y);
    if (pen.mode == PenMode::NotXor)
        color = ~(color ^ bitmap_.pixel(px, py)) & 0xFFFFFF;
    bitmap_.setPixel(px, py, color);
}

void Canvas::span(long long x1, long long x2, long long y, Color color) {
    if (y < 0 || y >= bitmap_.height())
        return;
    for (long long x = std::max(x1, 0LL), end = std::min<long long>(x2, bitmap_.width() - 1);
         x <= end; ++x)
        plot(x, y, color);
}

void Canvas::column(long long x, long long y1, long long y2, Color color) {
    if (x < 0 || x >= bitmap_.width())
        return;
    for (long long y = std::max(y1, 0LL), end = std::min<long long>(y2, bitmap_.height() - 1);
         y <= end; ++y)
        plot(x, y, color);
}

void Canvas::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
    long long x0 = penX_, y0 = penY_;
    penX_ = x;
    penY_ = y;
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
    // Bresenham from the current point, leaving out the end point.
    long long dx = std::llabs(x - x0), dy = -std::llabs(y - y0);
    int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    long long err = dx + dy;
    while (x0 != x || y0 != y) {
        plot(x0, y0, pen.color);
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

void Canvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    long long left = x1, top = y1, right = x2 - 1LL, bottom = y2 - 1LL;
    if (right < left || bottom < top)
        return;
    for (long long y = std::max(top, 0LL), end = std::min<long long>(bottom, bitmap_.height() - 1);
         y <= end; ++y) {
        if (y == top || y == bottom) {
            span(left, right, y, pen.color);
            continue;
        }
        plot(left, y, pen.color);
        if (right != left)
            plot(right, y, pen.color);
        span(left + 1, right - 1, y, brush);
    }
}

void Canvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    long long w = x2 - static_cast<long long>(x1), h = y2 - static_cast<long long>(y1);
    if (w <= 0 || h <= 0)
        return;
    // A pixel belongs to the ellipse when its centre lies inside the inscribed ellipse;
    // the outline is the pixels of it with a neighbour outside.
    auto inside = [&](long long i, long long j) {
        if (i < 0 || j < 0 || i >= w || j >= h)
            return false;
        long double u = (2.0L * i + 1 - w) / w, v = (2.0L * j + 1 - h) / h;
        return u * u + v * v <= 1.0L;
    };
    long long jFirst = std::max(0LL, -static_cast<long long>(y1));
    long long jLast = std::min(h - 1, bitmap_.height() - 1LL - y1);
    long long iFirst = std::max(0LL, -static_cast<long long>(x1));
    long long iLast = std::min(w - 1, bitmap_.width() - 1LL - x1);
    for (long long j = jFirst; j <= jLast; ++j)
        for (long long i = iFirst; i <= iLast; ++i) {
            if (!inside(i, j))
                continue;
            bool edge =
                !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1);
            plot(x1 + i, y1 + j, edge ? pen.color : brush);
        }
}

void Canvas::SetPixel(std::int32_t x, std::int32_t y, Color color) {
    if (bitmap_.contains(x, y))
        bitmap_.setPixel(x, y, color);
}

void Canvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    TextSize size = textSize(font, text);
    if (size.width <= 0 || size.height <= 0)
        return;
    QImage box(size.width, size.height, QImage::Format_RGB32);
    box.fill(QColor::fromRgb(brush));
    {
        QPainter painter(&box);
        QFont f = qtFont(font);
        painter.setFont(f);
        painter.setPen(QColor::fromRgb(font.color));
        painter.drawText(0, QFontMetrics(f).ascent(), toUnicode(text));
    }
    Draw(x, y, Bitmap::fromImage(box));
}

void Canvas::Draw(std::int32_t x, std::int32_t y, const Bitmap &image) {
    for (int j = 0; j < image.height(); ++j) {
        long long py = static_cast<long long>(y) + j;
        if (py < 0 || py >= bitmap_.height())
            continue;
        for (int i = 0; i < image.width(); ++i) {
            long long px = static_cast<long long>(x) + i;
            if (bitmap_.contains(px, py))
                bitmap_.setPixel(static_cast<int>(px), static_cast<int>(py), image.pixel(i, j));
        }
    }
}

void Canvas::DrawFocusRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    long long left = x1, top = y1, right = x2 - 1LL, bottom = y2 - 1LL;
    if (right < left || bottom < top)
        return;
    // Every other pixel of the outline, counted from the top-left corner.
    auto invert = [&](long long x, long long y) {
        if (((x - left) + (y - top)) % 2 == 0 && bitmap_.contains(x, y))
            bitmap_.setPixel(static_cast<int>(x), static_cast<int>(y),
                             bitmap_.pixel(static_cast<int>(x), static_cast<int>(y)) ^ 0xFFFFFF);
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
