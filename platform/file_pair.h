#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Two files in one folder that belong together and are replaced together: whatever fails and
// whenever the program is killed, the pair reads as wholly the old one or wholly the new one.
//
// The new contents go to temporary files beside the old ones, named after the file and the
// process, flushed to disk, and each old file gets a second name to come back from. A journal then
// records the replacement in progress, the temporary files are renamed over the old files, and
// removing the journal completes it. Any failure before that, or a crash that a later replacement
// finds, puts the old files back; until then committedFile reads the old pair.
struct FilePair {
    std::string folder;  // ends in a separator, or is empty for the working directory
    std::string journal; // the name of the journal in folder
    std::string first;   // the names of the two files in folder
    std::string second;
};

// Raised when another program holds the pair's folder for longer than a save takes.
inline constexpr const char *FileInUse = "File is in use by another program";

// Keeps other programs from replacing or reading pairs in the pair's folder while it lives,
// so a reader never sees half of one save and half of another. A lock of the folder itself
// leaves no file behind and ends with the process that holds it. Readers share the lock with
// each other, so that many threads or programs read the folder's pairs at once; a writer holds
// it alone. Waits a few seconds for a holder that excludes it, then raises FileInUse.
class PairLock {
public:
    enum class Access { Read, Write };

    explicit PairLock(const FilePair &pair, Access access = Access::Write);
    ~PairLock();
    PairLock(const PairLock &) = delete;
    PairLock &operator=(const PairLock &) = delete;

    // Turns a reader's lock into a writer's. Other readers may take their turn in between, so
    // whatever was seen under the reader's lock is to be looked at again.
    void makeExclusive();

private:
    static int openFolder(const std::string &folder);
    void acquire(int operation);
    int folder_;
};

// Called with the pair's lock held, when at least one of its files is there and whole on
// disk, just before they are replaced; what it raises is its own and never stops the
// replacement.
using BeforeReplacing = std::function<void()>;

// Called with the pair's lock held, before anything is written: whether the pair as it now
// stands may be replaced. Another program cannot change it between this look and the write.
using MayReplace = std::function<bool()>;

// Replaces both files of the pair with the given bytes, holding the pair's lock. Returns false,
// having written nothing, when mayReplace says no.
bool replacePair(const FilePair &pair, std::string_view firstBytes, std::string_view secondBytes,
                 const BeforeReplacing &beforeReplacing = {}, const MayReplace &mayReplace = {});

// The path that holds the pair's current contents of name, one of its two files: while a
// replacement cut short by a crash is not yet undone, the old file under its second name (or
// a path that does not exist, when there was no old file); otherwise the file itself.
// Reads only; a journal naming any other files is not acted on. The caller holds the lock.
std::string committedFile(const FilePair &pair, const std::string &name);

// Whoever reads a pair with the right to write in its folder calls this with the lock held: a
// replacement that a crash cut short is undone on disk, so that the files themselves, not
// only what committedFile reads, are the old pair again. Where that fails (a folder that
// cannot be written) the journal stays and committedFile still reads the old pair. Costs one
// look for the journal when there is none. The lock held is a writer's.
void completeInterrupted(const FilePair &pair);

// Whether the pair's folder holds its journal: a replacement that a crash cut short, or one
// under way when no lock is held. One look at the folder.
bool replacementPending(const FilePair &pair);

// Undoes a replacement that a crash cut short and removes what it left behind, holding the
// pair's lock. It only ever touches the pair's files and the temporary and backup names it
// derives from them.
void finishReplacement(const FilePair &pair);

} // namespace platform
