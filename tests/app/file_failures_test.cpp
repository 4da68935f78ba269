#include "app/files_fixture.h"

#include "model/scheme_files.h"
#include "platform/run_error.h"
#include "support/file_faults.h"

#include <csignal>
#include <functional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>

namespace file_failures_test {

namespace {

using testing_support::fileBytes;
using testing_support::FileCommandsTest;
using testing_support::RecordBytes;
using testing_support::writeFileBytes;

// One way a file command fails: what is on disk, what is chosen, and what runs in a separate
// process first when the cause needs one (an unprivileged user, a limit).
struct Failure {
    const char *what;
    std::function<void(FileCommandsTest &)> prepare;
    const char *chosen;
    const char *message;
    std::function<void()> restrict = {};
    // What another program does to the folder once its contents are noted: what the command
    // finds, and must leave on disk as noted.
    std::function<void(FileCommandsTest &)> interrupt = {};
};

// Test names and messages show the case, not its bytes.
void PrintTo(const Failure &row, std::ostream *out) {
    *out << row.what;
}

void limit(int resource, rlim_t value) {
    rlimit limit{value, value};
    ::setrlimit(resource, &limit);
}

// No descriptor is left. Under UndefinedBehaviorSanitizer, the check of an object's type
// probes its memory through a pipe when the pair of its type and the type it is used as is not in
// the check's small cache, and takes an object it cannot probe for a wrong one: it meets here the
// error Open raises, as Open uses it, while a pipe can be made.
void tooManyOpenFiles() {
    try {
        throw platform::RunError("Too many open files");
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Too many open files");
    }
    int lowest = ::dup(0);
    ::close(lowest);
    limit(RLIMIT_NOFILE, static_cast<rlim_t>(lowest));
}

// A limit on the size of files stops a write part-way, for root too, as a full disk would. The
// new elements file has 180 bytes, the new links file 320.
void fileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    limit(RLIMIT_FSIZE, bytes);
}

void unprivileged() {
    testing_support::becomeUnprivileged();
}

void put(FileCommandsTest &t, const std::string &name, const std::string &bytes) {
    writeFileBytes(t.folder.file(name), bytes);
}

void makeFolder(FileCommandsTest &t, const std::string &name) {
    std::filesystem::create_directory(t.folder.file(name));
}

std::string elements(int count) {
    return RecordBytes().element(10, 20, "x.bmp").repeat(static_cast<std::size_t>(count));
}

std::string oneLink(int from, int to) {
    return RecordBytes().link(0, 0, 0, static_cast<std::uint8_t>(from),
                              static_cast<std::uint8_t>(to), 1);
}

// Another editor saves over the pair "BAD" and is killed after both its renames, before it
// removes the journal.
void saveKilledAfterItsRenames(FileCommandsTest &t) {
    model::SchemeLocation location;
    location.SetSchemeName(t.chosen("BAD.ob"));
    int ended = testing_support::runInChild([&] {
        testing_support::InjectedFault kill(
            {testing_support::FaultCall::Rename, 2, testing_support::FaultEffect::KillAfter});
        model::SaveScheme(location, t.sample(3, 2));
    });
    ASSERT_EQ(ended, -SIGKILL);
    ASSERT_TRUE(std::filesystem::exists(t.folder.file("BAD.lin")));
}

// What the error box's explanation says under its message for each case, by the suite and the
// case: the file that failed, named in full, and why.
struct Explanation {
    const char *suite;
    const char *what;
    const char *file; // in the test's folder
    const char *says;
};

const Explanation Explanations[] = {
    {"OpenFails", "ElementsFileMissing", "BAD.ob", " is missing beside BAD.lin"},
    {"OpenFails", "LinksFileMissing", "BAD.lin", " is missing beside BAD.ob"},
    {"OpenFails", "FolderMissing", "nowhere", " does not exist"},
    {"OpenFails", "FileAsFolder", "A.ob", " is a file, not a folder"},
    {"OpenFails", "ElementsNameIsAFolder", "BAD.ob", " is a folder, not a file"},
    {"OpenFails", "LinksNameIsAFolder", "BAD.lin", " is a folder, not a file"},
    {"OpenFails", "LinkLoop", "BAD.ob", " could not be opened"},
    {"OpenFails", "TwentyOneElements", "BAD.ob", " holds 21 elements: a scheme holds at most 20"},
    {"OpenFails", "TwentyOneLinks", "BAD.lin", " holds 21 links: a scheme holds at most 20"},
    {"OpenFails", "NameLength51", "BAD.ob",
     ", record 1: the picture's name is 51 characters long, and a name holds at most 50"},
    {"OpenFails", "NameLength51AfterAWholeRecordAndBeforeTrailingBytes", "BAD.ob",
     ", record 2: the picture's name is 51 characters long"},
    {"OpenFails", "LinkEndZero", "BAD.lin",
     ", record 1: the link joins elements 0 and 1, and BAD.ob holds 2 elements"},
    {"OpenFails", "LinkEndAboveTheCount", "BAD.lin",
     ", record 1: the link joins elements 1 and 3, and BAD.ob holds 2 elements"},
    {"OpenFails", "LinkEndAboveTheCountInFilesWithTrailingBytes", "BAD.lin",
     ", record 2: the link joins elements 1 and 3, and BAD.ob holds 2 elements"},
    {"OpenFails", "TwentyOneElementsAndTrailingBytes", "BAD.ob", " holds 21 elements"},
    {"OpenFails", "SaveCutShortAfterItsRenamesOverAPairWithoutLinks", "BAD.lin",
     " is missing beside BAD.ob"},
    {"OpenFails", "TooManyOpenFiles", "BAD.ob", " could not be opened"},
    {"SaveAsFails", "ElementsNameIsAFolder", "PLAN.ob", " is a folder, not a file"},
    {"SaveAsFails", "LinksNameIsAFolder", "PLAN.lin", " is a folder, not a file"},
    {"SaveAsFails", "FolderMissing", "nowhere", " does not exist"},
    {"SaveAsFails", "FileAsFolder", "A.ob", " is a file, not a folder"},
    {"SaveAsFails", "LinkLoop", "PLAN.ob", " could not be written"},
    {"SaveAsFails", "ReadOnlyFiles", "PLAN.ob", " is read-only"},
    {"SaveAsFails", "ReadOnlyFolder", "", " is read-only. Save the scheme elsewhere with Save as"},
    {"SaveAsFails", "DiskFullInTheElements", "", " is full"},
    {"SaveAsFails", "DiskFullInTheLinks", "", " is full"},
    {"SaveAsFails", "TooManyOpenFiles", "PLAN.ob", " could not be written"},
};

// The explanation a case's box must show: the full name of its file, then what it says.
QString explanationOf(const char *suite, const char *what, const std::string &folder) {
    for (const Explanation &e : Explanations)
        if (std::string(e.suite) == suite && std::string(e.what) == what)
            return QString::fromStdString(*e.file ? folder + "/" + e.file : folder) + e.says;
    ADD_FAILURE() << "no explanation for " << suite << "." << what;
    return {};
}

// The editor holds a scheme opened from the pair "A"; then a command fails.
class FailingCommand : public FileCommandsTest, public testing::WithParamInterface<Failure> {
protected:
    void SetUp() override {
        probe.scheme() = sample(5, 4);
        saveAs("A.ob");
        probe.scheme() = model::Scheme();
        open("A.ob");
        ASSERT_TRUE(window.errors.isEmpty());
        markCanvas();
        if (GetParam().restrict)
            testing_support::openToEveryone(folder.path(), true);
        GetParam().prepare(*this);
        schemeBefore = editor.session().scheme();
        filesBefore = folderContents();
        if (GetParam().interrupt)
            GetParam().interrupt(*this);
    }

    void TearDown() override { testing_support::openToEveryone(folder.path(), true); }

    // Runs the command, in a process of its own when the cause needs one, and checks in it
    // that the editor shows the message and keeps its scheme and state.
    void runFailing(const std::function<void()> &command, const QString &locationAfter,
                    const char *suite) {
        const QString explanation = explanationOf(suite, GetParam().what, folder.path());
        auto body = [&] {
            auto state = testing_support::editorStateOf(editor);
            if (GetParam().restrict)
                GetParam().restrict();
            command();
            EXPECT_EQ(window.errors, QStringList{GetParam().message});
            // The message stays the first line, exactly; the explanation names the file.
            ASSERT_EQ(window.explanations.size(), 1);
            EXPECT_TRUE(window.explanations[0].contains(explanation))
                << window.explanations[0].toStdString()
                << "\n  wants: " << explanation.toStdString();
            EXPECT_TRUE(testing_support::sameSlots(editor.session().scheme(), schemeBefore));
            EXPECT_EQ(editor.session().location().SchemePath +
                          editor.session().location().SchemeName,
                      locationAfter);
            EXPECT_TRUE(canvasMarked());
            EXPECT_EQ(testing_support::editorStateOf(editor), state);
        };
        if (GetParam().restrict)
            EXPECT_EQ(testing_support::runInChild(body), 0);
        else
            body();
        EXPECT_EQ(folderContents(), filesBefore); // nothing written, nothing left behind
    }

    model::Scheme schemeBefore;
    std::map<std::string, std::string> filesBefore;
};

class OpenFails : public FailingCommand {};

// Open is all or nothing: a failure leaves the scheme, the location and the canvas as they
// were, so a Save afterwards still writes the pair that was open.
TEST_P(OpenFails, WithItsMessageAndChangesNothing) {
    runFailing([this] { open(GetParam().chosen); }, chosen("A."), "OpenFails");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, OpenFails,
    testing::Values(
        Failure{"ElementsFileMissing", [](auto &t) { put(t, "BAD.lin", ""); }, "bad.ob",
                "File not found."},
        Failure{"LinksFileMissing", [](auto &t) { put(t, "BAD.ob", elements(2)); }, "bad.ob",
                "File not found."},
        Failure{"FolderMissing", [](auto &) {}, "nowhere/bad.ob", "Invalid filename."},
        Failure{"FileAsFolder", [](auto &) {}, "A.ob/bad.ob", "Invalid filename."},
        Failure{"ElementsNameIsAFolder",
                [](auto &t) {
                    makeFolder(t, "BAD.ob");
                    put(t, "BAD.lin", "");
                },
                "bad.ob", "File access denied."},
        Failure{"LinksNameIsAFolder",
                [](auto &t) {
                    put(t, "BAD.ob", elements(2));
                    makeFolder(t, "BAD.lin");
                },
                "bad.ob", "File access denied."},
        Failure{"LinkLoop",
                [](auto &t) {
                    std::filesystem::create_symlink(t.folder.file("BAD.ob"),
                                                    t.folder.file("BAD.ob"));
                    put(t, "BAD.lin", "");
                },
                "bad.ob", "I/O error 40."},
        Failure{"TwentyOneElements",
                [](auto &t) {
                    put(t, "BAD.ob", elements(21));
                    put(t, "BAD.lin", "");
                },
                "bad.ob", "Range check error."},
        Failure{"TwentyOneLinks",
                [](auto &t) {
                    put(t, "BAD.ob", elements(2));
                    put(t, "BAD.lin", RecordBytes().link(0, 0, 0, 1, 2, 1).repeat(21));
                },
                "bad.ob", "Range check error."},
        Failure{"NameLength51",
                [](auto &t) {
                    put(t, "BAD.ob", RecordBytes().int32(1).int32(1).byte(51).chars("n", 51));
                    put(t, "BAD.lin", "");
                },
                "bad.ob", "Range check error."},
        // Bytes after the last whole record are no fault: the explanation
        // names what Open refuses.
        Failure{"NameLength51AfterAWholeRecordAndBeforeTrailingBytes",
                [](auto &t) {
                    put(t, "BAD.ob",
                        elements(1) +
                            RecordBytes().int32(1).int32(1).byte(51).chars("n", 51).str() + "tail");
                    put(t, "BAD.lin", "");
                },
                "bad.ob", "Range check error."},
        Failure{"LinkEndAboveTheCountInFilesWithTrailingBytes",
                [](auto &t) {
                    put(t, "BAD.ob", elements(2) + "xyz");
                    put(t, "BAD.lin", oneLink(1, 2) + oneLink(1, 3) + "q");
                },
                "bad.ob", "Range check error."},
        Failure{"TwentyOneElementsAndTrailingBytes",
                [](auto &t) {
                    put(t, "BAD.ob", elements(21) + "z");
                    put(t, "BAD.lin", "");
                },
                "bad.ob", "Range check error."},
        Failure{"LinkEndZero",
                [](auto &t) {
                    put(t, "BAD.ob", elements(2));
                    put(t, "BAD.lin", oneLink(0, 1));
                },
                "bad.ob", "Range check error."},
        Failure{"LinkEndAboveTheCount",
                [](auto &t) {
                    put(t, "BAD.ob", elements(2));
                    put(t, "BAD.lin", oneLink(1, 3));
                },
                "bad.ob", "Range check error."},
        // The save's new links file is taken back, as the pair had none.
        Failure{"SaveCutShortAfterItsRenamesOverAPairWithoutLinks",
                [](auto &t) { put(t, "BAD.ob", elements(2)); },
                "bad.ob",
                "File not found.",
                {},
                saveKilledAfterItsRenames},
        Failure{"TooManyOpenFiles",
                [](auto &t) {
                    put(t, "BAD.ob", elements(2));
                    put(t, "BAD.lin", "");
                },
                "bad.ob", "Too many open files.", tooManyOpenFiles}),
    [](const testing::TestParamInfo<Failure> &info) { return info.param.what; });

// Another program cuts the file while it is read.
TEST_F(FileCommandsTest, OpenOfAFileCutWhileReadFailsAndChangesNothing) {
    probe.scheme() = sample(2, 1);
    saveAs("A.ob");
    put(*this, "BAD.ob", elements(3));
    put(*this, "BAD.lin", "");
    model::Scheme before = editor.session().scheme();
    markCanvas();
    {
        testing_support::InjectedFault cut(
            {testing_support::FaultCall::Read, 1, testing_support::FaultEffect::Short});
        open("bad.ob");
    }
    EXPECT_EQ(window.errors, QStringList{"Read beyond end of file."});
    EXPECT_TRUE(testing_support::sameSlots(editor.session().scheme(), before));
    EXPECT_EQ(editor.session().location().SchemeName, "A.");
    EXPECT_TRUE(canvasMarked());
}

class SaveAsFails : public FailingCommand {};

// Save never damages the pair: both old files stay byte for byte, nothing is left beside them,
// and the scheme stays. Save as has already taken the new location.
TEST_P(SaveAsFails, WithItsMessageAndKeepsTheOldPair) {
    probe.scheme() = sample(3, 20);
    schemeBefore = editor.session().scheme();
    QString location = chosen(GetParam().chosen);
    location.truncate(location.lastIndexOf('/') + 1);
    runFailing([this] { saveAs(GetParam().chosen); }, location + "PLAN.", "SaveAsFails");
}

void oldPair(FileCommandsTest &t) {
    put(t, "PLAN.ob", elements(1));
    put(t, "PLAN.lin", oneLink(1, 1));
}

void readOnlyPair(FileCommandsTest &t) {
    oldPair(t);
    ::chmod(t.folder.file("PLAN.ob").c_str(), 0444);
    ::chmod(t.folder.file("PLAN.lin").c_str(), 0444);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SaveAsFails,
    testing::Values(
        Failure{"ElementsNameIsAFolder",
                [](auto &t) {
                    makeFolder(t, "PLAN.ob");
                    put(t, "PLAN.lin", oneLink(1, 1));
                },
                "plan.ob", "File access denied."},
        Failure{"LinksNameIsAFolder",
                [](auto &t) {
                    put(t, "PLAN.ob", elements(1));
                    makeFolder(t, "PLAN.lin");
                },
                "plan.ob", "File access denied."},
        Failure{"FolderMissing", [](auto &) {}, "nowhere/plan.ob", "Invalid filename."},
        Failure{"FileAsFolder", [](auto &) {}, "A.ob/plan.ob", "Invalid filename."},
        Failure{"LinkLoop",
                [](auto &t) {
                    std::filesystem::create_symlink(t.folder.file("PLAN.ob"),
                                                    t.folder.file("PLAN.ob"));
                },
                "plan.ob", "I/O error 40."},
        Failure{"ReadOnlyFiles", readOnlyPair, "plan.ob", "File access denied.", unprivileged},
        Failure{"ReadOnlyFolder",
                [](auto &t) {
                    oldPair(t);
                    ::chmod(t.folder.file("PLAN.ob").c_str(), 0666);
                    ::chmod(t.folder.file("PLAN.lin").c_str(), 0666);
                    testing_support::openToEveryone(t.folder.path(), false);
                },
                "plan.ob", "File access denied.", [] { testing_support::becomeUnprivileged(); }},
        Failure{"DiskFullInTheElements", oldPair, "plan.ob", "Disk full.",
                [] { fileSizeLimit(100); }},
        Failure{"DiskFullInTheLinks", oldPair, "plan.ob", "Disk full.", [] { fileSizeLimit(200); }},
        Failure{"TooManyOpenFiles", oldPair, "plan.ob", "Too many open files.", tooManyOpenFiles}),
    [](const testing::TestParamInfo<Failure> &info) { return info.param.what; });

// The pair that stays open is the one a Save then writes, not the one that failed to open.
TEST_F(FileCommandsTest, SaveAfterAFailedOpenWritesThePairStillOpen) {
    probe.scheme() = sample(2, 1);
    saveAs("A.ob");
    put(*this, "BAD.ob", elements(3));
    open("bad.ob"); // its links file is missing
    probe.scheme().Elements[1].X = 99;
    save();
    EXPECT_EQ(window.errors, QStringList{"File not found."});
    EXPECT_EQ(fileBytes(folder.file("BAD.ob")), elements(3));
    EXPECT_EQ(fileBytes(folder.file("A.ob")).substr(0, 4), std::string("\x63\0\0\0", 4));
}

} // namespace

} // namespace file_failures_test
