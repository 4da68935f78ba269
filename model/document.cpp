#include "model/document.h"

#include "model/scheme_files.h"

namespace model {

void Document::clear() {
    scheme.ElementCount = 0;
    scheme.LinkCount = 0;
}

void Document::open(const QString &chosen) {
    SchemeLocation next = location;
    next.SetSchemeName(chosen);
    scheme = OpenScheme(next, scheme);
    location = next;
    located = true;
}

void Document::openUntitled(const Scheme &untitled) {
    scheme = untitled;
    location = SchemeLocation();
    located = false;
}

std::string Document::save(const VersionStore *versions) const {
    return SaveScheme(location, scheme, versions);
}

std::string Document::saveAs(const QString &chosen, const VersionStore *versions) {
    location.SetSchemeName(chosen);
    located = true;
    return save(versions);
}

} // namespace model
