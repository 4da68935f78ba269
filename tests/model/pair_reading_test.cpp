// The one reader of a pair: what it finds in each file, and what Open makes of the two.
#include "model/pair_reading.h"

#include "model/scheme_codec.h"
#include "platform/run_error.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <unistd.h>

namespace pair_reading_test {

namespace {

using testing_support::RecordBytes;
using testing_support::TempFolder;

const std::string TwoElements = RecordBytes().element(40, 40, "a.bmp").element(80, 80, "b.bmp");
const std::string OneLink = RecordBytes().link(60, 0, 0, 1, 2, 1);

// What readPair should report for one file. An empty string in bytes is a file that is there with
// nothing in it, which differs from none. Rows that give only bytes leave error and refusal empty,
// meaning the file was read and accepted.
struct FileSeen {
    std::optional<std::string> bytes; // none: the file is not there
    std::string error = "";
    // Filled for a file that is read but breaks a limit, and also for a missing file, where it
    // repeats the error.
    std::string refusal = "";
};

struct ReadCase {
    const char *name;
    FileSeen elements;
    FileSeen links;
    int elementCount; // of the scheme Open takes; -1 when it takes none
    // Compared only when a scheme is taken, so the 0 in refused rows is never checked.
    int linkCount;
};

void PrintTo(const ReadCase &c, std::ostream *out) {
    *out << c.name;
}

const std::string NotFound = "File not found";
const std::string RangeCheck = platform::RangeCheckError;

// The rows copy the strings defined above, so they have to stay below them: within one source file
// such globals are built in order of definition. TooManyElements holds 21 records, one past the
// limit of 20, and NameTooLong has 51 characters where 50 fit.
const ReadCase ReadCases[] = {
    {"WholePair", {TwoElements}, {OneLink}, 2, 1},
    {"EmptyPair", {""}, {""}, 0, 0},
    {"TrailingBytesAreLeftOut", {TwoElements + "xyz"}, {OneLink + "q"}, 2, 1},
    {"LinksFileMissing", {TwoElements}, {std::nullopt, NotFound, NotFound}, -1, 0},
    {"BothMissing", {std::nullopt, NotFound, NotFound}, {std::nullopt, NotFound, NotFound}, -1, 0},
    {"TooManyElements",
     {RecordBytes().element(1, 1, "a.bmp").repeat(21), "", RangeCheck},
     {OneLink},
     -1,
     0},
    {"NameTooLong",
     {RecordBytes().element(1, 1, std::string(51, 'n')), "", RangeCheck},
     {""},
     -1,
     0},
    // A link to an element the elements file lacks is the links file's fault.
    {"LinkPastTheElements",
     {TwoElements},
     {RecordBytes().link(0, 0, 0, 1, 3, 1), "", RangeCheck},
     -1,
     0},
    // Without elements taken, the links are not judged.
    {"LinksNotJudgedWithoutElements",
     {std::nullopt, NotFound, NotFound},
     {RecordBytes().link(0, 0, 0, 1, 3, 1)},
     -1,
     0},
};

void expectFile(const model::PairFile &file, const FileSeen &seen, const std::string &path) {
    EXPECT_EQ(file.path, path);
    EXPECT_EQ(file.bytes, seen.bytes);
    EXPECT_EQ(file.error, seen.error);
    EXPECT_EQ(file.refusal, seen.refusal);
    EXPECT_FALSE(file.cut);
    // The size counts the whole file, trailing bytes included: TrailingBytesAreLeftOut expects 2 *
    // 60 + 3 = 123 for its elements file. A missing file reports 0 like an empty one, so the size
    // alone cannot tell the two apart.
    EXPECT_EQ(file.size, seen.bytes ? static_cast<std::int64_t>(seen.bytes->size()) : 0);
}

class PairReading : public testing::TestWithParam<ReadCase> {};

TEST_P(PairReading, SeesEachFileAndWhatOpenTakes) {
    const ReadCase &c = GetParam();
    TempFolder folder;
    if (c.elements.bytes)
        testing_support::writeFileBytes(folder.file("P.ob"), *c.elements.bytes);
    if (c.links.bytes)
        testing_support::writeFileBytes(folder.file("P.lin"), *c.links.bytes);
    // The location is asked for in small letters while the files are P.ob and P.lin, since the
    // scheme name is upper-cased. A missing file is still reported under that upper-cased path.
    model::PairFiles pair = model::readPair(model::pairLocation(folder.file("p.ob")));
    expectFile(pair.elements, c.elements, folder.file("P.ob"));
    expectFile(pair.links, c.links, folder.file("P.lin"));
    ASSERT_EQ(pair.scheme.has_value(), c.elementCount >= 0);
    std::optional<std::string> refusal = model::refusalOf(pair);
    EXPECT_EQ(refusal.has_value(), !pair.scheme.has_value());
    if (refusal) {
        // The elements file's refusal comes first. For LinkPastTheElements it is empty, so the
        // links file's is the one reported.
        EXPECT_EQ(*refusal, c.elements.refusal.empty() ? c.links.refusal : c.elements.refusal);
    }
    if (pair.scheme) {
        EXPECT_EQ(pair.scheme->ElementCount, c.elementCount);
        EXPECT_EQ(pair.scheme->LinkCount, c.linkCount);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairReading, testing::ValuesIn(ReadCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PairReading, TakesTheRecordsIntoTheGivenSchemeKeepingTheSlotsPastThem) {
    TempFolder folder;
    testing_support::writeFileBytes(folder.file("P.ob"), TwoElements);
    testing_support::writeFileBytes(folder.file("P.lin"), OneLink);
    model::Scheme base;
    // Slot 3 lies just past the two elements read and link slot 2 just past the one link, so a
    // reader that cleared or replaced whole tables would lose these marks.
    base.Elements[3].X = 777;
    base.Links[2].MidCoord = 555;
    model::PairFiles pair = model::readPair(model::pairLocation(folder.file("P.ob")), base);
    ASSERT_TRUE(pair.scheme);
    EXPECT_EQ(model::encodeElements(*pair.scheme), TwoElements);
    EXPECT_EQ(model::encodeLinks(*pair.scheme), OneLink);
    EXPECT_EQ(pair.scheme->Elements[3].X, 777);
    EXPECT_EQ(pair.scheme->Links[2].MidCoord, 555);
}

// A pair whose names differ in case from the upper-cased scheme name is found through the
// folder's listing, as without it.
TEST(PairReading, FindsThePairThroughTheFolderListing) {
    TempFolder folder;
    testing_support::writeFileBytes(folder.file("p.ob"), TwoElements);
    testing_support::writeFileBytes(folder.file("p.LIN"), OneLink);
    model::FolderNames names(folder.path() + "/");
    model::PairFiles pair =
        model::readPair(model::pairLocation(folder.file("p.ob")), model::Scheme(), &names);
    EXPECT_EQ(pair.elements.path, folder.file("p.ob"));
    EXPECT_EQ(pair.links.path, folder.file("p.LIN"));
    ASSERT_TRUE(pair.scheme);
    EXPECT_EQ(model::encodeLinks(*pair.scheme), OneLink);
}

// A huge file is read only as far as its first MiB, and still known for its size.
TEST(PairReading, ReadsAHugeFileOnlyInPart) {
    TempFolder folder;
    std::string path = folder.file("P.ob");
    testing_support::writeFileBytes(path, TwoElements);
    constexpr off_t Huge = 50LL << 20;
    // Growing a file with truncate fills the new part with zero bytes, so the two real records are
    // followed by zeros up to 50 * 1048576 = 52428800 bytes.
    ASSERT_EQ(::truncate(path.c_str(), Huge), 0);
    testing_support::writeFileBytes(folder.file("P.lin"), "");
    model::PairFiles pair = model::readPair(model::pairLocation(path));
    ASSERT_TRUE(pair.elements.bytes);
    EXPECT_EQ(pair.elements.bytes->size(), model::MaxPairFileBytes);
    EXPECT_TRUE(pair.elements.cut);
    EXPECT_EQ(pair.elements.size, Huge);
    // The part that was read already holds far more than 20 records (1048576 / 60 is over 17000),
    // so the elements are refused.
    EXPECT_EQ(pair.elements.refusal, RangeCheck);
    EXPECT_FALSE(pair.scheme);
}

} // namespace

} // namespace pair_reading_test
