#pragma once

#include <QString>

namespace app {

// The two libraries a start can work in besides the working directory.
struct LibraryPlaces {
    QString sampleLibrary; // installed beside the program: <bin>/../share/scheme-editor/library
    QString userLibrary;   // the user's own: $XDG_DATA_HOME/scheme-editor/library
};

// The sample library installed with the program whose executable is at programPath.
QString sampleLibraryFolder(const QString &programPath);

// The places for this process: the running executable and its environment.
LibraryPlaces libraryPlaces();

// Makes folder the working directory, so that the library, its pictures and a Save with no
// location resolve there. The user's own library folder, when it does not exist yet, is first
// made as a copy of the sample library, whole or not at all. Returns what went wrong, or an
// empty text; after a failure the working directory is as it was.
QString enterLibrary(const QString &folder, const LibraryPlaces &places);

} // namespace app
