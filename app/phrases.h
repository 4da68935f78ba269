#pragma once

#include "edit/history.h"

#include <QString>

#include <optional>

// The editor's own phrases, each whole and in the window's language; as written, each is the
// program's original text exactly.
namespace app::phrases {

// "Undo move", "Redo link", …; plain "Undo" and "Redo" when there is no step.
QString undo(std::optional<edit::StepKind> kind);
QString redo(std::optional<edit::StepKind> kind);

// "5 elements", "1 link", "3 bytes": a count of a scheme's records, or of a file's bytes.
QString elements(int count);
QString links(int count);
QString bytes(int count);

// What the status strip says is selected: "2 elements, 1 link selected", "1 link selected";
// empty when nothing is.
QString selected(int elementCount, int linkCount);

// The status strip's results of the file commands.
QString newScheme();
QString opened(const QString &file, int elementCount, int linkCount);
QString saved(const QString &file);

// The results of Export, Print, Undo and Redo: "Exported DEMO.png (457 × 481)", "Move undone".
QString exportedPicture(const QString &file, int width, int height);
QString exported(const QString &file);
QString printed(const QString &title);
QString undone(std::optional<edit::StepKind> kind);
QString redone(std::optional<edit::StepKind> kind);

// The questions about unsaved changes and a scheme kept from a crash.
QString saveChanges(const QString &name);
QString restoreUnsaved(const QString &time);
// "Unsaved changes cannot be kept for recovery: FOLDER: cause".
QString recoveryFailed(const QString &folder, const QString &cause);
// "Replace NAME.ob and NAME.lin?": Save as onto another pair that is there.
QString replacePair(const QString &name);

// "Saved NAME.ob, but its earlier version was not kept: FOLDER: cause".
QString versionNotKept(const QString &file, const QString &folder, const QString &cause);
// The start's choice of the user's library when the working directory had no library file;
// the status strip is too narrow for the folders, which About names.
QString libraryInstead();
// "Earlier version of NAME.ob restored".
QString restored(const QString &file);
// The same for a version kept while one file of the pair was not there: "Earlier version of
// NAME.ob restored; NAME.lin was not there when it was kept, and Save writes it empty".
QString restoredWithoutFile(const QString &file, const QString &missing);

// Another program changed or removed the scheme's pair: "Reloaded AMP.ob: changed by another
// program" for an unmodified scheme, the status strip's warnings for a modified one, and the
// question before Save replaces the other program's pair.
QString reloaded(const QString &file);
QString changedOnDisk(const QString &file);
QString removedOnDisk(const QString &file);
QString overwriteChanged(const QString &file);

} // namespace app::phrases
