#pragma once

#include "platform/dialogs.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace app {

// The export dialog: Qt's save dialog with the format filters, a "PNG scale" choice of 1x,
// 2x or 4x, and the typed name's ending following the filter chosen. It asks before an
// existing file is chosen, with the ending the filter adds.
std::optional<platform::ExportChoice> chooseExportFile(QWidget *parent, const QString &suggested,
                                                       const QStringList &filters,
                                                       const platform::ExportChoice &initial);

// Prints one page on the printer chosen in Qt's print dialog, or shows it in the print
// preview, from which it can be printed. Printing to a file offers fileName. True when the
// page was printed; false when either dialog was cancelled. A printer that cannot be started,
// or a job that fails, raises RunError.
bool printPage(QWidget *parent, const QString &title, const QString &fileName,
               const platform::PagePainter &paintPage, bool preview);

} // namespace app
