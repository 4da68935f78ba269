/*
 * Asks where and how to export a scheme, and prints a page through the platform's output module.
 * The export dialog is Qt's own, extended after its name filters and file name are set: a scale
 * box is added, then a handler is connected that keeps the typed ending and the scale box in step
 * with the filter. The result gives the filter as its position in the caller's list, so the order
 * of that list carries meaning.
 */
#include "app/export_dialogs.h"

#include "platform/output_module.h"
#include "platform/run_error.h"
#include "render/scheme_export.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace app {

namespace {

constexpr int Scales[] = {1, 2, 4};

// The ending a filter such as "PNG image (*.png)" gives, without the dot.
QString endingOfFilter(const QString &filter) {
    // The first pattern counts: "(*.jpg *.jpeg)" gives "jpg", and "(*)" gives an empty string.
    QRegularExpressionMatch match = QRegularExpression(R"(\*\.(\w+))").match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QComboBox *addScaleChoice(QFileDialog &dialog, int initial) {
    auto *scale = new QComboBox(&dialog);
    scale->setObjectName("exportScale");
    for (int factor : Scales) {
        scale->addItem(QString("%1×").arg(factor), factor);
        // An initial scale that is not in Scales leaves the first entry, 1×, selected.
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
        // The scale applies to the first filter only, so the caller has to put PNG first in the
        // list.
        scale->setEnabled(filter == filters.value(0));
        // The name field is found by the object name Qt gives it; without it, only the default
        // suffix follows the filter.
        auto *name = dialog.findChild<QLineEdit *>("fileNameEdit");
        if (!name)
            return;
        QFileInfo typed(name->text());
        for (const QString &other : filters)
            if (typed.suffix().compare(endingOfFilter(other), Qt::CaseInsensitive) == 0) {
                // With SVG chosen, "Plan.PNG" loses its last 3 characters and becomes "Plan.svg".
                // "plan.v2" matches no filter and stays as typed.
                QString text = name->text();
                text.chop(typed.suffix().size());
                name->setText(text + ending);
                return;
            }
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    // Run once by hand for the filter already selected, as the connection answers only later
    // choices.
    follow(dialog.selectedNameFilter());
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
    // Both the scale row and the ending handler reach into Qt's own widgets, which a native dialog
    // would not offer.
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
    // The factor is read from the item's data, not its label, and is returned even when the box is
    // disabled.
    return platform::ExportChoice{dialog.selectedFiles().first(),
                                  int(filters.indexOf(dialog.selectedNameFilter())),
                                  scale->currentData().toInt()};
}

bool printPage(QWidget *parent, const QString &title, const QString &fileName,
               const platform::PagePainter &paintPage, bool preview) {
    const platform::PrintOutcome outcome = platform::outputModule().printPage(
        parent, title, render::pdfPageLayout(), fileName, paintPage, preview);
    if (outcome == platform::PrintOutcome::Failed)
        raisePrintFailure();
    return outcome == platform::PrintOutcome::Printed;
}

} // namespace app
