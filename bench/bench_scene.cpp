/*
 * Builds the benchmarks' input: a scratch folder of pictures made the working directory, and a
 * scheme on a grid whose elements hold bare picture names, which resolve against that folder while
 * it is current.
 */
#include "bench/bench_scene.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace bench {

PictureFolder::PictureFolder() : previous_(QDir::currentPath()) {
    QDir examples(QStringLiteral(SCHEME_EXAMPLES_DIR));
    QStringList names = examples.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    names << QStringLiteral("Bmp.txt");
    for (const QString &name : names)
        if (!QFile::copy(examples.filePath(name), QDir(folder_.path()).filePath(name)))
            throw std::runtime_error("cannot copy " + name.toStdString());
    names.removeLast();
    for (const QString &name : names)
        pictures_.push_back(name.toStdString());
    // Comes last, so a failed copy throws with the working directory unchanged; the destructor
    // would not run then to restore it.
    QDir::setCurrent(folder_.path());
}

PictureFolder::~PictureFolder() {
    // Members are destroyed after this body, so folder_ is removed once the process has left it.
    QDir::setCurrent(previous_);
}

model::Scheme spreadScheme(int count, const std::vector<std::string> &pictures) {
    model::Scheme scheme;
    count = std::min(count, model::MaxElements);
    for (int i = 0; i < count; ++i) {
        scheme.ElementCount = scheme.ElementCount + 1;
        model::TSchemeElement &element = scheme.Elements[i + 1];
        element.X = 40 + (i % 5) * 92;
        element.Y = 48 + (i / 5) * 112;
        element.FileName = pictures[static_cast<std::size_t>(i) % pictures.size()];
    }
    // A second pass, since a link reads the positions of both its ends. Link 1 joins (40, 48) to
    // (132, 48) with MidCoord 86; the last link wraps round to element 1.
    for (int i = 0; i < count; ++i) {
        scheme.LinkCount = scheme.LinkCount + 1;
        model::TSchemeLink &link = scheme.Links[i + 1];
        const model::TSchemeElement &from = scheme.Elements[i + 1];
        const model::TSchemeElement &to = scheme.Elements[(i + 1) % count + 1];
        link.FromElement = i + 1;
        link.ToElement = (i + 1) % count + 1;
        link.Kind = i % 2 == 0 ? model::KindHorizontalFirst : model::KindVerticalFirst;
        link.MidCoord = i % 2 == 0 ? (from.X + to.X) / 2 : (from.Y + to.Y) / 2;
    }
    return scheme;
}

} // namespace bench
