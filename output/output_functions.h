/*
 * Declares the functions that the module's table hands out; printPage sets up a printer and passes
 * it to printOnPrinter, which runs the dialog and paints.
 */
#pragma once

#include "platform/output_module.h"

namespace output {

// The functions of the module's table; see platform::OutputModule.
QByteArray svgDocument(QSize size, const QString &title,
                       const std::function<void(QPainter &)> &paint);
// Cancelled means the dialog was not accepted, Failed that painting did not succeed.
platform::PrintOutcome printPage(QWidget *parent, const QString &title, const QPageLayout &layout,
                                 const QString &fileName, const platform::PagePainter &paintPage,
                                 bool preview);
platform::PrintOutcome printOnPrinter(QWidget *parent, QPrinter &printer,
                                      const platform::PagePainter &paintPage, bool preview);

} // namespace output
