// The file commands: New, Open, Save and Save as. None of them changes the editor state.
#include "app/editor.h"

#include "model/scheme_location.h"

#include <QFileInfo>

namespace app {

namespace {

QString counted(int count, const char *one, const char *many) {
    return QString("%1 %2").arg(count).arg(count == 1 ? one : many);
}

} // namespace

// New: an empty scheme, no question; the location stays.
void Editor::newScheme() {
    dispatch([this] {
        lastResult_.clear();
        document_.clear();
        DrawScheme();
        lastResult_ = "New scheme";
    });
}

void Editor::openScheme() {
    dispatch([this] {
        std::optional<QString> chosen = windowSystem_.openFileName();
        if (chosen)
            openFile(*chosen);
    });
}

void Editor::openSchemeFile(const QString &chosen) {
    dispatch([&] { openFile(chosen); });
}

void Editor::openFile(const QString &chosen) {
    lastResult_.clear();
    document_.open(chosen);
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
        lastResult_ = "Saved " + elementsFileName();
        stored();
    });
}

void Editor::saveSchemeAs() {
    dispatch([this] {
        std::optional<QString> chosen = windowSystem_.saveFileName();
        if (!chosen)
            return;
        lastResult_.clear();
        document_.saveAs(*chosen);
        lastResult_ = "Saved " + elementsFileName();
        stored();
    });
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

} // namespace app
