/*
 * Carries pixels between the bitmap's own rows and Qt images, either sharing them or copying them.
 */
#include "platform/bitmap.h"

namespace platform {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Opaque | fill) {}

QImage Bitmap::view() const {
    if (pixels_.empty())
        return QImage();
    // The image borrows pixels_, so it holds only while this bitmap lives and its storage stays in
    // place.
    return QImage(reinterpret_cast<const uchar *>(pixels_.data()), width_, height_,
                  static_cast<qsizetype>(width_) * 4, QImage::Format_RGB32);
}

QImage Bitmap::toImage() const {
    return view().copy();
}

Bitmap Bitmap::fromImage(const QImage &image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap bitmap(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *from = reinterpret_cast<const Word *>(rgb.constScanLine(y));
        Word *to = bitmap.row(y);
        // Qt does not promise the top byte of this format; setting it lets operator== compare
        // colours alone.
        for (int x = 0; x < rgb.width(); ++x)
            to[x] = Opaque | from[x];
    }
    return bitmap;
}

} // namespace platform
