/*
 * Exports and prints schemes through the editor's commands and compares the results with the
 * canvas, mostly pixel by pixel. The fixture joins a temporary folder, a fake window and an
 * editor: show() puts a scheme on the canvas, and exportAs() queues the dialog's answer in the
 * window, runs the command and reads back the file. An answer has to be queued before the command
 * that asks for it. Two tests also run the command-line renderer if SCHEME_RENDER_PROGRAM is
 * defined, and the comparison of printed pages needs poppler's pdftoppm.
 */
#include "app/editor.h"
#include "render/scheme_export.h"
#include "support/drawing_examples.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "support/scheme_building.h"
#include "support/scheme_slots.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace export_test {

namespace {

using platform::Bitmap;
using platform::ExportChoice;
using testing_support::TempFolder;

// The values are passed on as the dialog's filter number, so their order must stay that of the
// filter list the dialog offers.
enum Filter { Png, Svg, Pdf };

using Example = testing_support::DrawingExample;
// Some tests pick examples by position, such as 0, 3 and 4, so reordering the list changes what
// they check.
const std::vector<Example> &Examples = testing_support::drawingExamples();

class Export : public testing::Test {
protected:
    Export() { testing_support::writeExamplePictures(folder); }
    QString file(const std::string &name) const {
        return QString::fromStdString(folder.file(name));
    }
    // Replaces the scheme past the editor's commands, then redraws, so that the canvas matches it.
    // The grid is set before the redraw because it is part of what is drawn.
    void show(const Example &example) {
        model::Scheme scheme = testing_support::exampleScheme(example, folder);
        window.grid = example.grid;
        probe.scheme() = scheme;
        probe.DrawScheme();
    }
    // Exports through the dialog answered with a name and a filter; the bytes written.
    std::string exportAs(const std::string &name, Filter filter, int scale = 1) {
        window.exportAnswers.push_back(ExportChoice{file(name), filter, scale});
        editor.run("exportAction");
        // Only a file of exactly this name is read. A failed export gives an empty string, and so
        // does a name without an ending, since the export adds one: "amp drawing" is written as
        // "amp drawing.pdf".
        return std::filesystem::exists(folder.file(name))
                   ? testing_support::fileBytes(folder.file(name))
                   : std::string();
    }
    // PNG loses nothing, so bitmaps decoded this way can be compared for exact equality.
    static Bitmap decoded(const std::string &png) {
        return Bitmap::fromImage(QImage::fromData(QByteArray::fromStdString(png)));
    }

    // The order of these members matters: the editor is built on the window and the probe on the
    // editor, and they are destroyed in reverse.
    TempFolder folder;
    testing_support::FakeWindow window;
    app::Editor editor{window};
    app::EditorProbe probe{editor};
};

TEST_F(Export, APngIsTheCanvasBitmapPixelForPixel) {
    for (const Example &example : Examples) {
        show(example);
        // The same name serves every example, so from the second one on the export also replaces
        // an existing file.
        Bitmap png = decoded(exportAs("x.png", Png));
        EXPECT_TRUE(png == editor.canvas().bitmap()) << example.name;
        EXPECT_TRUE(window.errors.isEmpty()) << example.name;
    }
}

TEST_F(Export, AScaledPngMakesEachCanvasPixelASquare) {
    show(Examples[3]);
    for (int scale : {2, 4}) {
        Bitmap png = decoded(exportAs("x.png", Png, scale));
        ASSERT_EQ(png.width(), model::CanvasWidth * scale);
        ASSERT_EQ(png.height(), model::CanvasHeight * scale);
        // Integer division maps each square of the export back to one canvas pixel: at scale 4,
        // columns 8 to 11 all compare with canvas column 2. Differences are counted so that a bad
        // export gives one failure and not thousands.
        int differing = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                differing +=
                    png.pixel(x, y) != editor.canvas().bitmap().pixel(x / scale, y / scale);
        EXPECT_EQ(differing, 0) << scale;
    }
}

// The ending typed wins; a name without one gets the filter's.
TEST_F(Export, TheFormatComesFromTheTypedEndingElseFromTheFilter) {
    struct Case {
        const char *typed;
        Filter filter;
        const char *written;
        const char *starts;
    };
    // "d.SVG" stays SVG under the PNG filter and keeps its capitals, "F." is completed after its
    // dot, and "g.txt" has no ending the export knows, so .png is added after it.
    const Case cases[] = {
        {"a", Png, "a.png", "\x89PNG"},         {"b", Svg, "b.svg", "<?xml"},
        {"c", Pdf, "c.pdf", "%PDF-"},           {"d.SVG", Png, "d.SVG", "<?xml"},
        {"e.pdf", Svg, "e.pdf", "%PDF-"},       {"F.", Svg, "F.svg", "<?xml"},
        {"g.txt", Png, "g.txt.png", "\x89PNG"},
    };
    show(Examples[0]);
    for (const Case &c : cases) {
        window.exportAnswers.push_back(ExportChoice{file(c.typed), c.filter, 1});
        editor.run("exportAction");
        std::string path = folder.file(c.written);
        ASSERT_TRUE(std::filesystem::exists(path)) << c.typed;
        // rfind with position 0 can match only at the very start, so this tests a prefix without
        // searching the whole file.
        EXPECT_EQ(testing_support::fileBytes(path).rfind(c.starts, 0), 0u) << c.typed;
    }
    EXPECT_TRUE(window.errors.isEmpty());
}

TEST_F(Export, TheDialogSuggestsTheSchemesNameAndOffersTheLastFormatAgain) {
    // An empty answer stands for a cancelled dialog; the window still records what was offered.
    // The scheme has no location yet, so the suggestion falls back to scheme.png in the current
    // folder.
    window.exportAnswers.push_back(std::nullopt);
    editor.run("exportAction");
    probe.location().SchemePath = QString::fromStdString(folder.path()) + "/";
    // The scheme's name is kept with its trailing dot, and the format's ending is joined to it:
    // "AMP." becomes "AMP.png".
    probe.location().SchemeName = "AMP.";
    exportAs("amp drawing", Pdf, 4);
    window.exportAnswers.push_back(std::nullopt);
    editor.run("exportAction");
    ASSERT_EQ(window.exportDialogs.size(), 3u);
    const auto &first = window.exportDialogs[0];
    EXPECT_EQ(first.suggested, QDir::current().absoluteFilePath("scheme.png"));
    EXPECT_EQ(first.filters,
              QStringList({"PNG image (*.png)", "SVG drawing (*.svg)", "PDF document (*.pdf)"}));
    EXPECT_EQ(first.initial.filter, Png);
    EXPECT_EQ(first.initial.scale, 1);
    EXPECT_EQ(window.exportDialogs[1].suggested, file("AMP.png"));
    // The second dialog was answered with PDF at scale 4, and the third starts from both. Its name
    // still comes from the scheme, not from the "amp drawing" typed before.
    const auto &last = window.exportDialogs[2];
    EXPECT_EQ(last.suggested, file("AMP.pdf"));
    EXPECT_EQ(last.initial.filter, Pdf);
    EXPECT_EQ(last.initial.scale, 4);
    EXPECT_TRUE(std::filesystem::exists(folder.file("amp drawing.pdf")));
}

// Printing to a file offers the file Export would: the scheme's name in its folder.
TEST_F(Export, PrintOffersTheSchemesNameInItsFolderForAFile) {
    // Run before the scheme has a location, so the first job gets the fallback name; the preview
    // after it gets the scheme's own.
    editor.run("printAction");
    probe.location().SchemePath = QString::fromStdString(folder.path()) + "/";
    probe.location().SchemeName = "AMP.";
    editor.run("printPreviewAction");
    ASSERT_EQ(window.printJobs.size(), 2u);
    EXPECT_EQ(window.printJobs[0].fileName, QDir::current().absoluteFilePath("scheme.pdf"));
    EXPECT_EQ(window.printJobs[1].fileName, file("AMP.pdf"));
}

// Whatever fails, the error box shows the file's message; nothing is left beside the file,
// an old file keeps its bytes, and the scheme and the canvas stay as they were.
TEST_F(Export, AFailureIsReportedWithTheFilesMessageAndChangesNothing) {
    struct Case {
        const char *name;
        const char *error;
    };
    std::filesystem::create_directory(folder.file("dir.png"));
    testing_support::writeFileBytes(folder.file("old.png"), "old bytes");
    // The link leads to a file with known bytes, so an export that wrote through it would show in
    // old.png at the end.
    std::filesystem::create_symlink(folder.file("old.png"), folder.file("link.png"));
    // An empty error means that the full text is not compared: the message only has to mention a
    // symbolic link.
    const Case cases[] = {
        {"no such folder/x.png", "Invalid filename."},
        {"dir.png", "File access denied."},
        {"link.png", ""},
    };
    show(Examples[0]);
    model::Scheme before = editor.session().scheme();
    Bitmap canvas = editor.canvas().bitmap();
    // Reads the folder afresh on each call, so a temporary file left behind by a failed export
    // shows up as an extra name.
    auto names = [&] {
        std::set<std::string> all;
        for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
            all.insert(entry.path().filename().string());
        return all;
    };
    std::set<std::string> namesBefore = names();
    for (const Case &c : cases) {
        window.errors.clear();
        window.exportAnswers.push_back(ExportChoice{file(c.name), Png, 1});
        editor.run("exportAction");
        // Has to be an ASSERT, as the checks after it read the first entry of the list.
        ASSERT_EQ(window.errors.size(), 1) << c.name;
        if (*c.error)
            EXPECT_EQ(window.errors[0], c.error) << c.name;
        else
            EXPECT_TRUE(window.errors[0].contains("symbolic link")) << c.name;
        EXPECT_EQ(names(), namesBefore) << c.name;
    }
    EXPECT_EQ(testing_support::fileBytes(folder.file("old.png")), "old bytes");
    EXPECT_TRUE(testing_support::sameSlots(editor.session().scheme(), before));
    EXPECT_TRUE(editor.canvas().bitmap() == canvas);
}

TEST_F(Export, ADrawingThatRaisesAnErrorWritesNoFile) {
    show(Examples[0]);
    // The number is accepted when it is stored, and the canvas is not redrawn here. The range
    // error comes only when an export or a print draws the link.
    probe.scheme().Links[1].ToElement = 21;
    for (Filter filter : {Png, Svg, Pdf}) {
        window.errors.clear();
        EXPECT_EQ(exportAs("x", filter), "");
        EXPECT_EQ(window.errors, QStringList({"Range check error."}));
    }
    window.errors.clear();
    editor.run("printAction");
    EXPECT_EQ(window.errors, QStringList({"Range check error."}));
    // The drawing fails before any job is handed to the window, so no print dialog would open.
    EXPECT_TRUE(window.printJobs.empty());
    // The folder still holds just its 2 entries, so none of the three formats left an output or a
    // temporary file under any name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);
}

// In the middle of dragging an element, the canvas shows the dotted square; the export shows
// the scheme without it, leaves the canvas as it is, and the drag goes on to its end.
TEST_F(Export, ADragInProgressIsNeitherExportedNorDisturbed) {
    show(Examples[0]);
    // Taken before the drag starts; this is the picture the export has to match while the canvas
    // shows something else.
    Bitmap plain = editor.canvas().bitmap();
    editor.canvasPressed(app::MouseButton::Left, {100, 100});
    editor.canvasMoved({160, 150});
    Bitmap dragging = editor.canvas().bitmap();
    // Makes sure that the drag is visible on the canvas. If the two bitmaps were equal, the
    // comparisons below could not tell an export of the drag from one without it.
    ASSERT_FALSE(dragging == plain);
    model::Scheme during = editor.session().scheme();
    EXPECT_TRUE(decoded(exportAs("x.png", Png)) == plain);
    EXPECT_TRUE(editor.canvas().bitmap() == dragging);
    EXPECT_TRUE(testing_support::sameSlots(editor.session().scheme(), during));
    editor.canvasReleased(app::MouseButton::Left, {160, 150});
    // The element was at X 100 when pressed. That it has moved after the release shows that the
    // drag survived the export in its middle.
    EXPECT_NE(editor.session().scheme().Elements[1].X, 100);
    EXPECT_TRUE(window.errors.isEmpty());
}

TEST_F(Export, AMissingPictureIsReportedOnceAndDrawnAsItsEmptyFrame) {
    Example missing{"missing", {{100, 100}}, {"none.bmp"}, {}};
    show(missing);
    // show() has drawn the scheme and so reported the picture already. The list is not cleared
    // before the export, so a size that is still 1 means no second report.
    ASSERT_EQ(window.errors.size(), 1);
    EXPECT_TRUE(decoded(exportAs("x.png", Png)) == editor.canvas().bitmap());
    EXPECT_EQ(window.errors.size(), 1) << "reported by the canvas already";
}

#ifdef SCHEME_RENDER_PROGRAM
// scheme-render, started as over ssh: no display, no Qt platform, a home of its own.
int runSchemeRender(const TempFolder &folder, const QStringList &arguments) {
    // Starts from the real environment and takes out only what would point to a display, so that
    // the rest, such as the search path, stays usable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    // Each variable gets a new directory inside the test's folder, which keeps the user's own
    // settings and caches out of the result.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME",
                             "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        std::filesystem::create_directories(folder.file(name));
        environment.insert(name, QString::fromStdString(folder.file(name)));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    // The arguments name files such as tool.png and PAIR.ob without a folder, so they are looked
    // up here.
    process.setWorkingDirectory(QString::fromStdString(folder.path()));
    process.start(SCHEME_RENDER_PROGRAM, arguments);
    // Also false if the program could not be started. After a kill the process is waited for, so
    // that it has ended before QProcess is destroyed.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    // A crash gives -1, like a timeout, so that it cannot be taken for an exit code of 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST_F(Export, TheCommandLineRendererDrawsAPairAsTheEditorExportsIt) {
    for (const Example &example : Examples) {
        show(example);
        // The editor saves the pair under an upper-case name, so the answer pair.sch leads to the
        // PAIR.ob given to the renderer below.
        window.saveAnswers.push_back(file("pair.sch"));
        editor.run("saveAsAction");
        std::string exported = exportAs("editor.png", Png);
        // tool.png is still there from the example before, hence --force.
        QStringList arguments{"--force", "-o", "tool.png", "PAIR.ob"};
        // The renderer is told of the grid by a flag, as the editor takes it from the window.
        if (example.grid)
            arguments.prepend("--grid");
        ASSERT_EQ(runSchemeRender(folder, arguments), 0) << example.name;
        EXPECT_TRUE(decoded(testing_support::fileBytes(folder.file("tool.png"))) ==
                    decoded(exported))
            << example.name;
    }
    EXPECT_TRUE(window.errors.isEmpty());
}

// The selection is shown over the canvas, never in it: with everything selected, the canvas
// bitmap, a PNG export and scheme-render's drawing of the saved pair are byte for byte what they
// are with nothing selected.
TEST_F(Export, TheSelectionReachesNeitherTheBitmapNorTheExportsNorTheRenderer) {
    for (const Example &example : Examples) {
        show(example);
        const Bitmap plain = editor.canvas().bitmap();
        // Exported before anything is selected, to be compared byte for byte with the export made
        // after.
        std::string exportedPlain = exportAs("plain.png", Png);
        editor.run("selectAllAction");
        // Proves that something is selected and shown. With an empty overlay the comparisons below
        // would hold without testing anything.
        ASSERT_FALSE(editor.canvas().overlay().empty()) << example.name;
        EXPECT_TRUE(editor.canvas().bitmap() == plain) << example.name;
        EXPECT_EQ(exportAs("selected.png", Png), exportedPlain) << example.name;
        window.saveAnswers.push_back(file("pair.sch"));
        editor.run("saveAsAction");
        QStringList arguments{"--force", "-o", "tool.png", "PAIR.ob"};
        if (example.grid)
            arguments.prepend("--grid");
        ASSERT_EQ(runSchemeRender(folder, arguments), 0) << example.name;
        EXPECT_TRUE(decoded(testing_support::fileBytes(folder.file("tool.png"))) == plain)
            << example.name;
    }
    EXPECT_TRUE(window.errors.isEmpty());
}
#endif

// Renders the first page of a PDF with poppler's pdftoppm.
QImage pdfPage(const QString &pdf, const QString &prefix) {
    // Renders at 100 dots per inch. With -singlefile the output is the prefix plus .png, with no
    // page number. A program that is missing, fails or takes over 20 seconds gives a null image,
    // which the caller checks for.
    QProcess process;
    process.start("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, prefix});
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

// The status strip says a scheme was printed only when the page went to the printer, through
// either dialog.
TEST_F(Export, SaysPrintedOnlyWhenThePageWasPrinted) {
    show(Examples[4]);
    probe.location().SchemeName = "AMP.";
    // The order of the rounds matters: the preview's unprinted round follows a printed one, so the
    // empty result expected there shows that the earlier "Printed AMP" does not linger. The name
    // appears without its trailing dot.
    for (const char *command : {"printAction", "printPreviewAction"})
        for (bool printed : {false, true}) {
            SCOPED_TRACE(std::string(command) + (printed ? ", printed" : ", not printed"));
            window.printed = printed;
            editor.run(command);
            EXPECT_EQ(editor.session().lastResult(), printed ? "Printed AMP" : "");
        }
}

// Printed on an A4 printer with the PDF export's margins, the page looks like the PDF.
TEST_F(Export, APrintedPageIsThePdfExport) {
    show(Examples[4]);
    probe.location().SchemeName = "AMP.";
    exportAs("x.pdf", Pdf);
    // The fake window only records the job. The test then plays the printer itself by calling the
    // recorded paintPage.
    editor.run("printPreviewAction");
    ASSERT_EQ(window.printJobs.size(), 1u);
    EXPECT_EQ(window.printJobs[0].title, "AMP");
    EXPECT_TRUE(window.printJobs[0].preview);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file("printed.pdf"));
    // Uses the layout of the PDF export, as the two pages can be compared pixel by pixel only if
    // they have the same size.
    printer.setPageLayout(render::pdfPageLayout());
    {
        // The inner block ends the painter before the PDF is read, since the document is completed
        // only when painting ends.
        QPainter painter(&printer);
        window.printJobs[0].paintPage(painter, QRectF(painter.viewport()));
    }
    QImage exported = pdfPage(file("x.pdf"), file("exported"));
    QImage printed = pdfPage(file("printed.pdf"), file("printed"));
    ASSERT_FALSE(exported.isNull()) << "pdftoppm (poppler-utils) is needed";
    ASSERT_EQ(printed.size(), exported.size());
    // The pages may differ slightly. A pixel differs if its grey values are more than 64 apart,
    // and fewer than a fiftieth of the inked number may do so: 5000 inked pixels allow at most 99.
    // Requiring more than 1000 inked pixels keeps two blank pages from passing as equal.
    int differing = 0, inked = 0;
    for (int y = 0; y < exported.height(); ++y)
        for (int x = 0; x < exported.width(); ++x) {
            QRgb a = exported.pixel(x, y), b = printed.pixel(x, y);
            inked += qGray(a) < 200;
            differing += std::abs(qGray(a) - qGray(b)) > 64;
        }
    EXPECT_GT(inked, 1000);
    EXPECT_LT(differing, inked / 50);
}

} // namespace

} // namespace export_test
