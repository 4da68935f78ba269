/*
 * Builds the sentences the editor shows, each looked up under the "Phrases" context at the moment
 * of the call, so nothing is kept between calls. Names, folders and causes are put into numbered
 * places that a translation may reorder. Counts go through elements(), links() and bytes(), which
 * share counted() for their plurals, and the longer phrases take those finished pieces. The four
 * step phrases, undo(), redo(), undone() and redone(), each choose from the same set of step
 * kinds.
 */
#include "app/phrases.h"

#include <QCoreApplication>

namespace app::phrases {

namespace {

// A count's phrase: the translation of "%n element(s)", or as written, where there is none,
// "1 element" and "5 elements".
QString counted(const QString &translated, const char *source, int count, const char *one,
                const char *many) {
    // Without a translation, translate() hands back the source with %n replaced, so an equal text
    // means none was found. For 5 elements that text is "5 element(s)", which is then put right
    // below. The source passed in must therefore match the translated literal exactly, or the
    // "(s)" would reach the window.
    if (translated != QString::fromUtf8(source).replace("%n", QString::number(count)))
        return translated;
    // Only 1 takes the singular; 0 gives "0 elements".
    return QString("%1 %2").arg(count).arg(count == 1 ? one : many);
}

} // namespace

// Each step has a whole phrase of its own instead of "Undo" joined to a noun, because other
// languages may need another word order or ending. The literals stand inside the translate() calls
// so that Qt's lupdate can collect them.
QString undo(std::optional<edit::StepKind> kind) {
    if (!kind)
        return QCoreApplication::translate("Phrases", "Undo");
    // There is no default, which lets a compiler that checks enum switches point out a kind left
    // out. A new kind needs its case in redo(), undone() and redone() as well.
    switch (*kind) {
    case edit::StepKind::Move:
        return QCoreApplication::translate("Phrases", "Undo move");
    case edit::StepKind::Link:
        return QCoreApplication::translate("Phrases", "Undo link");
    case edit::StepKind::Place:
        return QCoreApplication::translate("Phrases", "Undo place");
    case edit::StepKind::Delete:
        return QCoreApplication::translate("Phrases", "Undo delete");
    case edit::StepKind::Reroute:
        return QCoreApplication::translate("Phrases", "Undo re-route");
    case edit::StepKind::New:
        return QCoreApplication::translate("Phrases", "Undo new");
    case edit::StepKind::Nudge:
        return QCoreApplication::translate("Phrases", "Undo nudge");
    case edit::StepKind::Align:
        return QCoreApplication::translate("Phrases", "Undo align");
    case edit::StepKind::Distribute:
        return QCoreApplication::translate("Phrases", "Undo distribute");
    case edit::StepKind::Paste:
        return QCoreApplication::translate("Phrases", "Undo paste");
    case edit::StepKind::Cut:
        return QCoreApplication::translate("Phrases", "Undo cut");
    case edit::StepKind::Duplicate:
        return QCoreApplication::translate("Phrases", "Undo duplicate");
    case edit::StepKind::Restore:
        return QCoreApplication::translate("Phrases", "Undo restore");
    case edit::StepKind::Reload:
        return QCoreApplication::translate("Phrases", "Undo reload");
    }
    // Reached only by a value outside the cases above, which gets the plain word.
    return QCoreApplication::translate("Phrases", "Undo");
}

// Kept case for case in step with undo(), but under separate source texts, so each direction is
// translated on its own.
QString redo(std::optional<edit::StepKind> kind) {
    if (!kind)
        return QCoreApplication::translate("Phrases", "Redo");
    switch (*kind) {
    case edit::StepKind::Move:
        return QCoreApplication::translate("Phrases", "Redo move");
    case edit::StepKind::Link:
        return QCoreApplication::translate("Phrases", "Redo link");
    case edit::StepKind::Place:
        return QCoreApplication::translate("Phrases", "Redo place");
    case edit::StepKind::Delete:
        return QCoreApplication::translate("Phrases", "Redo delete");
    case edit::StepKind::Reroute:
        return QCoreApplication::translate("Phrases", "Redo re-route");
    case edit::StepKind::New:
        return QCoreApplication::translate("Phrases", "Redo new");
    case edit::StepKind::Nudge:
        return QCoreApplication::translate("Phrases", "Redo nudge");
    case edit::StepKind::Align:
        return QCoreApplication::translate("Phrases", "Redo align");
    case edit::StepKind::Distribute:
        return QCoreApplication::translate("Phrases", "Redo distribute");
    case edit::StepKind::Paste:
        return QCoreApplication::translate("Phrases", "Redo paste");
    case edit::StepKind::Cut:
        return QCoreApplication::translate("Phrases", "Redo cut");
    case edit::StepKind::Duplicate:
        return QCoreApplication::translate("Phrases", "Redo duplicate");
    case edit::StepKind::Restore:
        return QCoreApplication::translate("Phrases", "Redo restore");
    case edit::StepKind::Reload:
        return QCoreApplication::translate("Phrases", "Redo reload");
    }
    return QCoreApplication::translate("Phrases", "Redo");
}

// The count goes in twice: translate() uses it to choose the language's plural form, and counted()
// to write the English one when there is no translation.
QString elements(int count) {
    return counted(QCoreApplication::translate("Phrases", "%n element(s)", nullptr, count),
                   "%n element(s)", count, "element", "elements");
}

QString links(int count) {
    return counted(QCoreApplication::translate("Phrases", "%n link(s)", nullptr, count),
                   "%n link(s)", count, "link", "links");
}

// The count is written out in full, without a larger unit: 2048 gives "2048 bytes".
QString bytes(int count) {
    return counted(QCoreApplication::translate("Phrases", "%n byte(s)", nullptr, count),
                   "%n byte(s)", count, "byte", "bytes");
}

// A count of zero is left out of the phrase instead of being written as "0 links".
QString selected(int elementCount, int linkCount) {
    // translate() can choose a plural for one number only, so the two counts are worded separately
    // and then joined: 3 and 2 give "3 elements, 2 links selected".
    if (elementCount > 0 && linkCount > 0)
        return QCoreApplication::translate("Phrases", "%1, %2 selected")
            .arg(elements(elementCount), links(linkCount));
    if (elementCount > 0)
        return QCoreApplication::translate("Phrases", "%1 selected").arg(elements(elementCount));
    // The same context and source text as the phrase for elements alone, so both share one
    // translation.
    if (linkCount > 0)
        return QCoreApplication::translate("Phrases", "%1 selected").arg(links(linkCount));
    return {};
}

QString newScheme() {
    return QCoreApplication::translate("Phrases", "New scheme");
}

// Both counts are told even when they are zero, unlike in selected(): an empty scheme reads
// "Opened NAME.ob: 0 elements, 0 links".
QString opened(const QString &file, int elementCount, int linkCount) {
    return QCoreApplication::translate("Phrases", "Opened %1: %2, %3")
        .arg(file, elements(elementCount), links(linkCount));
}

QString saved(const QString &file) {
    return QCoreApplication::translate("Phrases", "Saved %1").arg(file);
}

// The library's file name is part of the translated text, not taken from a constant, so a change
// of that name has to be made here too.
QString libraryInstead() {
    return QCoreApplication::translate("Phrases", "No Bmp.txt here: working in your library");
}

// Each arg() call fills the lowest-numbered place still left, so the order file, width, height
// must stay. The × is outside ASCII, and translate() reads its source as UTF-8, so this source
// file has to be kept in that encoding.
QString exportedPicture(const QString &file, int width, int height) {
    return QCoreApplication::translate("Phrases", "Exported %1 (%2 × %3)")
        .arg(file)
        .arg(width)
        .arg(height);
}

QString exported(const QString &file) {
    return QCoreApplication::translate("Phrases", "Exported %1").arg(file);
}

QString printed(const QString &title) {
    return QCoreApplication::translate("Phrases", "Printed %1").arg(title);
}

// The result told after the step, as against undo(), which names the step to come. In English the
// step's name leads here, so the two cannot be made from one pattern.
QString undone(std::optional<edit::StepKind> kind) {
    if (!kind)
        return QCoreApplication::translate("Phrases", "Undone");
    switch (*kind) {
    case edit::StepKind::Move:
        return QCoreApplication::translate("Phrases", "Move undone");
    case edit::StepKind::Link:
        return QCoreApplication::translate("Phrases", "Link undone");
    case edit::StepKind::Place:
        return QCoreApplication::translate("Phrases", "Place undone");
    case edit::StepKind::Delete:
        return QCoreApplication::translate("Phrases", "Delete undone");
    case edit::StepKind::Reroute:
        return QCoreApplication::translate("Phrases", "Re-route undone");
    case edit::StepKind::New:
        return QCoreApplication::translate("Phrases", "New undone");
    case edit::StepKind::Nudge:
        return QCoreApplication::translate("Phrases", "Nudge undone");
    case edit::StepKind::Align:
        return QCoreApplication::translate("Phrases", "Align undone");
    case edit::StepKind::Distribute:
        return QCoreApplication::translate("Phrases", "Distribute undone");
    case edit::StepKind::Paste:
        return QCoreApplication::translate("Phrases", "Paste undone");
    case edit::StepKind::Cut:
        return QCoreApplication::translate("Phrases", "Cut undone");
    case edit::StepKind::Duplicate:
        return QCoreApplication::translate("Phrases", "Duplicate undone");
    case edit::StepKind::Restore:
        return QCoreApplication::translate("Phrases", "Restore undone");
    case edit::StepKind::Reload:
        return QCoreApplication::translate("Phrases", "Reload undone");
    }
    return QCoreApplication::translate("Phrases", "Undone");
}

// Takes the same kinds as undone(), with the plain word again for no step.
QString redone(std::optional<edit::StepKind> kind) {
    if (!kind)
        return QCoreApplication::translate("Phrases", "Redone");
    switch (*kind) {
    case edit::StepKind::Move:
        return QCoreApplication::translate("Phrases", "Move redone");
    case edit::StepKind::Link:
        return QCoreApplication::translate("Phrases", "Link redone");
    case edit::StepKind::Place:
        return QCoreApplication::translate("Phrases", "Place redone");
    case edit::StepKind::Delete:
        return QCoreApplication::translate("Phrases", "Delete redone");
    case edit::StepKind::Reroute:
        return QCoreApplication::translate("Phrases", "Re-route redone");
    case edit::StepKind::New:
        return QCoreApplication::translate("Phrases", "New redone");
    case edit::StepKind::Nudge:
        return QCoreApplication::translate("Phrases", "Nudge redone");
    case edit::StepKind::Align:
        return QCoreApplication::translate("Phrases", "Align redone");
    case edit::StepKind::Distribute:
        return QCoreApplication::translate("Phrases", "Distribute redone");
    case edit::StepKind::Paste:
        return QCoreApplication::translate("Phrases", "Paste redone");
    case edit::StepKind::Cut:
        return QCoreApplication::translate("Phrases", "Cut redone");
    case edit::StepKind::Duplicate:
        return QCoreApplication::translate("Phrases", "Duplicate redone");
    case edit::StepKind::Restore:
        return QCoreApplication::translate("Phrases", "Restore redone");
    case edit::StepKind::Reload:
        return QCoreApplication::translate("Phrases", "Reload redone");
    }
    return QCoreApplication::translate("Phrases", "Redone");
}

// A scheme without a name gets a question of its own, since the other would read "Save changes to
// ?".
QString saveChanges(const QString &name) {
    return name.isEmpty() ? QCoreApplication::translate("Phrases", "Save changes?")
                          : QCoreApplication::translate("Phrases", "Save changes to %1?").arg(name);
}

// Both texts go in with one arg() call, which replaces the places in a single pass: a "%2" inside
// the folder's name stays as it is and does not swallow the cause.
QString recoveryFailed(const QString &folder, const QString &cause) {
    return QCoreApplication::translate("Phrases",
                                       "Unsaved changes cannot be kept for recovery: %1: %2")
        .arg(folder, cause);
}

// The save itself succeeded, so the sentence says that first and the lost version second. The
// three texts are filled in one pass, as in recoveryFailed().
QString versionNotKept(const QString &file, const QString &folder, const QString &cause) {
    return QCoreApplication::translate("Phrases",
                                       "Saved %1, but its earlier version was not kept: %2: %3")
        .arg(file, folder, cause);
}

QString restored(const QString &file) {
    return QCoreApplication::translate("Phrases", "Earlier version of %1 restored").arg(file);
}

// The two literals are joined into one source text; the space at the end of the first keeps "Save"
// and "writes" apart. Changing either part changes the key the translation is found by.
QString restoredWithoutFile(const QString &file, const QString &missing) {
    return QCoreApplication::translate(
               "Phrases",
               "Earlier version of %1 restored; %2 was not there when it was kept, and Save "
               "writes it empty")
        .arg(file, missing);
}

// One arg() call fills every %1, so AMP gives "Replace AMP.ob and AMP.lin?". The name is passed
// without an extension, which the phrase adds itself.
QString replacePair(const QString &name) {
    return QCoreApplication::translate("Phrases", "Replace %1.ob and %1.lin?").arg(name);
}

QString reloaded(const QString &file) {
    return QCoreApplication::translate("Phrases", "Reloaded %1: changed by another program")
        .arg(file);
}

// A statement only. The question in overwriteChanged() opens with the same words but is a separate
// source text, translated separately.
QString changedOnDisk(const QString &file) {
    return QCoreApplication::translate("Phrases", "%1 was changed by another program").arg(file);
}

QString removedOnDisk(const QString &file) {
    return QCoreApplication::translate("Phrases", "%1 was removed by another program").arg(file);
}

// The possible answers are named in the sentence, so a change to the choices offered means a
// change to this text and its translations.
QString overwriteChanged(const QString &file) {
    return QCoreApplication::translate(
               "Phrases", "%1 was changed by another program. Overwrite it, Save As, or Cancel?")
        .arg(file);
}

// The time comes as finished text and is put in as given; its format is the caller's choice.
QString restoreUnsaved(const QString &time) {
    return QCoreApplication::translate("Phrases", "Restore the unsaved scheme from %1?").arg(time);
}

} // namespace app::phrases
