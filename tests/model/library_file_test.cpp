/*
 * Checks how the text of a picture library becomes table entries, both from bytes in memory
 * through parseLibrary and from disk through readLibraryFile. Each test starts from a library
 * filled with earlier values, runs the read, then compares the count and all 31 entries with what
 * should have been stored. This shows the central rule: entries are written as lines are read,
 * while the count changes only when the whole read succeeds. Separate groups cover line rules,
 * reads that break off, files that cannot be opened, and the two encodings.
 */
#include "model/library_file.h"

#include "platform/run_error.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace library_file_test {

namespace {

using model::Library;

struct Entry {
    std::string fileName;
    std::string caption;
    bool operator==(const Entry &) const = default;
};

// Found by the test library when it prints a vector of entries; PrintToString quotes the text and
// escapes unprintable bytes, so control characters and Windows-1251 letters can be read in a
// failure.
std::ostream &operator<<(std::ostream &out, const Entry &entry) {
    return out << '{' << testing::PrintToString(entry.fileName) << ", "
               << testing::PrintToString(entry.caption) << '}';
}

// No successful case stores exactly 5 entries, so a count that was wrongly left unchanged cannot
// pass for a right one.
constexpr int EarlierCount = 5;
const Entry Earlier{"old.bmp", "old"};

// A library as a failed read must leave it apart from the entries it stored: every entry
// and the count hold earlier values.
Library earlierLibrary() {
    Library library;
    // Index 0 is in use here and 30 is the last, which makes 31 entries.
    for (int i = 0; i <= 30; ++i) {
        library.LibraryTable[i].FileName = Earlier.fileName;
        library.LibraryTable[i].Caption = Earlier.caption;
    }
    library.LibraryCount = EarlierCount;
    return library;
}

std::vector<Entry> entriesOf(const Library &library) {
    // Reads the whole table whatever LibraryCount says, so that entries stored before a failure,
    // and stray writes after the last line, are seen as well.
    std::vector<Entry> entries;
    for (int i = 0; i <= 30; ++i)
        entries.push_back(
            {library.LibraryTable[i].FileName.str(), library.LibraryTable[i].Caption.str()});
    return entries;
}

// The table after storing `stored` from entry 0: the later entries keep their earlier values.
std::vector<Entry> tableWith(const std::vector<Entry> &stored) {
    std::vector<Entry> entries(31, Earlier);
    // The copy has no bounds check: stored may hold at most 31 entries, which numberedEntries(31)
    // fills exactly.
    std::copy(stored.begin(), stored.end(), entries.begin());
    return entries;
}

// Lines "e0.bmp c0", "e1.bmp c1", ... each followed by the line end.
std::string numberedLines(int count, const std::string &lineEnd) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "e" + std::to_string(i) + ".bmp c" + std::to_string(i) + lineEnd;
    return text;
}

std::string withoutLastByte(std::string text) {
    // The text must not be empty. With "\n" as line end this removes the whole last end; with
    // "\r\n" it would leave the carriage return.
    text.pop_back();
    return text;
}

// The entries that numberedLines(count, ...) should give; the two must be changed together.
std::vector<Entry> numberedEntries(int count) {
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({"e" + std::to_string(i) + ".bmp", "c" + std::to_string(i)});
    return entries;
}

// Exactly as long as a field may be, so any character added after them must be cut. They have to
// stand above LineCases, which copies them while it is initialised.
const std::string X20(20, 'x');
const std::string Y20(20, 'y');

struct LineCase {
    const char *name;
    std::string bytes;
    std::vector<Entry> stored;
    const char *error = nullptr; // LibraryCount stays at its earlier value when set
};

// Without this the test library would print the parameter as raw bytes.
std::ostream &operator<<(std::ostream &out, const LineCase &c) {
    return out << c.name;
}

// The first space parts file name from caption; a line without one is all caption. Carriage
// returns vanish wherever they stand. A \x1a at the start of a line ends the file, while inside a
// line it only ends that line's text, and reading resumes at the next line. Some literals are
// split after \x1a because a following a or e would be taken as another hex digit. For the limit
// on the first space, 254 letters put it at character 255, which is accepted, and 255 letters put
// it at 256, which raises the error.
const LineCase LineCases[] = {
    {"EmptyFile", "", {}},
    {"LineFeeds", "a.bmp One\nb.bmp Two\n", {{"a.bmp", "One"}, {"b.bmp", "Two"}}},
    {"CrLf", "a.bmp One\r\nb.bmp Two\r\n", {{"a.bmp", "One"}, {"b.bmp", "Two"}}},
    {"NoEndAfterLastLine", "a.bmp One\r\nb.bmp Two", {{"a.bmp", "One"}, {"b.bmp", "Two"}}},
    {"TwoEndsAtTheEndAddAnEmptyEntry", "a.bmp One\n\n", {{"a.bmp", "One"}, {"", ""}}},
    {"TwoCrLfAtTheEnd", "a.bmp One\r\n\r\n", {{"a.bmp", "One"}, {"", ""}}},
    {"EmptyLineInside", "a.bmp One\n\nb.bmp Two\n", {{"a.bmp", "One"}, {"", ""}, {"b.bmp", "Two"}}},
    {"LoneEndOnlyIsOneEmptyLine", "\n", {{"", ""}}},
    {"LoneCrDropped", "a.b\rmp O\rne\n", {{"a.bmp", "One"}}},
    {"LoneCrAtTheEnd", "a.bmp One\r", {{"a.bmp", "One"}}},
    {"CrCrLf", "a.bmp One\r\r\nb.bmp Two", {{"a.bmp", "One"}, {"b.bmp", "Two"}}},
    {"CtrlZFirstIsAnEmptyFile",
     "\x1a"
     "a.bmp One\n",
     {}},
    {"CtrlZWhereALineBeginsEndsTheFile", "a.bmp One\n\x1a\nb.bmp Two\n", {{"a.bmp", "One"}}},
    {"CtrlZInsideALineEndsItsText",
     "a.bmp On\x1a"
     "e rest\nb.bmp Two\n",
     {{"a.bmp", "On"}, {"b.bmp", "Two"}}},
    {"CtrlZInsideTheFileName", "a.b\x1amp One\r\nb.bmp Two", {{"", "a.b"}, {"b.bmp", "Two"}}},
    {"CtrlZInsideTheLastLine", "a.bmp One\nb.bmp T\x1awo", {{"a.bmp", "One"}, {"b.bmp", "T"}}},
    {"CaptionOfTwoWords", "r.bmp Two words\n", {{"r.bmp", "Two words"}}},
    {"NoSpaceGivesOnlyACaption", "resistor\n", {{"", "resistor"}}},
    {"OneByteWithoutSpace", "A", {{"", "A"}}},
    {"LeadingSpace", " caption\n", {{"", "caption"}}},
    {"SpaceLast", "r.bmp \n", {{"r.bmp", ""}}},
    {"TwoSpacesKeepOneInTheCaption", "r.bmp  cap\n", {{"r.bmp", " cap"}}},
    {"TabIsAnOrdinaryCharacter", "r.bmp\tcap x\n", {{"r.bmp\tcap", "x"}}},
    {"FieldsCutTo20", X20 + "abcde " + Y20 + "fghij\n", {{X20, Y20}}},
    {"NoSpaceCaptionCutTo20", X20 + "abcde\n", {{"", X20}}},
    {"ThirtyOneLines", numberedLines(31, "\r\n"), numberedEntries(31)},
    {"ThirtyOneLinesWithoutLastEnd", withoutLastByte(numberedLines(31, "\n")), numberedEntries(31)},
    {"ThirtySecondLine", numberedLines(32, "\n"), numberedEntries(31), "Range check error"},
    {"ThirtySecondLineEmpty", numberedLines(31, "\n") + "\n", numberedEntries(31),
     "Range check error"},
    {"FirstSpaceAt255", std::string(254, 'n') + " cap\n", {{std::string(20, 'n'), "cap"}}},
    {"FirstSpaceAt256",
     "a.bmp One\n" + std::string(255, 'n') + " cap\nb.bmp Two\n",
     {{"a.bmp", "One"}},
     "Range check error"},
    {"LongLineReadWhole",
     "abcd " + std::string(20, 'c') + std::string(275, 'd') + "\nb.bmp Two\n",
     {{"abcd", std::string(20, 'c')}, {"b.bmp", "Two"}}},
    {"LongLineWithoutSpace", std::string(300, 'z') + "\n", {{"", std::string(20, 'z')}}},
};

class LibraryLines : public testing::TestWithParam<LineCase> {};

TEST_P(LibraryLines, StoreEntriesAndCount) {
    const LineCase &c = GetParam();
    Library library = earlierLibrary();
    if (c.error) {
        try {
            model::parseLibrary(c.bytes, library);
            // Reached only when parseLibrary returns; the failure is recorded and the checks below
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const platform::RunError &error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        // On an error the count stays while the table may have changed: with 32 lines all 31
        // entries are new, yet the count is still 5.
        EXPECT_EQ(library.LibraryCount, EarlierCount);
    } else {
        model::parseLibrary(c.bytes, library);
        EXPECT_EQ(library.LibraryCount, c.stored.size());
    }
    // Checked for failures too, since lines before the faulty one stay stored: in FirstSpaceAt256
    // that is a.bmp alone, and b.bmp after it is never reached.
    EXPECT_EQ(entriesOf(library), tableWith(c.stored));
}

INSTANTIATE_TEST_SUITE_P(Rules, LibraryLines, testing::ValuesIn(LineCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A read that fails in the middle of the file keeps the lines read whole before it.
struct ReadFailureCase {
    const char *name;
    std::string bytesRead;
    std::vector<Entry> stored;
    bool raises;
};

// A line counts as whole only once its line feed has been read, so a final "\r" leaves b.bmp out.
// A failure right after a line end still raises, as more lines could have followed. After a \x1a
// at the start of a line the file is already over, so the failure no longer matters.
const ReadFailureCase ReadFailureCases[] = {
    {"NothingRead", "", {}, true},
    {"InsideTheThirdLine",
     "a.bmp One\r\nb.bmp Two\r\nc.bm",
     {{"a.bmp", "One"}, {"b.bmp", "Two"}},
     true},
    {"AfterALineEnd", "a.bmp One\nb.bmp Two\n", {{"a.bmp", "One"}, {"b.bmp", "Two"}}, true},
    {"BeforeTheLfOfACrLf", "a.bmp One\nb.bmp Two\r", {{"a.bmp", "One"}}, true},
    {"AfterTheEndMark", "a.bmp One\n\x1a", {{"a.bmp", "One"}}, false},
};

TEST(LibraryReadFailure, KeepsTheLinesReadWhole) {
    for (const ReadFailureCase &c : ReadFailureCases) {
        SCOPED_TRACE(c.name);
        Library library = earlierLibrary();
        try {
            // The third argument is the text of a read failure that came after these bytes;
            // parseLibrary stores what it can and then raises that text as its error.
            model::parseLibrary(c.bytesRead, library, std::string("I/O error 5"));
            EXPECT_FALSE(c.raises) << "no error";
            EXPECT_EQ(library.LibraryCount, c.stored.size());
        } catch (const platform::RunError &error) {
            EXPECT_TRUE(c.raises);
            EXPECT_STREQ(error.what(), "I/O error 5");
            EXPECT_EQ(library.LibraryCount, EarlierCount);
        }
        EXPECT_EQ(entriesOf(library), tableWith(c.stored));
    }
}

void writeBytes(const std::string &path, const std::string &bytes) {
    // Binary mode keeps "\r\n" as given. The temporary stream closes at the end of the statement,
    // so the file is complete before it is read.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readError(const std::string &path, Library &library) {
    try {
        model::readLibraryFile(path, library);
    } catch (const platform::RunError &error) {
        return error.what();
    }
    // A text that no case expects, so a read that wrongly succeeds fails the comparison of
    // messages.
    return "no error";
}

TEST(LibraryFile, ReadsTheFileOnDisk) {
    testing_support::TempFolder folder;
    writeBytes(folder.file("Bmp.txt"), "a.bmp One\r\nb.bmp Two words\r\n");
    Library library = earlierLibrary();
    model::readLibraryFile(folder.file("Bmp.txt"), library);
    EXPECT_EQ(library.LibraryCount, 2);
    EXPECT_EQ(entriesOf(library), tableWith({{"a.bmp", "One"}, {"b.bmp", "Two words"}}));
}

TEST(LibraryFile, FailuresToOpenGiveTheRunTimeMessageAndStoreNothing) {
    testing_support::TempFolder folder;
    std::filesystem::create_directory(folder.file("folder.txt"));
    // The target is relative to the link's own folder, so the link points to itself and opening it
    // can never reach a file.
    std::filesystem::create_symlink("loop.txt", folder.file("loop.txt"));
    const struct {
        const char *name;
        const char *message;
    } cases[] = {
        {"missing.txt", "File not found"},
        {"folder.txt", "File access denied"}, // a folder opens but cannot be read
        {"loop.txt", "I/O error 40"},         // the system's error code: ELOOP
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Library library = earlierLibrary();
        EXPECT_EQ(readError(folder.file(c.name), library), c.message);
        EXPECT_EQ(library.LibraryCount, EarlierCount);
        // An empty list means all 31 entries must still hold their earlier values.
        EXPECT_EQ(entriesOf(library), tableWith({}));
    }
}

// The same captions in Windows-1251 and in UTF-8; each field is cut after 20 characters,
// not bytes, and the first space is looked for among the first 255 characters.
const std::string Resistor1251 = "\xD0\xE5\xE7\xE8\xF1\xF2\xEE\xF0"; // "Резистор"
const std::string ResistorUtf8 = "\xD0\xA0\xD0\xB5\xD0\xB7\xD0\xB8\xD1\x81\xD1\x82\xD0\xBE\xD1\x80";
const std::string Ya1251 = "\xFF"; // "я"
const std::string YaUtf8 = "\xD1\x8F";

std::string repeated(const std::string &text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// In UTF-8 each ya takes two bytes, so the space in the last line comes after 400 bytes but only
// 200 characters; a limit counted in bytes would refuse that line. Likewise 20 letters are 40
// bytes, and a cut at 20 bytes would keep only 10.
std::string cyrillicLibrary(const std::string &resistor, const std::string &ya) {
    return "r.bmp " + resistor + "\r\n" +                   // a short caption
           "e.bmp " + repeated(ya, 25) + "\r\n" +           // cut to 20 letters
           repeated(ya, 25) + ".bmp " + resistor + "\r\n" + // a Cyrillic file name
           repeated(ya, 200) + " " + resistor + "\r\n";     // the space is the 201st letter
}

TEST(LibraryEncoding, Utf8AndWindows1251GiveTheSameEntries) {
    // Entries hold Windows-1251 bytes whichever encoding the file had, so one list serves both
    // inputs.
    const std::vector<Entry> expected = {{"r.bmp", Resistor1251},
                                         {"e.bmp", repeated(Ya1251, 20)},
                                         {repeated(Ya1251, 20), Resistor1251},
                                         {repeated(Ya1251, 20), Resistor1251}};
    for (const std::string &bytes :
         {cyrillicLibrary(Resistor1251, Ya1251), cyrillicLibrary(ResistorUtf8, YaUtf8)}) {
        Library library = earlierLibrary();
        model::parseLibrary(bytes, library);
        EXPECT_EQ(library.LibraryCount, 4);
        EXPECT_EQ(entriesOf(library), tableWith(expected));
    }
}

TEST(LibraryEncoding, Utf8Details) {
    // A character with no place in Windows-1251 becomes a single "?", whether it took three bytes
    // or four. In the invalid case the two bytes of ya are kept as two separate letters, because
    // the stray \xFF turns the whole file into Windows-1251.
    const struct {
        const char *name;
        std::string bytes;
        Entry entry;
    } cases[] = {
        {"CharacterOutsideTheCodePage",
         "r.bmp \xE2\x9C\x93 " + ResistorUtf8,
         {"r.bmp", "? " + Resistor1251}},
        {"CharacterOutsideTheBasicPlane", "r.bmp \xF0\x9F\x98\x80" + YaUtf8, {"r.bmp", "?\xFF"}},
        {"ByteOrderMarkDropped", "\xEF\xBB\xBFr.bmp " + ResistorUtf8, {"r.bmp", Resistor1251}},
        // One byte that is not UTF-8 makes the whole file Windows-1251.
        {"InvalidByteReadsAsWindows1251", "r.bmp " + YaUtf8 + "\xFF", {"r.bmp", "\xD1\x8F\xFF"}},
        {"AsciiOnly", "r.bmp Resistor", {"r.bmp", "Resistor"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Library library = earlierLibrary();
        model::parseLibrary(c.bytes, library);
        EXPECT_EQ(library.LibraryCount, 1);
        EXPECT_EQ(entriesOf(library), tableWith({c.entry}));
    }
}

} // namespace

} // namespace library_file_test
