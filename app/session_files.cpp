// The file commands: New, Open, Save and Save as, and the question before closing or opening
// a modified scheme. None of them changes the editor state.
#include "app/error_explanation.h"
#include "app/session.h"

#include "app/canvas_input.h"
#include "app/phrases.h"
#include "edit/transaction.h"
#include "model/scheme_location.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

void Session::newScheme() {
    lastResult_.clear();
    canvas_.dropGesture();
    edit::Transaction step(history_, document_.scheme, edit::StepKind::New);
    document_.clear();
    step.commit();
    canvas_.showSelection({});
    canvas_.DrawScheme();
    lastResult_ = phrases::newScheme();
}

void Session::openScheme() {
    if (!settleChanges())
        return;
    std::optional<QString> chosen = window_.dialogs.openFileName(schemeFolder());
    if (chosen)
        openFile(*chosen);
}

void Session::openSchemeFile(const QString &chosen) {
    if (settleChanges())
        openFile(chosen);
}

// An Open that succeeds starts a fresh history, saved where it stands.
void Session::openFile(const QString &chosen) {
    lastResult_.clear();
    noteErrorScene({ErrorScene::Doing::Opening, chosen});
    canvas_.cancelGesture();
    const model::PairFiles pair = document_.read(chosen);
    if (offerWhatCanBeRead(pair))
        return;
    document_.open(pair);
    history_.reset(document_.scheme);
    diskChange_ = DiskChange::None;
    removedAt_.reset();
    namesMayChange_ = true;
    canvas_.showSelection({});
    canvas_.DrawScheme();
    lastResult_ = phrases::opened(elementsFileName(), document_.scheme.ElementCount,
                                  document_.scheme.LinkCount);
    if (stored_)
        stored_(QFileInfo(elementsFilePath()).absoluteFilePath());
}

// Save: no question, no repaint; a scheme that has no location yet is named first, as Save as
// names it.
void Session::saveScheme() {
    if (!document_.located) {
        saveSchemeAs();
        return;
    }
    replaceOwnPair(elementsFilePath(), [&](const model::PairContent &replaceable) {
        return document_.save(versionStore(), &replaceable);
    });
}

void Session::saveSchemeAs() {
    std::optional<QString> chosen = window_.dialogs.saveFileName(schemeFolder());
    if (chosen)
        saveAs(*chosen);
}

// A name typed without a dot names the pair NAME.ob and NAME.lin, not "ob" and "lin"; a name
// with a dot is taken as it is.
QString Session::withEnding(const QString &chosen) {
    return QFileInfo(chosen).fileName().contains('.') ? chosen : chosen + QStringLiteral(".ob");
}

QString Session::pairPath(const model::SchemeLocation &location, const char *ending) {
    QString name = QFile::decodeName(model::pairFileName(location, ending).c_str());
    return QDir::cleanPath(QDir::current().absoluteFilePath(location.SchemePath + name));
}

bool Session::isOwnPair(const model::SchemeLocation &target) const {
    return document_.located && pairPath(target, "ob") == pairPath(document_.location, "ob");
}

// Whether saving under the chosen name would replace a pair other than the scheme's own.
bool Session::replacesAnotherPair(const model::SchemeLocation &target) const {
    if (isOwnPair(target))
        return false;
    return QFileInfo::exists(pairPath(target, "ob")) || QFileInfo::exists(pairPath(target, "lin"));
}

QString Session::schemeFolder() const {
    if (!document_.located)
        return readFromFolder_;
    return QDir::cleanPath(QDir::current().absoluteFilePath(document_.location.SchemePath));
}

void Session::saveAs(const QString &typed) {
    const QString chosen = withEnding(typed);
    model::SchemeLocation target;
    target.SetSchemeName(chosen);
    if (isOwnPair(target)) {
        // Under the scheme's own name, however spelled: a Save of its pair.
        replaceOwnPair(chosen, [&](const model::PairContent &replaceable) {
            return document_.saveAs(chosen, versionStore(), &replaceable);
        });
        return;
    }
    if (replacesAnotherPair(target)) {
        const QString name = target.SchemeName.chopped(target.SchemeName.endsWith('.') ? 1 : 0);
        if (!window_.dialogs.confirm(phrases::replacePair(name)))
            return;
    }
    lastResult_.clear();
    noteErrorScene({ErrorScene::Doing::Saving, chosen});
    // The new location holds nothing of this scheme until the save succeeds.
    history_.forgetSaved();
    const std::string notKept = document_.saveAs(chosen, versionStore());
    saved();
    noteVersionOutcome(notKept);
}

void Session::saved() {
    history_.markSaved();
    namesMayChange_ = true; // a save may have made the files
    diskChange_ = DiskChange::None;
    removedAt_.reset();
    lastResult_ = phrases::saved(elementsFileName());
    if (stored_)
        stored_(QFileInfo(elementsFilePath()).absoluteFilePath());
}

QString Session::elementsFilePath() const {
    return QString::fromStdString(model::pairFileName(document_.location, "ob"));
}

QString Session::elementsFileName() const {
    return QFileInfo(elementsFilePath()).fileName();
}

// A failed save raises and keeps everything open.
bool Session::settleChanges() {
    if (!isModified())
        return true;
    const QString name = documentName();
    const QString question = phrases::saveChanges(name);
    switch (window_.dialogs.askSaveChanges(question)) {
    case platform::SaveChoice::Save:
        if (document_.located) {
            // Not saved when the question about another program's change is not answered
            // with Overwrite.
            saveScheme();
            return !isModified();
        }
        if (std::optional<QString> chosen = window_.dialogs.saveFileName(schemeFolder())) {
            saveAs(*chosen);
            return document_.located && !isModified();
        }
        return false;
    case platform::SaveChoice::Discard:
        return true;
    case platform::SaveChoice::Cancel:
        break;
    }
    return false;
}

} // namespace app
