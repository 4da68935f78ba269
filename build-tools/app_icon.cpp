// Draws the application icon: two framed pictures joined by a three-segment link that ends in
// a red dot, on a white sheet.
//
// Usage: app-icon <folder>
//
// Writes <folder>/scalable/apps/<name>.svg and <folder>/<N>x<N>/apps/<name>.png for N = 48,
// 128, 256, the layout of an icon theme, from one list of shapes.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <variant>
#include <vector>

namespace {

constexpr const char *IconName = "io.github.schemeeditor.SchemeEditor";
// writePng scales this box to the pixel size; the SVG uses it directly as its viewBox.
constexpr int Units = 256; // the shapes' coordinate box
constexpr int Sizes[] = {48, 128, 256};

// The stroke is centred on the rectangle's edge, half of it falling outside. A strokeWidth of 0
// means no outline, here and in Dot.
struct Box {
    double x, y, width, height, radius;
    QColor fill, stroke;
    double strokeWidth;
};

struct Line {
    std::vector<QPointF> points;
    QColor stroke;
    double strokeWidth;
};

struct Dot {
    QPointF centre;
    double radius;
    QColor fill, stroke;
    double strokeWidth;
};

using Shape = std::variant<Box, Line, Dot>;

// A resistor symbol inside a frame whose top-left corner is (x, y), 64 units wide.
void addResistor(std::vector<Shape> &shapes, double x, double y) {
    // The parts meet end to end: the left lead runs from x + 8 to x + 18, the body to x + 46, the
    // right lead to x + 56. All are centred on y + 32, the middle of the frame, where links
    // attach.
    const QColor black(0x20, 0x20, 0x20);
    shapes.push_back(Box{x, y, 64, 64, 4, Qt::white, black, 6});
    shapes.push_back(Line{{{x + 8, y + 32}, {x + 18, y + 32}}, black, 5});
    shapes.push_back(Box{x + 18, y + 24, 28, 16, 0, Qt::white, black, 5});
    shapes.push_back(Line{{{x + 46, y + 32}, {x + 56, y + 32}}, black, 5});
}

// The list is in painting order, so later shapes cover earlier ones: sheet, grid, pictures, link,
// red dot.
std::vector<Shape> iconShapes() {
    const QColor black(0x20, 0x20, 0x20);
    std::vector<Shape> shapes;
    shapes.push_back(
        Box{12, 12, 232, 232, 28, QColor(0xfd, 0xfd, 0xf6), QColor(0x3c, 0x5a, 0x8c), 8});
    // Each axis takes 40, 72, 104, 136, 168 and 200, giving 36 grid dots; 232 is excluded.
    for (int y = 40; y < 232; y += 32)
        for (int x = 40; x < 232; x += 32)
            shapes.push_back(
                Dot{{double(x), double(y)}, 2.5, QColor(0xb0, 0xb8, 0xc8), Qt::transparent, 0});
    addResistor(shapes, 36, 44);
    addResistor(shapes, 156, 148);
    // Its ends follow from the two frames: the first one's right edge is at 36 + 64 = 100 and its
    // middle at 44 + 32 = 76, the second one's left edge at 156 and its middle at 148 + 32 = 180.
    // Moving a picture means changing these points and the red dot below.
    shapes.push_back(Line{{{100, 76}, {128, 76}, {128, 180}, {156, 180}}, black, 6});
    shapes.push_back(Dot{{156, 180}, 11, QColor(0xe0, 0x20, 0x20), black, 4});
    return shapes;
}

QPen penOf(const QColor &colour, double width) {
    // A QPen of width 0 still draws a one-pixel line, so no outline needs NoPen.
    if (width <= 0)
        return Qt::NoPen;
    QPen pen(colour, width);
    // Qt's defaults are bevel joins and square caps. Miter and flat match what the SVG shows, so
    // both outputs have the same corners and line ends.
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A shape kind without a branch here would be silently left out of the PNGs, so a new alternative
// in Shape needs one here and in svgElement.
void paint(QPainter &painter, const Shape &shape) {
    if (const auto *box = std::get_if<Box>(&shape)) {
        painter.setPen(penOf(box->stroke, box->strokeWidth));
        painter.setBrush(box->fill);
        painter.drawRoundedRect(QRectF(box->x, box->y, box->width, box->height), box->radius,
                                box->radius);
    } else if (const auto *line = std::get_if<Line>(&shape)) {
        painter.setPen(penOf(line->stroke, line->strokeWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line->points.data(), int(line->points.size()));
    } else if (const auto *dot = std::get_if<Dot>(&shape)) {
        painter.setPen(penOf(dot->stroke, dot->strokeWidth));
        painter.setBrush(dot->fill);
        painter.drawEllipse(dot->centre, dot->radius, dot->radius);
    }
}

QString svgColour(const QColor &colour) {
    // name() gives only #rrggbb, so a fully transparent colour would turn into solid black.
    // Partial transparency is not carried over.
    return colour.alpha() == 0 ? QStringLiteral("none") : colour.name();
}

// The text starts with a space because it is appended straight after another attribute. With no
// width the stroke is omitted, and SVG then draws none.
QString svgPaint(const QColor &fill, const QColor &stroke, double strokeWidth) {
    QString text = QString(" fill=\"%1\"").arg(svgColour(fill));
    if (strokeWidth > 0)
        text +=
            QString(" stroke=\"%1\" stroke-width=\"%2\"").arg(svgColour(stroke)).arg(strokeWidth);
    return text;
}

QString svgElement(const Shape &shape) {
    if (const auto *box = std::get_if<Box>(&shape))
        return QString("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"%6/>")
            .arg(box->x)
            .arg(box->y)
            .arg(box->width)
            .arg(box->height)
            .arg(box->radius)
            .arg(svgPaint(box->fill, box->stroke, box->strokeWidth));
    if (const auto *line = std::get_if<Line>(&shape)) {
        // The link becomes 100,76 128,76 128,180 156,180, with a space before each pair but the
        // first.
        QString points;
        for (const QPointF &p : line->points)
            points += QString("%1%2,%3").arg(points.isEmpty() ? "" : " ").arg(p.x()).arg(p.y());
        // The transparent fill is written as "none"; without it SVG would fill the area enclosed
        // by the polyline with black.
        return QString("<polyline points=\"%1\" stroke-linejoin=\"miter\"%2/>")
            .arg(points, svgPaint(Qt::transparent, line->stroke, line->strokeWidth));
    }
    // Box and Line have returned by now; any other kind than Dot would make std::get throw.
    const auto &dot = std::get<Dot>(shape);
    return QString("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"%4/>")
        .arg(dot.centre.x())
        .arg(dot.centre.y())
        .arg(dot.radius)
        .arg(svgPaint(dot.fill, dot.stroke, dot.strokeWidth));
}

bool writeSvg(const QString &path, const std::vector<Shape> &shapes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                   "viewBox=\"0 0 %1 %1\">\n")
               .arg(Units);
    for (const Shape &shape : shapes)
        out << "  " << svgElement(shape) << "\n";
    out << "</svg>\n";
    // The stream buffers its text, so a failed write might not show in file.error() before this
    // flush.
    out.flush();
    return file.error() == QFile::NoError;
}

bool writePng(const QString &path, const std::vector<Shape> &shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the margin around the rounded sheet is never
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 48 pixels the factor is 0.1875, so the link's width of 6 becomes 1.125 pixels.
    painter.scale(double(size) / Units, double(size) / Units);
    for (const Shape &shape : shapes)
        paint(painter, shape);
    // Painting must be finished before the image is saved.
    painter.end();
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: app-icon <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const std::vector<Shape> shapes = iconShapes();
    // QFile does not create folders, so mkpath comes first, and && skips the write if it fails.
    bool written = QDir(folder).mkpath("scalable/apps") &&
                   writeSvg(folder + "/scalable/apps/" + IconName + ".svg", shapes);
    for (int size : Sizes) {
        const QString sub = QString("%1x%1/apps").arg(size);
        // After the first failure the remaining sizes are skipped; files already written stay in
        // place.
        written = written && QDir(folder).mkpath(sub) &&
                  writePng(folder + "/" + sub + "/" + IconName + ".png", shapes, size);
    }
    if (!written) {
        std::fprintf(stderr, "app-icon: cannot write the icon into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
