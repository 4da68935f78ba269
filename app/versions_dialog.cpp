/*
 * Lists the kept versions in a modal dialog and returns the path of the one picked; the restoring
 * itself is left to the caller. Each version is read once while the list is filled, for its line
 * and its readable flag, and again when it is shown as the current row, for its drawing and notes.
 * A list row is also the index into versions_ and readable_, so all three must keep the same order
 * and length.
 */
#include "app/versions_dialog.h"

#include "app/phrases.h"
#include "platform/run_error.h"
#include "render/pair_preview.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

// The side of the square the chosen version's drawing is fitted into.
constexpr int VersionDrawingSize = 200;

// The division turns microseconds into the milliseconds Qt expects: 2500000 becomes 2500, which is
// 2.5 seconds after the epoch. The text is in local time, and two versions kept within one second
// read the same.
QString keptAt(const model::StoredVersion &version) {
    return QDateTime::fromMSecsSinceEpoch(version.time / 1000)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The version's drawing and counts, and which files of the pair were there when it was kept;
// a version that cannot be read shows why instead.
struct VersionLook {
    render::PairPreview preview;
    // Empty means the version was read; itemText, the readable flags and the notes all go by this.
    QString error;
    // These two flags matter only while error is empty, since itemText tests the error first.
    bool hadElements = true;
    bool hadLinks = true;
};

// A RunError from reading, from building the scheme or from drawing becomes text in the result, so
// one bad version does not stop the others from being listed. Any other exception passes through
// to the caller.
VersionLook lookAt(const model::StoredVersion &version) {
    VersionLook look;
    try {
        const model::VersionContents contents = model::readVersion(version.path);
        look.hadElements = contents.elements.has_value();
        look.hadLinks = contents.links.has_value();
        model::Scheme scheme = model::schemeOfVersion(contents);
        // Reached only once both the reading and the building of the scheme have succeeded.
        look.preview.opensCleanly = true;
        render::drawPreview(look.preview, scheme, VersionDrawingSize);
    } catch (const platform::RunError &error) {
        look.error = QString::fromStdString(error.what());
    }
    return look;
}

QString itemText(const model::StoredVersion &version, const VersionLook &look) {
    if (!look.error.isEmpty())
        return QCoreApplication::translate("app::VersionsDialog", "%1 — cannot be read: %2")
            .arg(keptAt(version), look.error);
    // A file that was not there is said so, not counted as empty: restoring such a version
    // and saving it writes that file empty.
    const QString elements =
        look.hadElements ? phrases::elements(look.preview.elementCount)
                         : QCoreApplication::translate("app::VersionsDialog", "no elements file");
    const QString links = look.hadLinks
                              ? phrases::links(look.preview.linkCount)
                              : QCoreApplication::translate("app::VersionsDialog", "no links file");
    // All the values go into one arg call. With chained calls, a %2 inside the first value would
    // be taken for a place marker and replaced.
    return QCoreApplication::translate("app::VersionsDialog", "%1 — %2, %3")
        .arg(keptAt(version), elements, links);
}

} // namespace

// The reverse iterators turn the list round, so the caller must pass the versions oldest first.
// The widgets are made without a parent; the layouts give them to the dialog, which deletes them.
VersionsDialog::VersionsDialog(QWidget *parent, const QString &name,
                               const std::vector<model::StoredVersion> &versions)
    : QDialog(parent), versions_(versions.rbegin(), versions.rend()) {
    setObjectName("versionsDialog");
    setWindowTitle(
        QCoreApplication::translate("app::VersionsDialog", "Earlier Versions of %1").arg(name));
    auto *column = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    list_ = new QListWidget;
    list_->setObjectName("versionsList");
    list_->setAccessibleName(
        QCoreApplication::translate("app::VersionsDialog", "Earlier versions"));
    list_->setAccessibleDescription(QCoreApplication::translate(
        "app::VersionsDialog", "The versions kept before each save, newest first"));
    list_->setMinimumWidth(320);
    row->addWidget(list_, 1);
    auto *side = new QVBoxLayout;
    row->addLayout(side);
    drawing_ = new QLabel;
    drawing_->setObjectName("versionDrawing");
    drawing_->setFixedSize(VersionDrawingSize, VersionDrawingSize);
    drawing_->setAlignment(Qt::AlignCenter);
    drawing_->setFrameShape(QFrame::StyledPanel);
    drawing_->setAccessibleName(
        QCoreApplication::translate("app::VersionsDialog", "Drawing of the chosen version"));
    side->addWidget(drawing_);
    notes_ = new QLabel;
    notes_->setObjectName("versionNotes");
    notes_->setWordWrap(true);
    side->addWidget(notes_);
    side->addStretch();

    auto *buttons = new QDialogButtonBox;
    restore_ = buttons->addButton(QCoreApplication::translate("app::VersionsDialog", "&Restore"),
                                  QDialogButtonBox::AcceptRole);
    restore_->setObjectName("restoreButton");
    restore_->setDefault(true);
    buttons->addButton(QCoreApplication::translate("app::VersionsDialog", "Cancel"),
                       QDialogButtonBox::RejectRole);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    for (const model::StoredVersion &version : versions_) {
        // Only the line and the flag are kept; the drawing made here is dropped, so a long list
        // does not hold a picture for each version.
        VersionLook look = lookAt(version);
        list_->addItem(itemText(version, look));
        readable_.push_back(look.error.isEmpty());
    }
    // Must follow the loop, because it measures the items already in the list.
    fitListToItems();
    if (versions_.empty()) {
        notes_->setText(QCoreApplication::translate("app::VersionsDialog",
                                                    "No earlier version of %1 has been kept yet.")
                            .arg(name));
        list_->setEnabled(false);
    }
    // Connected after the loop, so that showChosen cannot run while readable_ is still shorter
    // than the list.
    connect(list_, &QListWidget::currentRowChanged, this, [this] { showChosen(); });
    // Activating an item, by Enter or a double click for example, does not go through the Restore
    // button, so the button's state is checked here to keep an unreadable version from being
    // accepted.
    connect(list_, &QListWidget::itemActivated, this, [this] {
        if (restore_->isEnabled())
            accept();
    });
    list_->setCurrentRow(versions_.empty() ? -1 : 0);
    // With an empty list the row is already -1 and no change is signalled, so this direct call is
    // what disables Restore. It then returns early and leaves the note set above in place.
    showChosen();
    list_->setFocus();
}

// Restore follows the flag recorded when the list was filled, while the drawing and notes come
// from a fresh reading of the file.
void VersionsDialog::showChosen() {
    const int row = list_->currentRow();
    // A version that cannot be read has nothing to restore; the notes say why.
    restore_->setEnabled(row >= 0 && readable_[std::size_t(row)]);
    if (row < 0)
        return;
    VersionLook look = lookAt(versions_[std::size_t(row)]);
    drawing_->setPixmap(QPixmap::fromImage(look.preview.drawing));
    notes_->setText(look.error.isEmpty() ? look.preview.problems.join("\n") : look.error);
}

// Wide enough for the longest line, so that a time and its counts are never cut, up to a
// width that still fits beside the drawing on a small screen.
void VersionsDialog::fitListToItems() {
    const int scrollBar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Adds the frame on both sides, room for a vertical scroll bar and a little slack. A widest
    // line of 400 with a frame of 1 and a bar of 16 gives 426; a line of 700 is held to 640.
    const int wanted = list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + scrollBar + 8;
    list_->setMinimumWidth(std::clamp(wanted, 320, 640));
}

// The row is tested before it is used as an index, since -1 cast to size_t would be a huge number.
std::optional<std::string> VersionsDialog::chosen() const {
    const int row = list_->currentRow();
    if (row < 0 || !readable_[std::size_t(row)])
        return std::nullopt;
    return versions_[std::size_t(row)].path;
}

std::optional<std::string> chooseEarlierVersion(QWidget *parent, const QString &name,
                                                const std::vector<model::StoredVersion> &versions) {
    VersionsDialog dialog(parent, name, versions);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The list's current row outlives exec, as the dialog is only hidden by then and is destroyed
    // on return.
    return dialog.chosen();
}

} // namespace app
