#include "platform/file_pair.h"

#include "platform/file_calls.h"
#include "platform/io_error.h"
#include "platform/record_file.h"
#include "platform/run_error.h"

#include <array>
#include <cerrno>
#include <limits>
#include <optional>

namespace platform {

namespace {

// The journal names the two files, each after a mark saying whether it replaces an old file
// ('1') or creates a new one ('0') and before a zero byte, which no file name holds.
constexpr std::size_t MaxJournalSize = 8192;

struct Entry {
    std::string name;
    bool hadOld;
};

using Entries = std::array<Entry, 2>;

std::string pathIn(const FilePair &pair, const std::string &name) {
    return pair.folder + name;
}

std::string temporaryPath(const FilePair &pair, const std::string &name) {
    return pathIn(pair, "." + name + ".new");
}

std::string backupPath(const FilePair &pair, const std::string &name) {
    return pathIn(pair, "." + name + ".old");
}

std::string journalText(const Entries &entries) {
    std::string text;
    for (const Entry &entry : entries)
        text += (entry.hadOld ? '1' : '0') + entry.name + '\0';
    return text;
}

std::optional<Entry> parseEntry(std::string_view text) {
    if (text.size() < 2 || (text[0] != '0' && text[0] != '1'))
        return std::nullopt;
    return Entry{std::string(text.substr(1)), text[0] == '1'};
}

// The entries of a journal; nothing when there is none, or when it is not whole: a crash cut
// it short before the replacement began.
std::optional<Entries> readJournal(const FilePair &pair) {
    std::string text;
    try {
        text = readRecords(pathIn(pair, pair.journal), 1, MaxJournalSize);
    } catch (const RunError &) {
        return std::nullopt;
    }
    std::size_t firstEnd = text.find('\0');
    if (firstEnd == std::string::npos || text.find('\0', firstEnd + 1) != text.size() - 1)
        return std::nullopt;
    std::string_view view(text);
    std::optional<Entry> first = parseEntry(view.substr(0, firstEnd));
    std::optional<Entry> second = parseEntry(view.substr(firstEnd + 1, text.size() - firstEnd - 2));
    if (!first || !second)
        return std::nullopt;
    return Entries{*first, *second};
}

void removeLeftovers(const FilePair &pair, const std::string &name) {
    removeFile(temporaryPath(pair, name));
    removeFile(backupPath(pair, name));
}

// Puts one file back as it was before the replacement. Running it again after a crash does
// no harm: a restored file has no second name left. Renaming a second name over a file it
// still names changes nothing, so that name is removed as well.
void restore(const FilePair &pair, const Entry &entry) {
    std::string backup = backupPath(pair, entry.name);
    if (fileExists(backup))
        renameFile(backup, pathIn(pair, entry.name));
    else if (!entry.hadOld)
        removeFile(pathIn(pair, entry.name));
    removeLeftovers(pair, entry.name);
}

// A second name for the old file: a hard link, or a copy where the file system has none.
void keepBackup(const FilePair &pair, const std::string &name, const FileOwner &owner) {
    std::string file = pathIn(pair, name);
    std::string backup = backupPath(pair, name);
    removeFile(backup);
    if (fileCalls().link(file.c_str(), backup.c_str()) == 0)
        return;
    std::string bytes = readRecords(file, 1, std::numeric_limits<std::size_t>::max());
    writeNewFile(backup, bytes, owner);
}

void writeReplacement(const FilePair &pair, const Entries &entries,
                      const std::array<std::optional<FileOwner>, 2> &owners,
                      const std::array<std::string_view, 2> &bytes) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        writeNewFile(temporaryPath(pair, entries[i].name), bytes[i], owners[i]);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (owners[i])
            keepBackup(pair, entries[i].name, *owners[i]);
    writeNewFile(pathIn(pair, pair.journal), journalText(entries), std::nullopt);
    flushFolder(pair.folder);
    for (const Entry &entry : entries)
        renameFile(temporaryPath(pair, entry.name), pathIn(pair, entry.name));
    flushFolder(pair.folder);
}

} // namespace

void finishReplacement(const FilePair &pair) {
    std::optional<Entries> entries = readJournal(pair);
    if (!entries) {
        removeLeftovers(pair, pair.first);
        removeLeftovers(pair, pair.second);
        removeFile(pathIn(pair, pair.journal));
        return;
    }
    for (const Entry &entry : *entries)
        restore(pair, entry);
    flushFolder(pair.folder);
    removeFile(pathIn(pair, pair.journal));
}

std::string committedFile(const FilePair &pair, const std::string &name) {
    std::optional<Entries> entries = readJournal(pair);
    if (entries) {
        for (const Entry &entry : *entries) {
            std::string backup = backupPath(pair, entry.name);
            if (entry.name == name && (!entry.hadOld || fileExists(backup)))
                return backup;
        }
    }
    return pathIn(pair, name);
}

namespace {

// Puts the old pair back after a failure. When even that fails the journal stays, so the pair
// still reads as the old one and the next replacement puts it back.
void undo(const FilePair &pair) {
    try {
        finishReplacement(pair);
    } catch (const RunError &) {
    }
}

} // namespace

void replacePair(const FilePair &pair, std::string_view firstBytes, std::string_view secondBytes) {
    finishReplacement(pair);
    std::array<std::optional<FileOwner>, 2> owners = {checkWritable(pathIn(pair, pair.first)),
                                                      checkWritable(pathIn(pair, pair.second))};
    Entries entries = {Entry{pair.first, owners[0].has_value()},
                       Entry{pair.second, owners[1].has_value()}};
    try {
        writeReplacement(pair, entries, owners, {firstBytes, secondBytes});
    } catch (const RunError &) {
        undo(pair);
        throw;
    }
    // Removing the journal completes the replacement; what follows only tidies up.
    std::string journal = pathIn(pair, pair.journal);
    if (!removeFile(journal)) {
        int error = errno;
        undo(pair);
        raiseIoError(error, journal);
    }
    try {
        flushFolder(pair.folder);
    } catch (const RunError &) {
    }
    removeLeftovers(pair, pair.first);
    removeLeftovers(pair, pair.second);
}

} // namespace platform
