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

void Document::save() const {
    SaveScheme(location, scheme);
}

void Document::saveAs(const QString &chosen) {
    location.SetSchemeName(chosen);
    located = true;
    save();
}

} // namespace model
