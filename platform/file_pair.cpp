#include "platform/file_pair.h"

#include "platform/file_calls.h"
#include "platform/io_error.h"
#include "platform/record_file.h"
#include "platform/regular_file.h"
#include "platform/run_error.h"
#include "platform/shown_text.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// The journal holds the number of the process that wrote it, then the two files, each after a
// mark saying whether it replaces an old file ('1') or creates a new one ('0'); each field ends
// in a zero byte, which no file name holds. The process number is part of that process's
// temporary and backup names, so two programs never write the same temporary file.
constexpr std::size_t MaxJournalSize = 8192;
constexpr std::size_t MaxOwnerDigits = 10;
constexpr auto LockWait = std::chrono::seconds(5);
constexpr auto LockRetry = std::chrono::milliseconds(2);

struct Entry {
    std::string name;
    bool hadOld;
};

using Entries = std::array<Entry, 2>;

struct Journal {
    std::string owner; // the process number, in digits
    Entries entries;
};

std::string pathIn(const FilePair &pair, const std::string &name) {
    return pair.folder + name;
}

std::string thisProcess() {
    return std::to_string(::getpid());
}

std::string temporaryPath(const FilePair &pair, const std::string &name, const std::string &owner) {
    return pathIn(pair, "." + name + "." + owner + ".new");
}

std::string backupPath(const FilePair &pair, const std::string &name, const std::string &owner) {
    return pathIn(pair, "." + name + "." + owner + ".old");
}

std::string journalText(const Journal &journal) {
    std::string text = journal.owner + '\0';
    for (const Entry &entry : journal.entries)
        text += (entry.hadOld ? '1' : '0') + entry.name + '\0';
    return text;
}

bool isOwner(std::string_view text) {
    return !text.empty() && text.size() <= MaxOwnerDigits &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<Entry> parseEntry(std::string_view text) {
    if (text.size() < 2 || (text[0] != '0' && text[0] != '1'))
        return std::nullopt;
    return Entry{std::string(text.substr(1)), text[0] == '1'};
}

// The fields of a journal; nothing when it does not end in the zero byte of its third field.
std::optional<std::array<std::string_view, 3>> journalFields(std::string_view text) {
    std::array<std::string_view, 3> fields;
    for (std::string_view &field : fields) {
        std::size_t end = text.find('\0');
        if (end == std::string_view::npos)
            return std::nullopt;
        field = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    if (!text.empty())
        return std::nullopt;
    return fields;
}

// A journal that names anything but this pair's own files was not written by a replacement of
// this pair: it is never acted on, and said once on standard error.
void reportForeignJournal(const std::string &path, const std::string &text) {
    static std::mutex guard;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> lock(guard);
    if (reported.insert(path + '\0' + text).second)
        std::cerr << "scheme-editor: ignoring " << shownText(path)
                  << ": it names files of another pair\n";
}

// Whether text is the start of a journal this pair's replacement writes: one that a crash cut
// short.
bool isCutShort(std::string_view text, const FilePair &pair) {
    std::size_t end = text.find('\0');
    std::string_view owner = text.substr(0, end);
    if (owner.size() > MaxOwnerDigits || owner.find_first_not_of("0123456789") != owner.npos)
        return false;
    if (end == std::string_view::npos)
        return true;
    std::string_view rest = text.substr(end + 1);
    for (char firstMark : {'0', '1'})
        for (char secondMark : {'0', '1'}) {
            std::string whole = firstMark + pair.first + '\0' + secondMark + pair.second + '\0';
            if (std::string_view(whole).starts_with(rest))
                return true;
        }
    return false;
}

// The journal; nothing when there is none, when it is not whole (a crash cut it short before the
// replacement began), or when it is not this pair's.
std::optional<Journal> readJournal(const FilePair &pair) {
    std::string path = pathIn(pair, pair.journal);
    // The usual case, no replacement under way, is told without building an error.
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT)
        return std::nullopt;
    std::string text;
    try {
        text = readRecords(path, 1, MaxJournalSize);
    } catch (const RunError &) {
        return std::nullopt;
    }
    auto fields = journalFields(text);
    if (!fields) {
        if (!isCutShort(text, pair))
            reportForeignJournal(path, text);
        return std::nullopt;
    }
    std::optional<Entry> first = parseEntry((*fields)[1]);
    std::optional<Entry> second = parseEntry((*fields)[2]);
    if (!isOwner((*fields)[0]) || !first || !second || first->name != pair.first ||
        second->name != pair.second) {
        reportForeignJournal(path, text);
        return std::nullopt;
    }
    return Journal{std::string((*fields)[0]), {*first, *second}};
}

// Whether name is a temporary or backup name of file, from any process.
bool isLeftoverOf(std::string_view name, const std::string &file) {
    std::string start = "." + file + ".";
    if (!name.starts_with(start) || !(name.ends_with(".new") || name.ends_with(".old")))
        return false;
    std::string_view owner = name.substr(start.size());
    owner.remove_suffix(4);
    return isOwner(owner);
}

// Removes the temporary and backup names of the pair's files that replacements left behind.
void removeLeftovers(const FilePair &pair) {
    for (const std::string &name : folderEntries(pair.folder))
        if (isLeftoverOf(name, pair.first) || isLeftoverOf(name, pair.second))
            removeFile(pathIn(pair, name));
}

// Puts one file back as it was before the replacement. Running it again after a crash does
// no harm: a restored file has no second name left. Renaming a second name over a file it
// still names changes nothing, so that name is removed as well.
void restore(const FilePair &pair, const std::string &owner, const Entry &entry) {
    std::string backup = backupPath(pair, entry.name, owner);
    if (fileExists(backup))
        renameFile(backup, pathIn(pair, entry.name));
    else if (!entry.hadOld)
        removeFile(pathIn(pair, entry.name));
    removeFile(temporaryPath(pair, entry.name, owner));
    removeFile(backup);
}

// A second name for the old file: a hard link, or a copy where the file system has none.
void keepBackup(const FilePair &pair, const std::string &name, const FileOwner &owner) {
    std::string file = pathIn(pair, name);
    std::string backup = backupPath(pair, name, thisProcess());
    removeFile(backup);
    if (fileCalls().link(file.c_str(), backup.c_str()) == 0)
        return;
    std::string bytes = readRecords(file, 1, std::numeric_limits<std::size_t>::max());
    writeNewFile(backup, bytes, owner);
}

void writeReplacement(const FilePair &pair, const Journal &journal,
                      const std::array<std::optional<FileOwner>, 2> &owners,
                      const std::array<std::string_view, 2> &bytes) {
    const Entries &entries = journal.entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        writeNewFile(temporaryPath(pair, entries[i].name, journal.owner), bytes[i], owners[i]);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (owners[i])
            keepBackup(pair, entries[i].name, *owners[i]);
    writeNewFile(pathIn(pair, pair.journal), journalText(journal), std::nullopt);
    flushFolder(pair.folder);
    for (const Entry &entry : entries)
        renameFile(temporaryPath(pair, entry.name, journal.owner), pathIn(pair, entry.name));
    flushFolder(pair.folder);
}

void recover(const FilePair &pair) {
    std::optional<Journal> journal = readJournal(pair);
    if (journal) {
        for (const Entry &entry : journal->entries)
            restore(pair, journal->owner, entry);
        flushFolder(pair.folder);
    }
    removeLeftovers(pair);
    removeFile(pathIn(pair, pair.journal));
}

// Puts the old pair back after a failure. When even that fails the journal stays, so the pair
// still reads as the old one and the next replacement puts it back.
void undo(const FilePair &pair) {
    try {
        recover(pair);
    } catch (const RunError &) {
    }
}

} // namespace

PairLock::PairLock(const FilePair &pair, Access access) : folder_(openFolder(pair.folder)) {
    acquire(access == Access::Read ? LOCK_SH : LOCK_EX);
}

PairLock::~PairLock() {
    if (folder_ >= 0)
        ::close(folder_);
}

void PairLock::makeExclusive() {
    acquire(LOCK_EX);
}

void PairLock::acquire(int operation) {
    if (folder_ < 0)
        return; // a folder that cannot be opened fails the reads and writes themselves
    auto deadline = std::chrono::steady_clock::now() + LockWait;
    while (::flock(folder_, operation | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return; // a file system without locks: work as if alone
        if (std::chrono::steady_clock::now() > deadline) {
            ::close(folder_);
            folder_ = -1;
            throw RunError(FileInUse);
        }
        std::this_thread::sleep_for(LockRetry);
    }
}

int PairLock::openFolder(const std::string &folder) {
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool replacementPending(const FilePair &pair) {
    struct stat status;
    return ::lstat(pathIn(pair, pair.journal).c_str(), &status) == 0;
}

void completeInterrupted(const FilePair &pair) {
    if (replacementPending(pair))
        undo(pair);
}

void finishReplacement(const FilePair &pair) {
    PairLock lock(pair);
    recover(pair);
}

std::string committedFile(const FilePair &pair, const std::string &name) {
    std::optional<Journal> journal = readJournal(pair);
    if (journal) {
        for (const Entry &entry : journal->entries) {
            std::string backup = backupPath(pair, entry.name, journal->owner);
            if (entry.name == name && (!entry.hadOld || fileExists(backup)))
                return backup;
        }
    }
    return pathIn(pair, name);
}

bool replacePair(const FilePair &pair, std::string_view firstBytes, std::string_view secondBytes,
                 const BeforeReplacing &beforeReplacing, const MayReplace &mayReplace) {
    PairLock lock(pair);
    recover(pair);
    if (mayReplace && !mayReplace())
        return false;
    std::array<std::optional<FileOwner>, 2> owners = {checkWritable(pathIn(pair, pair.first)),
                                                      checkWritable(pathIn(pair, pair.second))};
    Journal journal{
        thisProcess(),
        {Entry{pair.first, owners[0].has_value()}, Entry{pair.second, owners[1].has_value()}}};
    if (beforeReplacing && (owners[0] || owners[1])) {
        try {
            beforeReplacing();
        } catch (const RunError &) {
        }
    }
    try {
        writeReplacement(pair, journal, owners, {firstBytes, secondBytes});
    } catch (const RunError &) {
        undo(pair);
        throw;
    }
    // Removing the journal completes the replacement; what follows only tidies up.
    std::string journalPath = pathIn(pair, pair.journal);
    if (!removeFile(journalPath)) {
        int error = errno;
        undo(pair);
        raiseIoError(error, journalPath);
    }
    try {
        flushFolder(pair.folder);
    } catch (const RunError &) {
    }
    for (const Entry &entry : journal.entries) {
        removeFile(temporaryPath(pair, entry.name, journal.owner));
        removeFile(backupPath(pair, entry.name, journal.owner));
    }
    return true;
}

} // namespace platform
