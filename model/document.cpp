#include "model/document.h"

#include "model/scheme_files.h"
#include "platform/run_error.h"

namespace model {

void Document::clear() {
    scheme.ElementCount = 0;
    scheme.LinkCount = 0;
}

void Document::open(const QString &chosen) {
    SchemeLocation next = location;
    next.SetSchemeName(chosen);
    PairFiles pair = readPair(next, scheme);
    if (std::optional<std::string> refusal = refusalOf(pair))
        throw platform::RunError(*refusal);
    location = next;
    located = true;
    reload(pair);
}

void Document::reload(const PairFiles &pair) {
    scheme = *pair.scheme;
    onDisk = contentOf(pair);
}

void Document::save() {
    SaveScheme(location, scheme);
    onDisk = writtenContent(scheme);
}

void Document::saveAs(const QString &chosen) {
    location.SetSchemeName(chosen);
    located = true;
    save();
}

} // namespace model
