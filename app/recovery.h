#pragma once

#include "model/document.h"

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace app {

// $XDG_STATE_HOME/scheme-editor/recovery when that is an absolute path, else under
// $HOME/.local/state; empty when neither can be told.
QString recoveryFolder(const QProcessEnvironment &environment);

// One process's recovery: the pair P<pid>.ob + P<pid>.lin in the record format of the scheme
// files, and the note P<pid>.txt with the process, the scheme's own location and the time.
struct RecoveryNote {
    std::int64_t pid = 0;
    std::uint64_t started = 0; // the process's start time, to tell a reused process id
    bool located = false;
    model::SchemeLocation location;
    QDateTime written;
};

// The pair's location in the folder for a process.
model::SchemeLocation recoveryPair(const QString &folder, std::int64_t pid);

// Whether the process that wrote a note still runs.
bool processRuns(std::int64_t pid, std::uint64_t started);
// The start time the system gives a running process; 0 when it cannot be told.
std::uint64_t processStartTime(std::int64_t pid);

// The notes in the folder of processes no longer running, oldest first. Notes that cannot be
// read are left out.
std::vector<RecoveryNote> abandonedRecoveries(const QString &folder);

// Reads a recovery pair over the scheme, with the usual errors of Open.
model::Scheme readRecovery(const QString &folder, const RecoveryNote &note,
                           const model::Scheme &scheme);

// Removes a process's note, its pair and a journal left by it; missing files are no fault.
void removeRecovery(const QString &folder, std::int64_t pid);

// Writes this process's recovery on a thread of its own, so that the editor only hands over a
// copy of the document. Each write replaces the files atomically, as Save does: the note is
// written last, so a note always names a whole pair. Only the latest request waits.
class RecoveryWriter {
public:
    // outcomeChanged, when given, runs on the writer's thread whenever lastError() changes.
    RecoveryWriter(QString folder, std::int64_t pid, std::function<void()> outcomeChanged = {});
    ~RecoveryWriter(); // finishes the request waiting, then ends the thread
    RecoveryWriter(const RecoveryWriter &) = delete;
    RecoveryWriter &operator=(const RecoveryWriter &) = delete;

    void write(const model::Document &document);
    void remove();
    // Waits until the requests so far are done.
    void flush();
    // What went wrong with the last request, a write; empty when it succeeded.
    QString lastError() const;

private:
    struct Request {
        std::optional<model::Document> document; // none: remove
    };

    void run();
    void perform(const Request &request);
    void writeFiles(const model::Document &document);

    const QString folder_;
    const std::int64_t pid_;
    const std::uint64_t started_;
    const std::function<void()> outcomeChanged_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    QString lastError_;
    std::thread thread_;
};

} // namespace app
