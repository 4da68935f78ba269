// The file commands: New, Open, Save and Save as, and the question before closing or opening
// a modified scheme. None of them changes the editor state.
#include "app/editor.h"

#include "app/recovery.h"
#include "model/scheme_location.h"

#include <QFileInfo>

namespace app {

namespace {

QString counted(int count, const char *one, const char *many) {
    return QString("%1 %2").arg(count).arg(count == 1 ? one : many);
}

} // namespace

// New: an empty scheme, no question, one step that undo takes back; the location stays.
void Editor::newScheme() {
    dispatch([this] {
        lastResult_.clear();
        changeTables(edit::StepKind::New, [this] { document_.clear(); });
        DrawScheme();
        lastResult_ = "New scheme";
    });
}

void Editor::openScheme() {
    dispatch([this] {
        if (!settleChanges())
            return;
        std::optional<QString> chosen = windowSystem_.openFileName();
        if (chosen)
            openFile(*chosen);
    });
}

void Editor::openSchemeFile(const QString &chosen) {
    dispatch([&] {
        if (settleChanges())
            openFile(chosen);
    });
}

// An Open that succeeds starts a fresh history, saved where it stands.
void Editor::openFile(const QString &chosen) {
    lastResult_.clear();
    mouse_.cancel();
    document_.open(chosen);
    history_.reset(document_.scheme);
    DrawScheme();
    lastResult_ =
        QString("Opened %1: %2, %3")
            .arg(elementsFileName(), counted(document_.scheme.ElementCount, "element", "elements"),
                 counted(document_.scheme.LinkCount, "link", "links"));
    stored();
}

// Save: no question, no repaint.
void Editor::saveScheme() {
    dispatch([this] {
        lastResult_.clear();
        document_.save();
        saved();
    });
}

void Editor::saveSchemeAs() {
    dispatch([this] {
        std::optional<QString> chosen = windowSystem_.saveFileName();
        if (!chosen)
            return;
        saveAs(*chosen);
    });
}

void Editor::saveAs(const QString &chosen) {
    lastResult_.clear();
    // The new location holds nothing of this scheme until the save succeeds.
    history_.forgetSaved();
    document_.saveAs(chosen);
    saved();
}

void Editor::saved() {
    markSaved();
    lastResult_ = "Saved " + elementsFileName();
    stored();
}

QString Editor::elementsFilePath() const {
    return QString::fromStdString(model::pairFileName(document_.location, "ob"));
}

QString Editor::elementsFileName() const {
    return QFileInfo(elementsFilePath()).fileName();
}

void Editor::stored() {
    if (stored_)
        stored_(QFileInfo(elementsFilePath()).absoluteFilePath());
}

bool Editor::closeRequested() {
    bool mayClose = false;
    dispatch([&] { mayClose = settleChanges(); });
    // A clean exit: whether saved or discarded, nothing is left to recover.
    if (mayClose && recovery_) {
        recovery_->remove();
        recovery_->flush();
    }
    return mayClose;
}

bool Editor::settleChanges() {
    if (!isModified())
        return true;
    const QString name = documentName();
    const QString question = name.isEmpty() ? QStringLiteral("Save changes?")
                                            : QStringLiteral("Save changes to %1?").arg(name);
    switch (windowSystem_.askSaveChanges(question)) {
    case platform::SaveChoice::Save:
        return saveForQuestion();
    case platform::SaveChoice::Discard:
        return true;
    case platform::SaveChoice::Cancel:
        break;
    }
    return false;
}

// A failed save shows its error here and keeps everything open.
bool Editor::saveForQuestion() {
    bool done = false;
    dispatch([&] {
        if (document_.located) {
            lastResult_.clear();
            document_.save();
            saved();
        } else {
            std::optional<QString> chosen = windowSystem_.saveFileName();
            if (!chosen)
                return;
            saveAs(*chosen);
        }
        done = true;
    });
    return done;
}

} // namespace app
