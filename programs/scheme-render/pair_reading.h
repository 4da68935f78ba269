#pragma once

#include "model/scheme.h"
#include "model/scheme_location.h"

namespace scheme_render {

// What can be read of a pair: its elements when their file reads, and its links when theirs
// reads too. Each problem is worded as readPair raises it.
struct PairParts {
    model::Scheme scheme;
    QString elementsProblem; // when not empty, the pair is not a scheme and holds nothing
    QString linksProblem;    // when not empty, the scheme holds its elements and no links
};

PairParts readPairParts(const model::SchemeLocation &location, const QString &shownFolder);

// Reads the pair at location as Open does, both files checked whole. A failure raises
// platform::RunError whose message names the file that failed and the cause, with what broke
// the limit when it is a range check ("AMP.ob: Range check error (21 records)"). The file is
// named in shownFolder, the folder as the user spelled it.
model::Scheme readPair(const model::SchemeLocation &location, const QString &shownFolder);

} // namespace scheme_render
