#pragma once

#include "model/pair_reading.h"

#include <QString>

namespace scheme_render {

// Reads the pair at location with the model's reader and returns the scheme Open takes. A
// refusal raises platform::RunError whose message names the file refused and the cause, with
// what broke the limit when it is a range check ("AMP.ob: Range check error (21 records)").
// The file is named in shownFolder, the folder as the user spelled it. The files' names are
// looked up in names, the folder's listing, when given.
model::Scheme openedScheme(const model::SchemeLocation &location, const QString &shownFolder,
                           const model::FolderNames *names = nullptr);

// What can be drawn of a pair: its elements when Open takes their file, and its links when it
// takes theirs too. Each refusal is worded as openedScheme raises it.
struct PairParts {
    model::PairFiles files; // both files as read
    model::Scheme scheme;
    QString elementsProblem; // when not empty, the pair is not a scheme and holds nothing
    QString linksProblem;    // when not empty, the scheme holds its elements and no links
};

PairParts readPairParts(const model::SchemeLocation &location, const QString &shownFolder,
                        const model::FolderNames *names = nullptr);

} // namespace scheme_render
