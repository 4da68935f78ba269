// The canvas's clipboard: copy, cut, paste and duplicate of the selection, and its picture.
#include "app/canvas_input.h"

#include "app/clipboard_forms.h"
#include "app/error_box.h"
#include "render/fragment_picture.h"
#include "render/scheme_export.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace app {

namespace {

// One picture in two forms, pixels and vectors, for programs that accept one or the other.
struct PictureForms {
    QByteArray png;
    QByteArray svg;
};

// The fragment's picture as the canvas draws it; a picture that cannot be loaded is reported
// as the canvas reports it.
PictureForms pictureOf(const model::Fragment &fragment, SharedImage &image,
                       platform::Dialogs &dialogs) {
    // Both renderings report into this one object, and it is shown after both are done.
    render::Reports reports;
    PictureForms forms{
        render::pngBytes(render::fragmentBitmap(fragment, *image.image, image.failures, reports)),
        render::fragmentSvg(fragment, *image.image, image.failures, reports)};
    showReports(dialogs, reports);
    return forms;
}

void setClipboard(std::unique_ptr<QMimeData> data) {
    // The clipboard takes ownership of the data, so the unique_ptr has to let go of it.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace

void CanvasInput::putOnClipboard(const model::Fragment &fragment) {
    // The picture is finished before the clipboard is touched; until then the old contents stay.
    PictureForms picture = pictureOf(fragment, image_, window_.dialogs);
    setClipboard(fragmentData(fragment, picture.png, picture.svg));
}

void CanvasInput::copy() {
    run([&] {
        model::Fragment fragment = edit::selectedFragment(editing_);
        // Without a selected element the clipboard keeps what it has.
        if (fragment.ElementCount > 0)
            putOnClipboard(fragment);
    });
}

void CanvasInput::cut() {
    run([&] {
        // Tested before anything is deleted, so that a selection with no elements is neither cut
        // nor copied.
        if (edit::selectedFragment(editing_).ElementCount == 0)
            return;
        // With no fragment returned the clipboard is left alone; it is filled after the cut has
        // gone through.
        if (std::optional<model::Fragment> fragment = edit::cutSelection(editing_))
            putOnClipboard(*fragment);
    });
}

void CanvasInput::paste() {
    run([&] {
        // Empty when the clipboard holds no fragment that can be read; then nothing is pasted and
        // no step is made here.
        std::optional<model::Fragment> fragment =
            clipboardFragment(QGuiApplication::clipboard()->mimeData());
        if (fragment)
            edit::pasteFragment(editing_, *fragment, pointer_, edit::StepKind::Paste);
    });
}

void CanvasInput::duplicate() {
    run([&] {
        // No point is passed even when the pointer is over the canvas, unlike in paste. The
        // clipboard is neither read nor written.
        edit::pasteFragment(editing_, edit::selectedFragment(editing_), std::nullopt,
                            edit::StepKind::Duplicate);
    });
}

void CanvasInput::copyAsPicture() {
    run([&] {
        model::Fragment fragment = edit::selectedFragment(editing_);
        // With elements selected the picture shows just the fragment, and the whole canvas is not
        // drawn. Unlike putOnClipboard, this hands over the picture without the fragment itself.
        if (fragment.ElementCount > 0) {
            PictureForms picture = pictureOf(fragment, image_, window_.dialogs);
            setClipboard(pictureData(picture.png, picture.svg));
            return;
        }
        render::Reports reports;
        // One view serves both forms, so that the PNG and the SVG agree on whether the grid is
        // shown.
        render::SchemeView view{window_.controls.gridChecked()};
        QByteArray png = render::pngBytes(
            render::schemeBitmap(tables_, view, *image_.image, image_.failures, reports));
        render::ExportSettings svgSettings{render::ExportFormat::Svg, 1, view, QString()};
        QByteArray svg =
            render::exportScheme(tables_, svgSettings, *image_.image, image_.failures, reports);
        showReports(window_.dialogs, reports);
        setClipboard(pictureData(png, svg));
    });
}

} // namespace app
