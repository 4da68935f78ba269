/*
 * Checks how a chosen path becomes a folder and an upper-cased scheme name, how that name finds
 * its two files whatever their case, and how a folder is listed as pairs. The name keeps its dot,
 * so adding ob or lin gives the file name to look for. The tables' files are created empty in a
 * temporary folder, since only names matter here. A lookup may go to the folder itself or to a
 * listing taken before, and both must agree. Listing the pairs of a missing folder raises a
 * RunError, while looking up one name in it does not.
 */
#include "model/scheme_location.h"

#include "platform/run_error.h"

#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace scheme_location_test {

namespace {

using model::SchemeLocation;

struct Naming {
    const char *what;
    QString chosen;
    QString path;
    // Includes the dot; empty when no dot is found within the first 60 characters.
    QString name;
};

// Test names and messages show the case, not its bytes.
void PrintTo(const Naming &row, std::ostream *out) {
    *out << row.what;
}

class SetSchemeNameTakes : public testing::TestWithParam<Naming> {};

TEST_P(SetSchemeNameTakes, TheFolderWholeAndTheNameUpToItsFirstDot) {
    SchemeLocation location;
    // Old values make sure both parts are replaced, even when the new one is empty, as the path of
    // NoFolder and the name of NoDot are.
    location.SchemePath = "/old/";
    location.SchemeName = "OLD.";
    location.SetSchemeName(GetParam().chosen);
    EXPECT_EQ(location.SchemePath, GetParam().path);
    EXPECT_EQ(location.SchemeName, GetParam().name);
}

// With its dot this makes 60 characters, the longest name taken; one more letter puts the dot at
// 61 and the name comes out empty.
const QString Long59 = QString(59, 'a');
// The folder part is not held to 60 characters and is not upper-cased: this one has 213 characters
// and mixed case.
const QString LongFolder = "/" + QString(200, 'd') + "/Mixed Case/";

// TwoDots stops at the first dot, so plan.v2.ob names PLAN. and not PLAN.V2. as one might expect.
// OnlyADot finds its dot at once and keeps just that. In WideCharacters each face takes two QChar
// units, so 59 of them fill 118 units before the dot, which a count by units would put past the
// limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetSchemeNameTakes,
    testing::Values(Naming{"ElementsFile", "/home/u/plan.ob", "/home/u/", "PLAN."},
                    Naming{"LinksFile", "/home/u/plan.lin", "/home/u/", "PLAN."},
                    Naming{"AnyEnding", "/home/u/Plan.txt", "/home/u/", "PLAN."},
                    Naming{"TwoDots", "/home/u/plan.v2.ob", "/home/u/", "PLAN."},
                    Naming{"TwoDotsTogether", "/home/u/plan..ob", "/home/u/", "PLAN."},
                    Naming{"EndsInDot", "/home/u/plan.", "/home/u/", "PLAN."},
                    Naming{"NoDot", "/home/u/plan", "/home/u/", ""},
                    Naming{"OnlyADot", "/home/u/.hidden", "/home/u/", "."},
                    Naming{"NoFolder", "plan.ob", "", "PLAN."},
                    Naming{"RootFolder", "/plan.ob", "/", "PLAN."},
                    Naming{"DotAtSixty", "/d/" + Long59 + ".ob", "/d/", Long59.toUpper() + "."},
                    Naming{"DotPastSixty", "/d/" + Long59 + "a.ob", "/d/", ""},
                    Naming{"FolderKeptWholeAndAsTyped", LongFolder + "x.ob", LongFolder, "X."},
                    Naming{"DotInFolderOnly", "/home/u.v/plan", "/home/u.v/", ""},
                    Naming{"Cyrillic", QString::fromUtf8("/d/схема ёж.ob"), "/d/",
                           QString::fromUtf8("СХЕМА ЁЖ.")},
                    Naming{"UkrainianAndBelarusian", QString::fromUtf8("/d/ґіїєў.ob"), "/d/",
                           QString::fromUtf8("ҐІЇЄЎ.")},
                    // The code page has µ but not its capital, so it stays; letters outside the
                    // code page follow Unicode.
                    Naming{"MicroSignStays", QString::fromUtf8("/d/µf.ob"), "/d/",
                           QString::fromUtf8("µF.")},
                    Naming{"OutsideTheCodePage", QString::fromUtf8("/d/äöαβ.ob"), "/d/",
                           QString::fromUtf8("ÄÖΑΒ.")},
                    // A character beyond the first 65536 counts as one of the 60.
                    Naming{"WideCharacters", "/d/" + QString::fromUtf8("😀").repeated(59) + ".ob",
                           "/d/", QString::fromUtf8("😀").repeated(59) + "."},
                    Naming{"BackslashIsAName", "/d/a\\b.ob", "/d/", "A\\B."}),
    [](const testing::TestParamInfo<Naming> &info) { return info.param.what; });

struct Finding {
    const char *what;
    std::vector<std::string> present; // files in the folder
    QString chosen;                   // name part chosen in the dialog
    std::string elements;             // the files of the pair
    std::string links;
};

// Test names and messages show the case, not its bytes.
void PrintTo(const Finding &row, std::ostream *out) {
    *out << row.what;
}

class PairFileName : public testing::TestWithParam<Finding> {};

// This file system tells "plan.ob" from "PLAN.ob", but the upper-cased name must still reach
// the files the user chose.
TEST_P(PairFileName, FindsThePairWithoutRegardToCase) {
    testing_support::TempFolder folder;
    for (const std::string &name : GetParam().present)
        testing_support::writeFileBytes(folder.file(name), "");
    SchemeLocation location;
    location.SetSchemeName(QString::fromStdString(folder.path()) + "/" + GetParam().chosen);
    EXPECT_EQ(model::pairFileName(location, "ob"), GetParam().elements);
    EXPECT_EQ(model::pairFileName(location, "lin"), GetParam().links);
    // The same through the folder's listing taken once, as the reader of a whole folder does.
    model::FolderNames names(folder.path() + "/");
    EXPECT_EQ(model::pairFileName(location, "ob", &names), GetParam().elements);
    EXPECT_EQ(model::pairFileName(location, "lin", &names), GetParam().links);
}

// ExactWins prefers the upper-cased name even though another spelling is there. In
// FirstInByteOrder neither file is exact, and Plan.ob wins because P (0x50) sorts before p (0x70).
// In NotAPrefix and NoDot the chosen name has no dot, so the files sought are plain ob and lin,
// which OB and Lin satisfy but plan.obx does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairFileName,
    testing::Values(
        Finding{"Capitals", {"PLAN.ob", "PLAN.lin"}, "plan.ob", "PLAN.ob", "PLAN.lin"},
        Finding{"LowerCase", {"plan.ob", "plan.lin"}, "plan.ob", "plan.ob", "plan.lin"},
        Finding{"MixedCase", {"Plan.OB", "pLAN.Lin"}, "PLAN.lin", "Plan.OB", "pLAN.Lin"},
        Finding{"ExactWins", {"plan.ob", "PLAN.ob", "plan.lin"}, "plan.x", "PLAN.ob", "plan.lin"},
        Finding{"FirstInByteOrder", {"plan.ob", "Plan.ob"}, "plan.x", "Plan.ob", "PLAN.lin"},
        Finding{"NewFilesInCapitals", {"other.ob"}, "plan.txt", "PLAN.ob", "PLAN.lin"},
        Finding{"NotAPrefix", {"plan.obx", "xplan.lin"}, "plan", "ob", "lin"},
        Finding{"NoDot", {"OB", "Lin"}, "plan", "OB", "Lin"},
        Finding{"Cyrillic", {"схема.ob", "Схема.lin"}, "СХЕМА.ob", "схема.ob", "Схема.lin"}),
    [](const testing::TestParamInfo<Finding> &info) { return info.param.what; });

TEST(PairFileName, IsTheExactNameInAFolderThatIsNotThere) {
    SchemeLocation location;
    location.SetSchemeName("/no/such/folder/plan.ob");
    // No error is raised here: a folder that is not there counts as one without a match, so the
    // name for a new file comes back.
    EXPECT_EQ(model::pairFileName(location, "ob"), "PLAN.ob");
}

struct FolderPairs {
    const char *what;
    std::vector<std::string> files;
    std::vector<QString> names; // SchemeName of each pair found, in order
};

void PrintTo(const FolderPairs &row, std::ostream *out) {
    *out << row.what;
}

// The SchemeName of each pair that list finds in a folder of the given empty files and a
// folder DIR.ob.
std::vector<QString>
pairsFound(const std::vector<std::string> &files,
           const std::function<std::vector<SchemeLocation>(const QString &)> &list) {
    testing_support::TempFolder folder;
    for (const std::string &name : files)
        testing_support::writeFileBytes(folder.file(name), "");
    // Folders with the endings of a pair: taken for files, they would add DIR. to the result,
    // which no row expects.
    std::filesystem::create_directory(folder.file("DIR.ob"));
    std::filesystem::create_directory(folder.file("DIR.lin"));
    std::vector<QString> names;
    for (const SchemeLocation &location : list(QString::fromStdString(folder.path()))) {
        EXPECT_EQ(location.SchemePath, QString::fromStdString(folder.path() + "/"));
        names.push_back(location.SchemeName);
    }
    return names;
}

class PairsInFolder : public testing::TestWithParam<FolderPairs> {};

TEST_P(PairsInFolder, AreItsElementsFilesSortedByName) {
    // pairsInFolder can also take a place for its listing, and a std::function of one argument
    // cannot be made from it directly, so the lambda passes the folder alone.
    EXPECT_EQ(
        pairsFound(GetParam().files, [](const QString &f) { return model::pairsInFolder(f); }),
        GetParam().names);
}

// The names of the listing that found the pairs are every name in the folder, its folders
// too, as a listing of its own would give them.
TEST_P(PairsInFolder, GiveTheNamesOfTheirListing) {
    std::vector<std::string> every = GetParam().files;
    every.insert(every.end(), {"DIR.ob", "DIR.lin"});
    auto listing = [&](const QString &folder) {
        std::shared_ptr<const model::FolderNames> names;
        std::vector<SchemeLocation> pairs = model::pairsInFolder(folder, &names);
        // An ASSERT here would not compile, because it returns nothing from a lambda that returns
        // pairs. The test goes on after a failure, so the lines below check the pointer before
        // using it.
        EXPECT_TRUE(names);
        for (const std::string &name : every)
            EXPECT_TRUE(names && names->contains(name)) << name;
        // A name that is not in the folder guards against a listing that says yes to everything.
        EXPECT_FALSE(names && names->contains("NOT.ob"));
        return pairs;
    };
    EXPECT_EQ(pairsFound(GetParam().files, listing), GetParam().names);
}

// AnyCaseOnce gives three files and one pair, as their names are the same once upper-cased. In
// TwoDotsAreAnotherPairsName, amp.v2.ob would be named AMP., whose elements file is AMP.ob, so it
// cannot stand for a pair. CyrillicLookalikeEnding has Cyrillic letters in its endings, which do
// not count as ob. LatinAndCyrillicByBytes puts the Cyrillic А after B, since order follows the
// encoded bytes and not the look of the letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairsInFolder,
    testing::Values(
        FolderPairs{"Empty", {}, {}},
        FolderPairs{"SortedByName", {"b.ob", "B.lin", "A.ob", "A.lin"}, {"A.", "B."}},
        FolderPairs{"LinksFileMissing", {"AMP.ob"}, {"AMP."}},
        FolderPairs{"LinksFileAlone", {"AMP.lin"}, {}},
        FolderPairs{"AnyCaseOnce", {"amp.OB", "AMP.ob", "Amp.Lin"}, {"AMP."}},
        FolderPairs{"EndingInMixedCase", {"b.Ob", "a.oB", "c.oB.lin"}, {"A.", "B."}},
        FolderPairs{"CyrillicLookalikeEnding", {"amp.оb", "amp.об"}, {}},
        FolderPairs{"TwoDotsAreAnotherPairsName", {"amp.v2.ob"}, {}},
        FolderPairs{"NoName", {"ob", "lin"}, {""}},
        FolderPairs{"Cyrillic", {"схема.ob"}, {QString::fromUtf8("СХЕМА.")}},
        FolderPairs{"LatinAndCyrillicByBytes",
                    {"b.ob", "а.ob", "A.OB"},
                    {"A.", "B.", QString::fromUtf8("А.")}},
        FolderPairs{"DotAtSixty", {Long59.toStdString() + ".oB"}, {Long59.toUpper() + "."}},
        FolderPairs{"DotPastSixtyIsNoPair", {Long59.toStdString() + "a.ob"}, {}},
        FolderPairs{"OnlyADotAndTheEnding", {".Ob"}, {"."}},
        FolderPairs{"LeftoversOfASave", {".AMP.ob.new", ".AMP.ob.old", ".AMP.saving"}, {}},
        FolderPairs{"OtherFiles", {"r.bmp", "Bmp.txt", "notes.obx", "job"}, {}}),
    [](const testing::TestParamInfo<FolderPairs> &info) { return info.param.what; });

// A symbolic link counts as what it points to: one to a file or a broken one is a pair's
// elements file (the broken one then fails to read), one to a folder is not.
TEST(PairsInFolder, TakeLinksForWhatTheyPointTo) {
    testing_support::TempFolder folder;
    testing_support::writeFileBytes(folder.file("target"), "");
    std::filesystem::create_directory(folder.file("sub"));
    std::filesystem::create_symlink("target", folder.file("A.ob"));
    // create_symlink does not ask for its target to exist, so this makes a broken link, which
    // still has to be listed as B.
    std::filesystem::create_symlink("gone", folder.file("B.ob"));
    std::filesystem::create_symlink("sub", folder.file("C.ob"));
    std::vector<QString> names;
    for (const SchemeLocation &location :
         model::pairsInFolder(QString::fromStdString(folder.path())))
        names.push_back(location.SchemeName);
    EXPECT_EQ(names, (std::vector<QString>{"A.", "B."}));
}

TEST(PairsInFolder, OfAFolderThatCannotBeListedRaiseTheRunTimesMessage) {
    testing_support::TempFolder folder;
    testing_support::writeFileBytes(folder.file("file"), "");
    // A path that is not there and a plain file in place of a folder give the same message.
    const std::pair<std::string, std::string> cases[] = {{"none", "Invalid filename"},
                                                         {"file", "Invalid filename"}};
    for (const auto &[name, expected] : cases) {
        // Stays empty when nothing is thrown, and then the comparison below fails.
        std::string message;
        try {
            model::pairsInFolder(QString::fromStdString(folder.file(name)));
        } catch (const platform::RunError &error) {
            message = error.what();
        }
        EXPECT_EQ(message, expected) << name;
    }
}

// Takes the same kind of table as PairsInFolder, but here a links file alone is enough for a pair.
class PairsOfAnyFileInFolder : public testing::TestWithParam<FolderPairs> {};

TEST_P(PairsOfAnyFileInFolder, AreThoseOfItsElementsOrLinksFilesSortedByName) {
    EXPECT_EQ(pairsFound(GetParam().files, model::pairsOfAnyFileInFolder), GetParam().names);
}

// LinksFileAlone gives AMP. here and nothing in PairsInFolder. The file x.lIn.ob is left out
// because its first dot is not the one before the ending, and so is a.b.lin, while violin has no
// dot at all and is more than plain lin.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairsOfAnyFileInFolder,
    testing::Values(FolderPairs{"Empty", {}, {}},
                    FolderPairs{"LinksFileAlone", {"AMP.lin"}, {"AMP."}},
                    FolderPairs{"ElementsFileAlone", {"AMP.ob"}, {"AMP."}},
                    FolderPairs{"BothFilesOnce", {"amp.Lin", "AMP.ob", "Amp.LIN"}, {"AMP."}},
                    FolderPairs{"SortedByName", {"B.lin", "a.ob", "C.lin"}, {"A.", "B.", "C."}},
                    FolderPairs{"NoName", {"lin"}, {""}},
                    FolderPairs{"DotAtSixty",
                                {Long59.toStdString() + ".LiN", "x.lIn.ob"},
                                {Long59.toUpper() + "."}},
                    FolderPairs{"LeftoversOfASave", {".AMP.lin.new", ".AMP.lin.old"}, {}},
                    FolderPairs{"OtherFiles", {"notes.linx", "violin", "a.b.lin"}, {}}),
    [](const testing::TestParamInfo<FolderPairs> &info) { return info.param.what; });

TEST(PairsInFolder, OfAFolderThatIsNotThereRaiseTheMessageOfAMissingFolder) {
    testing_support::TempFolder folder;
    try {
        model::pairsInFolder(QString::fromStdString(folder.file("missing")));
        ADD_FAILURE() << "no error";
    } catch (const platform::RunError &error) {
        EXPECT_STREQ(error.what(), "Invalid filename");
    }
}

} // namespace

} // namespace scheme_location_test
