// Earlier versions: the pair each save replaces, kept in the state folder, and putting one
// back in place of the scheme.
#include "app/session.h"

#include "app/canvas_input.h"
#include "app/phrases.h"
#include "edit/transaction.h"
#include "model/scheme_location.h"

#include <QFile>
#include <QFileInfo>

namespace app {

void Session::enableVersions(const QString &folder, model::VersionLimits limits) {
    versions_.emplace(QFile::encodeName(folder).toStdString(), limits);
}

const model::VersionStore *Session::versionStore() const {
    return versions_ ? &*versions_ : nullptr;
}

void Session::noteVersionOutcome(const std::string &notKept) {
    if (notKept.empty())
        return;
    lastResult_ =
        phrases::versionNotKept(elementsFileName(), QFile::decodeName(versions_->folder().c_str()),
                                QString::fromStdString(notKept));
}

std::vector<model::StoredVersion> Session::earlierVersions() const {
    if (!versions_ || !document_.located)
        return {};
    return versions_->versions(model::versionedPairName(document_.location));
}

void Session::restoreVersion(const std::string &path) {
    lastResult_.clear();
    const model::VersionContents contents = model::readVersion(path);
    const model::Scheme restored = model::schemeOfVersion(contents, document_.scheme);
    canvas_.cancelGesture();
    edit::Transaction step(history_, document_.scheme, edit::StepKind::Restore);
    document_.scheme = restored;
    step.commit();
    canvas_.showSelection({});
    canvas_.DrawScheme();
    // A file the pair lacked when the version was kept comes back empty with the next Save:
    // the user is told, as the list told it.
    auto named = [this](const char *ending) {
        return QFileInfo(QString::fromStdString(model::pairFileName(document_.location, ending)))
            .fileName();
    };
    if (!contents.elements)
        lastResult_ = phrases::restoredWithoutFile(named("ob"), named("ob"));
    else if (!contents.links)
        lastResult_ = phrases::restoredWithoutFile(named("ob"), named("lin"));
    else
        lastResult_ = phrases::restored(named("ob"));
}

} // namespace app
