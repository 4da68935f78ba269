/*
 * Shows beside a file dialog's list what the chosen scheme looks like, how much it holds and
 * whether it would open. addOpenPreview puts the pane into the dialog and ties it to the selection
 * and the name field; each change runs showFile, which empties the pane and fills it again from
 * one call to previewPair. The drawing and the verdict are independent, so a scheme that does not
 * open may still show a drawing.
 */
#include "app/open_preview.h"

#include "app/theme_colours.h"
#include "model/scheme_location.h"
#include "render/pair_preview.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

namespace app {

namespace {

// The side of the square the drawing is fitted into.
constexpr int DrawingSize = 200;

// One has a text of its own in each pair, so that translators can word singular and plural apart.
QString countsText(const render::PairPreview &preview) {
    QString elements = preview.elementCount == 1
                           ? QCoreApplication::translate("app::OpenPreview", "1 element")
                           : QCoreApplication::translate("app::OpenPreview", "%1 elements")
                                 .arg(preview.elementCount);
    QString links =
        preview.linkCount == 1
            ? QCoreApplication::translate("app::OpenPreview", "1 link")
            : QCoreApplication::translate("app::OpenPreview", "%1 links").arg(preview.linkCount);
    return elements + ", " + links;
}

QLabel *addLabel(QVBoxLayout *column, const char *name) {
    // Made without a parent: the column already belongs to the pane, so addWidget makes the label
    // the pane's child, and it is deleted with it.
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(label);
    return label;
}

} // namespace

OpenPreview::OpenPreview(QWidget *parent) : QWidget(parent) {
    setObjectName("openPreview");
    auto *column = new QVBoxLayout(this);
    drawing_ = new QLabel;
    drawing_->setObjectName("previewDrawing");
    drawing_->setFixedSize(DrawingSize, DrawingSize);
    drawing_->setAlignment(Qt::AlignCenter);
    drawing_->setFrameShape(QFrame::StyledPanel);
    drawing_->setAccessibleName(
        QCoreApplication::translate("app::OpenPreview", "Drawing of the selected scheme"));
    column->addWidget(drawing_);
    counts_ = addLabel(column, "previewCounts");
    verdict_ = addLabel(column, "previewVerdict");
    column->addStretch();
    // The left margin stands for both sides: with margins of 9 the width is 200 + 18 = 218. Being
    // fixed, it keeps long verdicts wrapping instead of widening the dialog.
    setFixedWidth(DrawingSize + 2 * column->contentsMargins().left());
}

void OpenPreview::showFile(const QString &path) {
    // Cleared before the early return, so that a folder or a half-typed name does not leave the
    // last file's preview showing.
    drawing_->clear();
    counts_->clear();
    verdict_->clear();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    model::SchemeLocation location;
    location.SetSchemeName(QFileInfo(path).absoluteFilePath());
    render::PairPreview preview = render::previewPair(location, DrawingSize);
    if (!preview.drawing.isNull()) {
        drawing_->setPixmap(QPixmap::fromImage(preview.drawing));
        counts_->setText(countsText(preview));
    }
    if (preview.opensCleanly && preview.problems.isEmpty()) {
        verdict_->setText(QCoreApplication::translate("app::OpenPreview", "Opens cleanly."));
        // Removes the warning colour that an earlier file may have left on the label.
        verdict_->setStyleSheet({});
        return;
    }
    // Reached with problems to list, or with a scheme that does not open; only the latter is
    // coloured as a warning.
    QString heading = preview.opensCleanly
                          ? QCoreApplication::translate("app::OpenPreview", "Opens, but:")
                          : QCoreApplication::translate("app::OpenPreview", "Does not open:");
    verdict_->setText(heading + "\n" + preview.problems.join("\n"));
    verdict_->setStyleSheet(preview.opensCleanly
                                ? QString()
                                : QString("color: %1").arg(warningColour(palette()).name()));
}

OpenPreview *addOpenPreview(QFileDialog &dialog) {
    auto *preview = new OpenPreview(&dialog);
    // The non-native dialog lays itself out on a grid: the pane takes a column of its own
    // beside the list, across all its rows.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    // What Open would open: the file under the selection, or the name typed, which the dialog
    // also fills in when a file is clicked.
    auto follow = [&dialog, preview] { preview->showFile(dialog.selectedFiles().value(0)); };
    // Either signal may come first or both for one click; showFile starts afresh each time, so a
    // repeat does no harm. With nothing selected value(0) is an empty path, which just clears the
    // pane.
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, follow);
    if (auto *name = dialog.findChild<QLineEdit *>("fileNameEdit"))
        QObject::connect(name, &QLineEdit::textChanged, preview, follow);
    return preview;
}

} // namespace app
