#pragma once

#include <QString>

namespace app {

// What the editor was doing when an error came, and with which file.
struct ErrorScene {
    enum class Doing { Other, Opening, Saving, ReadingLibrary, Placing, Linking, Exporting };
    Doing doing = Doing::Other;
    QString file; // the file chosen or written; for Opening and Saving, either file of the pair
};

// What the handler running now is doing: noted where it starts to, cleared by the dispatcher
// after each handler, read by the error box.
void noteErrorScene(ErrorScene scene);
void clearErrorScene();
const ErrorScene &errorScene();

// The error box's informative text under the system's message (given without its full stop):
// which file, the cause in plain words, and what to do, in the window's language. It looks
// at the files as they are now, after the failure.
QString explainError(const QString &message, const ErrorScene &scene);

} // namespace app
