#include "tools/scheme-render/folder_pairs.h"

#include "model/scheme_location.h"

#include <QDir>

#include <map>

namespace scheme_render {

std::optional<QStringList> pairsInFolder(const QString &folder) {
    QDir dir(folder);
    if (!dir.isReadable())
        return std::nullopt;
    // One entry per scheme name; the elements file wins over the links file.
    std::map<QString, QString> pairs;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // A file of a pair is its scheme's name (up to its first dot) and the ending.
        model::SchemeLocation location;
        location.SetSchemeName(name);
        QString upper = model::upperName(name);
        bool elements = upper == location.SchemeName + "OB";
        bool links = upper == location.SchemeName + "LIN";
        if (!elements && !links)
            continue;
        auto [at, isNew] = pairs.emplace(location.SchemeName, name);
        if (!isNew && elements)
            at->second = name;
    }
    QStringList names;
    for (const auto &[scheme, name] : pairs)
        names << name;
    names.sort();
    return names;
}

} // namespace scheme_render
