/*
 * Reads and writes whole files through POSIX calls and raises the run time's message when one
 * fails. The owner that checkWritable or replacedOwner reads is what writeNewFile and takeOwner
 * apply, so it has to be fetched before the old file is replaced. For a replacement to survive a
 * crash, its bytes are flushed first, then it is renamed, then its folder is flushed. Failures
 * travel in errno, which has to be read before another call can change it.
 */
#include "platform/record_file.h"

#include "platform/file_calls.h"
#include "platform/io_error.h"
#include "platform/regular_file.h"
#include "platform/run_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Descriptor openFile(const std::string &path, int flags, mode_t mode = 0) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0)
        raiseIoError(errno, path);
    return Descriptor(fd);
}

// A read may return fewer bytes than asked for, so reading goes on from where the last one
// stopped. An interrupted read is tried again; zero bytes means the file ends before size was
// reached.
void readExactly(int fd, char *buffer, std::size_t size, const std::string &path) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = fileCalls().read(fd, buffer + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            raiseIoError(errno, path);
        if (got == 0)
            throw RunError(ReadBeyondEnd);
        done += static_cast<std::size_t>(got);
    }
}

void writeFile(const std::string &path, std::string_view bytes,
               const std::optional<FileOwner> &owner) {
    Descriptor file = openFile(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
    // Done before the first byte is written, so that the contents do not sit under the creation
    // mode meanwhile.
    if (owner)
        takeOwner(file.get(), *owner);
    writeBytes(file.get(), bytes, path);
    flushFile(file.get(), path);
    // Closed by hand because the destructor would drop an error that close reports.
    if (file.close() != 0)
        raiseIoError(errno, path);
}

} // namespace

std::string readRecords(const std::string &path, std::size_t recordSize, std::size_t maxRecords) {
    struct stat status;
    Descriptor file(openRegularFile(path, &status));
    if (file.get() < 0)
        raiseIoError(errno, path);
    // recordSize must not be zero. With 1050 bytes, records of 100 and a maximum of 8, 10 whole
    // records fit and 800 bytes are read.
    std::size_t records = static_cast<std::size_t>(status.st_size) / recordSize;
    std::string bytes(std::min(records, maxRecords) * recordSize, '\0');
    readExactly(file.get(), bytes.data(), bytes.size(), path);
    return bytes;
}

std::optional<FileOwner> checkWritable(const std::string &path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        raiseIoError(errno, path);
    }
    if (S_ISLNK(status.st_mode)) {
        // A link that cannot be followed, such as a loop, gives the system's message for it.
        if (::stat(path.c_str(), &status) != 0 && errno != ENOENT)
            raiseIoError(errno, path);
        throw RunError(linkedFileMessage(path));
    }
    if (!S_ISREG(status.st_mode))
        raiseIoError(EACCES, path);
    // Opening is the test: without O_CREAT or O_TRUNC it leaves the contents alone, and the
    // descriptor closes at the end of the statement. O_NONBLOCK avoids a wait should the name have
    // become a pipe since lstat.
    openFile(path, O_WRONLY | O_NONBLOCK);
    return FileOwner{status.st_mode, status.st_uid, status.st_gid};
}

std::optional<FileOwner> replacedOwner(const std::string &path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // 04755 becomes 0755: the set-user and set-group bits go, the sticky bit stays.
    return FileOwner{status.st_mode & 01777, status.st_uid, status.st_gid};
}

void writeNewFile(const std::string &path, std::string_view bytes,
                  const std::optional<FileOwner> &owner) {
    try {
        writeFile(path, bytes, owner);
    } catch (const RunError &) {
        // The descriptor is closed by now, and the first error is passed on whatever the removal
        // returns.
        removeFile(path);
        throw;
    }
}

void writeBytes(int fd, std::string_view bytes, const std::string &path) {
    if (bytes.empty())
        return;
    ssize_t put;
    // Only a write interrupted before it stored anything is repeated; a short one is not
    // continued.
    do
        put = fileCalls().write(fd, bytes.data(), bytes.size());
    while (put < 0 && errno == EINTR);
    if (put < 0)
        raiseIoError(errno, path);
    if (static_cast<std::size_t>(put) < bytes.size())
        throw RunError(DiskFull);
}

void flushFile(int fd, const std::string &path) {
    if (fileCalls().fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        raiseIoError(errno, path);
}

// The owner goes first, as changing it can clear set-user and set-group bits that fchmod then puts
// back.
void takeOwner(int fd, const FileOwner &owner) {
    // Some file systems keep neither owners nor permission bits; the contents matter.
    [[maybe_unused]] int ignored = ::fchown(fd, owner.user, owner.group);
    ::fchmod(fd, owner.mode & 07777);
}

void renameFile(const std::string &from, const std::string &to) {
    if (fileCalls().rename(from.c_str(), to.c_str()) != 0)
        raiseIoError(errno, to);
}

void flushFolder(const std::string &folder) {
    Descriptor handle =
        openFile(folder.empty() ? std::string(".") : folder, O_RDONLY | O_DIRECTORY);
    flushFile(handle.get(), folder);
}

std::string linkedFileMessage(const std::string &path) {
    return "Cannot save to \"" + path + "\": it is a symbolic link";
}

bool fileExists(const std::string &path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

std::vector<std::string> folderEntries(const std::string &folder) {
    std::vector<std::string> names;
    DIR *listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(std::move(name));
    }
    ::closedir(listing);
    return names;
}

namespace {

// Whether an entry is a folder or a link to one; the listing's type says so without a look at
// the entry, except for links and file systems that do not give it.
bool isFolderEntry(int folderDescriptor, const dirent &entry) {
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    // Flags of 0 follow the link; a broken one fails here and so counts as no folder.
    struct stat status;
    return ::fstatat(folderDescriptor, entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::vector<std::string> nonFolderEntries(const std::string &folder,
                                          std::vector<std::string> *every) {
    const std::string path = folder.empty() ? "." : folder;
    DIR *listing = ::opendir(path.c_str());
    if (!listing)
        raiseIoError(errno, folder);
    std::vector<std::string> names;
    for (;;) {
        // A null entry means either the end or a failure, and only errno tells them apart. It is
        // cleared on each round because fstatat in isFolderEntry may have set it.
        errno = 0;
        const dirent *entry = ::readdir(listing);
        if (!entry)
            break;
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (every)
            every->push_back(name);
        if (!isFolderEntry(::dirfd(listing), *entry))
            names.push_back(std::move(name));
    }
    // Kept before closedir can change errno.
    const int error = errno;
    ::closedir(listing);
    if (error != 0)
        raiseIoError(error, folder);
    return names;
}

bool removeFile(const std::string &path) {
    return fileCalls().unlink(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace platform
