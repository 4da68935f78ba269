/*
 * Runs scheme-tool as a real process on small pairs of files and checks its exit status, what it
 * prints and the files it leaves. A table covers single commands, each run in a fresh folder whose
 * file names must stay the same. The tests after it take several steps or a special setup: forced
 * replacement and the versions kept from it, a round trip through dump and load, limits on size
 * and record count, an output that cannot be written, and a kill in the middle of the input.
 */
#include "tools/tool_process.h"

#include "support/pixels.h"
#include "support/record_bytes.h"
#include "tools/folder_listing.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <sys/stat.h>

namespace tool_process_test {

namespace {

using testing_support::fileBytes;
using testing_support::RecordBytes;
using testing_support::writeFileBytes;
using tools_testing::namesIn;
using tools_testing::ToolProcess;
using tools_testing::ToolRun;

// A run of the program from the command line: what it prints and its exit status.
struct Command {
    // Becomes the test's name as it stands, so it must be unique and without spaces or
    // punctuation.
    const char *what;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out; // the start of standard output
    std::string err; // the start of standard error
};

// GoogleTest finds this through the argument's type and prints the short name in place of the
// whole row.
void PrintTo(const Command &row, std::ostream *out) {
    *out << row.what;
}

// The folder of each run holds a clean pair GOOD (its picture p.bmp beside it), a damaged
// pair BAD with a link past its elements, and a dump text.
class ToolRuns : public testing::TestWithParam<Command> {
protected:
    // Built anew for each row. GOOD's link joins element 1 to itself, which a folder check lists
    // as a note while still counting the pair as clean; BAD's link goes to element 2 where there
    // is only 1.
    ToolRuns() {
        testing_support::writeBmp(tool.file("p.bmp"), 32, 32, platform::Black);
        writeFileBytes(tool.file("GOOD.ob"), RecordBytes().element(100, 100, "p.bmp"));
        writeFileBytes(tool.file("GOOD.lin"), RecordBytes().link(150, 0, 0, 1, 1, 1));
        writeFileBytes(tool.file("BAD.ob"), RecordBytes().element(100, 100, "p.bmp"));
        writeFileBytes(tool.file("BAD.lin"), RecordBytes().link(150, 0, 0, 1, 2, 1));
    }
    ToolProcess tool;
};

TEST_P(ToolRuns, PrintsAndEndsAsExpected) {
    const Command &row = GetParam();
    std::set<std::string> before = namesIn(tool.folder());
    ToolRun run = tool.run(row.arguments, row.input);
    EXPECT_EQ(run.status, row.status) << run.err;
    // Only as much as the row gives is compared, so DumpJson can pin just the opening brace and
    // its line break.
    EXPECT_EQ(run.out.substr(0, row.out.size()), row.out) << run.out;
    EXPECT_EQ(run.err.substr(0, row.err.size()), row.err) << run.err;
    // An empty prefix matches whatever was printed, so this line is what demands silence on
    // standard error from the rows that expect none.
    EXPECT_EQ(row.err.empty(), run.err.empty()) << run.err;
    // The commands in the table only read or are refused, so no file may appear or vanish.
    EXPECT_EQ(namesIn(tool.folder()), before) << "the run changed the folder";
}

// Goes to standard output with status 0 for --help, and to standard error with status 2, after the
// message, when no command is given.
const std::string UsageLine = "usage: scheme-tool COMMAND ...\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolRuns,
    testing::Values(
        Command{"Help", {"--help"}, "", 0, UsageLine, ""},
        Command{"Version", {"--version"}, "", 0, "scheme-tool 1.0.0\n", ""},
        Command{"NoCommand", {}, "", 2, "", "scheme-tool: a command is wanted\n" + UsageLine},
        Command{
            "UnknownCommand", {"fix", "GOOD.ob"}, "", 2, "", "scheme-tool: unknown command fix\n"},
        Command{"UnknownOption",
                {"check", "--quick", "GOOD.ob"},
                "",
                2,
                "",
                "scheme-tool: unknown option --quick\n"},
        Command{"OptionWithoutValue",
                {"check", "GOOD.ob", "--library"},
                "",
                2,
                "",
                "scheme-tool: --library needs a value\n"},
        Command{"LibraryNotAFolder",
                {"check", "--library", "none", "GOOD.ob"},
                "",
                2,
                "",
                "scheme-tool: --library none is not a folder\n"},
        Command{"SalvageWithoutOutput",
                {"salvage", "BAD.ob"},
                "",
                2,
                "",
                "scheme-tool: -o NEWPAIR is wanted\n"},
        Command{"DumpOfTwoPairs",
                {"dump", "GOOD.ob", "BAD.ob"},
                "",
                2,
                "",
                "scheme-tool: one file is wanted, not 2\n"},
        Command{"CheckClean", {"check", "good.lin"}, "", 0, "", ""},
        Command{"CheckDamaged",
                {"check", "BAD.ob"},
                "",
                1,
                "BAD.lin: record 1: ToElement 2 is not an element (1 to 1)\n",
                ""},
        Command{"CheckFolder",
                {"check", "."},
                "",
                1,
                "./BAD.lin: record 1: ToElement 2 is not an element (1 to 1)\n"
                "./GOOD.lin: record 1: note: both ends are element 1\n"
                "2 pairs checked: 1 clean, 1 with problems; 1 problem, 1 note\n",
                ""},
        Command{"CheckMissing", {"check", "none.sch"}, "", 1, "NONE.ob: File not found\n", ""},
        Command{"Info",
                {"info", "good.sch"},
                "",
                0,
                "pair     GOOD.\nelements GOOD.ob: 1 record\nlinks    GOOD.lin: 1 record\n",
                ""},
        Command{"InfoMissing",
                {"info", "none.sch"},
                "",
                1,
                "pair     NONE.\n",
                "NONE.ob: File not found\nNONE.lin: File not found\n"},
        Command{"InfoOfANameWithALineBreak",
                {"info", "no\nne.sch"},
                "",
                1,
                "pair     NO\\nNE.\nelements NO\\nNE.ob: File not found\n",
                "NO\\nNE.ob: File not found\nNO\\nNE.lin: File not found\n"},
        Command{"CheckOfANameWithALineBreak",
                {"check", "no\nne.sch"},
                "",
                1,
                "NO\\nNE.ob: File not found\nNO\\nNE.lin: File not found\n",
                ""},
        Command{"Dump",
                {"dump", "BAD.lin"},
                "",
                0,
                "elements 1\n1 X=100 Y=100 FileName=\"p.bmp\" Pad=0\nlinks 1\n",
                ""},
        Command{"DumpOneFile",
                {"dump", "--file", "BAD.lin"},
                "",
                0,
                "links 1\n1 MidCoord=150 StartOffset=0 EndOffset=0 FromElement=1 ToElement=2 "
                "Kind=1 Pad=0\n",
                ""},
        Command{"DumpOneFileMissing",
                {"dump", "--file", "NONE.lin"},
                "",
                1,
                "",
                "NONE.lin: File not found\n"},
        Command{"DumpOneFileOfNoPair",
                {"dump", "--file", "p.bmp"},
                "",
                2,
                "",
                "scheme-tool: --file wants the elements file or the links file of a pair\n"},
        Command{"DumpMissing", {"dump", "none.ob"}, "", 1, "", "NONE.ob: File not found\n"},
        Command{"DumpJson", {"dump", "--json", "GOOD.ob"}, "", 0, "{\n", ""},
        Command{"LoadDamaged",
                {"load", "-", "-o", "new.sch"},
                "elements 1\n1 X=1 Pad=0\n",
                1,
                "",
                "standard input: line 2: Y is missing\n"},
        Command{"LoadMissing",
                {"load", "none.txt", "-o", "new.sch"},
                "",
                1,
                "",
                "none.txt: File not found\n"},
        Command{"LoadOverAPair",
                {"load", "-", "-o", "good.sch"},
                "links 0\n",
                1,
                "",
                "GOOD.lin: already exists (--force replaces it)\n"},
        Command{"VersionsOfAPairWithNone",
                {"versions", "good.lin"},
                "",
                0,
                "no earlier versions of GOOD.ob\n",
                ""},
        Command{"VersionsOfTwoPairs",
                {"versions", "GOOD.ob", "BAD.ob"},
                "",
                2,
                "",
                "scheme-tool: one file is wanted, not 2\n"},
        Command{"SalvageOverAPair",
                {"salvage", "BAD.ob", "-o", "good.sch"},
                "",
                1,
                "",
                "GOOD.ob: already exists (--force replaces it)\n"}),
    [](const testing::TestParamInfo<Command> &info) { return info.param.what; });

// A pair replaced by force keeps the permission bits of its files, whether both are loaded or
// one.
TEST(Tool, LoadByForceKeepsThePermissionBits) {
    for (const char *text : {"elements 0\nlinks 0\n", "links 0\n"}) {
        SCOPED_TRACE(text);
        ToolProcess tool;
        // 0640 differs from the 0644 that a new file gets under the common umask 022, so a
        // replacement that forgot the old bits would show.
        for (const char *name : {"OLD.ob", "OLD.lin"}) {
            writeFileBytes(tool.file(name), "old");
            ::chmod(tool.file(name).c_str(), 0640);
        }
        ToolRun load = tool.run({"load", "-", "-o", "old.sch", "--force"}, text);
        ASSERT_EQ(load.status, 0) << load.err;
        for (const char *name : {"OLD.ob", "OLD.lin"}) {
            struct stat status;
            ASSERT_EQ(::stat(tool.file(name).c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, 0640u) << name;
        }
        // Both texts say "links 0", so this file must be empty each time; OLD.ob is not checked
        // because the second text leaves it alone.
        EXPECT_EQ(fileBytes(tool.file("OLD.lin")), "");
    }
}

// Every pair that --force replaces is kept first, and versions lists it with its counts and
// the file that holds it.
TEST(Tool, ReplacingByForceKeepsAVersionThatVersionsLists) {
    ToolProcess tool;
    // Three elements and one link give counts that differ from each other and from the empty pair
    // kept later, so swapped columns or rows would show.
    const std::string elements = RecordBytes().element(1, 2, "a.bmp").repeat(3);
    const std::string links = RecordBytes().link(1, 2, 3, 1, 2, 1);
    writeFileBytes(tool.file("OLD.ob"), elements);
    writeFileBytes(tool.file("OLD.lin"), links);
    ToolRun load = tool.run({"load", "-", "-o", "old.sch", "--force"}, "elements 0\nlinks 0\n");
    ASSERT_EQ(load.status, 0) << load.err;
    EXPECT_EQ(load.err, "");
    // Salvages the pair onto itself: empty since the load, it is kept as the second version before
    // it is written again.
    ToolRun salvage = tool.run({"salvage", "OLD.ob", "-o", "old.sch", "--force"});
    ASSERT_EQ(salvage.status, 0) << salvage.err;
    ToolRun versions = tool.run({"versions", "old.lin"});
    ASSERT_EQ(versions.status, 0) << versions.err;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < versions.out.size();) {
        std::size_t end = versions.out.find('\n', start);
        lines.push_back(versions.out.substr(start, end - start));
        start = end + 1;
    }
    // A heading and one row for each of the two forced replacements. The code below indexes these
    // lines, so a wrong count must stop the test here.
    ASSERT_EQ(lines.size(), 3u) << versions.out;
    EXPECT_EQ(lines[0], "kept                 elements  links    bytes  file");
    const std::string store = tool.stateFolder() + "/scheme-editor/versions/";
    // Oldest first: the pair as it stood before the load, then as it stood before the salvage.
    const struct {
        const char *elements, *links;
        std::string bytes;
    } rows[] = {{"3", "1", elements + links}, {"0", "0", ""}};
    for (std::size_t i = 0; i < 2; ++i) {
        std::istringstream line(lines[i + 1]);
        std::string day, time, elementCount, linkCount, size, path;
        // The heading "kept" covers both day and time, so a row has six words under five headings.
        line >> day >> time >> elementCount >> linkCount >> size >> path;
        EXPECT_EQ(elementCount, rows[i].elements) << lines[i + 1];
        EXPECT_EQ(linkCount, rows[i].links) << lines[i + 1];
        ASSERT_EQ(path.substr(0, store.size()), store) << lines[i + 1];
        // The elements' bytes must be followed directly by the links' bytes, but the kept file may
        // hold more around them.
        EXPECT_NE(fileBytes(path).find(rows[i].bytes), std::string::npos) << path;
        // The bytes column is compared with the length of the whole kept file, not with that of
        // the pair's two files.
        EXPECT_EQ(size, std::to_string(fileBytes(path).size()));
    }
}

// A dump of one file loaded by force over its pair replaces that file only, and keeps the pair
// as it stood first, so the file replaced can be had back.
TEST(Tool, LoadingOneFileByForceKeepsThePairItReplacesIn) {
    const std::string elements = RecordBytes().element(1, 2, "a.bmp").repeat(2);
    const std::string links = RecordBytes().link(1, 2, 3, 1, 2, 1);
    const struct {
        const char *dump;
        const char *replaced, *kept;
    } cases[] = {{"elements 0\n", "OLD.ob", "OLD.lin"}, {"links 0\n", "OLD.lin", "OLD.ob"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dump);
        // A new ToolProcess brings a state folder of its own, so each case can expect exactly one
        // version in the listing.
        ToolProcess tool;
        writeFileBytes(tool.file("OLD.ob"), elements);
        writeFileBytes(tool.file("OLD.lin"), links);
        ToolRun load = tool.run({"load", "-", "-o", "old.sch", "--force"}, c.dump);
        ASSERT_EQ(load.status, 0) << load.err;
        EXPECT_EQ(load.err, "");
        EXPECT_EQ(fileBytes(tool.file(c.replaced)), "");
        EXPECT_EQ(fileBytes(tool.file(c.kept)), std::string(c.kept) == "OLD.ob" ? elements : links);
        ToolRun versions = tool.run({"versions", "old.ob"});
        ASSERT_EQ(versions.status, 0) << versions.err;
        std::istringstream listing(versions.out);
        std::string heading, row, day, time, elementCount, linkCount, size, path;
        std::getline(listing, heading);
        ASSERT_TRUE(std::getline(listing, row)) << versions.out;
        std::istringstream(row) >> day >> time >> elementCount >> linkCount >> size >> path;
        // The counts are 2 and 1 in both cases, because the version holds the whole pair although
        // only one file was replaced.
        EXPECT_EQ(elementCount, "2") << row;
        EXPECT_EQ(linkCount, "1") << row;
        EXPECT_NE(fileBytes(path).find(elements + links), std::string::npos) << path;
        EXPECT_FALSE(std::getline(listing, row)) << versions.out;
    }
}

TEST(Tool, DumpThenLoadGivesTheSameBytes) {
    ToolProcess tool;
    // These are values that text could easily lose: a negative coordinate, name bytes outside
    // ASCII and, in the links file, three bytes left over after the last record.
    std::string elements = RecordBytes().element(-3, 7, "\xD1\xF5\xE5\xEC\xE0", 0x9C, '\x11');
    std::string links = RecordBytes().link(1, 2, 3, 1, 1, 2, 0xF0).str() + "end";
    writeFileBytes(tool.file("OLD.ob"), elements);
    writeFileBytes(tool.file("OLD.lin"), links);
    ToolRun dump = tool.run({"dump", "old.ob"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    ToolRun load = tool.run({"load", "-", "-o", "new.sch"}, dump.out);
    ASSERT_EQ(load.status, 0) << load.err;
    EXPECT_EQ(fileBytes(tool.file("NEW.ob")), elements);
    EXPECT_EQ(fileBytes(tool.file("NEW.lin")), links);
}

// As a diff hands the files over, each alone in a folder of its own.
TEST(Tool, DumpsOneFileAloneWithoutItsPartner) {
    ToolProcess tool;
    writeFileBytes(tool.file("AMP.ob"), RecordBytes().element(1, 2, "a.bmp"));
    // The links file lies beside the elements file, so the exact output below shows that --file
    // leaves it out.
    writeFileBytes(tool.file("AMP.lin"), RecordBytes().link(1, 2, 3, 1, 1, 1));
    ToolRun run = tool.run({"dump", "--file", "AMP.ob"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "elements 1\n1 X=1 Y=2 FileName=\"a.bmp\" Pad=0\n");
}

TEST(Tool, ChecksAFolderCountingAPairThatLostItsElementsFile) {
    ToolProcess tool;
    writeFileBytes(tool.file("AMP.ob"), "");
    writeFileBytes(tool.file("AMP.lin"), "");
    // This pair has a links file only, so its absent elements file is the one problem counted; the
    // link's ends are not reported as well. AMP, with two empty files, is the clean pair.
    writeFileBytes(tool.file("lost.LIN"), RecordBytes().link(150, 0, 0, 1, 2, 1));
    ToolRun run = tool.run({"check", "."});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "./LOST.ob: File not found\n"
                       "2 pairs checked: 1 clean, 1 with problems; 1 problem, 0 notes\n");
}

TEST(Tool, RefusesToDumpAFileItCannotReadWhole) {
    ToolProcess tool;
    // 1 << 20 is 1048576, the limit the message names; the file is 60 bytes longer.
    writeFileBytes(tool.file("BIG.ob"), std::string((1 << 20) + 60, 'x'));
    writeFileBytes(tool.file("BIG.lin"), "");
    ToolRun run = tool.run({"dump", "BIG.ob"});
    EXPECT_EQ(run.status, 1);
    // The refusal comes before anything is printed, so no partial dump can be taken for a whole
    // one.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "BIG.ob: longer than 1048576 bytes, too long to dump\n");
}

TEST(Tool, ReplacesAPairOnlyWhenForced) {
    ToolProcess tool;
    // 21 records are one more than salvage keeps, so it has something to drop and report.
    writeFileBytes(tool.file("OLD.ob"), RecordBytes().element(1, 2, "a").repeat(21));
    writeFileBytes(tool.file("OLD.lin"), "");
    writeFileBytes(tool.file("NEW.ob"), "kept");
    writeFileBytes(tool.file("NEW.lin"), "kept");
    EXPECT_EQ(tool.run({"salvage", "OLD.ob", "-o", "new.x"}).status, 1);
    EXPECT_EQ(fileBytes(tool.file("NEW.ob")), "kept");
    ToolRun forced = tool.run({"salvage", "OLD.ob", "-o", "new.x", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(forced.out, "OLD.ob: dropped record 21, past the 20th\n"
                          "wrote NEW.ob (20 elements) and NEW.lin (0 links)\n");
    EXPECT_EQ(fileBytes(tool.file("NEW.ob")), RecordBytes().element(1, 2, "a").repeat(20).str());
    EXPECT_EQ(fileBytes(tool.file("NEW.lin")), "");
    // The exact set shows that neither a temporary file nor a kept version is left beside the
    // pairs.
    EXPECT_EQ(namesIn(tool.folder()),
              (std::set<std::string>{"OLD.ob", "OLD.lin", "NEW.ob", "NEW.lin"}));
}

TEST(Tool, FailsWhenItsOutputCannotBeWritten) {
    ToolProcess tool;
    writeFileBytes(tool.file("AMP.ob"), RecordBytes().element(1, 2, "a.bmp").repeat(20));
    writeFileBytes(tool.file("AMP.lin"), "");
    // On Linux /dev/full opens normally but fails writes for lack of space, so the tool has to
    // notice the failure and not end with status 0.
    ToolRun run = tool.runWritingTo({"dump", "AMP.ob"}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "standard output: Disk full\n");
}

TEST(Tool, KilledBeforeItsInputEndsLeavesNoFile) {
    ToolProcess tool;
    // The negative value shows that the tool was still running when killed; an end of its own
    // would give 0 or more.
    EXPECT_EQ(tool.runKilledWhileReading({"load", "-", "-o", "new.sch"}), -SIGKILL);
    // A half-written NEW file or a temporary one would show in this listing.
    EXPECT_TRUE(namesIn(tool.folder()).empty());
}

} // namespace

} // namespace tool_process_test
