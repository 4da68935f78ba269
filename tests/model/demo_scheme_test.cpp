#include "model/library_file.h"
#include "model/scheme_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace demo_scheme_test {

namespace {

// The demo scheme shipped with the sample library opens whole, and every picture it names is
// in the library, so it shows as in the screenshot.
TEST(DemoScheme, OpensWithEveryPictureInTheSampleLibrary) {
    const std::string examples = SCHEME_EDITOR_EXAMPLES;
    model::SchemeLocation location;
    location.SetSchemeName(QString::fromStdString(examples + "/demo.ob"));
    model::Scheme scheme = model::OpenScheme(location, model::Scheme{});
    EXPECT_EQ(scheme.ElementCount, 5);
    EXPECT_EQ(scheme.LinkCount, 4);

    model::Library library;
    model::readLibraryFile(examples + "/Bmp.txt", library);
    std::set<std::string> pictures;
    for (int i = 0; i < library.LibraryCount; ++i)
        pictures.insert(library.LibraryTable[i].FileName.str());
    for (int i = 1; i <= scheme.ElementCount; ++i) {
        const std::string name = scheme.Elements[i].FileName.str();
        EXPECT_TRUE(pictures.count(name)) << name << " is not in the library";
        EXPECT_TRUE(std::filesystem::is_regular_file(examples + "/" + name)) << name;
    }
}

} // namespace

} // namespace demo_scheme_test
