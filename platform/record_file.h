#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whole files of fixed-size records, read and written with the run time's message for each
// failure: "File not found", "Invalid filename", "Too many open files", "File access denied",
// "Read beyond end of file", "Disk full" or "I/O error n".

// The whole records at the start of a file, at most maxRecords of them; bytes after the last
// whole record are not read. The file is opened for reading only. A folder, or anything else
// that is not a regular file (a named pipe, a device), gives "File access denied"; a file that
// ends before the records its size promised, "Read beyond end of file".
std::string readRecords(const std::string &path, std::size_t recordSize, std::size_t maxRecords);

// Who owns an existing file and its permission bits, for a new file taking its place.
struct FileOwner {
    mode_t mode;
    uid_t user;
    gid_t group;
};

// Raises the message that opening an existing file for writing gives (a folder, a read-only
// file or file system); nothing when there is no such file yet. Only a regular file is
// replaced: anything else gives "File access denied", and a symbolic link, even a broken one,
// linkedFileMessage, so that a save neither turns a link into a file nor writes through it
// to a file elsewhere.
std::string linkedFileMessage(const std::string &path);
std::optional<FileOwner> checkWritable(const std::string &path);

// The owner and permission bits of the regular file at path that a new file is to replace;
// nothing when there is none (no file, a link, a folder). The bits that would let a program
// run as its owner or group are left out.
std::optional<FileOwner> replacedOwner(const std::string &path);

// Creates or cuts the file, writes bytes, flushes them to disk and closes it, with the owner
// and permission bits of the file it is to replace. A write that stores fewer bytes gives
// "Disk full". On any failure the file is removed again.
void writeNewFile(const std::string &path, std::string_view bytes,
                  const std::optional<FileOwner> &owner);

// Writes bytes at an open file's position; a write that stores fewer gives "Disk full", as
// only a full disk makes a regular file take less.
void writeBytes(int fd, std::string_view bytes, const std::string &path);

// Flushes an open file to disk; a file system that cannot flush has nothing more to store.
void flushFile(int fd, const std::string &path);

// Gives an open file the owner and permission bits of the file it is to replace, as far as
// the file system keeps them.
void takeOwner(int fd, const FileOwner &owner);

// Renames a file over another in the same folder, in one step.
void renameFile(const std::string &from, const std::string &to);

// Flushes a folder's entries to disk, so renames and new names survive a crash.
void flushFolder(const std::string &folder);

// Whether a name is there, of any kind of file, a broken symbolic link included.
bool fileExists(const std::string &path);

// The names in a folder ("" is the working directory), without "." and ".."; none when the
// folder cannot be read.
std::vector<std::string> folderEntries(const std::string &folder);

// The names in a folder ("" is the working directory) of everything but folders (a symbolic
// link is taken for what it points to; a broken one is kept); a folder that cannot be read
// raises the run time's message. With every, all the names of the same listing, folders
// too, go there as well.
std::vector<std::string> nonFolderEntries(const std::string &folder,
                                          std::vector<std::string> *every = nullptr);

// Removes a file if it is there; false, with errno set, when it is still there.
bool removeFile(const std::string &path);

} // namespace platform
