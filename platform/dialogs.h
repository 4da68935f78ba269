#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;

namespace platform {

// The answers to the question whether to save changes first.
enum class SaveChoice { Save, Discard, Cancel };

// The answers to the question before Save replaces a pair that another program changed.
enum class OverwriteChoice { Overwrite, SaveAs, Cancel };

// The answers to the question whether to restore a scheme kept for recovery.
enum class RestoreChoice { Restore, Discard, Later };

// What the export dialog gives back: the file name as chosen or typed, the filter chosen (its
// place in the list of filters) and the scale of a PNG.
struct ExportChoice {
    QString fileName;
    int filter = 0;
    int scale = 1;
};

// Paints one page with a painter whose page box is given in the painter's units.
using PagePainter = std::function<void(QPainter &painter, const QRectF &page)>;

// The dialogs and boxes the editor opens, and the mouse capture it releases before a box.
// The Qt main window implements them; tests use a scripted fake.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The open and save file dialogs, showing schemes (files ending in ".ob", in any case)
    // or all files, and starting in folder, or where they were last used when it is empty; no
    // value when cancelled.
    virtual std::optional<QString> openFileName(const QString &folder) = 0;
    virtual std::optional<QString> saveFileName(const QString &folder) = 0;
    // The question box with OK and Cancel, OK the default, no icon and an empty title;
    // true for OK.
    virtual bool confirm(const QString &question) = 0;
    // The question whether to save changes first: Save (the default), Discard and Cancel,
    // titled with the application's title; Esc and the close box are Cancel.
    virtual SaveChoice askSaveChanges(const QString &question) = 0;
    // The question before Save replaces a pair another program changed: Overwrite, Save As
    // and Cancel (the default), titled with the application's title; Esc and the close box
    // are Cancel.
    virtual OverwriteChoice askOverwrite(const QString &question) = 0;
    // The question whether to restore a scheme kept for recovery: Yes (the default) restores,
    // No discards the copy, Later keeps it for the next start; Esc and the close box are Later,
    // so that no copy is lost by a key pressed to put the question off.
    virtual RestoreChoice askRestore(const QString &question) = 0;
    // The plain message box titled with the application's title, one OK button.
    virtual void showMessage(const QString &text) = 0;
    // The error box: stop icon, one OK button, titled with the application's title; the
    // explanation under the message says which file, why, and what to do.
    virtual void showError(const QString &text, const QString &explanation) = 0;
    // The error box with a second button, offering a way on; true when that button is chosen,
    // false for OK (the default), Esc and the close box.
    virtual bool showErrorOffering(const QString &text, const QString &explanation,
                                   const QString &offer) = 0;
    // The plain message box with a longer text the user can unfold, scroll and copy.
    virtual void showDetails(const QString &text, const QString &details) = 0;
    virtual void releaseMouseCapture() = 0;
    // The export dialog: a save dialog on the suggested file, offering the filters with the
    // one of initial chosen and a PNG scale of 1, 2 or 4; it asks before it lets an existing
    // file be chosen. No value when cancelled.
    virtual std::optional<ExportChoice> exportFileName(const QString &suggested,
                                                       const QStringList &filters,
                                                       const ExportChoice &initial) = 0;
    // Prints one page through the print dialog, or through the print preview first; the
    // title names the print job, and printing to a file offers fileName. Nothing is printed
    // when the dialog is cancelled; true when the page went to the printer.
    virtual bool print(const QString &title, const QString &fileName, const PagePainter &paintPage,
                       bool preview) = 0;
};

} // namespace platform
