/*
 * Packs a picture, or a fragment with its picture and text, into one QMimeData, and reads a
 * fragment back from its own format alone, ignoring the text and pictures.
 */
#include "app/clipboard_forms.h"

#include "model/record_text.h"

#include <QMimeData>
#include <QString>

namespace app {

std::unique_ptr<QMimeData> pictureData(const QByteArray &png, const QByteArray &svg) {
    auto data = std::make_unique<QMimeData>();
    data->setData(PngType, png);
    data->setData(SvgType, svg);
    return data;
}

std::unique_ptr<QMimeData> fragmentData(const model::Fragment &fragment, const QByteArray &png,
                                        const QByteArray &svg) {
    std::unique_ptr<QMimeData> data = pictureData(png, svg);
    data->setData(model::FragmentMimeType, model::encodeFragment(fragment));
    data->setText(QString::fromStdString(model::recordsText(fragment)));
    return data;
}

std::optional<model::Fragment> clipboardFragment(const QMimeData *data) {
    // Without the format check, data() would return an empty array for another program's
    // clipboard, and decodeFragment would run on that.
    if (!data || !data->hasFormat(model::FragmentMimeType))
        return std::nullopt;
    return model::decodeFragment(data->data(model::FragmentMimeType));
}

} // namespace app
