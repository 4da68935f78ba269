#include "platform/picture.h"

#include "platform/bmp_rows.h"
#include "platform/code_page.h"
#include "platform/regular_file.h"
#include "platform/run_error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void raiseCannotOpen(const std::string &path, int error) {
    QString fullName =
        path.empty() ? QString() : QDir::current().absoluteFilePath(QString::fromStdString(path));
    throw RunError("Cannot open file \"" + fullName.toStdString() + "\". " + std::strerror(error));
}

// The UTF-8 path of a picture: a relative name in the first folder that has it, else in the
// first folder; with no folders, as given.
std::string picturePath(std::string_view fileName, const QStringList &folders) {
    std::string path = toUtf8Path(fileName);
    if (path.empty() || path.front() == '/' || folders.isEmpty())
        return path;
    for (const QString &folder : folders) {
        std::string inFolder = QFile::encodeName(folder).toStdString() + "/" + path;
        struct stat status;
        if (::stat(inFolder.c_str(), &status) == 0)
            return inFolder;
    }
    return QFile::encodeName(folders.front()).toStdString() + "/" + path;
}

// Qt's BMP reader over the bytes in the buffer, refusing a picture that is too large from its
// header.
void openCheckedReader(QBuffer &buffer, QImageReader &reader, const QByteArray &bytes) {
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setFormat("bmp");
    reader.setAutoDetectImageFormat(false);
    QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxPicturePixels)
        throw RunError(BitmapNotValid);
}

// Refuses a picture by the size in its header, before the rest of it is read. The common
// header is read here; any other is left to the image reader.
void checkPictureSize(const QByteArray &start) {
    if (std::optional<std::int64_t> pixels = plainBmpPixels(start)) {
        if (*pixels > MaxPicturePixels)
            throw RunError(BitmapNotValid);
        return;
    }
    QBuffer buffer;
    QImageReader reader;
    openCheckedReader(buffer, reader, start);
}

// The bytes of a picture file. A file larger than any real picture is refused unread.
QByteArray readImageFile(const std::string &path) {
    struct stat status;
    Descriptor file(path.empty() ? -1 : openRegularFile(path, &status));
    if (file.get() < 0)
        raiseCannotOpen(path, path.empty() ? ENOENT : errno);
    if (status.st_size > MaxPictureFileSize)
        throw RunError(BitmapNotValid);
    // Read up to the size the file had when it was opened, so that the usual picture takes one
    // call; a file that tells no size is read up to its end.
    constexpr qsizetype Chunk = 65536;
    const qsizetype expected = static_cast<qsizetype>(status.st_size);
    QByteArray bytes;
    while (expected == 0 || bytes.size() < expected) {
        const qsizetype have = bytes.size();
        const qsizetype want = expected == 0 ? Chunk : std::min(expected - have, Chunk);
        bytes.resize(have + want);
        ssize_t got = ::read(file.get(), bytes.data() + have, static_cast<std::size_t>(want));
        bytes.resize(have + std::max<qsizetype>(got, 0));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            raiseCannotOpen(path, errno);
        if (got == 0)
            break;
        if (have == 0)
            checkPictureSize(bytes);
        if (bytes.size() > MaxPictureFileSize) // a file of no told size that is too long
            throw RunError(BitmapNotValid);
    }
    return bytes;
}

} // namespace

Bitmap decodeBmp(const QByteArray &bytes) {
    if (std::optional<Bitmap> plain = decodePlainBmp(bytes)) {
        // The file's size already bounds a plain bitmap; the pixel limit holds for every kind.
        if (qint64(plain->width()) * plain->height() > MaxPicturePixels)
            throw RunError(BitmapNotValid);
        return *std::move(plain);
    }
    if (rowsCutShort(bytes))
        throw RunError(BitmapNotValid);
    QBuffer buffer;
    QImageReader reader;
    openCheckedReader(buffer, reader, bytes);
    QImage image = reader.read();
    if (image.isNull())
        throw RunError(BitmapNotValid);
    return Bitmap::fromImage(image);
}

void Picture::LoadFromFile(std::string_view fileName) {
    bitmap_ = decodeBmp(readImageFile(picturePath(fileName, folders_)));
}

} // namespace platform
