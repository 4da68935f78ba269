#pragma once

#include "platform/dialogs.h"

#include <QByteArray>
#include <QPageLayout>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace platform {

enum class PrintOutcome { Printed, Cancelled, Failed };

// What output needs of Qt's SVG and print support. Those libraries live in a module of our
// own, loaded the first time one of its functions is wanted, so that starting the editor loads
// neither of them.
struct OutputModule {
    // An SVG document of the given size and title, drawn by paint.
    QByteArray (*svgDocument)(QSize size, const QString &title,
                              const std::function<void(QPainter &)> &paint);
    // Prints one page with the page layout on the printer chosen in Qt's print dialog, or
    // shows it in the print preview, from which it can be printed. Printing to a file offers
    // fileName.
    PrintOutcome (*printPage)(QWidget *parent, const QString &title, const QPageLayout &layout,
                              const QString &fileName, const PagePainter &paintPage, bool preview);
    // The same on a printer set up by the caller.
    PrintOutcome (*printOnPrinter)(QWidget *parent, QPrinter &printer, const PagePainter &paintPage,
                                   bool preview);
};

// The name of the function the module gives its table by.
inline constexpr const char *OutputModuleEntry = "schemeOutputModule";

// The module installed with the program, loaded at the first call; a module that cannot be
// loaded raises RunError with the file and the reason, at this call and the next.
const OutputModule &outputModule();
// The module in a given file; RunError when it cannot be loaded or is not one.
const OutputModule &loadOutputModule(const QString &fileName);

} // namespace platform
