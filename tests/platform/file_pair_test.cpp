#include "platform/file_pair.h"

#include "platform/record_file.h"
#include "platform/run_error.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file_pair_test {

namespace {

using testing_support::FaultCall;
using testing_support::FaultEffect;
using testing_support::fileBytes;
using testing_support::InjectedFault;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

constexpr FaultCall Calls[] = {FaultCall::Write, FaultCall::Fsync, FaultCall::Rename,
                               FaultCall::Link, FaultCall::Unlink};

// The contents of the two files, or nothing for a file that is not there.
struct Contents {
    std::optional<std::string> first;
    std::optional<std::string> second;
    bool operator==(const Contents &) const = default;
};

class FilePairTest : public testing::Test {
protected:
    TempFolder folder;
    platform::FilePair pair{folder.path() + "/", ".PLAN.saving", "PLAN.ob", "PLAN.lin"};
    const Contents oldPair{"old elements", "old links"};
    const Contents newPair{"the new elements", "the new links"};

    std::optional<std::string> contentOf(const std::string &path) const {
        if (!platform::fileExists(path))
            return std::nullopt;
        return fileBytes(path);
    }
    Contents onDisk() const {
        return {contentOf(pair.folder + pair.first), contentOf(pair.folder + pair.second)};
    }
    // What a reader of the pair finds right now.
    Contents asRead() const {
        return {contentOf(platform::committedFile(pair, pair.first)),
                contentOf(platform::committedFile(pair, pair.second))};
    }
    void put(const Contents &contents) {
        if (contents.first)
            writeFileBytes(pair.folder + pair.first, *contents.first);
        if (contents.second)
            writeFileBytes(pair.folder + pair.second, *contents.second);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> list = platform::folderEntries(folder.path());
        std::sort(list.begin(), list.end());
        return list;
    }
    // Replaces the pair; the message of a failure, or "".
    std::string replace() {
        try {
            platform::replacePair(pair, *newPair.first, *newPair.second);
        } catch (const platform::RunError &error) {
            return error.what();
        }
        return "";
    }
    void putOnly(const Contents &contents) {
        std::filesystem::remove(pair.folder + pair.first);
        std::filesystem::remove(pair.folder + pair.second);
        put(contents);
    }
    // How many calls of a kind a replacement of this old pair makes.
    int callsOfReplacing(FaultCall call, const Contents &old) {
        putOnly(old);
        InjectedFault counting({call, 0, FaultEffect::Error});
        replace();
        return counting.calls(call);
    }
};

// Whether another program could take the folder's lock right now, as a reader or a writer.
bool otherCouldLock(const std::string &folder, int operation) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool taken = ::flock(fd, operation | LOCK_NB) == 0;
    ::close(fd);
    return taken;
}

// Readers of the folder's pairs do not wait for each other; a writer waits for every reader,
// and a reader for a writer, also one that began as a reader.
TEST_F(FilePairTest, ReadersShareTheLockAndAWriterHoldsItAlone) {
    using Access = platform::PairLock::Access;
    const std::string &path = pair.folder;
    {
        platform::PairLock first(pair, Access::Read);
        auto started = std::chrono::steady_clock::now();
        platform::PairLock second(pair, Access::Read);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_TRUE(otherCouldLock(path, LOCK_SH));
        EXPECT_FALSE(otherCouldLock(path, LOCK_EX));
    }
    for (bool startsAsReader : {false, true}) {
        platform::PairLock lock(pair, startsAsReader ? Access::Read : Access::Write);
        if (startsAsReader)
            lock.makeExclusive();
        EXPECT_FALSE(otherCouldLock(path, LOCK_SH)) << startsAsReader;
    }
    EXPECT_TRUE(otherCouldLock(path, LOCK_EX));
}

TEST_F(FilePairTest, ReplacesBothFilesAndLeavesNothingElse) {
    put(oldPair);
    ::chmod((pair.folder + pair.first).c_str(), 0604);
    EXPECT_EQ(replace(), "");
    EXPECT_EQ(onDisk(), newPair);
    EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob"}));
    struct stat status;
    ::stat((pair.folder + pair.first).c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
}

TEST_F(FilePairTest, CreatesAPairThatIsNotThere) {
    EXPECT_EQ(replace(), "");
    EXPECT_EQ(onDisk(), newPair);
    EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob"}));
}

// Every call the replacement makes fails in turn: the message comes back and the old pair is
// there byte for byte, with nothing left beside it. Only calls that tidy up after the journal is
// gone, and the making of a second name (a copy serves), may fail unreported, the new pair
// then being complete.
TEST_F(FilePairTest, AnyFailingCallLeavesTheOldPairExactly) {
    int injected = 0, lost = 0;
    for (Contents old : {oldPair, Contents{"old elements", std::nullopt}, Contents{}}) {
        for (FaultCall call : Calls) {
            int count = callsOfReplacing(call, old);
            int reported = 0;
            for (int nth = 1; nth <= count; ++nth) {
                SCOPED_TRACE("call " + std::to_string(static_cast<int>(call)) + " #" +
                             std::to_string(nth) + (old.second ? "" : ", links not there"));
                putOnly(old);
                std::vector<std::string> before = names();
                std::string message;
                {
                    InjectedFault fault({call, nth, FaultEffect::Error, EIO});
                    message = replace();
                }
                ++injected;
                lost += onDisk() != old && onDisk() != newPair;
                if (message.empty()) {
                    EXPECT_EQ(onDisk(), newPair);
                    continue;
                }
                ++reported;
                EXPECT_EQ(message, "I/O error 5");
                EXPECT_EQ(onDisk(), old);
                EXPECT_EQ(names(), before);
            }
            // Writes, renames and all flushes but the last are reported; of the removals,
            // the journal's, which completes the replacement.
            int expected = call == FaultCall::Link     ? 0
                           : call == FaultCall::Fsync  ? count - 1
                           : call == FaultCall::Unlink ? 1
                                                       : count;
            EXPECT_EQ(reported, expected) << "call " << static_cast<int>(call);
        }
    }
    std::cout << "save faults: " << injected << " failing calls injected, " << lost
              << " pairs lost\n";
    EXPECT_EQ(lost, 0);
}

// Without hard links the old file is kept as a copy, which a failing rename puts back.
TEST_F(FilePairTest, PutsBackACopyWhereThereAreNoHardLinks) {
    put(oldPair);
    InjectedFault noLinks({FaultCall::Link, 1, FaultEffect::Error, EPERM});
    {
        InjectedFault secondRenameFails({FaultCall::Rename, 2, FaultEffect::Error, EIO});
        EXPECT_EQ(replace(), "I/O error 5");
    }
    EXPECT_EQ(onDisk(), oldPair);
    EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob"}));
}

TEST_F(FilePairTest, AShortWriteGivesDiskFullAndKeepsTheOldPair) {
    for (int nth = 1; nth <= 3; ++nth) {
        put(oldPair);
        InjectedFault fault({FaultCall::Write, nth, FaultEffect::Short});
        EXPECT_EQ(replace(), "Disk full");
        EXPECT_EQ(onDisk(), oldPair);
        EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob"}));
    }
}

// A kill just before each call of the replacement: right afterwards the pair reads as wholly
// old or wholly new, and the next replacement's clean-up leaves on disk what was read.
TEST_F(FilePairTest, AKillAtAnyCallLeavesAWholePair) {
    int oldOnes = 0, newOnes = 0, lost = 0;
    for (FaultCall call : Calls) {
        int count = callsOfReplacing(call, oldPair);
        for (int nth = 1; nth <= count; ++nth) {
            SCOPED_TRACE("kill before call " + std::to_string(static_cast<int>(call)) + " #" +
                         std::to_string(nth));
            put(oldPair);
            int ended = testing_support::runInChild([&] {
                InjectedFault fault({call, nth, FaultEffect::Kill});
                replace();
            });
            EXPECT_EQ(ended, -SIGKILL);
            Contents read = asRead();
            EXPECT_TRUE(read == oldPair || read == newPair);
            lost += read != oldPair && read != newPair;
            (read == oldPair ? oldOnes : newOnes)++;
            platform::finishReplacement(pair);
            EXPECT_EQ(onDisk(), read);
            EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob"}));
        }
    }
    std::cout << "save kills: " << oldOnes + newOnes << " kills, " << oldOnes << " old pairs, "
              << newOnes << " new pairs, " << lost << " lost\n";
    // Kills before the journal is removed find the old pair, kills while tidying up the new.
    EXPECT_GT(oldOnes, 8);
    EXPECT_GT(newOnes, 0);
}

TEST_F(FilePairTest, AJournalCutShortMeansNothingWasReplaced) {
    put(oldPair);
    writeFileBytes(pair.folder + pair.journal, std::string("1PLAN.ob\0", 9));
    EXPECT_EQ(asRead(), oldPair);
    EXPECT_EQ(replace(), "");
    EXPECT_EQ(onDisk(), newPair);
    EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob"}));
}

// Fields, each ended by a zero byte, as a journal holds them.
std::string journalOf(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string &field : fields)
        text += field + '\0';
    return text;
}

TEST_F(FilePairTest, AJournalOfThisPairCutShortIsNotReported) {
    for (std::string cut :
         {std::string("12"), journalOf({"12"}), journalOf({"12", "1PLAN.ob"}) + "0PLAN.l"}) {
        put(oldPair);
        writeFileBytes(pair.folder + pair.journal, cut);
        testing::internal::CaptureStderr();
        EXPECT_EQ(asRead(), oldPair);
        EXPECT_EQ(replace(), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(onDisk(), newPair);
        EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob"}));
    }
}

// A journal planted in the folder, naming files other than the pair's own, is never acted on:
// reading, saving and recovering touch none of the files it names, and it is said once.
TEST_F(FilePairTest, APlantedJournalTouchesNothingElse) {
    TempFolder outside;
    std::string victim = outside.file("victim.txt");
    std::string inside = pair.folder + "other.txt";
    std::string relative =
        "../" + std::filesystem::path(outside.path()).filename().string() + "/victim.txt";
    const struct {
        const char *name;
        std::string journal;
    } cases[] = {
        {"RelativeNameOfTheOldKind", journalOf({"0" + relative, "1PLAN.lin"})},
        {"AbsoluteNameOfTheOldKind", journalOf({"0" + victim, "0PLAN.lin"})},
        {"RelativeName", journalOf({"77", "0" + relative, "1PLAN.lin"})},
        {"AbsoluteName", journalOf({"77", "0" + victim, "0PLAN.lin"})},
        {"OtherFileInTheFolder", journalOf({"77", "0other.txt", "0PLAN.lin"})},
        {"ProcessNumberThatIsAPath", journalOf({"/../../" + relative, "0PLAN.ob", "0PLAN.lin"})},
        {"PairInTheWrongOrder", journalOf({"77", "0PLAN.lin", "0PLAN.ob"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        put(oldPair);
        writeFileBytes(victim, "victim");
        writeFileBytes(inside, "other");
        writeFileBytes(pair.folder + pair.journal, c.journal);
        testing::internal::CaptureStderr();
        EXPECT_EQ(asRead(), oldPair);
        EXPECT_EQ(replace(), "");
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(pair.journal), std::string::npos) << said;
        EXPECT_EQ(fileBytes(victim), "victim");
        EXPECT_EQ(fileBytes(inside), "other");
        EXPECT_EQ(onDisk(), newPair);
        writeFileBytes(pair.folder + pair.journal, c.journal);
        platform::finishReplacement(pair);
        EXPECT_EQ(fileBytes(victim), "victim");
        EXPECT_EQ(fileBytes(inside), "other");
        EXPECT_EQ(onDisk(), newPair);
        EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob", "other.txt"}));
    }
}

// A pair file that is a symbolic link is neither replaced by a file nor written through: the
// save is refused with the link's name, and the link and what it points to stay as they were.
TEST_F(FilePairTest, ALinkedPairFileIsRefusedAndKeptAsItIs) {
    TempFolder elsewhere;
    std::string target = elsewhere.file("target.ob");
    const struct {
        const char *name;
        std::string pointsTo;
    } cases[] = {
        {"LinkToDevZero", "/dev/zero"},
        {"LinkToAFileElsewhere", target},
        {"BrokenLink", elsewhere.file("missing.ob")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        putOnly({std::nullopt, "old links"});
        writeFileBytes(target, "target");
        ::chmod(target.c_str(), 0600);
        std::string link = pair.folder + pair.first;
        std::filesystem::create_symlink(c.pointsTo, link);
        EXPECT_EQ(replace(), "Cannot save to \"" + link + "\": it is a symbolic link");
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(std::filesystem::read_symlink(link), c.pointsTo);
        EXPECT_EQ(fileBytes(target), "target");
        struct stat status;
        ::stat(target.c_str(), &status);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        EXPECT_EQ(fileBytes(pair.folder + pair.second), "old links");
        EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob"}));
        std::filesystem::remove(link);
    }
}

// New files get the permissions the umask leaves; replaced files keep their own.
TEST_F(FilePairTest, PermissionsAreNeverWidened) {
    mode_t previous = ::umask(027);
    EXPECT_EQ(replace(), "");
    struct stat status;
    ::stat((pair.folder + pair.first).c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ::chmod((pair.folder + pair.second).c_str(), 0600);
    EXPECT_EQ(replace(), "");
    ::stat((pair.folder + pair.second).c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    ::umask(previous);
}

TEST_F(FilePairTest, AFolderAsNameIsRefusedBeforeAnythingIsWritten) {
    put({"old elements", std::nullopt});
    std::filesystem::create_directory(pair.folder + pair.second);
    EXPECT_EQ(replace(), "File access denied");
    EXPECT_EQ(fileBytes(pair.folder + pair.first), "old elements");
    EXPECT_EQ(names(), (std::vector<std::string>{"PLAN.lin", "PLAN.ob"}));
}

} // namespace

} // namespace file_pair_test
