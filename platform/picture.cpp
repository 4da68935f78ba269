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
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void raiseCannotOpen(const std::string &path, int error) {
    QString fullName =
        path.empty() ? QString() : QDir::current().absoluteFilePath(QString::fromStdString(path));
    throw RunError(std::string(CannotOpenFile) + " \"" + fullName.toStdString() + "\". " +
                   std::strerror(error));
}

// The size of the picture in the header Qt's reader has read, or nothing when it is not a
// picture that may be shown. The reader gives a picture stored from the top down with its
// header's negative height.
std::optional<QSize> shownSize(QImageReader &reader) {
    QSize told = reader.size();
    qint64 width = told.width(), height = std::abs(qint64(told.height()));
    if (width <= 0 || height <= 0 || width * height > MaxPicturePixels)
        return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

// The UTF-8 path of a picture: a relative name in the first folder that has it, else in the
// first folder; with no folders, as given.
std::string picturePath(std::string_view fileName, const QStringList &folders) {
    std::string path = toUtf8Path(fileName);
    if (path.empty() || path.front() == '/' || folders.isEmpty())
        return path;
    auto inFolder = [&](const QString &folder) {
        std::string name = QFile::encodeName(folder).toStdString();
        return name.ends_with('/') ? name + path : name + "/" + path;
    };
    for (const QString &folder : folders) {
        std::string candidate = inFolder(folder);
        struct stat status;
        if (::stat(candidate.c_str(), &status) == 0)
            return candidate;
    }
    return inFolder(folders.front());
}

// Qt's BMP reader over the bytes in the buffer, refusing a picture that is too large from its
// header; gives the picture's size.
QSize openCheckedReader(QBuffer &buffer, QImageReader &reader, const QByteArray &bytes) {
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setFormat("bmp");
    reader.setAutoDetectImageFormat(false);
    std::optional<QSize> size = shownSize(reader);
    if (!size)
        throw RunError(BitmapNotValid);
    return *size;
}

// The picture decoded into an image that is cleared first, so that pixels the file does not
// give (a run-length picture that skips or ends early) are colour 0, never what the memory
// held. Qt's reader fills the image it is given when the format matches, by default the one
// its header tells; otherwise it makes its own, and the result is empty with the format that
// the reader wanted.
QImage decodeIntoCleared(const QByteArray &bytes, QImage::Format &wanted,
                         QImage::Format format = QImage::Format_Invalid) {
    QBuffer buffer;
    QImageReader reader;
    QSize size = openCheckedReader(buffer, reader, bytes);
    QImage image(size, format == QImage::Format_Invalid ? reader.imageFormat() : format);
    if (image.isNull())
        throw RunError(BitmapNotValid);
    image.fill(0);
    const uchar *cleared = image.constBits();
    if (!reader.read(&image) || image.isNull())
        throw RunError(BitmapNotValid);
    wanted = image.format();
    return image.constBits() == cleared ? image : QImage();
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
    QImage::Format wanted = QImage::Format_Invalid;
    QImage image = decodeIntoCleared(bytes, wanted);
    if (image.isNull())
        image = decodeIntoCleared(bytes, wanted, wanted);
    if (image.isNull())
        throw RunError(BitmapNotValid);
    return Bitmap::fromImage(image);
}

void Picture::LoadFromFile(std::string_view fileName) {
    auto load = [&] { return decodeBmp(readImageFile(picturePath(fileName, folders_))); };
    bitmap_ = cache_ ? cache_->bitmapOf(fileName, load) : std::make_shared<const Bitmap>(load());
}

} // namespace platform
