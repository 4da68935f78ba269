#include "app/export_dialogs.h"

#include "platform/run_error.h"
#include "render/scheme_export.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace app {

namespace {

constexpr int Scales[] = {1, 2, 4};

// The ending a filter such as "PNG image (*.png)" gives, without the dot.
QString endingOfFilter(const QString &filter) {
    QRegularExpressionMatch match = QRegularExpression(R"(\*\.(\w+))").match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QComboBox *addScaleChoice(QFileDialog &dialog, int initial) {
    auto *scale = new QComboBox(&dialog);
    scale->setObjectName("exportScale");
    for (int factor : Scales) {
        scale->addItem(QString("%1×").arg(factor), factor);
        if (factor == initial)
            scale->setCurrentIndex(scale->count() - 1);
    }
    // The non-native dialog lays itself out on a grid: the choice goes in a row of its own.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
        int row = grid->rowCount();
        auto *label = new QLabel(QCoreApplication::translate("Window", "PNG scale:"), &dialog);
        label->setBuddy(scale);
        grid->addWidget(label, row, 0);
        grid->addWidget(scale, row, 1);
    }
    return scale;
}

// When another filter is chosen, a typed name that ends in one of the filters' endings takes
// the new one, and a name without an ending will get it.
void followFilter(QFileDialog &dialog, const QStringList &filters, QComboBox *scale) {
    auto follow = [&dialog, filters, scale](const QString &filter) {
        QString ending = endingOfFilter(filter);
        dialog.setDefaultSuffix(ending);
        scale->setEnabled(filter == filters.value(0));
        auto *name = dialog.findChild<QLineEdit *>("fileNameEdit");
        if (!name)
            return;
        QFileInfo typed(name->text());
        for (const QString &other : filters)
            if (typed.suffix().compare(endingOfFilter(other), Qt::CaseInsensitive) == 0) {
                QString text = name->text();
                text.chop(typed.suffix().size());
                name->setText(text + ending);
                return;
            }
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    follow(dialog.selectedNameFilter());
}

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

[[noreturn]] void raisePrintFailure() {
    throw platform::RunError(
        QCoreApplication::translate("Messages", "The printer could not be started").toStdString());
}

} // namespace

std::optional<platform::ExportChoice> chooseExportFile(QWidget *parent, const QString &suggested,
                                                       const QStringList &filters,
                                                       const platform::ExportChoice &initial) {
    QFileDialog dialog(parent, QCoreApplication::translate("Window", "Export"));
    dialog.setObjectName("exportDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(initial.filter));
    QFileInfo file(suggested);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    QComboBox *scale = addScaleChoice(dialog, initial.scale);
    followFilter(dialog, filters, scale);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return platform::ExportChoice{dialog.selectedFiles().first(),
                                  int(filters.indexOf(dialog.selectedNameFilter())),
                                  scale->currentData().toInt()};
}

bool printPage(QWidget *parent, const QString &title, const QString &fileName,
               const platform::PagePainter &paintPage, bool preview) {
    PrintFileOffer offer(fileName);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageLayout(render::pdfPageLayout());
    return printPage(parent, printer, paintPage, preview);
}

bool printPage(QWidget *parent, QPrinter &printer, const platform::PagePainter &paintPage,
               bool preview) {
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parent);
        // The preview paints its pages and, once Print is chosen, the printer's: the last
        // painting before the dialog accepts is the printed one.
        bool painted = false;
        QObject::connect(
            &dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [&paintPage, &painted](QPrinter *shown) { painted = paintedOn(*shown, paintPage); });
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (!painted)
            raisePrintFailure();
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!paintedOn(printer, paintPage))
        raisePrintFailure();
    return true;
}

} // namespace app
