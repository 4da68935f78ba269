#pragma once

#include <QByteArray>
#include <QString>

namespace scheme_render {

inline constexpr const char *FileExists = "File exists";

// Puts bytes in a file in one step: they are written and flushed to disk under no name, and
// the file gets its name only when it is whole, so a kill at any moment leaves either no file
// or the whole one. Without replace, an existing file is kept and "File exists" is raised.
// A failure raises platform::RunError with the run time's message for the file.
void writeOutputFile(const QString &path, const QByteArray &bytes, bool replace);

} // namespace scheme_render
