#include "platform/output_module.h"

#include "platform/run_error.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace output_module_test {

namespace {

// The module the programs load from beside themselves, found the same way from the tests.
TEST(OutputModule, DrawsAnSvgDocumentOfTheSizeAndTitleGiven) {
    bool painted = false;
    const QByteArray svg = platform::outputModule().svgDocument(QSize(40, 30), "a title",
                                                                [&painted](QPainter &painter) {
                                                                    painter.drawRect(5, 5, 10, 10);
                                                                    painted = true;
                                                                });
    EXPECT_TRUE(painted);
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 40 30\"")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("<title>a title</title>")) << svg.toStdString();
}

// A module missing or a file that is none is an error that names the file; the caller's
// command ends with it, and the next call tries again.
TEST(OutputModule, AFileThatIsNoModuleIsAnErrorNamingIt) {
    testing_support::TempFolder folder;
    testing_support::writeFileBytes(folder.file("text.so"), "not a module");
    for (const std::string &file : {folder.file("missing.so"), folder.file("text.so")}) {
        SCOPED_TRACE(file);
        try {
            platform::loadOutputModule(QString::fromStdString(file));
            ADD_FAILURE() << "loaded";
        } catch (const platform::RunError &error) {
            EXPECT_NE(std::string(error.what()).find("Cannot load module \"" + file + "\". "),
                      std::string::npos)
                << error.what();
        }
    }
}

} // namespace

} // namespace output_module_test
