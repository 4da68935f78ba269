#include "app/editor.h"
#include "app/recovery.h"

#include "model/scheme_files.h"
#include "support/child_process.h"
#include "support/editor_probe.h"
#include "support/fake_window.h"
#include "support/library_folder.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace recovery_test {

namespace {

using app::MouseButton;
using platform::SaveChoice;
using testing_support::FakeWindow;

struct FolderCase {
    const char *what;
    const char *home;
    const char *state;
    const char *expected;
};

TEST(RecoveryFolder, FollowsTheStateHome) {
    const FolderCase cases[] = {
        {"state home", "/h", "/s", "/s/scheme-editor/recovery"},
        {"relative state home", "/h", "s", "/h/.local/state/scheme-editor/recovery"},
        {"home only", "/h", nullptr, "/h/.local/state/scheme-editor/recovery"},
        {"neither", nullptr, nullptr, ""},
    };
    for (const FolderCase &c : cases) {
        QProcessEnvironment environment;
        if (c.home)
            environment.insert("HOME", c.home);
        if (c.state)
            environment.insert("XDG_STATE_HOME", c.state);
        EXPECT_EQ(app::recoveryFolder(environment), QString(c.expected)) << c.what;
    }
}

// Editors over one library, each with the recovery folder "state" and a process id of its
// own choosing; schemes are saved in the folder "sub".
class Recovery : public ::testing::Test {
public:
    Recovery() {
        library.writeLibrary(2);
        std::filesystem::create_directory(library.file("sub"));
    }

    struct Session {
        FakeWindow windows;
        app::Editor editor{windows};
        app::EditorProbe probe{editor};
    };

    std::unique_ptr<Session> start(std::int64_t pid) {
        auto session = std::make_unique<Session>();
        session->editor.startUp();
        session->editor.session().enableRecovery(folder(), pid);
        return session;
    }

    // A few steps of each kind, the same every time; the scheme saved as "sub/AMP" halfway.
    static void edit(Session &s, const QString &saveAs) {
        s.probe.paletteState().DragIndex = 0;
        s.editor.canvasDropped({96, 96});
        s.windows.saveAnswers.push_back(saveAs);
        s.editor.run("saveAsAction");
        s.probe.paletteState().DragIndex = 1;
        s.editor.canvasDropped({304, 200});
        s.editor.run("addAction");
        s.editor.canvasPressed(MouseButton::Left, {96, 96});
        s.editor.canvasReleased(MouseButton::Left, {304, 200});
        s.editor.run("moveAction");
        s.editor.canvasPressed(MouseButton::Left, {304, 200});
        s.editor.canvasReleased(MouseButton::Left, {330, 260});
    }

    QString folder() const { return QString::fromStdString(library.file("state")); }
    QString saveAsName() const { return QString::fromStdString(library.file("sub/amp.sch")); }
    bool has(std::int64_t pid) const {
        return QFile::exists(folder() + QStringLiteral("/P%1.txt").arg(pid)) &&
               QFile::exists(folder() + QStringLiteral("/P%1.ob").arg(pid));
    }
    int files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(); }

    // The scheme after edit(), built in this process without recovery.
    model::Scheme expected() {
        Session s;
        s.editor.startUp();
        edit(s, saveAsName());
        return s.editor.session().scheme();
    }

    // A child editor makes the changes, waits for its recovery to be on disk and is killed.
    void crashingChild() {
        int ended = testing_support::runInChild([this] {
            auto session = start(::getpid());
            edit(*session, saveAsName());
            session->editor.session().flushRecovery();
            ::raise(SIGKILL);
        });
        ASSERT_EQ(ended, -SIGKILL);
        ASSERT_EQ(files(), 3);
    }

    testing_support::LibraryFolder library;
};

// The records in use, as Save writes them.
std::string pairBytes(const model::Scheme &scheme) {
    testing_support::TempFolder out;
    model::SaveScheme({QString::fromStdString(out.path() + "/"), "X."}, scheme);
    return testing_support::fileBytes(out.file("X.ob")) + "|" +
           testing_support::fileBytes(out.file("X.lin"));
}

TEST_F(Recovery, AKilledEditorsSchemeIsRestoredByteForByte) {
    const model::Scheme wanted = expected();
    crashingChild();
    auto next = start(::getpid());
    next->editor.offerRecovery();
    ASSERT_EQ(next->windows.questions.size(), 1);
    EXPECT_TRUE(next->windows.questions[0].startsWith("Restore the unsaved scheme from "));
    EXPECT_TRUE(next->windows.questions[0].endsWith("?"));
    EXPECT_TRUE(next->windows.errors.isEmpty());
    EXPECT_EQ(pairBytes(next->editor.session().scheme()), pairBytes(wanted));
    EXPECT_TRUE(next->editor.session().isModified());
    EXPECT_EQ(next->editor.session().documentName(), "AMP.ob");
    EXPECT_EQ(next->editor.session().location().SchemePath,
              QString::fromStdString(library.file("sub/")));
    // The restored scheme is this process's recovery now, and the child's files are gone.
    next->editor.session().flushRecovery();
    EXPECT_TRUE(has(::getpid()));
    EXPECT_EQ(files(), 3);
    next->editor.run("saveAction");
    next->editor.session().flushRecovery();
    EXPECT_EQ(files(), 0);
}

TEST_F(Recovery, NoRemovesIt) {
    crashingChild();
    auto next = start(::getpid());
    next->windows.restoreChoices = {platform::RestoreChoice::Discard};
    next->editor.offerRecovery();
    EXPECT_EQ(next->windows.questions.size(), 1);
    EXPECT_EQ(next->editor.session().scheme().ElementCount, 0);
    EXPECT_EQ(files(), 0);
    start(::getpid())->editor.offerRecovery(); // nothing left to offer
}

// Later (also Esc and the close box) keeps the copy untouched, and the next start asks again.
TEST_F(Recovery, LaterKeepsItForTheNextStart) {
    crashingChild();
    const int kept = files();
    auto next = start(::getpid());
    next->windows.restoreChoices = {platform::RestoreChoice::Later};
    next->editor.offerRecovery();
    EXPECT_EQ(next->windows.questions.size(), 1);
    EXPECT_EQ(next->editor.session().scheme().ElementCount, 0);
    EXPECT_FALSE(next->editor.session().isModified());
    EXPECT_EQ(files(), kept);
    auto again = start(::getpid());
    again->editor.offerRecovery();
    EXPECT_EQ(again->windows.questions.size(), 1);
    EXPECT_EQ(pairBytes(again->editor.session().scheme()), pairBytes(expected()));
}

TEST_F(Recovery, ADamagedPairShowsTheOpenErrorAndIsRemoved) {
    crashingChild();
    for (const QString &name : QDir(folder()).entryList({"P*.ob"}))
        testing_support::writeFileBytes((folder() + "/" + name).toStdString(), "short");
    auto next = start(::getpid());
    next->editor.offerRecovery();
    EXPECT_EQ(next->windows.errors.size(), 1);
    EXPECT_EQ(next->editor.session().scheme().ElementCount, 0);
    EXPECT_FALSE(next->editor.session().isModified());
    EXPECT_EQ(files(), 0);
}

// The copy follows the scheme: written within two seconds of a change, gone once the scheme
// is back where it was saved, and gone after Discard on closing.
TEST_F(Recovery, IsWrittenSoonAfterAChangeAndRemovedWhenNotNeeded) {
    auto s = start(::getpid());
    s->probe.paletteState().DragIndex = 0;
    QElapsedTimer clock;
    clock.start();
    s->editor.canvasDropped({96, 96});
    while (!has(::getpid()) && clock.elapsed() < 2000)
        QThread::msleep(5);
    EXPECT_TRUE(has(::getpid()));
    s->editor.run("undoAction");
    s->editor.session().flushRecovery();
    EXPECT_EQ(files(), 0);
    s->editor.run("redoAction");
    s->windows.saveChoices = {SaveChoice::Discard};
    EXPECT_TRUE(s->editor.closeRequested());
    EXPECT_EQ(files(), 0);
}

// Two editors at once: neither is offered the other's copy, and each removes only its own.
TEST_F(Recovery, TwoLiveEditorsKeepApart) {
    auto first = start(::getpid());
    edit(*first, saveAsName());
    first->editor.session().flushRecovery();
    auto second = start(::getppid()); // another running process
    second->editor.offerRecovery();
    EXPECT_TRUE(second->windows.questions.isEmpty());
    second->probe.paletteState().DragIndex = 0;
    second->editor.canvasDropped({50, 50});
    second->editor.session().flushRecovery();
    EXPECT_TRUE(has(::getpid()));
    EXPECT_TRUE(has(::getppid()));
    first->editor.run("saveAction");
    first->editor.session().flushRecovery();
    EXPECT_FALSE(has(::getpid()));
    EXPECT_TRUE(has(::getppid()));
}

// A copy that cannot be written (here its folder's name is a file, as for a read-only disk)
// is told once in a box, and stays in the status strip until a later write succeeds; each
// change tries again.
TEST_F(Recovery, ACopyThatCannotBeWrittenIsToldOnceAndUntilAWriteSucceeds) {
    testing_support::writeFileBytes(folder().toStdString(), "not a folder");
    auto session = start(::getpid());
    auto warning = [&] { return session->editor.session().warning(); };
    auto change = [&](int x) {
        session->probe.paletteState().DragIndex = 0;
        session->editor.canvasDropped({x, 96});
        session->editor.session().flushRecovery();
        session->editor.run("moveAction"); // the next handler hears how the write went
    };
    change(96);
    ASSERT_EQ(session->windows.messages.size(), 1);
    EXPECT_TRUE(
        warning().startsWith("Unsaved changes cannot be kept for recovery: " + folder() + ": "))
        << warning().toStdString();
    EXPECT_EQ(session->windows.messages[0], warning());
    change(200);
    EXPECT_EQ(session->windows.messages.size(), 1) << "told once";
    EXPECT_FALSE(warning().isEmpty()) << "until a write succeeds";
    std::filesystem::remove(folder().toStdString());
    change(300);
    EXPECT_TRUE(warning().isEmpty());
    EXPECT_TRUE(has(::getpid()));
    EXPECT_EQ(session->windows.messages.size(), 1);
}

// The writer's outcome is heard as soon as it is known, not at the user's next action: the
// warning and its box come while nothing else happens, and go again the same way.
TEST_F(Recovery, AWriteThatFailsIsToldWithoutAnyFurtherAction) {
    testing_support::writeFileBytes(folder().toStdString(), "not a folder");
    auto session = start(::getpid());
    auto warning = [&] { return session->editor.session().warning(); };
    session->probe.paletteState().DragIndex = 0;
    session->editor.canvasDropped({96, 96});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !warning().isEmpty(); }, 5000));
    EXPECT_EQ(session->windows.messages.size(), 1u);
    std::filesystem::remove(folder().toStdString());
    session->probe.paletteState().DragIndex = 0;
    session->editor.canvasDropped({200, 96});
    session->editor.session().flushRecovery();
    EXPECT_TRUE(QTest::qWaitFor([&] { return warning().isEmpty(); }, 5000));
    EXPECT_TRUE(has(::getpid()));
}

// A note is offered as abandoned unless the process that wrote it still runs: the same process
// id with another start time is another process that was given the id since.
TEST(RecoveryNotes, AreAbandonedUnlessTheirProcessRunsSinceItsStart) {
    const std::int64_t self = ::getpid();
    const std::uint64_t started = app::processStartTime(self);
    ASSERT_GT(started, 0u);
    pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const struct {
        const char *what;
        std::int64_t pid;
        std::uint64_t started;
        bool abandoned;
    } cases[] = {
        {"this process since its start", self, started, false},
        {"a note that tells no start time", self, 0, false},
        {"a process id reused by a process of another start time", self, started + 1, true},
        {"a process that ended", gone, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        testing_support::writeFileBytes(
            folder.file("P" + std::to_string(c.pid) + ".txt"),
            "pid " + std::to_string(c.pid) + "\nstarted " + std::to_string(c.started) +
                "\nwritten 2026-01-02T03:04:05.000\nlocated 0\npath \nname \n");
        std::vector<app::RecoveryNote> notes =
            app::abandonedRecoveries(QString::fromStdString(folder.path()));
        EXPECT_EQ(notes.size(), c.abandoned ? 1u : 0u);
    }
}

} // namespace

} // namespace recovery_test
