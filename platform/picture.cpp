#include "platform/picture.h"

#include "platform/bmp_rows.h"
#include "platform/code_page.h"
#include "platform/run_error.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

namespace {

QByteArray readImageFile(std::string_view fileName) {
    std::string path = toUtf8Path(fileName);
    errno = 0;
    std::unique_ptr<FILE, int (*)(FILE *)> file(
        path.empty() ? nullptr : std::fopen(path.c_str(), "rb"), &std::fclose);
    int openError = path.empty() ? ENOENT : errno;
    QByteArray bytes;
    if (file) {
        char chunk[65536];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
            bytes.append(chunk, static_cast<qsizetype>(got));
        if (std::ferror(file.get()))
            openError = errno ? errno : EIO;
        else
            return bytes;
    }
    QString fullName =
        path.empty() ? QString() : QDir::current().absoluteFilePath(toUnicode(fileName));
    throw RunError("Cannot open file \"" + fullName.toStdString() + "\". " +
                   std::strerror(openError));
}

} // namespace

Bitmap decodeBmp(const QByteArray &bytes) {
    if (std::optional<Bitmap> plain = decodePlainBmp(bytes))
        return *std::move(plain);
    if (rowsCutShort(bytes))
        throw RunError(BitmapNotValid);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw RunError(BitmapNotValid);
    return Bitmap::fromImage(image);
}

void Picture::LoadFromFile(std::string_view fileName) {
    bitmap_ = decodeBmp(readImageFile(fileName));
}

} // namespace platform
