#pragma once

#include "model/fragment.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <string>

class QMimeData;

namespace app {

inline constexpr const char *PngType = "image/png";
inline constexpr const char *SvgType = "image/svg+xml";

// A fragment in the clipboard's forms: its records in our own type, so that any editor pastes
// exactly them; the picture of just its items as PNG and SVG, for other programs; and the
// records as plain text in scheme-tool's dump form.
std::unique_ptr<QMimeData> fragmentData(const model::Fragment &fragment, const QByteArray &png,
                                        const QByteArray &svg);

// A picture alone, as PNG and SVG.
std::unique_ptr<QMimeData> pictureData(const QByteArray &png, const QByteArray &svg);

// The fragment the clipboard holds; none when it holds none of ours. Damaged records raise
// model::DamagedFragment.
std::optional<model::Fragment> clipboardFragment(const QMimeData *data);

} // namespace app
