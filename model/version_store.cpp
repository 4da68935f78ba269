/*
 * Keeps earlier contents of scheme pairs, each version in one file and each pair in its own
 * subfolder, and reads them back. keepCurrentPair collects the bytes on disk and passes them to
 * keep, which writes them under a lock on the store and then removes the oldest versions beyond
 * the limits. File names carry time and size, so trimming opens no version; versions does open
 * them, to compare the full pair name stored inside. The name format, the header written by
 * versionBytes and the parsing in readVersion must change together.
 */
#include "model/version_store.h"

#include "model/pair_reading.h"
#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "platform/file_pair.h"
#include "platform/io_error.h"
#include "platform/record_file.h"
#include "platform/run_error.h"
#include "platform/staged_file.h"
#include "platform/state_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace model {

namespace {

// A version's file: this line, then "NAME ELEMENTS LINKS\n" with the byte counts of the
// pair's full name and of its two files ("-" for a file that was not there), then those bytes
// back to back.
constexpr std::string_view VersionMagic = "scheme-editor version 1\n";
constexpr std::string_view VersionEnding = ".version";
constexpr const char *InvalidFormat = "Invalid file format";
constexpr std::size_t MaxVersionName = 8192;
// This is the most that readVersion asks for: two pair files, the pair's name and the header.
constexpr std::size_t MaxVersionBytes = 2 * (MaxPairFileBytes + 1) + MaxVersionName + 256;
// A folder name stays well inside the 255 bytes a name may take; a longer key keeps its start
// and ends in a hash of the whole name.
constexpr std::size_t MaxKeyLength = 160;
constexpr std::size_t KeptKeyStart = 140;

// A missing file gives "-" and an empty one "0", so the two stay distinct when read back.
std::string sizeField(const std::optional<std::string> &bytes) {
    return bytes ? std::to_string(bytes->size()) : "-";
}

std::string versionBytes(const VersionContents &contents) {
    std::string text(VersionMagic);
    // A 12-byte name with 120 bytes of elements and no links file gives "12 120 -". With the sizes
    // in front, the contents may hold any byte, line ends included.
    text += std::to_string(contents.pairName.size()) + ' ' + sizeField(contents.elements) + ' ' +
            sizeField(contents.links) + '\n';
    text += contents.pairName;
    text += contents.elements.value_or("");
    text += contents.links.value_or("");
    return text;
}

// This is the 64-bit FNV-1a hash; the multiplication is meant to wrap. The result becomes part of
// folder names on disk, so a change here would leave versions of long-named pairs unfound.
std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A folder name from the pair's full name that holds no separator and is never "." or "..":
// every byte but letters, digits, "-" and "_" is written as %XX.
std::string folderKey(const std::string &pairName) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string key;
    for (unsigned char c : pairName) {
        // The test against 0x80 keeps a locale from passing higher bytes as letters. "/A.ob"
        // becomes "%2FA%2Eob".
        if (std::isalnum(c) && c < 0x80)
            key += char(c);
        else if (c == '-' || c == '_')
            key += char(c);
        else
            key += {'%', Hex[c >> 4], Hex[c & 15]};
    }
    if (key.size() > MaxKeyLength) {
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx",
                      static_cast<unsigned long long>(fnv1a(pairName)));
        // 140 characters, "~" and 16 hex digits make 157, within the limit. An unshortened key
        // never holds "~", which is written as %7E, so the two kinds cannot meet. The cut may
        // split a %XX group, which does no harm as keys are never decoded.
        key = key.substr(0, KeptKeyStart) + "~" + hash;
    }
    return key;
}

void makeFolders(const std::string &folder) {
    std::error_code error;
    // Missing parent folders are made too, and a folder that is already there is no error.
    std::filesystem::create_directories(folder, error);
    if (error)
        platform::raiseIoError(error.value(), folder);
}

// Written in UTC with zero-padded fields of fixed width, so that byte order is time order: 1500000
// gives "19700101T000001.500000Z".
std::string timeStamp(std::int64_t micros) {
    std::time_t seconds = micros / 1000000;
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%06lldZ", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                  static_cast<long long>(micros % 1000000));
    return text;
}

// What a version's name says: when it was kept, and the size of its file, so that the size
// cap is checked from the names alone; none for any other name.
struct NameFacts {
    std::int64_t time;
    std::uint64_t size;
};

// The number written in count digits at a place of the text; none when they are not all digits.
std::optional<long long> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    // from_chars accepts a leading minus, so the first character must be tested as a digit here;
    // later ones are covered by the test that the whole field was consumed.
    if (at + count > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
        return std::nullopt;
    long long value = 0;
    const char *start = text.data() + at;
    auto [end, error] = std::from_chars(start, start + count, value);
    if (error != std::errc() || end != start + count)
        return std::nullopt;
    return value;
}

// The name is YYYYMMDDTHHMMSS.ffffffZ-NNN-SIZE.version; it is read by hand, as every save reads
// the names of all versions kept.
std::optional<NameFacts> nameFacts(std::string_view name) {
    constexpr std::string_view Marks = "T.Z--";
    // These are the places of the marks between the fixed-width fields; the size starts right
    // after the last one, at 28.
    constexpr std::size_t MarkPlaces[] = {8, 15, 22, 23, 27};
    for (std::size_t i = 0; i < Marks.size(); ++i)
        if (name.size() <= MarkPlaces[i] || name[MarkPlaces[i]] != Marks[i])
            return std::nullopt;
    if (!name.ends_with(VersionEnding))
        return std::nullopt;
    const std::size_t sizeEnd = name.size() - VersionEnding.size();
    // The size is the one field without a fixed width: it runs from 28 up to the ending, and an
    // empty one is refused.
    std::optional<long long> size = sizeEnd > 28 ? digitsAt(name, 28, sizeEnd - 28) : std::nullopt;
    const std::optional<long long> fields[] = {
        digitsAt(name, 0, 4),  digitsAt(name, 4, 2),  digitsAt(name, 6, 2),  digitsAt(name, 9, 2),
        digitsAt(name, 11, 2), digitsAt(name, 13, 2), digitsAt(name, 16, 6), digitsAt(name, 24, 3)};
    for (const std::optional<long long> &field : fields)
        if (!field)
            return std::nullopt;
    if (!size)
        return std::nullopt;
    std::tm parts{};
    parts.tm_year = int(*fields[0]) - 1900;
    parts.tm_mon = int(*fields[1]) - 1;
    parts.tm_mday = int(*fields[2]);
    parts.tm_hour = int(*fields[3]);
    parts.tm_min = int(*fields[4]);
    parts.tm_sec = int(*fields[5]);
    // timegm takes the fields as UTC, which makes this the inverse of timeStamp. The sequence
    // number is checked above but not returned.
    return NameFacts{std::int64_t(::timegm(&parts)) * 1000000 + *fields[6], std::uint64_t(*size)};
}

std::int64_t nowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The versions in one folder, oldest first; the name orders them by time.
std::vector<StoredVersion> versionsIn(const std::string &folder) {
    std::vector<StoredVersion> found;
    // Files with other names are passed over, so they neither count towards the limits nor get
    // removed.
    for (const std::string &name : platform::folderEntries(folder))
        if (std::optional<NameFacts> facts = nameFacts(name))
            found.push_back({folder + "/" + name, facts->time, facts->size});
    std::sort(found.begin(), found.end(),
              [](const StoredVersion &a, const StoredVersion &b) { return a.path < b.path; });
    return found;
}

std::size_t parseSize(std::string_view field) {
    std::size_t value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be digits: "12x" is refused, as are an empty field and a number too
    // large for size_t.
    if (error != std::errc() || end != field.data() + field.size() || field.empty())
        throw platform::RunError(InvalidFormat);
    return value;
}

// Takes the next count bytes off text, or none when the field is "-".
std::optional<std::string> takeField(std::string_view field, std::string_view &text) {
    if (field == "-")
        return std::nullopt;
    std::size_t count = parseSize(field);
    // substr would quietly return fewer bytes than asked for, so a file cut short has to be caught
    // here.
    if (count > text.size())
        throw platform::RunError(InvalidFormat);
    std::string bytes(text.substr(0, count));
    text.remove_prefix(count);
    return bytes;
}

} // namespace

VersionStore::VersionStore(std::string folder, VersionLimits limits)
    : folder_(std::move(folder)), limits_(limits) {}

std::string VersionStore::pairFolder(const std::string &pairName) const {
    return folder_ + "/" + folderKey(pairName);
}

void VersionStore::keep(const VersionContents &contents) const {
    const std::string bytes = versionBytes(contents);
    // A version larger than the whole cap would push out all the others and then itself, so it is
    // refused before anything is written.
    if (bytes.size() > limits_.totalBytes)
        throw platform::RunError(platform::DiskFull);
    const std::string folder = pairFolder(contents.pairName);
    makeFolders(folder);
    // The lock is on the store's folder, not the pair's, because dropBeyondLimits also removes
    // versions of other pairs. It is held until keep returns.
    platform::PairLock lock(platform::FilePair{folder_ + "/", {}, {}, {}});
    const std::string stamp = timeStamp(nowMicros());
    // The stamp stays the same while the sequence number rises from 000, so versions of one
    // microsecond can stand side by side. After 999 the attempt is given up.
    for (int sequence = 0;; ++sequence) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "-%03d-%zu", sequence % 1000, bytes.size());
        platform::StagedFile staged(folder + "/" + stamp + suffix + std::string(VersionEnding),
                                    bytes);
        if (staged.publishNew())
            break;
        if (sequence == 999)
            throw platform::RunError(platform::DiskFull);
    }
    // The folder is flushed before older versions are removed, so the new one comes first.
    platform::flushFolder(folder + "/");
    dropBeyondLimits(contents.pairName);
}

void VersionStore::dropBeyondLimits(const std::string &pairName) const {
    std::vector<StoredVersion> own = versionsIn(pairFolder(pairName));
    // The sum avoids an unsigned subtraction that would wrap when there are fewer versions than
    // perPair. With 5 versions and a limit of 3, the oldest two, at 0 and 1, go.
    for (std::size_t i = 0; i + limits_.perPair < own.size(); ++i)
        platform::removeFile(own[i].path);
    std::vector<StoredVersion> all;
    std::uint64_t total = 0;
    // The folders are listed again after the removals above, so the total counts only what is
    // left.
    for (const std::string &name : platform::folderEntries(folder_ + "/"))
        for (const StoredVersion &version : versionsIn(folder_ + "/" + name)) {
            all.push_back(version);
            total += version.size;
        }
    // Oldest first across all pairs.
    std::sort(all.begin(), all.end(), [](const StoredVersion &a, const StoredVersion &b) {
        // A path starts with its pair's folder, so ordering by path alone would group by pair; it
        // only settles equal times.
        return a.time != b.time ? a.time < b.time : a.path < b.path;
    });
    // A file that could not be removed still counts, and the next oldest is tried. With a cap of
    // 100 and sizes 40, 50 and 60, the total goes from 150 to 110 to 60 and the last one stays.
    for (std::size_t i = 0; total > limits_.totalBytes && i < all.size(); ++i)
        if (platform::removeFile(all[i].path))
            total -= all[i].size;
}

std::vector<StoredVersion> VersionStore::versions(const std::string &pairName) const {
    std::vector<StoredVersion> own;
    for (const StoredVersion &version : versionsIn(pairFolder(pairName))) {
        try {
            // Two long names can share a folder when their first 140 key characters and hashes
            // agree, so the name inside the file decides. A version that raises a RunError is left
            // out and the others are still listed.
            if (readVersion(version.path).pairName == pairName)
                own.push_back(version);
        } catch (const platform::RunError &) {
        }
    }
    return own;
}

std::string userVersionsFolder(const QProcessEnvironment &environment) {
    QString state = platform::stateFolder(environment);
    // Without a state folder the result is empty rather than "/versions" at the root of the file
    // system.
    return state.isEmpty() ? std::string() : QFile::encodeName(state + "/versions").toStdString();
}

VersionContents readVersion(const std::string &path) {
    const std::string bytes = platform::readRecords(path, 1, MaxVersionBytes);
    std::string_view text = bytes;
    if (!text.starts_with(VersionMagic))
        throw platform::RunError(InvalidFormat);
    text.remove_prefix(VersionMagic.size());
    std::size_t end = text.find('\n');
    // Three sizes of up to 20 digits and two spaces take 62 characters, so a longer line is no
    // header.
    if (end == std::string_view::npos || end > 64)
        throw platform::RunError(InvalidFormat);
    std::string_view sizes = text.substr(0, end);
    text.remove_prefix(end + 1);
    std::size_t first = sizes.find(' '), second = sizes.rfind(' ');
    // Equal positions mean a single space, so a field is missing. A fourth field would leave a
    // space inside the middle one, which parseSize refuses.
    if (first == std::string_view::npos || first == second)
        throw platform::RunError(InvalidFormat);
    VersionContents contents;
    // Each call takes its bytes off the front of text, so the order must be that of versionBytes:
    // name, elements, links. A name field of "-" turns into an empty name and is refused below.
    contents.pairName = takeField(sizes.substr(0, first), text).value_or("");
    contents.elements = takeField(sizes.substr(first + 1, second - first - 1), text);
    contents.links = takeField(sizes.substr(second + 1), text);
    if (!text.empty() || contents.pairName.empty())
        throw platform::RunError(InvalidFormat);
    return contents;
}

Scheme schemeOfVersion(const VersionContents &contents, const Scheme &base) {
    // Decoding works on a copy, so base stays as it was when a record is refused.
    Scheme scheme = base;
    // Elements go first because link ends are tested against the new ElementCount. A missing file
    // decodes as an empty one and sets its count to 0.
    decodeElements(contents.elements.value_or(""), scheme);
    decodeLinks(contents.links.value_or(""), scheme);
    return scheme;
}

std::string versionedPairName(const SchemeLocation &location) {
    platform::FilePair pair = schemePair(location);
    // Relative folders are resolved against the working directory and links are followed, so one
    // pair gets one name however it was reached. canonicalFilePath is empty for a folder that does
    // not exist, hence the fallback to a cleaned absolute path.
    QFileInfo folder(QDir::current().absoluteFilePath(QFile::decodeName(pair.folder.c_str())));
    QString path = folder.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(folder.absoluteFilePath());
    return QFile::encodeName(path).toStdString() + "/" + pair.first;
}

void keepCurrentPair(const VersionStore &store, const SchemeLocation &location) {
    platform::FilePair pair = schemePair(location);
    VersionContents contents{versionedPairName(location), {}, {}};
    auto readOld = [&](const std::string &name) -> std::optional<std::string> {
        const std::string path = pair.folder + name;
        if (!platform::fileExists(path))
            return std::nullopt;
        // Asking for one byte more than the limit lets the next test tell a file that is too large
        // from one that just fits.
        std::string bytes = platform::readRecords(path, 1, MaxPairFileBytes + 1);
        if (bytes.size() > MaxPairFileBytes)
            throw platform::RunError(platform::DiskFull);
        return bytes;
    };
    contents.elements = readOld(pair.first);
    contents.links = readOld(pair.second);
    store.keep(contents);
}

} // namespace model
