#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace scheme_render {

// Every pair in a folder, each as the name of one of its files (the elements file when it is
// there), in name order; nothing when the folder cannot be read.
// TODO: replace by the model's listing of the pairs in a folder once it exists.
std::optional<QStringList> pairsInFolder(const QString &folder);

} // namespace scheme_render
