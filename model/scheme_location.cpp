#include "model/scheme_location.h"

#include "platform/code_page.h"
#include "platform/io_error.h"
#include "platform/record_file.h"

#include <QFile>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace model {

namespace {

// The most characters of a name part that a scheme name keeps.
constexpr std::size_t NameCapacity = 60;

bool inCodePage(char32_t c, const std::string &byte) {
    return byte.size() == 1 && (byte[0] != '?' || c == U'?');
}

char32_t upperOf(char32_t c) {
    // The code page holds ASCII as it is: the usual name is upper-cased without a look-up.
    if (c < 0x80)
        return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
    std::string byte = platform::fromUnicode(QString::fromStdU32String(std::u32string(1, c)));
    if (inCodePage(c, byte))
        return platform::toUnicode(platform::upperCase(byte)).at(0).unicode();
    return QChar::toUpper(c);
}

// Whether a name in a folder is the elements file of the pair that choosing it opens.
bool isElementsFile(const QString &name, const SchemeLocation &location) {
    return upperName(name) == upperName(location.SchemeName + QStringLiteral("ob"));
}

bool isElementsOrLinksFile(const QString &name, const SchemeLocation &location) {
    return isElementsFile(name, location) ||
           upperName(name) == upperName(location.SchemeName + QStringLiteral("lin"));
}

} // namespace

QString upperName(const QString &name) {
    // A name all in ASCII, the usual one, is upper-cased as it stands: no code page look-up.
    if (std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        QString upper = name;
        for (QChar &c : upper)
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - (u'a' - u'A'));
        return upper;
    }
    std::u32string text = name.toStdU32String();
    std::transform(text.begin(), text.end(), text.begin(), upperOf);
    return QString::fromStdU32String(text);
}

void SchemeLocation::SetSchemeName(const QString &FileName) {
    qsizetype split = FileName.lastIndexOf(QLatin1Char('/')) + 1;
    std::u32string name = FileName.mid(split).toStdU32String();
    name.resize(std::min(name.size(), NameCapacity));
    std::size_t dot = name.find(U'.');
    name.resize(dot == std::u32string::npos ? 0 : dot + 1);
    SchemePath = FileName.left(split);
    SchemeName = upperName(QString::fromStdU32String(name));
}

std::string fileSystemName(const QString &text) {
    return QFile::encodeName(text).toStdString();
}

FolderNames::FolderNames(const std::string &folder)
    : FolderNames(platform::folderEntries(folder)) {}

FolderNames::FolderNames(std::vector<std::string> names) : names_(std::move(names)) {
    std::sort(names_.begin(), names_.end());
}

std::optional<std::string> FolderNames::matching(const QString &upperKey) const {
    // The names come in byte order, so the first of several with one upper-cased form is kept.
    std::call_once(upperNamesMade_, [this] {
        for (const std::string &name : names_)
            byUpperName_.try_emplace(upperName(QFile::decodeName(name.c_str())), name);
    });
    auto at = byUpperName_.find(upperKey);
    if (at == byUpperName_.end())
        return std::nullopt;
    return at->second;
}

std::string pairFileName(const SchemeLocation &location, const QString &ending,
                         const FolderNames *names) {
    QString wanted = location.SchemeName + ending;
    std::string exact = fileSystemName(wanted);
    std::string folder = fileSystemName(location.SchemePath);
    if (names ? names->contains(exact) : platform::fileExists(folder + exact))
        return exact;
    std::optional<FolderNames> listed;
    if (!names)
        names = &listed.emplace(folder);
    return names->matching(upperName(wanted)).value_or(exact);
}

namespace {

// Whether a name may end in "ob" or "lin" in any case; a pair's file always does. Only ASCII
// letters upper-case to those, so a name ending in two other ASCII characters never does.
bool mayEndInAPairEnding(const std::string &name) {
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    std::size_t n = name.size();
    if (n < 2 || !ascii(name[n - 1]) || !ascii(name[n - 2]))
        return true;
    std::string last = {lower(name[n - 2]), lower(name[n - 1])};
    return last == "ob" || last == "in";
}

enum class AsciiPair { NotAscii, No, Yes };

// For a name all in ASCII, the usual one, whether it is a file of a pair, and the pair's
// name (up to and including its first dot, in capitals): as SetSchemeName and isPairFile find
// them, compared as bytes rather than through their conversions.
AsciiPair asciiPairOf(const std::string &entry, bool linksToo, std::string &pair) {
    if (!std::all_of(entry.cbegin(), entry.cend(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return AsciiPair::NotAscii;
    auto upper = [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    const std::size_t dot = entry.find('.');
    pair.clear();
    if (dot != std::string::npos && dot < NameCapacity)
        std::transform(entry.cbegin(), entry.cbegin() + static_cast<std::ptrdiff_t>(dot) + 1,
                       std::back_inserter(pair), upper);
    std::string ending;
    std::transform(entry.cbegin() + static_cast<std::ptrdiff_t>(pair.size()), entry.cend(),
                   std::back_inserter(ending), upper);
    return ending == "OB" || (linksToo && ending == "LIN") ? AsciiPair::Yes : AsciiPair::No;
}

// The pairs of a folder that have an elements file (or, with linksToo, a links file), sorted
// by name.
std::vector<SchemeLocation> pairsWith(const QString &folder, bool linksToo,
                                      std::shared_ptr<const FolderNames> *names) {
    QString path = folder;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    std::map<std::string, SchemeLocation> pairs; // by the pair's name on disk
    std::string pair;
    std::vector<std::string> every;
    for (const std::string &entry :
         platform::nonFolderEntries(fileSystemName(path), names ? &every : nullptr)) {
        if (!mayEndInAPairEnding(entry))
            continue;
        switch (asciiPairOf(entry, linksToo, pair)) {
        case AsciiPair::Yes:
            if (!pairs.contains(pair))
                pairs.emplace(pair, SchemeLocation{path, QString::fromLatin1(pair)});
            continue;
        case AsciiPair::No:
            continue;
        case AsciiPair::NotAscii:
            break;
        }
        QString name = QFile::decodeName(entry.c_str());
        SchemeLocation location;
        location.SetSchemeName(path + name);
        if (linksToo ? isElementsOrLinksFile(name, location) : isElementsFile(name, location))
            pairs.emplace(fileSystemName(location.SchemeName), location);
    }
    std::vector<SchemeLocation> sorted;
    for (auto &[name, location] : pairs)
        sorted.push_back(location);
    if (names)
        *names = std::make_shared<const FolderNames>(std::move(every));
    return sorted;
}

} // namespace

std::vector<SchemeLocation> pairsInFolder(const QString &folder,
                                          std::shared_ptr<const FolderNames> *names) {
    return pairsWith(folder, false, names);
}

std::vector<SchemeLocation> pairsOfAnyFileInFolder(const QString &folder) {
    return pairsWith(folder, true, nullptr);
}

} // namespace model
