#include "platform/bitmap.h"

namespace platform {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

QImage Bitmap::toImage() const {
    QImage image(width_, height_, QImage::Format_RGB32);
    for (int y = 0; y < height_; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width_; ++x)
            line[x] = 0xFF000000u | pixel(x, y);
    }
    return image;
}

Bitmap Bitmap::fromImage(const QImage &image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            bitmap.setPixel(x, y, line[x] & 0xFFFFFF);
    }
    return bitmap;
}

} // namespace platform
