#pragma once

#include "app/window_controls.h"
#include "edit/history.h"
#include "model/document.h"
#include "model/scheme.h"
#include "model/version_store.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace model {
struct PairFiles;
} // namespace model

namespace app {

class CanvasInput;
class PairWatcher;
class RecoveryWriter;
struct RecoveryNote;

// The application's title: the window caption and the title of its message boxes.
inline constexpr const char *AppTitle = QT_TRANSLATE_NOOP("Window", "Тарвил");

// The title in the window's language: one program name per language.
QString appTitle();

// The scheme being edited as a user's session with it: the document with its location, its
// history, the file commands with their questions, the recovery copy and the title. Whatever
// puts other tables in place ends the canvas's gesture first and repaints the canvas after.
// Its handlers run inside the editor's dispatcher; a failure ends them with the error box.
class Session {
public:
    Session(EditorWindow window, CanvasInput &canvas);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Called after each successful Open, Save and Save as with the elements file's absolute
    // name.
    void setStoredListener(std::function<void(const QString &)> listener);
    // Called on the recovery writer's thread when a write's outcome differs from the last one,
    // so that a handler can show it without waiting for the user's next action.
    void setRecoveryListener(std::function<void()> listener);

    // Start-up: an empty scheme, a fresh history.
    void reset();

    // New: an empty scheme, no question, one step that undo takes back; the location stays.
    void newScheme();
    void openScheme();
    // Open of the pair of a file named without the dialog: on the command line, dropped, or
    // chosen among the recent schemes.
    void openSchemeFile(const QString &chosen);
    void saveScheme();
    void saveSchemeAs();
    // The question before closing or opening while modified: Save (through Save as's dialog
    // when there is no location), Discard or Cancel. True when the caller may go on; a failed
    // save raises.
    bool settleChanges();

    // Undo and redo: the gesture in progress is cancelled first; the tables become the
    // history's copy byte for byte, the selection the one that went with the step, and the
    // canvas is repainted. Mode, the palette position and the location stay. Nothing happens
    // when there is no step to take.
    void undo();
    void redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // "Undo move", "Redo link", …; plain "Undo" and "Redo" when there is no step.
    QString undoText() const;
    QString redoText() const;

    // Keeps a recovery copy of a modified scheme in the folder, named for the process,
    // written off this thread after every change; none while the scheme is unmodified.
    void enableRecovery(const QString &folder, std::int64_t pid);
    // The recoveries left by processes no longer running, oldest first; none without recovery.
    std::vector<RecoveryNote> abandonedRecoveries() const;
    // Asks whether to restore one. Yes restores it as a modified scheme with its location;
    // No, or a damaged pair (raising the usual Open errors), removes it. True when restored.
    bool offerRecovery(const RecoveryNote &note);
    // After every handler: a changed document goes to the recovery writer.
    void keepRecovery();
    // Waits until the recovery copy on disk is up to date.
    void flushRecovery();
    // What the status strip keeps saying while it holds: a pair that another program changed
    // or removed under a modified scheme, a recovery copy that cannot be written; empty when
    // all is well.
    QString warning() const;
    // Keeps the pair that each Save and Save as replaces in the folder, as an earlier version.
    void enableVersions(const QString &folder, model::VersionLimits limits = {});
    // The earlier versions of the scheme's pair, oldest first; none without a location or
    // without versions.
    std::vector<model::StoredVersion> earlierVersions() const;
    // Restore: the kept version's tables take the scheme's place as one step that undo takes
    // back, modified until a Save writes them; the location stays. A file that is no version,
    // or records that Open would refuse, raise and change nothing.
    void restoreVersion(const std::string &path);

    // After the window has shown a handler's changes: the box listing what Open What Can Be
    // Read left out, so that the scheme it opened shows behind it.
    void showLeftOut();
    // The window closes cleanly: whether saved or discarded, nothing is left to recover.
    void closed();

    // Changes of the scheme's pair by other programs (session_disk.cpp). Watching starts
    // here; changed runs from the event loop a little after the pair's files have changed, and
    // is to get checkDisk run.
    void watchForChanges(std::function<void()> changed);
    // After every handler: the watch follows the scheme's location.
    void keepWatching();
    // The pair changed on disk and checkDisk has not yet looked at it.
    bool diskCheckDue() const { return diskCheckDue_; }
    void noteDiskChange() { diskCheckDue_ = true; }
    // The pair as it is on disk now, against what the scheme last read or wrote there. An
    // unmodified scheme is read again, as one step that undo takes back, once the pair reads
    // whole; a modified one keeps its content and the status strip warns. A removed pair is
    // said so, and the scheme counts as modified until saved again.
    void checkDisk();

    // The history stands elsewhere than where the last successful Save, Save as or Open
    // left it.
    bool isModified() const { return !history_.atSaved(); }
    // The elements file's name without its folder ("AMP.ob", "ob"); empty until an Open or
    // Save as has set a location.
    QString documentName() const;
    // "Тарвил", or "Тарвил — NAME[*]" once there is a location.
    QString windowTitle() const;
    // What the last file command did, for the status bar; empty after a failure.
    const QString &lastResult() const { return lastResult_; }
    // What another part's command did, for the status strip.
    void tell(const QString &result) { lastResult_ = result; }
    // Counts every change of the tables and of the saved mark.
    std::uint64_t revision() const { return history_.revision(); }

    const model::Document &document() const { return document_; }
    const model::Scheme &scheme() const { return document_.scheme; }
    const model::SchemeLocation &location() const { return document_.location; }
    model::Scheme &tables() { return document_.scheme; }
    edit::History &history() { return history_; }

private:
    friend class EditorProbe;

    void openFile(const QString &chosen);
    // When Open refuses the pair but its elements file could be read, the error box offers to
    // open what the salvage rules keep of it; true when the box was shown.
    bool offerWhatCanBeRead(const model::PairFiles &pair);
    void openWhatCanBeRead(const model::PairFiles &pair);
    void saveAs(const QString &typed);
    static QString withEnding(const QString &chosen);
    bool replacesAnotherPair(const model::SchemeLocation &target) const;
    bool isOwnPair(const model::SchemeLocation &target) const;
    // The absolute name of the pair's file with this ending, as found on disk or to be made.
    static QString pairPath(const model::SchemeLocation &location, const char *ending);
    // The folder of the scheme's files, where the file dialogs start; without a location, the
    // folder of the pair that Open What Can Be Read read, or else empty.
    QString schemeFolder() const;
    // After a successful Save or Save as: the saved mark, the result, the recent schemes.
    void saved();
    QString elementsFilePath() const;
    QString elementsFileName() const;
    void moveInHistory(bool back);
    // Before Save replaces the pair: when another program has changed it since, asks whether
    // to overwrite it, save as another pair, or not save. What the save may replace: the pair
    // as this editor left it, or as it was when the user chose Overwrite; none when the save
    // is not to go on.
    std::optional<model::PairContent> replaceableOnDisk();
    // Saves the scheme's own pair, as shownName in an error, with write given what it may
    // replace: asks first as replaceableOnDisk asks, and again when another program writes the
    // pair between that look and the write. A write that succeeds counts as saved.
    using OwnPairWrite = std::function<std::string(const model::PairContent &replaceable)>;
    void replaceOwnPair(const QString &shownName, const OwnPairWrite &write);
    void reloadFrom(const model::PairFiles &pair);
    enum class DiskChange { None, Changed, Removed };
    void warnOfDisk(DiskChange change);
    QStringList pairPaths() const;
    void noteRecoveryOutcome();
    const model::VersionStore *versionStore() const;
    // After a save: a replaced pair that could not be kept is told with the result.
    void noteVersionOutcome(const std::string &notKept);

    EditorWindow window_;
    CanvasInput &canvas_;
    std::function<void(const QString &)> stored_;
    std::function<void()> recoveryOutcome_;
    QString lastResult_;
    model::Document document_;
    edit::History history_;
    QString recoveryFolder_;
    std::unique_ptr<RecoveryWriter> recovery_;
    std::uint64_t recoveredRevision_ = 0;
    QString recoveryWarning_;
    bool recoveryFailureTold_ = false; // the box comes once in a run
    QString leftOut_;                  // the box's text, empty when there is none to show
    QString leftOutDetails_;
    // The folder of the damaged pair an untitled scheme was read from, where Save as starts.
    QString readFromFolder_;

    // What the status strip warns of: the pair as another program left it.
    std::unique_ptr<PairWatcher> watcher_;
    bool diskCheckDue_ = false;
    int diskChecks_ = 0;                                // how often checkDisk has looked
    std::optional<model::SchemeLocation> watchedPlace_; // where the watch was last set, if located
    bool namesMayChange_ = true; // the pair's names on disk are to be looked up again
    DiskChange diskChange_ = DiskChange::None;
    // The revision at which an unmodified scheme's pair was removed: written back as it was,
    // the scheme is saved again.
    std::optional<std::uint64_t> removedAt_;
    std::optional<model::VersionStore> versions_;
};

} // namespace app
