#pragma once

#include "app/language.h"

#include <QString>

namespace app {

// The two libraries a start can work in besides the working directory.
struct LibraryPlaces {
    QString sampleLibrary; // installed beside the program: <bin>/../share/scheme-editor/library
    QString userLibrary;   // the user's own: $XDG_DATA_HOME/scheme-editor/library
    // The sample library's captions in the window's language, which a new user's library
    // gets as its Bmp.txt; none as written, where the sample library's own Bmp.txt serves.
    QString captions;
};

// The sample library installed with the program whose executable is at programPath.
QString sampleLibraryFolder(const QString &programPath);

// The captions installed beside the program for a language: <bin>/../share/scheme-editor/
// captions/Bmp.en.txt, …; empty as written.
QString captionsFile(const QString &programPath, Language language);

// The places for this process: the running executable and its environment.
LibraryPlaces libraryPlaces(Language language);

// Makes folder the working directory, so that the library, its pictures and a Save with no
// location resolve there. The user's own library folder, when it does not exist yet, is first
// made as a copy of the sample library, whole or not at all. Returns what went wrong, or an
// empty text; after a failure the working directory is as it was.
QString enterLibrary(const QString &folder, const LibraryPlaces &places);

} // namespace app
