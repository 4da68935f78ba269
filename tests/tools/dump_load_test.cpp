/*
 * Checks the text form of a pair in both directions, in memory and without files. Record bytes go
 * through dumpText and back through loadText, and must return unchanged even when they are damaged
 * or too many. Two tests then fix how the dump looks as plain text and as JSON. The last table
 * feeds loadText faulty texts and expects a LoadError with the exact line and cause. A file that
 * is absent and one that is empty are different inputs throughout, told apart by std::optional.
 */
#include "scheme-tool/dump.h"

#include "scheme-tool/load.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <climits>

namespace dump_load_test {

namespace {

using testing_support::RecordBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

// std::nullopt stands for a file that is absent and "" for one with no records. The pair is filled
// in directly, so nothing is read from disk.
model::PairFiles pairOf(const std::optional<std::string> &elements,
                        const std::optional<std::string> &links) {
    model::PairFiles pair;
    pair.elements.bytes = elements;
    pair.links.bytes = links;
    return pair;
}

// One input of the round trip, which is also its expected output.
struct Bytes {
    const char *what;
    std::optional<std::string> elements;
    std::optional<std::string> links;
};

// Prints the case's name, as the raw bytes would be unreadable in a failure report.
void PrintTo(const Bytes &row, std::ostream *out) {
    *out << row.what;
}

class DumpThenLoad : public testing::TestWithParam<Bytes> {};

// Compares the optionals themselves, so a file that was absent must come back absent and not as an
// empty one. A failure prints the text in between, which shows whether the dump or the load lost
// something.
TEST_P(DumpThenLoad, GivesTheSameBytes) {
    std::string text = scheme_tool::dumpText(pairOf(GetParam().elements, GetParam().links));
    scheme_tool::LoadedPair loaded = scheme_tool::loadText(text);
    EXPECT_EQ(loaded.elements, GetParam().elements) << text;
    EXPECT_EQ(loaded.links, GetParam().links) << text;
}

// A name of the full 50 bytes with values from 3 to 248 in steps of 5, so control characters and
// bytes above 127 both occur. The quote (34) and the backslash (92) fall between the steps;
// another row covers those.
std::string allBytes() {
    std::string bytes;
    for (int i = 0; i < 50; ++i)
        bytes += static_cast<char>(i * 5 + 3);
    return bytes;
}

// Every record differs from the others in its place, name and pad byte, so records that were
// swapped or repeated would show. The y values run from 0 down to -19 and bring in negative
// numbers.
std::string twenty() {
    std::string bytes;
    for (int i = 0; i < 20; ++i)
        bytes += RecordBytes().element(i * 20, -i, "e" + std::to_string(i) + ".bmp", i, 'z');
    return bytes;
}

// Damage must survive as it is: a length byte of 255 over a 50-byte field, 40 elements where a
// scheme holds 20, and ends of files that make no whole record. The 15 bytes after the link are
// the longest such end, because 16 would be another record.
INSTANTIATE_TEST_SUITE_P(
    Cases, DumpThenLoad,
    testing::Values(
        Bytes{"NoRecords", "", ""},
        Bytes{"TwentyRecordsWithPadBytes", twenty(),
              RecordBytes().link(1, 2, 3, 1, 2, 1, 0xFF).repeat(20)},
        Bytes{"CyrillicName",
              RecordBytes().element(100, 100, "\xD0\xE5\xE7\xE8\xF1\xF2\xEE\xF0.bmp", 0x80), ""},
        Bytes{"EveryByteInTheName", RecordBytes().element(1, 2, allBytes()), ""},
        Bytes{"QuotesBackslashesAndTheUnassignedByte",
              RecordBytes().element(1, 2, "a\"b\\c\x98\x7F\t"), ""},
        Bytes{"BytesAfterTheName", RecordBytes().element(INT_MIN, INT_MAX, "r.bmp", 7, '\x01'), ""},
        Bytes{"NameLengthAboveFifty",
              RecordBytes().int32(0).int32(0).byte(255).chars(allBytes(), 50).byte(1), ""},
        Bytes{"TrailingBytes", RecordBytes().element(1, 2, "x").str() + "tail",
              RecordBytes().link(0, 0, 0, 0, 0, 0).str() + std::string(15, '\xEE')},
        Bytes{"MoreThanTwentyRecords", twenty() + twenty(),
              RecordBytes().link(INT_MIN, -1, INT_MAX, 0, 255, 9, 3).repeat(25)},
        Bytes{"ElementsAlone", RecordBytes().element(5, 6, "a.bmp"), std::nullopt},
        Bytes{"LinksAlone", std::nullopt, RecordBytes().link(4, 5, 6, 1, 1, 2)}),
    [](const testing::TestParamInfo<Bytes> &info) { return info.param.what; });

// The text is what a diff shows, so its form is kept exactly.
TEST(Dump, WritesOneLineARecordWithEveryField) {
    // "Лампа.bmp" in Windows-1251, one byte a letter: 5 letters and 4 more characters make the 9
    // written as the length below.
    std::string lamp = "\xCB\xE0\xEC\xEF\xE0.bmp";
    std::string elements =
        RecordBytes().element(100, 100, "resistor.bmp").str() +
        RecordBytes().int32(-8).int32(96).byte(9).chars(lamp + "AB", 50).byte(7).str() + "\n\v";
    std::string links = RecordBytes().link(150, -5, 5, 1, 2, 1, 9);
    // The second record's Rest=4142 is "AB" in hexadecimal, the bytes that follow the nine of the
    // name. The first record has no such bytes and gets no Rest field. The final "\n\v" makes no
    // record, so it appears as "trailing 0a0b".
    EXPECT_EQ(scheme_tool::dumpText(pairOf(elements, links)),
              "elements 2\n"
              "1 X=100 Y=100 FileName=\"resistor.bmp\" Pad=0\n"
              "2 X=-8 Y=96 FileName=\"Лампа.bmp\" Rest=4142 Pad=7\n"
              "trailing 0a0b\n"
              "links 1\n"
              "1 MidCoord=150 StartOffset=-5 EndOffset=5 FromElement=1 ToElement=2 Kind=1 Pad=9\n");
}

TEST(Dump, AsJsonGivesEveryField) {
    // The byte C0 is the Cyrillic А, which takes two bytes in UTF-8. Length must still be 5, as it
    // counts the bytes of the record: one for the letter and four for ".bmp".
    std::string text = scheme_tool::dumpJson(pairOf(RecordBytes().element(3, 4, "\xC0.bmp", 2),
                                                    RecordBytes().link(7, 8, 9, 1, 1, 2, 6)));
    // Looks for each part on its own, so the order of the fields and the layout between them are
    // left free.
    for (const char *part :
         {"\"X\": 3", "\"Y\": 4", "\"FileName\": \"А.bmp\"", "\"Length\": 5", "\"Pad\": 2",
          "\"MidCoord\": 7", "\"StartOffset\": 8", "\"EndOffset\": 9", "\"FromElement\": 1",
          "\"Kind\": 2", "\"Pad\": 6", "\"trailing\": \"\""})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

struct Damaged {
    const char *what;
    std::string text;
    // Counted from 1, with the header of a section as a line of its own.
    int line;
    // Without the "line N: " in front, which the test adds from the number above.
    std::string cause;
};

void PrintTo(const Damaged &row, std::ostream *out) {
    *out << row.what;
}

class LoadRefuses : public testing::TestWithParam<Damaged> {};

// Requires the error's own line number and the one inside its message to agree.
TEST_P(LoadRefuses, WithTheLineAndTheCause) {
    try {
        scheme_tool::loadText(GetParam().text);
        // Reached only when loadText accepts the text. An exception of another type is not caught
        // here, and GoogleTest reports it as a failure.
        ADD_FAILURE() << "loaded";
    } catch (const scheme_tool::LoadError &error) {
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_STREQ(error.what(),
                     ("line " + std::to_string(GetParam().line) + ": " + GetParam().cause).c_str());
    }
}

// A valid record line numbered 1. It ends in a newline, so rows can join it to others and still
// count their lines.
const std::string Element = "1 X=1 Y=2 FileName=\"a.bmp\" Pad=0\n";
const std::string Link =
    "1 MidCoord=1 StartOffset=2 EndOffset=3 FromElement=1 ToElement=1 Kind=1 Pad=0\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRefuses,
    testing::Values(
        Damaged{"Empty", "", 1, "the text has neither elements nor links"},
        Damaged{"NoHeader", Element, 1, "\"elements N\" or \"links N\" is wanted here"},
        Damaged{"CountNotANumber", "elements two\n", 1, "the count \"two\" is not a whole number"},
        Damaged{"FewerRecordsThanCounted", "elements 2\n" + Element, 2,
                "the section ends after 1 of its 2 records"},
        Damaged{"MoreRecordsThanCounted", "elements 1\n" + Element + Element, 3,
                "\"elements N\" or \"links N\" is wanted here"},
        Damaged{"RecordOutOfOrder", "elements 1\n2 X=1 Y=2 FileName=\"a\" Pad=0\n", 2,
                "record 1 is wanted here"},
        Damaged{"FieldMissing", "elements 1\n1 X=1 FileName=\"a\" Pad=0\n", 2, "Y is missing"},
        Damaged{"UnknownField", "elements 1\n1 X=1 Y=2 Z=3 FileName=\"a\" Pad=0\n", 2,
                "\"Z=3\" is not a field here"},
        Damaged{"FieldTwice", "elements 1\n1 X=1 X=1 Y=2 FileName=\"a\" Pad=0\n", 2,
                "X is given twice"},
        Damaged{"NotANumber", "elements 1\n1 X=1e3 Y=2 FileName=\"a\" Pad=0\n", 2,
                "X \"1e3\" is not a whole number"},
        Damaged{"CoordinatePastThirtyTwoBits",
                "elements 1\n1 X=2147483648 Y=2 FileName=\"a\" Pad=0\n", 2,
                "X 2147483648 is outside -2147483648 to 2147483647"},
        Damaged{"ByteTooLarge",
                "links 1\n1 MidCoord=1 StartOffset=2 EndOffset=3 FromElement=256 ToElement=1 "
                "Kind=1 Pad=0\n",
                2, "FromElement 256 is outside 0 to 255"},
        Damaged{"NameNotClosed", "elements 1\n1 X=1 Y=2 FileName=\"a Pad=0\n", 2,
                "the name has no closing \""},
        Damaged{"NameOutsideTheCodePage", "elements 1\n1 X=1 Y=2 FileName=\"ä\" Pad=0\n", 2,
                "\"ä\" is not in the code page"},
        Damaged{"BadEscape", "elements 1\n1 X=1 Y=2 FileName=\"\\n\" Pad=0\n", 2,
                "\\n is no escape of a name"},
        Damaged{"NameTooLong",
                "elements 1\n1 X=1 Y=2 FileName=\"" + std::string(51, 'a') + "\" Pad=0\n", 2,
                "the name has 51 characters, not at most 50"},
        Damaged{"LengthAtMostFifty", "elements 1\n1 X=1 Y=2 FileName=\"a\" Length=1 Pad=0\n", 2,
                "Length is written only above 50"},
        Damaged{"RestTooLong",
                "elements 1\n1 X=1 Y=2 FileName=\"" + std::string(49, 'a') + "\" Rest=0101 Pad=0\n",
                2, "Rest does not fit after the name"},
        Damaged{"RestNotHexadecimal", "elements 1\n1 X=1 Y=2 FileName=\"a\" Rest=0g Pad=0\n", 2,
                "\"0g\" is not a hexadecimal byte"},
        Damaged{"TwoSpaces", "elements 1\n1 X=1  Y=2 FileName=\"a\" Pad=0\n", 2,
                "fields are parted by one space"},
        Damaged{"TrailingAWholeRecord", "links 0\ntrailing " + std::string(32, '0') + "\n", 2,
                "trailing bytes are 1 to 15 bytes"},
        Damaged{"ElementsAfterLinks", "links 1\n" + Link + "elements 0\n", 3,
                "the text goes on after its links"}),
    [](const testing::TestParamInfo<Damaged> &info) { return info.param.what; });

} // namespace

} // namespace dump_load_test
