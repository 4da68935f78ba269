// The scheme's pair changed by other programs: the watch on its files, reading it again, the
// warnings, and the question before Save replaces another program's pair.
#include "app/session.h"

#include "app/canvas_input.h"
#include "app/error_explanation.h"
#include "app/pair_watcher.h"
#include "app/phrases.h"
#include "edit/transaction.h"
#include "model/pair_content.h"
#include "model/scheme_files.h"

namespace app {

void Session::watchForChanges(std::function<void()> changed) {
    watcher_ = std::make_unique<PairWatcher>(std::move(changed));
    keepWatching();
}

QStringList Session::pairPaths() const {
    if (!document_.located)
        return {};
    return {pairPath(document_.location, "ob"), pairPath(document_.location, "lin")};
}

// The names on disk are looked up again only when the location changes or the files may have
// been renamed, not after every pointer move.
void Session::keepWatching() {
    if (!watcher_)
        return;
    const bool samePlace =
        document_.located == watchedPlace_.has_value() &&
        (!document_.located || (watchedPlace_->SchemePath == document_.location.SchemePath &&
                                watchedPlace_->SchemeName == document_.location.SchemeName));
    if (samePlace && !namesMayChange_)
        return;
    watchedPlace_.reset();
    if (document_.located)
        watchedPlace_ = document_.location;
    namesMayChange_ = false;
    watcher_->watch(pairPaths());
}

void Session::checkDisk() {
    diskCheckDue_ = false;
    namesMayChange_ = true;
    ++diskChecks_;
    if (!document_.located)
        return;
    const model::PairFiles pair = model::readPair(document_.location, document_.scheme);
    if (model::contentOf(pair) == document_.onDisk) {
        // As this editor left it: written back by a program that removed it, or only touched.
        if (removedAt_ && *removedAt_ == revision())
            history_.markSaved();
        removedAt_.reset();
        diskChange_ = DiskChange::None;
        return;
    }
    // Unchanged here since the pair was last as this editor left it, or since it was removed.
    const bool untouched = !isModified() || (removedAt_ && *removedAt_ == revision());
    removedAt_.reset();
    if (model::pairMissing(pair)) {
        // The scheme now lives only here: closing asks to save it.
        if (untouched) {
            history_.forgetSaved();
            removedAt_ = revision();
        }
        warnOfDisk(DiskChange::Removed);
        return;
    }
    // A pair half written, or one this editor cannot read, waits for its next change.
    if (untouched && pair.scheme) {
        reloadFrom(pair);
        return;
    }
    warnOfDisk(DiskChange::Changed);
}

// A new warning is shown at once: the last command's result gives it the status strip.
void Session::warnOfDisk(DiskChange change) {
    if (diskChange_ != change)
        lastResult_.clear();
    diskChange_ = change;
}

void Session::reloadFrom(const model::PairFiles &pair) {
    canvas_.cancelGesture();
    edit::Transaction step(history_, document_.scheme, edit::StepKind::Reload);
    document_.reload(pair);
    step.commit();
    history_.markSaved();
    diskChange_ = DiskChange::None;
    canvas_.showSelection({});
    canvas_.DrawScheme();
    lastResult_ = phrases::reloaded(elementsFileName());
}

std::optional<model::PairContent> Session::replaceableOnDisk() {
    const model::PairContent now = model::contentOf(model::readPair(document_.location));
    if (!model::losesOthersWork(now, document_.onDisk))
        return document_.onDisk;
    switch (window_.dialogs.askOverwrite(phrases::overwriteChanged(elementsFileName()))) {
    case platform::OverwriteChoice::Overwrite:
        return now;
    case platform::OverwriteChoice::SaveAs:
        saveSchemeAs();
        return std::nullopt;
    case platform::OverwriteChoice::Cancel:
        break;
    }
    return std::nullopt;
}

// The pair is looked at once more under its lock as it is replaced, so that a write by another
// program while the question was open, or just after the look, is never overwritten unasked.
void Session::replaceOwnPair(const QString &shownName, const OwnPairWrite &write) {
    for (;;) {
        std::optional<model::PairContent> replaceable = replaceableOnDisk();
        if (!replaceable)
            return;
        lastResult_.clear();
        noteErrorScene({ErrorScene::Doing::Saving, shownName});
        try {
            const std::string notKept = write(*replaceable);
            saved();
            noteVersionOutcome(notKept);
            return;
        } catch (const model::PairChangedMeanwhile &) {
            warnOfDisk(DiskChange::Changed);
        }
    }
}

QString Session::warning() const {
    QStringList warnings;
    if (diskChange_ == DiskChange::Changed)
        warnings << phrases::changedOnDisk(elementsFileName());
    if (diskChange_ == DiskChange::Removed)
        warnings << phrases::removedOnDisk(elementsFileName());
    if (!recoveryWarning_.isEmpty())
        warnings << recoveryWarning_;
    return warnings.join(QStringLiteral("; "));
}

} // namespace app
