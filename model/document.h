#pragma once

#include "model/pair_content.h"
#include "model/pair_reading.h"
#include "model/scheme.h"
#include "model/scheme_location.h"
#include "model/version_store.h"

#include <QString>

namespace model {

// The scheme being edited and where its files live. The scheme and the location change only
// through the file commands here, or as one whole value (an edit, an undo). Whether the scheme
// is modified is the history's to say: it marks the state the last Save, Save as or Open left.
struct Document {
    Scheme scheme;
    SchemeLocation location; // SchemePath and SchemeName
    bool located = false;    // an Open or Save as has set the location
    // What the pair held when this document last read or wrote it: another program's change
    // is a difference from it.
    PairContent onDisk;

    // New: the counts go to zero; the slots past them and the location stay.
    void clear();

    // Open of the pair named by a file chosen in the dialog: both files are read and checked
    // first, and the scheme and its location change together or not at all.
    void open(const QString &chosen);
    // The same in two steps: the pair the chosen file names as Open reads it, nothing changed;
    // then Open of that pair, raising the message of the first file refused.
    PairFiles read(const QString &chosen) const;
    void open(const PairFiles &pair);

    // Save: both files under the current location; before any Open or Save as that is "ob"
    // and "lin" in the working directory. The pair replaced goes to the store, if any; why it
    // could not is returned ("" when it was kept or there was none). With replaceable, only a
    // pair that loses nothing more is replaced, as SaveScheme tells.
    std::string save(const VersionStore *versions = nullptr,
                     const PairContent *replaceable = nullptr);

    // The scheme becomes the pair as read again at the location, which Open takes.
    void reload(const PairFiles &pair);

    // Save as: the chosen location is kept even when the save then fails.
    std::string saveAs(const QString &chosen, const VersionStore *versions = nullptr,
                       const PairContent *replaceable = nullptr);

    // A scheme that belongs to no pair yet, such as what could be read of a damaged one: no
    // location, so that Save asks for a name and no other pair is written.
    void openUntitled(const Scheme &untitled);
};

} // namespace model
