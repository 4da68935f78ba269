// A bitmap file through the image object, onto the canvas as an element at a position of the
// input's choosing and onto the palette as an entry: any bytes draw or are reported, never more.
#include "fuzz/fuzz_folder.h"
#include "platform/picture.h"
#include "render/palette_painter.h"
#include "render/scheme_painter.h"

#include <QDir>
#include <QGuiApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

namespace {

QGuiApplication *application;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings about broken colour tables would fill the log and slow every run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    application = new QGuiApplication(*argc, *argv);
    // The font library keeps what it loads on first use until the end; load it before the
    // first input, so that it does not count as a leak of one.
    platform::Bitmap bitmap(64, 16);
    platform::Canvas canvas(bitmap);
    canvas.font.name = render::PaletteFontName;
    canvas.font.points = render::PaletteFontPoints;
    canvas.TextOut({0, 0}, "warm");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const fuzzing::FuzzFolder folder;
    // Small surfaces keep each run short; the picture's place still reaches past every edge.
    static platform::Bitmap canvasBitmap(96, 96);
    static platform::Bitmap paletteBitmap(render::PaletteCellSize, render::PaletteCellSize);
    FuzzedDataProvider input(data, size);
    std::int32_t x = input.ConsumeIntegralInRange<std::int32_t>(-40, 136);
    std::int32_t y = input.ConsumeIntegralInRange<std::int32_t>(-40, 136);
    std::string bytes = input.ConsumeRemainingBytesAsString();
    // Palette entries keep 20 characters of a name, so the picture is found in the working
    // directory; the fuzzer's folders must be given as absolute paths.
    static const bool inFolder = QDir::setCurrent(QString::fromStdString(folder.path()));
    const std::string name = "p.bmp";
    fuzzing::writeFile(folder.file(name), bytes);
    if (!inFolder)
        std::abort();

    platform::Picture picture;
    render::ImageFailures failures;
    render::Reports reports;
    model::Scheme scheme;
    scheme.ElementCount = 1;
    scheme.Elements[1].X = x;
    scheme.Elements[1].Y = y;
    scheme.Elements[1].FileName = name;
    platform::Canvas canvas(canvasBitmap);
    render::DrawScheme(canvas, scheme, {true}, picture, failures, reports);

    model::Library library;
    library.LibraryCount = 1;
    library.LibraryTable[0].FileName = name;
    library.LibraryTable[0].Caption = "cap";
    platform::Canvas palette(paletteBitmap);
    render::DrawPalette(palette, library, 0, picture, failures, reports);
    if (reports.size() > 1) // one failing file is reported once
        std::abort();
    return 0;
}
