/*
 * Checks that PNG, SVG and PDF exports show the same drawing as the editor's canvas. The fixture
 * builds a scheme from an example and either paints it on a bitmap or exports it, and the tests
 * turn the exported bytes back into pixels for comparison. PNG has to match exactly, while SVG and
 * PDF may differ in a small share of the inked pixels. Further tests cover schemes whose drawing
 * raises an error, the choice of format from a file name, and the fitting of the canvas on a page.
 */
#include "render/scheme_export.h"

#include "render/scheme_painter.h"
#include "render/vector_painter.h"
#include "support/drawing_examples.h"
#include "support/pixels.h"
#include "support/scheme_building.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>

namespace scheme_export_test {

namespace {

using platform::Bitmap;
using platform::Red;
using render::ExportFormat;
using testing_support::Centre;
using testing_support::LinkFields;
using testing_support::TempFolder;

using Example = testing_support::DrawingExample;

// The worked examples, then a missing picture and an empty scheme.
const std::vector<Example> Examples = [] {
    std::vector<Example> examples = testing_support::drawingExamples();
    // Appended at the end, so the worked examples keep their positions and Examples[4] below still
    // picks one by its index.
    examples.insert(
        examples.end(),
        {{"a missing picture", {{100, 100}, {300, 200}}, {"none.bmp", "a.bmp"}, {{1, 2, 2, 250}}},
         {"an empty scheme", {}, {}, {}}});
    return examples;
}();

class SchemeExport : public ::testing::Test {
protected:
    void SetUp() override { testing_support::writeExamplePictures(folder); }
    model::Scheme schemeOf(const Example &example) const {
        return testing_support::exampleScheme(example, folder);
    }
    // The canvas as the editor paints it.
    Bitmap canvasOf(const Example &example) {
        // Starts red, so a pixel the painter left untouched would differ from the export instead
        // of passing as white background.
        Bitmap bitmap(render::CanvasWidth, render::CanvasHeight, Red);
        platform::Canvas canvas(bitmap);
        render::Reports reports;
        render::DrawScheme(canvas, schemeOf(example), {example.grid}, picture, failures, reports);
        return bitmap;
    }
    // Starts with a new failure list each time, so what canvasOf or an earlier export recorded
    // cannot change the result. The reports are dropped.
    QByteArray exported(const Example &example, ExportFormat format, int scale = 1) {
        render::Reports reports;
        render::ImageFailures fresh;
        return render::exportScheme(schemeOf(example), {format, scale, {example.grid}, "T"},
                                    picture, fresh, reports);
    }

    TempFolder folder;
    platform::Picture picture;
    render::ImageFailures failures;
};

// QImage recognises the format from the bytes themselves, so no file name is needed.
Bitmap decoded(const QByteArray &bytes) {
    return Bitmap::fromImage(QImage::fromData(bytes));
}

// Of the canvas pixels that are not white, or whose sample is not, the share whose colour
// differs by more than a tolerance from the colour sampled at that pixel's centre in a drawing
// of the canvas placed at `place`.
double differingShare(const Bitmap &expected, const QImage &drawing, const QRectF &place) {
    int differing = 0, inked = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // The half steps to the centre of the pixel. On a place twice as wide as the canvas
            // and starting at 0, canvas column 0 is sampled at 0.5 x 2 = 1 and column 1 at 3.
            QPointF at(place.left() + (x + 0.5) * place.width() / expected.width(),
                       place.top() + (y + 0.5) * place.height() / expected.height());
            // The place has to lie inside the drawing, because QImage::pixel gives no usable
            // colour outside it.
            QRgb got = drawing.pixel(int(std::floor(at.x())), int(std::floor(at.y())));
            platform::Color want = expected.pixel(x, y);
            // The largest difference of the three channels decides, so a pixel wrong in one
            // channel is not averaged away.
            int worst = std::max({std::abs(qRed(got) - int(want >> 16)),
                                  std::abs(qGreen(got) - int((want >> 8) & 0xFF)),
                                  std::abs(qBlue(got) - int(want & 0xFF))});
            // A channel may be off by up to 96 of 255; from 97 on the pixel counts as differing.
            differing += worst > 96;
            // Pixels white in both pictures are left out, since they would hide errors in a mostly
            // empty drawing: 30 wrong pixels of 2000 inked ones give 0.015, but over all 219817
            // pixels of a 457 by 481 canvas just 0.00014.
            inked += want != platform::White || (got & 0xFFFFFF) != 0xFFFFFF;
        }
    // Two blank pictures have no inked pixels; they count as equal, which also avoids dividing by
    // zero.
    return inked == 0 ? 0.0 : double(differing) / inked;
}

TEST_F(SchemeExport, APngAtScaleOneIsTheCanvasPixelForPixel) {
    for (const Example &example : Examples)
        EXPECT_EQ(decoded(exported(example, ExportFormat::Png)), canvasOf(example)) << example.name;
}

TEST_F(SchemeExport, AScaledPngMakesEachCanvasPixelASquare) {
    const Example &example = Examples[4];
    Bitmap canvas = canvasOf(example);
    for (int scale : {2, 4}) {
        Bitmap big = decoded(exported(example, ExportFormat::Png, scale));
        ASSERT_EQ(big.width(), render::CanvasWidth * scale);
        ASSERT_EQ(big.height(), render::CanvasHeight * scale);
        int wrong = 0;
        // Integer division finds the source pixel: at scale 4, columns 8 to 11 all belong to
        // canvas column 2. The mismatches are summed, so a bad export gives one failure and not
        // one per pixel.
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                wrong += big.pixel(x, y) != canvas.pixel(x / scale, y / scale);
        EXPECT_EQ(wrong, 0) << "scale " << scale;
    }
}

// What an SVG holds, by element name.
std::map<QString, int> svgElements(const QByteArray &bytes) {
    std::map<QString, int> counts;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            ++counts[reader.name().toString()];
    // Malformed XML also ends the loop above, because atEnd turns true on an error; without this
    // check the counts so far would pass for a complete document.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return counts;
}

TEST_F(SchemeExport, AnSvgHoldsOnePolylinePerLinkAndOneImagePerLoadedPicture) {
    for (const Example &example : Examples) {
        std::map<QString, int> counts = svgElements(exported(example, ExportFormat::Svg));
        // The missing picture none.bmp must leave no image element, so it is not counted.
        int loaded = 0;
        for (const char *name : example.pictures)
            loaded += std::string(name) != "none.bmp";
        // Looking up an element name that never occurred gives 0, so an example without links
        // compares 0 with 0.
        EXPECT_EQ(counts["polyline"], int(example.links.size())) << example.name;
        // An end dot may be written as either element, so their sum is compared with the number of
        // links.
        EXPECT_EQ(counts["circle"] + counts["ellipse"], int(example.links.size())) << example.name;
        EXPECT_EQ(counts["image"], loaded) << example.name;
    }
}

TEST_F(SchemeExport, AnSvgDrawnBackLooksLikeTheCanvas) {
    for (const Example &example : Examples) {
        QByteArray bytes = exported(example, ExportFormat::Svg);
        QSvgRenderer renderer(bytes);
        ASSERT_TRUE(renderer.isValid()) << example.name;
        EXPECT_EQ(renderer.viewBox(), QRect(0, 0, render::CanvasWidth, render::CanvasHeight));
        QImage drawing(render::CanvasWidth, render::CanvasHeight, QImage::Format_RGB32);
        // Green shows wherever the SVG fails to paint its own background: against a white canvas
        // pixel red and blue are then off by 255, far over the tolerance.
        drawing.fill(Qt::green);
        QPainter painter(&drawing);
        renderer.render(&painter);
        painter.end();
        double share = differingShare(canvasOf(example), drawing, drawing.rect());
        EXPECT_LT(share, 0.02) << example.name;
    }
}

// Renders the first page of a PDF with poppler's pdftoppm at a resolution; a null image when
// the tool is missing or fails.
QImage pdfPage(const QByteArray &bytes, const TempFolder &folder, int dotsPerInch) {
    QString pdf = QString::fromStdString(folder.file("page.pdf"));
    QFile file(pdf);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // Closed before the tool starts, so the bytes are written out and not still in the buffer.
    file.close();
    QString prefix = QString::fromStdString(folder.file("page"));
    QProcess process;
    // With -singlefile the tool adds no page number to the name, so the result is the prefix
    // followed by .png.
    process.start("pdftoppm",
                  {"-r", QString::number(dotsPerInch), "-png", "-singlefile", pdf, prefix});
    // Waits at most 20 seconds. A tool that cannot be started also makes waitForFinished return
    // false.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QImage(prefix + ".png");
}

TEST_F(SchemeExport, APdfIsOneA4PageWithTheCanvasFittedInsideTheMargins) {
    constexpr int Dpi = 200;
    for (const Example &example : Examples) {
        QByteArray bytes = exported(example, ExportFormat::Pdf);
        ASSERT_TRUE(bytes.startsWith("%PDF-")) << example.name;
        QImage page = pdfPage(bytes, folder, Dpi);
        // A missing tool fails the test; it does not skip it.
        ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
        QPageLayout layout = render::pdfPageLayout();
        // A point is 1/72 inch, so the 595 points of A4 width become about 1653 pixels at 200 dots
        // per inch. The tolerance of 1.5 allows for rounding to whole pixels.
        QSizeF a4 = layout.fullRectPoints().size() * (Dpi / 72.0);
        EXPECT_NEAR(page.width(), a4.width(), 1.5);
        EXPECT_NEAR(page.height(), a4.height(), 1.5);
        QRectF inside = layout.paintRectPoints();
        // The page box is converted to pixels before the fitting, so place is in the rendered
        // image's coordinates, as differingShare needs.
        QRectF place = render::fittedOnPage(
            QSizeF(render::CanvasWidth, render::CanvasHeight),
            QRectF(inside.topLeft() * (Dpi / 72.0), inside.size() * (Dpi / 72.0)));
        EXPECT_NEAR(place.width(), inside.width() * Dpi / 72.0, 0.01) << "fills the width";
        QImage rgb = page.convertToFormat(QImage::Format_RGB32);
        EXPECT_LT(differingShare(canvasOf(example), rgb, place), 0.01) << example.name;
    }
}

TEST_F(SchemeExport, ADrawingThatRaisesAnErrorIsNotExported) {
    struct Case {
        const char *name;
        std::vector<Centre> centres;
        std::vector<LinkFields> links;
        const char *error;
    };
    // Slot 21 lies outside the link ends the table allows. A frame reaches 17 pixels from its
    // centre, so a centre at INT_MAX - 10 passes the 32-bit limit.
    const Case cases[] = {
        {"a link end past the table", {{100, 100}}, {{1, 21, 1, 150}}, "Range check error"},
        {"an element beyond 32 bits", {{INT_MAX - 10, 100}}, {}, "Integer overflow"},
        {"a link's arrival beyond 32 bits",
         {{100, 100}, {INT_MIN + 5, 100}},
         {{1, 2, 1, 0}},
         "Integer overflow"},
    };
    for (const Case &c : cases)
        for (ExportFormat format : {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf}) {
            model::Scheme scheme = testing_support::makeScheme({}, {});
            for (Centre centre : c.centres) {
                // Elements and links are numbered from 1, so the count goes up first and then
                // names the slot to fill.
                scheme.ElementCount = scheme.ElementCount + 1;
                scheme.Elements[scheme.ElementCount].X = centre.x;
                scheme.Elements[scheme.ElementCount].Y = centre.y;
            }
            for (const LinkFields &fields : c.links) {
                scheme.LinkCount = scheme.LinkCount + 1;
                scheme.Links[scheme.LinkCount] = testing_support::makeLink(fields);
            }
            render::Reports reports;
            try {
                render::exportScheme(scheme, {format, 1, {}, "T"}, picture, failures, reports);
                ADD_FAILURE() << c.name << ": no error";
            } catch (const platform::RunError &error) {
                EXPECT_STREQ(error.what(), c.error) << c.name;
            }
            // The list was passed by reference and outlives the exception, so anything reported
            // before the error would be seen here.
            EXPECT_TRUE(reports.empty()) << c.name << ": nothing was drawn";
        }
}

TEST(ExportFormats, TheEndingOfTheNameGivesTheFormatInAnyCase) {
    struct Case {
        const char *name;
        std::optional<ExportFormat> format;
    };
    // Only an ending after the last dot of the file's own name counts: "c.pdf.bak" ends in bak,
    // "png" has no dot, and in "dir.png/e" the dot belongs to the folder.
    const Case cases[] = {
        {"a.png", ExportFormat::Png},       {"A.PNG", ExportFormat::Png},
        {"dir.x/b.Svg", ExportFormat::Svg}, {"c.pdf", ExportFormat::Pdf},
        {"c.pdf.bak", std::nullopt},        {"png", std::nullopt},
        {"d.jpeg", std::nullopt},           {"dir.png/e", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(render::formatOfFileName(c.name), c.format) << c.name;
}

TEST(FittingOnAPage, KeepsTheCanvasProportionsInsideThePageBox) {
    struct Case {
        QRectF page;
        QRectF expected;
    };
    // The smaller of the two ratios sets the scale. A 914 by 2000 page allows 2 across and about
    // 4.16 down, so the result is 914 by 962; on a 2000 by 962 page the height limits it, and
    // (2000 - 914) / 2 = 543 is left on either side.
    const Case cases[] = {
        {{10, 20, 457, 481}, {10, 20, 457, 481}},
        {{0, 0, 914, 2000}, {0, 0, 914, 962}},   // narrow: fills the width, at the top
        {{0, 0, 2000, 962}, {543, 0, 914, 962}}, // wide: fills the height, centred
    };
    for (const Case &c : cases) {
        QRectF got = render::fittedOnPage(QSizeF(457, 481), c.page);
        EXPECT_NEAR(got.left(), c.expected.left(), 1e-9);
        EXPECT_NEAR(got.top(), c.expected.top(), 1e-9);
        EXPECT_NEAR(got.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(got.height(), c.expected.height(), 1e-9);
    }
}

} // namespace

} // namespace scheme_export_test
