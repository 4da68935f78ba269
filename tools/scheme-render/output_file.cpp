#include "tools/scheme-render/output_file.h"

#include "platform/io_error.h"
#include "platform/run_error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace scheme_render {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void fail(int error, const std::string &path) {
    platform::raiseIoError(error, path);
}

void writeAll(int fd, const QByteArray &bytes, const std::string &path) {
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, at, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            written < 0 ? fail(errno, path) : throw platform::RunError(platform::DiskFull);
        at += written;
        left -= written;
    }
    if (::fsync(fd) != 0)
        fail(errno, path);
}

// Links a written file to its name; an existing file is replaced only when asked, through a
// second name that is renamed over the old file in one step.
void nameFile(const std::string &from, const std::string &path, const std::string &temporary,
              bool replace) {
    int flags = from.starts_with("/proc/") ? AT_SYMLINK_FOLLOW : 0;
    if (!replace) {
        if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), flags) != 0)
            errno == EEXIST ? throw platform::RunError(FileExists) : fail(errno, path);
        return;
    }
    if (from != temporary &&
        ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, temporary.c_str(), flags) != 0)
        fail(errno, path);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        fail(errno, path);
}

// Removes the second name of a write, whatever became of it.
struct Cleanup {
    std::string path;
    ~Cleanup() { ::unlink(path.c_str()); }
};

} // namespace

void writeOutputFile(const QString &path, const QByteArray &bytes, bool replace) {
    QFileInfo info(path);
    std::string name = QFile::encodeName(path).toStdString();
    std::string folder = QFile::encodeName(info.absolutePath()).toStdString();
    std::string temporary =
        folder + "/." + QFile::encodeName(info.fileName()).toStdString() + ".rendering";
    Cleanup cleanup{temporary};
    // A file with no name at all where the file system has them; else a hidden name, which
    // only a kill in the middle of the write can leave behind.
    std::string from;
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) {
        from = "/proc/self/fd/" + std::to_string(fd);
    } else {
        fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0)
            fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        from = temporary;
    }
    Descriptor file(fd);
    if (file.get() < 0)
        fail(errno, name);
    writeAll(file.get(), bytes, name);
    nameFile(from, name, temporary, replace);
}

} // namespace scheme_render
