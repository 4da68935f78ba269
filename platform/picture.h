#pragma once

#include "platform/bitmap.h"
#include "platform/run_error.h"

#include <QByteArray>

#include <string_view>

namespace platform {

inline constexpr const char *BitmapNotValid = "Bitmap image is not valid";

// A Windows bitmap decoded from the bytes of a file; anything else raises
// "Bitmap image is not valid".
Bitmap decodeBmp(const QByteArray &bytes);

// The image object: loads a Windows bitmap by its 8-bit file name. A file that cannot be
// opened raises "Cannot open file" with the full name in double quotes and the reason.
class Picture {
public:
    void LoadFromFile(std::string_view fileName);
    const Bitmap &bitmap() const { return bitmap_; }
    int Width() const { return bitmap_.width(); }
    int Height() const { return bitmap_.height(); }

private:
    Bitmap bitmap_;
};

} // namespace platform
