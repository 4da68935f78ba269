#pragma once

#include <QString>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace model {

// Where the current scheme lives: its elements file is SchemePath + SchemeName + "ob", its links
// file SchemePath + SchemeName + "lin". Both are empty until the first Open or Save as, which
// puts the files in the working directory.
struct SchemeLocation {
    QString SchemePath; // the folder, with its final "/", exactly as chosen
    QString SchemeName; // the name up to and including its first dot, in capitals

    // Takes the location from a file name chosen in a dialog. The folder is kept whole; the
    // name part is upper-cased, cut to 60 characters and kept up to and including its first
    // dot, or emptied when it has none.
    void SetSchemeName(const QString &FileName);
};

// Upper case by the letters of the code page, Cyrillic included, and by Unicode for
// characters outside it.
QString upperName(const QString &name);

// The names in one folder as it was listed once, to be looked up without regard to case:
// reading the many pairs of one folder then lists it once, not once a file. Safe to share
// between threads.
class FolderNames {
public:
    // Lists the folder ("" is the working directory); one that cannot be read holds no name.
    explicit FolderNames(const std::string &folder);
    // The names of a listing taken already.
    explicit FolderNames(std::vector<std::string> names);
    bool contains(const std::string &name) const {
        return std::binary_search(names_.cbegin(), names_.cend(), name);
    }
    // The name that is upperName-equal to the upper-cased key, the first in byte order when
    // several are.
    std::optional<std::string> matching(const QString &upperKey) const;

private:
    std::vector<std::string> names_; // in byte order
    // Made at the first look-up without regard to case: a folder whose files carry their
    // exact names never needs it, and upper-casing every name costs as much as the listing.
    mutable std::once_flag upperNamesMade_;
    mutable std::map<QString, std::string> byUpperName_;
};

// The name in the scheme's folder of its file with this ending ("ob" or "lin"), as a file
// system name: the exact name when it is there, else the name that matches it without regard
// to case (the first in byte order when several do), else the exact name, for a new file.
// With names, the folder's listing, every name is looked up in it; else the folder is looked
// at again.
std::string pairFileName(const SchemeLocation &location, const QString &ending,
                         const FolderNames *names = nullptr);

// Every pair in a folder ("" is the working directory), sorted by name: one location for each
// elements file, a file whose name is the pair's name up to its first dot followed by "ob"
// in any case. Its links file need not be there. A folder that cannot be read raises the
// run time's message. With names, the folder's names as the same listing found them go there.
std::vector<SchemeLocation> pairsInFolder(const QString &folder,
                                          std::shared_ptr<const FolderNames> *names = nullptr);

// The pairs of a folder as pairsInFolder finds them, and also those of which only the links
// file is there: every pair that a look at the folder's files should account for.
std::vector<SchemeLocation> pairsOfAnyFileInFolder(const QString &folder);

// A text as the name of a file on disk.
std::string fileSystemName(const QString &text);

} // namespace model
