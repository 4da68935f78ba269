/*
 * Writes element and link files byte by byte, reads them back through model::readPair and compares
 * what scheme_tool::checkPair reports with the lines expected. The table at the end gives the
 * bytes of both files and the findings for each case, and the fixture supplies the pictures that
 * the element records name. Findings are compared as a whole list, so a surplus line, a lacking
 * one or another order fails a case just as a wrong text does. A separate test covers a pair with
 * one file absent, which the table cannot express because its rows write both files.
 */
#include "scheme-tool/check.h"

#include "support/pixels.h"
#include "support/record_bytes.h"
#include "tools/tool_process.h"

#include <gtest/gtest.h>

#include <climits>

namespace check_test {

namespace {

using testing_support::RecordBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

// A pair of one clean element and whatever a row adds, with a library folder that has
// good.bmp, a valid picture, and bad.bmp, which is not one.
struct Damage {
    // Becomes the test's name as well, so it must be unique in the table and hold only letters and
    // digits.
    const char *what;
    // The whole contents of P.ob; an empty string still makes a file, one with no records.
    std::string elements;
    std::string links;
    std::vector<std::string> found; // the lines check prints, without the folder
};

// GoogleTest finds this by argument type and prints the row's name instead of its raw bytes when a
// case fails.
void PrintTo(const Damage &row, std::ostream *out) {
    *out << row.what;
}

// The default centre lies inside the canvas and the picture is one the fixture writes, so a row
// gets findings only from what it changes.
RecordBytes good(std::int32_t x = 100, std::int32_t y = 100) {
    return RecordBytes().element(x, y, "good.bmp");
}

// Centres stand 16 apart, twenty to a row, so that no two coincide and none leaves the canvas:
// element 20 is at (328, 24) and element 21 at (24, 40). Otherwise the row with 23 elements would
// also report shared centres.
std::string goods(int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i)
        bytes += good(24 + 16 * (i % 20), 24 + 16 * (i / 20));
    return bytes;
}

// The ends are element numbers counted from 1, which lets a row pass 0 or a number above the count
// as a bad end.
RecordBytes link(std::uint8_t from, std::uint8_t to, std::uint8_t kind = 1) {
    return RecordBytes().link(150, 0, 0, from, to, kind);
}

class CheckFinds : public testing::TestWithParam<Damage> {
protected:
    // Runs anew for each case. bad.bmp has to exist with unusable contents, since a missing
    // picture is reported with a different text.
    CheckFinds() {
        testing_support::writeBmp(library.file("good.bmp"), 32, 32, platform::Black);
        writeFileBytes(library.file("bad.bmp"), "not a picture");
    }
    // Asks for the pair as p.sch although the files are P.ob and P.lin, so each row also depends
    // on pairLocation finding them from another extension and letter case.
    std::vector<std::string> check(const Damage &row) {
        writeFileBytes(pairs.file("P.ob"), row.elements);
        writeFileBytes(pairs.file("P.lin"), row.links);
        scheme_tool::PictureLookup pictures(library.path());
        std::vector<std::string> lines;
        // Each line starts with the path of the temporary folder, which differs from run to run;
        // the cut removes it and the one separator after it, leaving "P.ob: ..." to compare.
        for (const scheme_tool::Finding &finding : scheme_tool::checkPair(
                 model::readPair(model::pairLocation(pairs.file("p.sch"))), pictures))
            lines.push_back(scheme_tool::findingLine(finding).substr(pairs.path().size() + 1));
        return lines;
    }
    TempFolder library;
    TempFolder pairs;
};

TEST_P(CheckFinds, EachProblemWithItsRecord) {
    EXPECT_EQ(check(GetParam()), GetParam().found);
}

// One character longer than the name field: the row writes length 51 but only 50 characters, and
// the picture is then looked up by those 50.
const std::string Name51(51, 'n');

// Several rows sit on a limit. INT_MAX - 16 is 2147483631 and reports only the overflow, not the
// canvas too, while INT_MIN + 17 is -2147483631 and reports only the canvas. An x of 457 is
// already outside a canvas 457 wide. Of two elements on one centre the later is reported, with the
// number of the earlier, and records past the 20th give one line, not one each.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckFinds,
    testing::Values(
        Damage{"Clean", good(100, 100).str() + good(200, 100).str(), link(1, 2), {}},
        Damage{"EmptyPair", "", "", {}},
        Damage{"MoreThanTwentyElements",
               goods(23),
               "",
               {"P.ob: record 21: past the 20th record (23 records in all)"}},
        Damage{"TrailingElementBytes",
               good().str() + "0123456789",
               "",
               {"P.ob: 10 bytes after record 1 make no whole record"}},
        Damage{"NameLengthAboveFifty",
               RecordBytes().int32(100).int32(100).byte(51).chars(Name51, 50).byte(0),
               "",
               {"P.ob: record 1: name length 51 is above 50",
                "P.ob: record 1: picture " + std::string(50, 'n') + ": File not found"}},
        Damage{"LinkEndZero",
               good(),
               link(0, 1),
               {"P.lin: record 1: FromElement 0 is not an element (1 to 1)"}},
        Damage{"LinkEndAboveTheCount",
               good(100, 100).str() + good(200, 100).str(),
               link(1, 3),
               {"P.lin: record 1: ToElement 3 is not an element (1 to 2)"}},
        Damage{"LinkWithoutElements",
               "",
               link(1, 1),
               {"P.lin: record 1: FromElement 1 is not an element (there are none)",
                "P.lin: record 1: ToElement 1 is not an element (there are none)"}},
        Damage{"KindZero",
               good(100, 100).str() + good(200, 100).str(),
               link(1, 2, 0),
               {"P.lin: record 1: kind 0 is neither 1 nor 2; the link is not drawn"}},
        Damage{"KindThree",
               good(100, 100).str() + good(200, 100).str(),
               link(1, 2, 3),
               {"P.lin: record 1: kind 3 is neither 1 nor 2; the link is not drawn"}},
        Damage{"ElementOverflowsARepaint",
               good(INT_MAX - 16, 100),
               "",
               {"P.ob: record 1: centre (2147483631, 100) overflows a repaint"}},
        Damage{"ElementJustFitsARepaint",
               good(INT_MIN + 17, 100),
               "",
               {"P.ob: record 1: centre (-2147483631, 100) is outside the 457 x 481 canvas"}},
        Damage{"LinkOverflowsARepaint",
               good(100, 100).str() + good(200, 100).str(),
               RecordBytes().link(150, INT_MAX, 0, 1, 2, 1),
               {"P.lin: record 1: its coordinates overflow a repaint"}},
        Damage{"CentreRightOfTheCanvas",
               good(457, 100),
               "",
               {"P.ob: record 1: centre (457, 100) is outside the 457 x 481 canvas"}},
        Damage{"CentreAboveTheCanvas",
               good(100, -1),
               "",
               {"P.ob: record 1: centre (100, -1) is outside the 457 x 481 canvas"}},
        Damage{"PictureMissing",
               RecordBytes().element(100, 100, "gone.bmp"),
               "",
               {"P.ob: record 1: picture gone.bmp: File not found"}},
        Damage{"PictureNotABitmap",
               RecordBytes().element(100, 100, "bad.bmp"),
               "",
               {"P.ob: record 1: picture bad.bmp: Bitmap image is not valid"}},
        Damage{"NoPictureName",
               RecordBytes().element(100, 100, ""),
               "",
               {"P.ob: record 1: no picture named"}},
        Damage{"TwoElementsOnOneCentre",
               good(100, 100).str() + good(200, 100).str() + good(100, 100).str(),
               "",
               {"P.ob: record 3: same centre (100, 100) as record 1"}},
        Damage{"FirstTwoElementsOnOneCentre",
               good(100, 100).str() + good(100, 100).str(),
               "",
               {"P.ob: record 2: same centre (100, 100) as record 1"}},
        Damage{"MoreThanTwentyLinks",
               good(100, 100).str() + good(200, 100).str(),
               link(1, 2).repeat(21),
               {"P.lin: record 21: past the 20th record (21 records in all)"}},
        Damage{"TrailingLinkBytes",
               good(100, 100).str() + good(200, 100).str(),
               link(1, 2).str() + "a",
               {"P.lin: 1 byte after record 1 makes no whole record"}},
        Damage{"LinkToItselfIsANote",
               good(),
               link(1, 1),
               {"P.lin: record 1: note: both ends are element 1"}}),
    [](const testing::TestParamInfo<Damage> &info) { return info.param.what; });

// Uses the fixture for its folders only. TEST_F supplies no row, so GetParam must not be called
// here.
TEST_F(CheckFinds, AFileThatIsNotThere) {
    writeFileBytes(pairs.file("P.ob"), good());
    scheme_tool::PictureLookup pictures(library.path());
    // The location is built from the file that exists, and the finding must still name its absent
    // partner.
    std::vector<scheme_tool::Finding> found =
        scheme_tool::checkPair(model::readPair(model::pairLocation(pairs.file("P.ob"))), pictures);
    // Stops the test here if the count is wrong, because the next lines read found[0].
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, pairs.file("P.lin"));
    EXPECT_EQ(found[0].text, "File not found");
}

} // namespace

} // namespace check_test
