// The main window as the editor sees it: the file dialogs, the boxes, and the state of
// the controls that the editor sets and reads.
#include "app/main_window.h"

#include "app/command_actions.h"
#include "app/export_dialogs.h"
#include "app/language.h"
#include "app/open_preview.h"
#include "app/settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWidget>

namespace app {

namespace {

// The open and save dialogs' filters: schemes, by their elements file in any case, or every
// file.
QStringList schemeFilters() {
    // The dialog reads the patterns from the parentheses inside the translated text, so a
    // translation has to keep them unchanged. The first entry is the filter the dialog opens with.
    return {QCoreApplication::translate("Boxes", "Schemes (*.ob *.OB *.Ob *.oB)"),
            QCoreApplication::translate("Boxes", "All files (*)")};
}

// Shared by openFileName and saveFileName. It blocks in the dialog's own event loop and returns
// one path, or nullopt when the user cancels.
std::optional<QString> chooseFile(QWidget *parent, QFileDialog::AcceptMode mode,
                                  const QString &startFolder) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // AnyFile also accepts a name that does not exist yet, which saving needs. Opening uses the
    // same mode, so its result may name a file that is not there.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Save as asks itself before it replaces another pair.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(schemeFilters());
    if (mode == QFileDialog::AcceptOpen)
        addOpenPreview(dialog);
    // The dialogs start in the scheme's folder, or else in the one they last used.
    QString folder = startFolder.isEmpty() ? settings::lastFolder() : startFolder;
    // A folder that is empty or no longer exists is passed over, and the dialog keeps Qt's own
    // starting directory.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
    bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Without a window manager nothing gives the window back its keys.
    parent->activateWindow();
    // Leaving only here, after the activation, gives the keys back on a cancel too. A cancel also
    // leaves the remembered folder as it was.
    if (!chosen)
        return std::nullopt;
    QString file = dialog.selectedFiles().first();
    // Only the directory is kept: for /a/b/x.ob it is /a/b, which the next call with an empty
    // startFolder begins in.
    settings::setLastFolder(QFileInfo(file).absolutePath());
    return file;
}

} // namespace

std::optional<QString> MainWindow::openFileName(const QString &folder) {
    return chooseFile(this, QFileDialog::AcceptOpen, folder);
}

// No default suffix is set, so a name typed without one comes back without one.
std::optional<QString> MainWindow::saveFileName(const QString &folder) {
    return chooseFile(this, QFileDialog::AcceptSave, folder);
}

// Escape or closing the box counts as Cancel and gives false, while Enter gives true through the
// default button.
bool MainWindow::confirm(const QString &question) {
    // As written the question has no title of its own; in a language, the program's name.
    const QString title = currentLanguage() == Language::AsWritten ? QString() : appTitle();
    QMessageBox box(QMessageBox::NoIcon, title, question, QMessageBox::Ok | QMessageBox::Cancel,
                    this);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

platform::SaveChoice MainWindow::askSaveChanges(const QString &question) {
    QMessageBox box(QMessageBox::Warning, appTitle(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    // Each answer has its own letter, so that a key press picks it.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Boxes", "&Save"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Boxes", "&Discard"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Boxes", "&Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // The new labels leave the standard buttons' values alone, so exec still returns Save, Discard
    // or Cancel. Anything but the first two, including Escape and closing the box, ends as Cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return platform::SaveChoice::Save;
    case QMessageBox::Discard:
        return platform::SaveChoice::Discard;
    default:
        return platform::SaveChoice::Cancel;
    }
}

platform::OverwriteChoice MainWindow::askOverwrite(const QString &question) {
    QMessageBox box(QMessageBox::Warning, appTitle(), question, QMessageBox::NoButton, this);
    QPushButton *overwrite = box.addButton(QCoreApplication::translate("Boxes", "&Overwrite"),
                                           QMessageBox::DestructiveRole);
    QPushButton *saveAs =
        box.addButton(QCoreApplication::translate("Boxes", "Save &As"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    cancel->setText(QCoreApplication::translate("Boxes", "&Cancel"));
    // Nothing is lost by the default: another program's pair stays until asked to go.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    // The result of exec is not used, since it identifies only standard buttons reliably. The
    // pointers kept from addButton are compared with clickedButton instead.
    box.exec();
    if (box.clickedButton() == overwrite)
        return platform::OverwriteChoice::Overwrite;
    if (box.clickedButton() == saveAs)
        return platform::OverwriteChoice::SaveAs;
    return platform::OverwriteChoice::Cancel;
}

platform::RestoreChoice MainWindow::askRestore(const QString &question) {
    QMessageBox box(QMessageBox::Question, appTitle(), question, QMessageBox::Yes | QMessageBox::No,
                    this);
    QPushButton *later =
        box.addButton(QCoreApplication::translate("Boxes", "&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box means Later, so dismissing the question neither restores nor
    // discards.
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes))
        return platform::RestoreChoice::Restore;
    if (box.clickedButton() == box.button(QMessageBox::No))
        return platform::RestoreChoice::Discard;
    return platform::RestoreChoice::Later;
}

void MainWindow::showMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::showError(const QString &text, const QString &explanation) {
    QMessageBox box(QMessageBox::Critical, appTitle(), text, QMessageBox::Ok, this);
    box.setInformativeText(explanation);
    box.exec();
}

// True only when the offered button itself was pressed; Ok, Escape and closing the box all
// decline.
bool MainWindow::showErrorOffering(const QString &text, const QString &explanation,
                                   const QString &offer) {
    QMessageBox box(QMessageBox::Critical, appTitle(), text, QMessageBox::Ok, this);
    box.setInformativeText(explanation);
    QPushButton *offered = box.addButton(offer, QMessageBox::AcceptRole);
    // The label changes with each offer, so the object name gives the button a fixed identity.
    offered->setObjectName(QStringLiteral("offeredButton"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == offered;
}

// The details stay folded behind a button that Qt adds to the box; with empty details there is no
// such button.
void MainWindow::showDetails(const QString &text, const QString &details) {
    QMessageBox box(QMessageBox::Information, appTitle(), text, QMessageBox::Ok, this);
    box.setDetailedText(details);
    box.exec();
}

std::optional<platform::ExportChoice>
MainWindow::exportFileName(const QString &suggested, const QStringList &filters,
                           const platform::ExportChoice &initial) {
    return chooseExportFile(this, suggested, filters, initial);
}

bool MainWindow::print(const QString &title, const QString &fileName,
                       const platform::PagePainter &paintPage, bool preview) {
    return printPage(this, title, fileName, paintPage, preview);
}

void MainWindow::releaseMouseCapture() {
    // The grabber can be any widget of this application, and is null when none holds the mouse, in
    // which case nothing happens.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void MainWindow::setSaveEnabled(bool enabled) {
    commands_->action("saveAction")->setEnabled(enabled);
}

// Read by the canvas's onContextMenu handler: while it is false, a request for the context menu
// shows nothing.
void MainWindow::setPopupArmed(bool armed) {
    popupArmed_ = armed;
}

// close() goes through closeEvent, which can refuse, so the window may still be open when this
// returns.
void MainWindow::closeWindow() {
    close();
}

void MainWindow::setPalettePosition(int position) {
    // setValue emits its signal before it returns, so the flag has to be set first for slots to
    // see that the editor caused the move. The rollback restores the previous value, not plain
    // false, so a nested call does not clear the flag early.
    QScopedValueRollback<bool> moving(movingPalette_, true);
    paletteScrollBar_->setValue(position);
}

bool MainWindow::gridChecked() const {
    // The menu action itself holds the state, so there is no second copy to keep in step.
    return viewGridAction_->isChecked();
}

} // namespace app
