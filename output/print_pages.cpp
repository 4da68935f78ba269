#include "output/output_functions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace output {

namespace {

using platform::PrintOutcome;

// Offers a file to each print dialog shown while it lives, the print preview's own included,
// for printing to a file: Qt's dialog would start in the working directory or the home folder.
class PrintFileOffer : public QObject {
public:
    explicit PrintFileOffer(QString fileName) : fileName_(std::move(fileName)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PrintFileOffer() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && qobject_cast<QPrintDialog *>(watched))
            // The field of the dialog's output file, named so in Qt's own form.
            if (auto *file = watched->findChild<QLineEdit *>("filename"))
                file->setText(fileName_);
        return false;
    }

private:
    QString fileName_;
};

// Paints the page on the printer; false when the printer could not be started or reports
// that the job failed.
bool paintedOn(QPrinter &printer, const platform::PagePainter &paintPage) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintPage(painter, QRectF(painter.viewport()));
    return painter.end() && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

} // namespace

PrintOutcome printPage(QWidget *parent, const QString &title, const QPageLayout &layout,
                       const QString &fileName, const platform::PagePainter &paintPage,
                       bool preview) {
    PrintFileOffer offer(fileName);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageLayout(layout);
    return printOnPrinter(parent, printer, paintPage, preview);
}

PrintOutcome printOnPrinter(QWidget *parent, QPrinter &printer,
                            const platform::PagePainter &paintPage, bool preview) {
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        // The preview paints its pages and, once Print is chosen, the printer's: the last
        // painting before the dialog accepts is the printed one.
        bool painted = false;
        QObject::connect(
            &dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [&paintPage, &painted](QPrinter *shown) { painted = paintedOn(*shown, paintPage); });
        if (dialog.exec() != QDialog::Accepted)
            return PrintOutcome::Cancelled;
        return painted ? PrintOutcome::Printed : PrintOutcome::Failed;
    }
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    return paintedOn(printer, paintPage) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

} // namespace output
