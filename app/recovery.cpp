/*
 * Keeps a copy of a process's document on disk, and finds the copies left by processes that have
 * ended. write() and remove() put a request in pending_; run() takes it on the writer's thread and
 * performs it with mutex_ released, so that disk work does not hold up the caller. The mutex
 * guards pending_, busy_, stopping_ and lastError_, and wake_ signals both new and finished work.
 * abandonedRecoveries() lists the notes left behind, and a note's process id then leads to its
 * files.
 */
#include "app/recovery.h"

#include "model/scheme_files.h"
#include "platform/run_error.h"
#include "platform/state_folder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <csignal>
#include <exception>

#include <unistd.h>

namespace app {

namespace {

// The dot is part of the name, so callers add a bare ending: process 1234 gives "P1234." and the
// note P1234.txt.
QString baseName(std::int64_t pid) {
    return QStringLiteral("P%1.").arg(pid);
}

QString notePath(const QString &folder, std::int64_t pid) {
    return folder + "/" + baseName(pid) + "txt";
}

// Percent-encoding keeps a line break in a path from splitting the note's line: "/a b" is written
// as %2Fa%20b.
QString encoded(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString decoded(const QString &text) {
    return QUrl::fromPercentEncoding(text.toLatin1());
}

// One pass of arg(), so that a percent sign in a value is never taken for a placeholder.
QByteArray noteText(const RecoveryNote &note) {
    QString text =
        QStringLiteral("pid %1\nstarted %2\nwritten %3\nlocated %4\npath %5\nname %6\n")
            .arg(QString::number(note.pid), QString::number(note.started),
                 note.written.toString(Qt::ISODateWithMs), QString::number(note.located ? 1 : 0),
                 encoded(note.location.SchemePath), encoded(note.location.SchemeName));
    return text.toUtf8();
}

std::optional<RecoveryNote> readNote(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    RecoveryNote note;
    int fields = 0;
    // A line is split at its first space and the rest is the value. Unknown keys, and the empty
    // text after the last line break, are not counted.
    for (const QString &line : QString::fromUtf8(file.read(64 * 1024)).split('\n')) {
        const QString key = line.section(' ', 0, 0), value = line.section(' ', 1);
        bool ok = true;
        if (key == "pid")
            note.pid = value.toLongLong(&ok);
        else if (key == "started")
            note.started = value.toULongLong(&ok);
        else if (key == "written")
            note.written = QDateTime::fromString(value, Qt::ISODateWithMs);
        else if (key == "located")
            note.located = value == "1";
        else if (key == "path")
            note.location.SchemePath = decoded(value);
        else if (key == "name")
            note.location.SchemeName = decoded(value);
        else
            continue;
        fields += ok ? 1 : 0;
    }
    // A missing field or a number that does not parse leaves the count short of six. A bad date is
    // still counted, so it is checked by itself.
    if (fields != 6 || note.pid <= 0 || !note.written.isValid())
        return std::nullopt;
    return note;
}

void writeNote(const QString &folder, const RecoveryNote &note) {
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
    // leaves the earlier note as it was.
    QSaveFile file(notePath(folder, note.pid));
    if (!file.open(QIODevice::WriteOnly) || file.write(noteText(note)) < 0 || !file.commit())
        throw platform::RunError(file.errorString().toStdString());
}

} // namespace

QString recoveryFolder(const QProcessEnvironment &environment) {
    QString state = platform::stateFolder(environment);
    // An empty state folder stays empty, or the result would be "/recovery" at the root.
    return state.isEmpty() ? state : state + QStringLiteral("/recovery");
}

model::SchemeLocation recoveryPair(const QString &folder, std::int64_t pid) {
    return {folder + "/", baseName(pid)};
}

// The 22nd field of /proc/PID/stat, after the command name in parentheses.
std::uint64_t processStartTime(std::int64_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    QByteArray text = stat.read(4096);
    // The command name may itself hold spaces and parentheses, so the split starts after the last
    // ")". The first part is then field 3, which puts field 22 at index 19.
    QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields[19].toULongLong() : 0;
}

bool processRuns(std::int64_t pid, std::uint64_t started) {
    // Signal 0 sends nothing and just tests for the process. EPERM means that it exists but
    // belongs to another user.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    std::uint64_t now = processStartTime(pid);
    // An unknown start time on either side counts as still running, so a live process's copy is
    // not taken for an abandoned one. Two known times that differ mean the id was reused.
    return started == 0 || now == 0 || now == started;
}

std::vector<RecoveryNote> abandonedRecoveries(const QString &folder) {
    std::vector<RecoveryNote> notes;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("P*.txt")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        std::optional<RecoveryNote> note = readNote(folder + "/" + name);
        // The name must match the id inside, because the pair is looked up by that id: a note
        // renamed to P7.txt that says pid 5 is left out.
        if (note && name == baseName(note->pid) + "txt" && !processRuns(note->pid, note->started))
            notes.push_back(*note);
    }
    std::sort(notes.begin(), notes.end(),
              [](const auto &a, const auto &b) { return a.written < b.written; });
    return notes;
}

model::Scheme readRecovery(const QString &folder, const RecoveryNote &note,
                           const model::Scheme &scheme) {
    return model::OpenScheme(recoveryPair(folder, note.pid), scheme);
}

void removeRecovery(const QString &folder, std::int64_t pid) {
    const QString base = folder + "/" + baseName(pid);
    // The note goes first: if the removal stops halfway, the files left have no note and are not
    // listed.
    QFile::remove(notePath(folder, pid));
    for (const char *ending : {"ob", "lin"})
        QFile::remove(base + ending);
    QFile::remove(folder + "/." + baseName(pid) + "saving");
}

// The thread starts in the constructor and uses the other members at once, so thread_ must stay
// the last member declared.
RecoveryWriter::RecoveryWriter(QString folder, std::int64_t pid,
                               std::function<void()> outcomeChanged)
    : folder_(std::move(folder)), pid_(pid), started_(processStartTime(pid)),
      outcomeChanged_(std::move(outcomeChanged)), thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        std::lock_guard lock(mutex_);
        // run() looks at pending_ before it ends, so a request still waiting is performed before
        // join() returns.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void RecoveryWriter::write(const model::Document &document) {
    {
        std::lock_guard lock(mutex_);
        // This replaces a request not yet taken, whether a write or a removal; one already being
        // performed runs to its end.
        pending_ = Request{document};
    }
    wake_.notify_all();
}

void RecoveryWriter::remove() {
    {
        std::lock_guard lock(mutex_);
        pending_ = Request{};
    }
    wake_.notify_all();
}

void RecoveryWriter::flush() {
    std::unique_lock lock(mutex_);
    // Requests made by other threads during the wait prolong it.
    wake_.wait(lock, [this] { return !pending_ && !busy_; });
}

QString RecoveryWriter::lastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

void RecoveryWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_)
            return;
        Request request = std::move(*pending_);
        pending_.reset();
        // Set under the same lock that empties pending_, so flush() cannot find both clear while
        // the request is still to be done.
        busy_ = true;
        lock.unlock();
        perform(request);
        lock.lock();
        busy_ = false;
        // flush() waits on the same condition as this thread, so all waiters are woken and test
        // their own condition.
        wake_.notify_all();
    }
}

// A failure is kept for lastError(); the next change tries again.
void RecoveryWriter::perform(const Request &request) {
    QString error;
    try {
        if (request.document)
            writeFiles(*request.document);
        else
            removeRecovery(folder_, pid_);
    } catch (const std::exception &failure) {
        error = QString::fromStdString(platform::exceptionMessage(failure));
    }
    // Only a copy that cannot be written leaves work unprotected; a removal that fails
    // leaves an old copy, which the next start offers.
    const QString outcome = request.document ? error : QString();
    {
        std::lock_guard lock(mutex_);
        if (outcome == lastError_)
            return;
        lastError_ = outcome;
    }
    // Called with the mutex released, so the callback may call lastError(). It must not call
    // flush(), which would wait for busy_ while this very request holds it set.
    if (outcomeChanged_)
        outcomeChanged_();
}

void RecoveryWriter::writeFiles(const model::Document &document) {
    // The folder holds the user's unsaved work: only the user may look into it.
    if (!QDir(folder_).exists()) {
        if (!QDir().mkpath(folder_))
            throw platform::RunError("cannot make the folder " + folder_.toStdString());
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
    }
    // If saving the pair throws, no new note is written, and perform() keeps the message.
    model::SaveScheme(recoveryPair(folder_, pid_), document.scheme);
    RecoveryNote note{pid_, started_, document.located, document.location,
                      QDateTime::currentDateTime()};
    writeNote(folder_, note);
}

} // namespace app
