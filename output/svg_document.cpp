/*
 * Records what the caller paints as an SVG document in memory and returns its bytes.
 */
#include "output/output_functions.h"

#include <QBuffer>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>

namespace output {

namespace {

// One canvas pixel is one CSS pixel.
constexpr int SvgDotsPerInch = 96;

} // namespace

QByteArray svgDocument(QSize size, const QString &title,
                       const std::function<void(QPainter &)> &paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(SvgDotsPerInch);
    generator.setTitle(title);
    QPainter painter(&generator);
    paint(painter);
    // The generator writes the document to the buffer when painting ends, so the bytes are taken
    // only after this.
    painter.end();
    return buffer.data();
}

} // namespace output
