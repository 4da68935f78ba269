#pragma once

#include "model/scheme.h"
#include "model/scheme_location.h"

#include <QImage>
#include <QStringList>

namespace render {

// What a look at a pair shows before it is opened.
struct PairPreview {
    QImage drawing; // the thumbnail; null when the elements file is refused
    int elementCount = 0, linkCount = 0;
    bool opensCleanly = false; // Open takes both files
    // What is wrong: the file Open refuses and why ("AMP.lin: File not found"), then each
    // picture that cannot be loaded.
    QStringList problems;
};

// Reads the pair at location as Open reads it and draws it as far as it goes, fitted into a
// square of size x size. Relative picture names are looked for in the folders given, or else as
// the canvas finds them. A pair whose links file is refused is drawn without its links, marked
// in the corner.
PairPreview previewPair(const model::SchemeLocation &location, int size,
                        const QStringList &pictureFolders = {});

// Draws a scheme into the preview as previewPair does, with its counts and the pictures that
// cannot be loaded; a preview that does not open cleanly is marked in the corner.
void drawPreview(PairPreview &preview, const model::Scheme &scheme, int size,
                 const QStringList &pictureFolders = {});

} // namespace render
