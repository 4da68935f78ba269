/*
 * Takes damaged pairs through the whole rescue: the row's bytes are written as OLD files, read
 * back, salvaged, written as a new pair, opened as a scheme and encoded again. The bytes that come
 * out and the report lines must match the row exactly. The record helpers derive their fields from
 * the record's number or link ends, so a record that is lost, moved or changed shows in the
 * comparison. A pair without its elements file has a test of its own, because it ends in an
 * exception.
 */
#include "scheme-tool/salvage.h"

#include "cli/pair_output.h"
#include "cli/report.h"
#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

namespace salvage_test {

namespace {

using testing_support::RecordBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

// The fields follow from the number: i = 2 gives 8 * 2 = 16, then 16, the name e2 and 2. The first
// 20 records of elementsOf(23) are therefore the same bytes as elementsOf(20).
std::string elementsOf(int n, int first = 0) {
    std::string bytes;
    for (int i = first; i < first + n; ++i)
        bytes += RecordBytes().element(8 * i, 16, "e" + std::to_string(i), i, 'x');
    return bytes;
}

// The ends count from 1. linkBytes(3, 3) holds 30, 3, -3, the ends 3 and 3, and 1 + 3 % 2 = 2. The
// pad byte is not zero by default, so a row expecting byte-for-byte equality also notices when it
// is lost.
std::string linkBytes(std::uint8_t from, std::uint8_t to, std::uint8_t pad = 0xA5) {
    return RecordBytes().link(from * 10, to, -to, from, to, 1 + from % 2, pad);
}

std::string repeated(const std::string &bytes, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += bytes;
    return all;
}

// A damaged pair, and the pair salvage makes of it, as Open reads it.
struct Rescue {
    const char *what;
    std::optional<std::string> elements; // nothing: the file is not there
    std::optional<std::string> links;
    // The bytes the opened pair encodes to, which must hold every surviving record unchanged.
    std::string keptElements;
    std::string keptLinks;
    // The report lines in order, without the folder in front; empty when nothing had to be
    // changed.
    std::vector<std::string> done;
};

void PrintTo(const Rescue &row, std::ostream *out) {
    *out << row.what;
}

class Salvage : public testing::TestWithParam<Rescue> {};

TEST_P(Salvage, WritesAPairThatOpensWithWhatCanBeKept) {
    TempFolder folder;
    const Rescue &row = GetParam();
    // A missing file and an empty one are different cases: an empty links file brings no report
    // line, a missing one does.
    if (row.elements)
        writeFileBytes(folder.file("OLD.ob"), *row.elements);
    if (row.links)
        writeFileBytes(folder.file("OLD.lin"), *row.links);
    // Asks for old.ob while the file is OLD.ob, so the pair has to be found whatever the case of
    // its name.
    scheme_tool::Salvaged salvaged =
        scheme_tool::salvagePair(model::readPair(model::pairLocation(folder.file("old.ob"))));
    // The new pair goes into the same folder under another stem, so it can be written without
    // force.
    model::SchemeLocation saved = cli::newPairLocation(folder.file("new.sch"));
    cli::writePair(saved, salvaged.elements, salvaged.links, false);

    // Encoding what was opened, rather than comparing the salvaged strings, proves that the files
    // on disk can be read as a scheme.
    model::Scheme opened = model::OpenScheme(saved, model::Scheme());
    EXPECT_EQ(model::encodeElements(opened), row.keptElements);
    EXPECT_EQ(model::encodeLinks(opened), row.keptLinks);
    std::vector<std::string> done;
    // Every line has to begin with the folder's path; substr throws if a line is shorter than the
    // part cut off.
    for (const std::string &line : salvaged.done)
        done.push_back(line.substr(folder.path().size() + 1));
    EXPECT_EQ(done, row.done);
}

// The length byte is written apart from the 50 characters that follow, so it can claim 200 while
// the field holds 50. Cutting the length changes that one byte, which makes longName(50) the
// expected record.
std::string longName(std::uint8_t length) {
    return RecordBytes().int32(5).int32(6).byte(length).chars(std::string(50, 'n'), 50).byte(3);
}

// Links are judged against the elements that were kept: with 23 cut to 20, the link from 21 to 2
// goes although record 21 was in the file. The limit of 20 links counts those kept, and the ends
// are checked first: after 21 good links, record 21 is past the limit, but record 22 is reported
// for its ends 0 and 0. Identical links are not merged.
INSTANTIATE_TEST_SUITE_P(
    Cases, Salvage,
    testing::Values(Rescue{"CleanPairStaysByteForByte",
                           elementsOf(3),
                           linkBytes(1, 2) + linkBytes(3, 3),
                           elementsOf(3),
                           linkBytes(1, 2) + linkBytes(3, 3),
                           {}},
                    Rescue{"MoreThanTwentyElements",
                           elementsOf(23),
                           linkBytes(1, 20) + linkBytes(21, 2) + linkBytes(3, 23),
                           elementsOf(20),
                           linkBytes(1, 20),
                           {"OLD.ob: dropped records 21 to 23, past the 20th",
                            "OLD.lin: dropped record 2: it joins 21 and 2 of 20 elements",
                            "OLD.lin: dropped record 3: it joins 3 and 23 of 20 elements"}},
                    Rescue{"NameLengthAboveFifty",
                           elementsOf(1) + longName(200),
                           "",
                           elementsOf(1) + longName(50),
                           "",
                           {"OLD.ob: record 2: cut the name length 200 to 50"}},
                    Rescue{"NameOfExactlyFiftyIsKeptUnreported",
                           elementsOf(1) + longName(50),
                           "",
                           elementsOf(1) + longName(50),
                           "",
                           {}},
                    Rescue{"LinkEndsOutOfRange",
                           elementsOf(2),
                           linkBytes(0, 1) + linkBytes(1, 2) + linkBytes(2, 3),
                           elementsOf(2),
                           linkBytes(1, 2),
                           {"OLD.lin: dropped record 1: it joins 0 and 1 of 2 elements",
                            "OLD.lin: dropped record 3: it joins 2 and 3 of 2 elements"}},
                    Rescue{"MoreThanTwentyLinks",
                           elementsOf(2),
                           repeated(linkBytes(1, 2), 21) + linkBytes(0, 0),
                           elementsOf(2),
                           repeated(linkBytes(1, 2), 20),
                           {"OLD.lin: dropped record 21, past the 20th link kept",
                            "OLD.lin: dropped record 22: it joins 0 and 0 of 2 elements"}},
                    Rescue{"TrailingBytes",
                           elementsOf(1) + "xyz",
                           linkBytes(1, 1) + "q",
                           elementsOf(1),
                           linkBytes(1, 1),
                           {"OLD.ob: dropped 3 bytes after the last whole record",
                            "OLD.lin: dropped 1 byte after the last whole record"}},
                    Rescue{"KindsNotDrawnAreKept",
                           elementsOf(2),
                           RecordBytes().link(1, 2, 3, 1, 2, 7, 8),
                           elementsOf(2),
                           RecordBytes().link(1, 2, 3, 1, 2, 7, 8),
                           {}},
                    Rescue{"LinksFileMissing",
                           elementsOf(2),
                           std::nullopt,
                           elementsOf(2),
                           "",
                           {"OLD.lin: File not found; kept no links"}}),
    [](const testing::TestParamInfo<Rescue> &info) { return info.param.what; });

TEST(SalvageRefuses, APairWithoutItsElementsFile) {
    TempFolder folder;
    writeFileBytes(folder.file("OLD.lin"), linkBytes(1, 1));
    try {
        // The path given is that of the links file, which exists; the failure must still name the
        // elements file. Links can be done without, elements cannot.
        scheme_tool::salvagePair(model::readPair(model::pairLocation(folder.file("OLD.lin"))));
        // Reached only when nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "salvaged";
    } catch (const cli::FileFailure &failure) {
        EXPECT_EQ(failure.file(), folder.file("OLD.ob"));
        EXPECT_EQ(failure.cause(), "File not found");
    }
}

} // namespace

} // namespace salvage_test
