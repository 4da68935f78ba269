// The window under a dark or a high-contrast theme: the marks over the scheme's pictures stay
// visible on them, a warning stays readable, and exports take none of the theme's colours.
#include "app/editor.h"
#include "app/main_window.h"
#include "app/theme_colours.h"
#include "render/palette_painter.h"

#include "support/drawing_examples.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/record_bytes.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <filesystem>

namespace theme_test {

namespace {

using platform::ExportChoice;

// One colour fills the three background roles and another the three text roles, so a widget drawn
// from any of them gets the same pair. Roles not set here keep the default palette's colours.
QPalette themed(QColor window, QColor text, QColor highlight, QColor highlightedText) {
    QPalette palette;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    return palette;
}

struct Theme {
    const char *name;
    QPalette palette;
};

// In the last row the highlight is nearly the window's white. Its contrast with white is about
// 1.13, so a mark that simply took the highlight colour would miss the 3.0 asked for below.
const Theme Themes[] = {
    {"default", QPalette()},
    {"dark", themed(QColor(0x20, 0x20, 0x20), QColor(0xe0, 0xe0, 0xe0), QColor(0x3d, 0xae, 0xe9),
                    Qt::black)},
    {"high contrast", themed(Qt::black, Qt::white, Qt::yellow, Qt::black)},
    {"light on white", themed(Qt::white, Qt::black, QColor(0xf0, 0xf0, 0xff), Qt::black)},
};

TEST(ThemeTest, MarksStandOutOnTheCanvasAndThePaletteInEveryTheme) {
    for (const Theme &theme : Themes)
        for (platform::Color under : {platform::White, render::PaletteYellow}) {
            const QColor mark = app::markColour(theme.palette, under);
            // The OR puts an opaque alpha byte above the colour's 24 bits, which are read here in
            // QRgb's order of red, green, blue.
            EXPECT_GE(app::contrast(mark, QColor::fromRgb(QRgb(0xFF000000u | under))), 3.0)
                << theme.name << " on " << std::hex << under;
        }
}

// Contrast ratios as the accessibility guidelines' formula gives them, either way round.
TEST(ThemeTest, ContrastIsTheGuidelinesRatio) {
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21. The greys 10 and 11 lie on either side of
    // the point where the formula passes from its linear part to its power part: 10/255 is about
    // 0.0392 and 11/255 about 0.0431.
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.478089},
        {QColor(0xff, 0x00, 0x00), Qt::white, 3.998477},
        {QColor(0x00, 0x00, 0xff), Qt::white, 8.592471},
        {QColor(0x00, 0xff, 0x00), Qt::black, 15.304},
        {QColor(0x30, 0x8c, 0xc6), QColor(0xff, 0xf7, 0x04), 3.260174},
        {QColor(10, 10, 10), QColor(11, 11, 11), 1.005869},
        {Qt::white, Qt::white, 1.0},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(app::contrast(c.a, c.b), c.ratio, 1e-6) << c.a.name().toStdString();
        EXPECT_NEAR(app::contrast(c.b, c.a), c.ratio, 1e-6) << c.a.name().toStdString();
    }
}

TEST(ThemeTest, AWarningIsReadableOnTheWindowsColour) {
    for (const Theme &theme : Themes)
        EXPECT_GE(
            app::contrast(app::warningColour(theme.palette), theme.palette.color(QPalette::Window)),
            3.0)
            << theme.name;
}

class ThemeExport : public testing::Test {
protected:
    ThemeExport() { testing_support::writeExamplePictures(folder); }
    // The application's palette is shared by the whole process, so the last theme would otherwise
    // stay set for the tests that run after this one.
    ~ThemeExport() override { QApplication::setPalette(QPalette()); }
    // The answer to the export question has to be queued before the action runs, because the
    // action asks for it. The result is the file's bytes, or an empty string if there is no file.
    std::string exportAs(const std::string &name, int filter) {
        window.exportAnswers.push_back(
            ExportChoice{QString::fromStdString(folder.file(name)), filter, 1});
        editor.run("exportAction");
        return std::filesystem::exists(folder.file(name))
                   ? testing_support::fileBytes(folder.file(name))
                   : std::string();
    }
    testing_support::TempFolder folder;
    testing_support::FakeWindow window;
    app::Editor editor{window};
    app::EditorProbe probe{editor};
};

TEST_F(ThemeExport, AnExportIsTheSameBytesUnderEveryTheme) {
    const testing_support::DrawingExample &example = testing_support::drawingExamples().front();
    probe.scheme() = testing_support::exampleScheme(example, folder);
    probe.DrawScheme();
    editor.run("selectAllAction");
    const std::string png = exportAs("plain.png", 0), svg = exportAs("plain.svg", 1);
    // Without these two checks, exports that wrote nothing would compare equal as empty strings
    // and the loop below would pass.
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(svg.empty());
    for (const Theme &theme : Themes) {
        QApplication::setPalette(theme.palette);
        EXPECT_EQ(exportAs("themed.png", 0), png) << theme.name;
        EXPECT_EQ(exportAs("themed.svg", 1), svg) << theme.name;
    }
}

} // namespace

} // namespace theme_test
