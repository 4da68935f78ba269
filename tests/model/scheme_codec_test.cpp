/*
 * Checks that schemes turn into the exact bytes of the elements and links files and that such
 * bytes turn back into schemes. Expected bytes are put together by RecordBytes, apart from the
 * codec, so an error shared by its two directions still shows. An element takes 60 bytes and a
 * link 16, and slots are counted from 1. Links are decoded after elements, because their ends are
 * checked against the element count already in the scheme. Refused input raises RunError and must
 * leave the scheme as it was.
 */
#include "model/scheme_codec.h"

#include "platform/run_error.h"
#include "support/record_bytes.h"
#include "support/scheme_slots.h"

#include <gtest/gtest.h>

namespace scheme_codec_test {

namespace {

using model::Scheme;
using testing_support::RecordBytes;
using testing_support::sameSlots;

// Exactly as long as the name field, so no filler follows it; a length of 51 is refused below.
const std::string LongName(50, 'n');
const std::string Lamp = "\xeb\xe0\xec\xef\xe0.bmp"; // "лампа.bmp" in the code page

model::TSchemeElement element(std::int32_t x, std::int32_t y, std::string_view name) {
    model::TSchemeElement result;
    result.X = x;
    result.Y = y;
    result.FileName = name;
    return result;
}

model::TSchemeLink link(std::int32_t mid, std::int32_t start, std::int32_t end, int from, int to,
                        int kind) {
    model::TSchemeLink result;
    result.MidCoord = mid;
    result.StartOffset = start;
    result.EndOffset = end;
    result.FromElement = from;
    result.ToElement = to;
    result.Kind = kind;
    return result;
}

// Three elements and two links chosen for the edges of the format: a negative X, a Y above 16
// bits, the largest and smallest 32-bit numbers and a full name. The nonzero Align values show
// whether the last byte of a record is written too.
Scheme threeElementsTwoLinks() {
    Scheme scheme;
    scheme.Elements[1] = element(100, 60, "resistor.bmp");
    scheme.Elements[2] = element(-5, 70000, Lamp);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus is applied.
    scheme.Elements[3] = element(2147483647, -2147483647 - 1, LongName);
    scheme.Elements[3].Align = 0xA5;
    scheme.ElementCount = 3;
    scheme.Links[1] = link(200, -3, 4, 1, 3, 1);
    scheme.Links[2] = link(-1, 0, 16, 3, 3, 2);
    scheme.Links[2].Align = 0x5A;
    scheme.LinkCount = 2;
    return scheme;
}

TEST(SchemeCodec, WritesEachRecordByteForByte) {
    Scheme scheme = threeElementsTwoLinks();
    std::string elements = RecordBytes()
                               .element(100, 60, "resistor.bmp")
                               .element(-5, 70000, Lamp)
                               .element(2147483647, -2147483647 - 1, LongName, 0xA5);
    std::string links = RecordBytes().link(200, -3, 4, 1, 3, 1).link(-1, 0, 16, 3, 3, 2, 0x5A);
    // 3 * 60 bytes here and 2 * 16 for the links: the files are records end to end, with no header
    // or count, so a reader gets the count from the size.
    EXPECT_EQ(model::encodeElements(scheme).size(), 180u);
    EXPECT_EQ(model::encodeLinks(scheme).size(), 32u);
    EXPECT_EQ(model::encodeElements(scheme), elements);
    EXPECT_EQ(model::encodeLinks(scheme), links);
}

TEST(SchemeCodec, PutsFieldsAtTheirOffsets) {
    std::string elements = model::encodeElements(threeElementsTwoLinks());
    // Second element: X = -5 at 60, Y = 70000 at 64, length 9 at 68, name from 69.
    EXPECT_EQ(elements.substr(60, 4), std::string("\xfb\xff\xff\xff", 4));
    // 70000 is 0x00011170, stored lowest byte first. The length 4 is given because the literal
    // holds a zero byte, at which a plain string would end.
    EXPECT_EQ(elements.substr(64, 4), std::string("\x70\x11\x01\x00", 4));
    EXPECT_EQ(elements[68], '\x09');
    EXPECT_EQ(elements.substr(69, 9), Lamp);
    EXPECT_EQ(elements[179], '\xa5');
    std::string links = model::encodeLinks(threeElementsTwoLinks());
    EXPECT_EQ(links.substr(16, 4), std::string("\xff\xff\xff\xff", 4));
    // The second link's four single bytes start at 16 + 12 = 28: from 3, to 3, kind 2, then Align.
    EXPECT_EQ(links.substr(28, 4), std::string("\x03\x03\x02\x5a", 4));
}

TEST(SchemeCodec, EmptySchemeGivesEmptyFiles) {
    Scheme scheme = threeElementsTwoLinks();
    // The slots stay filled, so the empty result shows that the counts alone decide what is
    // written.
    scheme.ElementCount = 0;
    scheme.LinkCount = 0;
    EXPECT_EQ(model::encodeElements(scheme), "");
    EXPECT_EQ(model::encodeLinks(scheme), "");
}

TEST(SchemeCodec, ReadsRecordsIntoTheirSlots) {
    Scheme scheme;
    scheme.Elements[3] = element(7, 7, "old.bmp");
    model::decodeElements(RecordBytes().element(1, 2, "a.bmp").element(-3, -4, LongName), scheme);
    model::decodeLinks(RecordBytes().link(10, 11, 12, 2, 1, 2), scheme);
    ASSERT_EQ(scheme.ElementCount, 2);
    EXPECT_EQ(scheme.Elements[1].X, 1);
    EXPECT_EQ(scheme.Elements[1].Y, 2);
    EXPECT_EQ(scheme.Elements[1].FileName.str(), "a.bmp");
    EXPECT_EQ(scheme.Elements[2].X, -3);
    EXPECT_EQ(scheme.Elements[2].FileName.str(), LongName);
    EXPECT_EQ(scheme.Elements[3].FileName.str(), "old.bmp"); // past the count, as it was
    ASSERT_EQ(scheme.LinkCount, 1);
    const model::TSchemeLink &link = scheme.Links[1];
    EXPECT_EQ(link.MidCoord, 10);
    EXPECT_EQ(link.StartOffset, 11);
    EXPECT_EQ(link.EndOffset, 12);
    EXPECT_EQ(link.FromElement, 2);
    EXPECT_EQ(link.ToElement, 1);
    EXPECT_EQ(link.Kind, 2);
}

TEST(SchemeCodec, IgnoresBytesAfterTheLastWholeRecord) {
    Scheme scheme;
    std::string elements = RecordBytes().element(1, 1, "a").element(2, 2, "b").chars("tail", 10);
    ASSERT_EQ(elements.size(), 130u);
    model::decodeElements(elements, scheme);
    EXPECT_EQ(scheme.ElementCount, 2);
    // 16 + 15 = 31 bytes, one short of a second link.
    model::decodeLinks(RecordBytes().link(0, 0, 0, 1, 2, 1).chars("", 15), scheme);
    EXPECT_EQ(scheme.LinkCount, 1);
}

// Bytes past a name's length and the last byte of each record come back as they were read.
TEST(SchemeCodec, ReadThenWriteGivesTheSameBytes) {
    // The arguments after the name set the record's closing byte and, where given, the filler
    // behind the name. They differ from record to record, so a writer that put zeros there would
    // be caught.
    std::string elements = RecordBytes()
                               .element(5, 6, "x.bmp", 0x11, '#')
                               .element(-7, 8, "", 0xFF, '\x80')
                               .element(9, 10, LongName, 0x01);
    std::string links = RecordBytes().link(1, 2, 3, 3, 1, 9, 0xEE).link(4, 5, 6, 2, 2, 0, 0x77);
    Scheme scheme;
    model::decodeElements(elements, scheme);
    model::decodeLinks(links, scheme);
    EXPECT_EQ(model::encodeElements(scheme), elements);
    EXPECT_EQ(model::encodeLinks(scheme), links);
}

struct Refusal {
    const char *what;
    std::string elements;
    // Empty for a row that tests decodeElements; otherwise decodeLinks is tested, and the elements
    // only prepare the scheme for it.
    std::string links;
};

// Test names and messages show the case, not its bytes.
void PrintTo(const Refusal &row, std::ostream *out) {
    *out << row.what;
}

class SchemeCodecRefuses : public testing::TestWithParam<Refusal> {};

// A file outside the tables' limits is refused whole, and the scheme keeps every slot. A links
// row first takes its elements, since its link ends are checked against them.
TEST_P(SchemeCodecRefuses, WithRangeCheckErrorAndLeavesTheSchemeAsItWas) {
    const Refusal &row = GetParam();
    Scheme scheme = threeElementsTwoLinks();
    bool linksRow = !row.links.empty();
    if (linksRow)
        model::decodeElements(row.elements, scheme);
    // Copied after the preparing decode, so the comparison covers only the call that is refused.
    Scheme before = scheme;
    try {
        if (linksRow)
            model::decodeLinks(row.links, scheme);
        else
            model::decodeElements(row.elements, scheme);
        ADD_FAILURE() << "accepted";
    } catch (const platform::RunError &error) {
        EXPECT_STREQ(error.what(), "Range check error");
    }
    EXPECT_TRUE(sameSlots(scheme, before));
}

const std::string TwoElements = RecordBytes().element(1, 1, "a").element(2, 2, "b");

// NameLength51 and LinkToAboveCount put a valid record before the bad one, so they also catch a
// decoder that writes slots before checking the whole file. In LinkWithoutElements the 59 bytes
// are one short of a record, which leaves no elements and makes a link to 1 out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemeCodecRefuses,
    testing::Values(
        Refusal{"TwentyOneElements", RecordBytes().element(1, 1, "a").repeat(21), ""},
        Refusal{"NameLength51",
                RecordBytes().element(1, 1, "a").int32(0).int32(0).byte(51).chars("", 51), ""},
        Refusal{"NameLength255", RecordBytes().int32(0).int32(0).byte(255).chars("", 51), ""},
        Refusal{"TwentyOneLinks", TwoElements, RecordBytes().link(0, 0, 0, 1, 2, 1).repeat(21)},
        Refusal{"LinkFromZero", TwoElements, RecordBytes().link(0, 0, 0, 0, 1, 1)},
        Refusal{"LinkToZero", TwoElements, RecordBytes().link(0, 0, 0, 1, 0, 1)},
        Refusal{"LinkFromAboveCount", TwoElements, RecordBytes().link(0, 0, 0, 3, 1, 1)},
        Refusal{"LinkToAboveCount", TwoElements,
                RecordBytes().link(0, 0, 0, 1, 2, 1).link(0, 0, 0, 2, 3, 1)},
        Refusal{"LinkToTwoHundred", TwoElements, RecordBytes().link(0, 0, 0, 1, 200, 1)},
        Refusal{"LinkWithoutElements", RecordBytes().chars("", 59),
                RecordBytes().link(0, 0, 0, 1, 1, 1)}),
    [](const testing::TestParamInfo<Refusal> &info) { return info.param.what; });

TEST(SchemeCodec, TakesTheLimitsThemselves) {
    Scheme scheme;
    model::decodeElements(RecordBytes().element(1, 1, LongName).repeat(20), scheme);
    model::decodeLinks(RecordBytes().link(0, 0, 0, 1, 20, 7).repeat(20), scheme);
    EXPECT_EQ(scheme.ElementCount, 20);
    EXPECT_EQ(scheme.LinkCount, 20);
    EXPECT_EQ(scheme.Links[20].Kind, 7); // kinds are not checked: they draw as nothing
}

// One record alone keeps every byte, even those Open refuses: a length byte above 50.
TEST(SchemeCodec, OneRecordKeepsEveryByte) {
    std::string element =
        RecordBytes().int32(-7).int32(1 << 30).byte(255).chars("name", 50, '\x7F').byte(0xA5);
    std::string link = RecordBytes().link(-1, 2, -3, 0, 255, 9, 0x5A);
    EXPECT_EQ(model::encodeElement(model::decodeElement(element)), element);
    EXPECT_EQ(model::decodeElement(element).FileName.length, 255);
    EXPECT_EQ(model::encodeLink(model::decodeLink(link)), link);
    EXPECT_EQ(model::decodeLink(link).ToElement, 255);
    // A single record must have its exact size: 59 bytes for an element and 17 for a link are both
    // refused, unlike a file, where trailing bytes are left out.
    EXPECT_THROW(model::decodeElement(element.substr(1)), platform::RunError);
    EXPECT_THROW(model::decodeLink(link + "x"), platform::RunError);
}

} // namespace

} // namespace scheme_codec_test
