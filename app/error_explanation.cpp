/*
 * Turns a system error message into advice for the user, judging by what the editor was doing and
 * by the files on disk now. Callers note a scene in one shared variable; explainError takes a
 * message and a scene, and explained() picks a branch by the message and then by the scene. The
 * branches for schemes first derive both file names of the pair from the one chosen, then test
 * folders and files from the outermost cause inwards. A damaged pair is read again and its records
 * decoded to name the first bad one. When nothing fits, or the looking itself throws, a general
 * sentence is returned.
 */
#include "app/error_explanation.h"

#include "app/phrases.h"
#include "model/pair_reading.h"

#include "model/scheme.h"
#include "model/scheme_codec.h"
#include "model/scheme_location.h"
#include "platform/io_error.h"
#include "platform/run_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string_view>
#include <utility>

namespace app {

namespace {

using Doing = ErrorScene::Doing;

// The source text is a variable here, so the translation tools cannot collect it from this call.
// Each caller has to mark its literal with QT_TRANSLATE_NOOP under the same "Explanations"
// context, or the text stays untranslated.
QString explanationText(const char *source) {
    return QCoreApplication::translate("Explanations", source);
}

// Works on the name alone, so the file need not exist. A relative name is taken from the working
// directory, and "." and ".." parts are folded away.
QString fullName(const QString &file) {
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

// The two files of the pair that a chosen file names, as Open finds them.
struct PairNames {
    // Both names are full, cleaned paths, so they can go straight into a message or a file test.
    QString elements;
    QString links;
};

// Either file of the pair gives the same two names, because the chosen name is first reduced to a
// path and a scheme name and both endings are then added to that.
PairNames pairNames(const QString &chosen) {
    model::SchemeLocation location;
    location.SetSchemeName(chosen);
    auto named = [&location](const char *ending) {
        // The endings passed in have no dot, so SchemeName has to bring it.
        QString name = location.SchemeName + ending;
        // model::pairFileName is asked only when the scheme's folder really is one; otherwise the
        // plain name with its ending stands, so that a message about a missing folder still has a
        // path to work from. An empty path means the working directory and is tested as ".".
        if (QFileInfo(location.SchemePath.isEmpty() ? "." : location.SchemePath).isDir())
            name = QFile::decodeName(model::pairFileName(location, ending).c_str());
        return fullName(location.SchemePath + name);
    };
    return {named("ob"), named("lin")};
}

QString name(const QString &file) {
    return QFileInfo(file).fileName();
}

QString folderOf(const QString &file) {
    return QFileInfo(file).absolutePath();
}

// Expects that the folder itself has been found to exist: opening() rules out a missing folder
// before it calls this.
QString missingFromPair(const PairNames &pair) {
    const bool elements = QFileInfo::exists(pair.elements), links = QFileInfo::exists(pair.links);
    if (elements && !links)
        return QCoreApplication::translate(
                   "Explanations",
                   "The links file %1 is missing beside %2: a scheme is a pair of files. Put it "
                   "back beside its elements file, or open another scheme.")
            .arg(pair.links, name(pair.elements));
    if (links && !elements)
        return QCoreApplication::translate(
                   "Explanations",
                   "The elements file %1 is missing beside %2: a scheme is a pair of files. Put "
                   "it back beside its links file, or open another scheme.")
            .arg(pair.elements, name(pair.links));
    return QCoreApplication::translate("Explanations",
                                       "There is no pair %1 and %2 in %3. Choose the .ob or .lin "
                                       "file of an existing scheme.")
        .arg(name(pair.elements), name(pair.links), folderOf(pair.elements));
}

// A file's bytes as Open reads them; none when it cannot be read now, or is no plain file
// that a read would not wait on.
std::optional<QByteArray> bytesOf(const QString &file) {
    QFile in(file);
    // isFile comes first and stops the test, so a named pipe is not even opened; opening one could
    // wait for a writer and hang the error box.
    if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The read is capped, so a huge file costs no more than MaxPairFileBytes of memory. The bytes
    // may therefore be just the start of the file, which is why pairFault counts records from the
    // file's size instead.
    return in.read(qint64(model::MaxPairFileBytes));
}

// The view borrows the bytes: the array must outlive it and every record split from it.
std::string_view viewOf(const QByteArray &bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

// The first picture name of the elements file longer than its field, as a record number and
// a length; none when every name fits.
std::optional<std::pair<qulonglong, int>> longName(const QByteArray &bytes) {
    const model::Records split = model::splitRecords(viewOf(bytes), model::ElementRecordSize);
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        // The stored length is tested as decoded, before anything uses it to take characters from
        // the field. Records are numbered from 1 for the reader: a length of 57 in the third
        // record has i = 2 and gives {3, 57}.
        const int length = model::decodeElement(split.records[i]).FileName.length;
        if (length > model::FileNameCapacity)
            return std::pair{qulonglong(i + 1), length};
    }
    return std::nullopt;
}

// The first link that joins an element past the count, as its record; none when every link
// joins two of them.
std::optional<std::pair<qulonglong, model::TSchemeLink>> strayLink(const QByteArray &bytes,
                                                                   qint64 elementCount) {
    const model::Records split = model::splitRecords(viewOf(bytes), model::LinkRecordSize);
    // Links name elements by numbers from 1. With 3 elements the ends 1 to 3 pass, while 0 and 4
    // are stray; with no elements each link is stray.
    auto within = [&](int end) { return end >= 1 && end <= elementCount; };
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        const model::TSchemeLink link = model::decodeLink(split.records[i]);
        if (!within(link.FromElement) || !within(link.ToElement))
            return std::pair{qulonglong(i + 1), link};
    }
    return std::nullopt;
}

// What in the elements file makes Open refuse it; empty when it takes the file. Bytes after
// the last whole record are no fault: Open leaves them.
QString elementsFault(const QString &file, qint64 count, const QByteArray &bytes) {
    // The count goes first, so a file with too many elements is reported as that, whatever its
    // names hold. The limit is written out in the translated sentence as well as held in the
    // constant, so a change to one needs the other and its translations changed too.
    if (count > model::MaxElements)
        return QCoreApplication::translate("Explanations",
                                           "%1 holds %2 elements: a scheme holds at most 20 "
                                           "elements.")
            .arg(file)
            .arg(count);
    if (auto found = longName(bytes))
        return QCoreApplication::translate("Explanations",
                                           "%1, record %2: the picture's name is %3 characters "
                                           "long, and a name holds at most 50.")
            .arg(file)
            .arg(found->first)
            .arg(found->second);
    return {};
}

// What in the links file makes Open refuse it, given the elements it is judged against.
QString linksFault(const PairNames &pair, qint64 count, const QByteArray &bytes,
                   qint64 elementCount) {
    if (count > model::MaxLinks)
        return QCoreApplication::translate("Explanations",
                                           "%1 holds %2 links: a scheme holds at most 20 links.")
            .arg(pair.links)
            .arg(count);
    // The bounds come from the elements file, so this finding makes sense only once that file has
    // passed elementsFault.
    if (auto found = strayLink(bytes, elementCount))
        return QCoreApplication::translate("Explanations",
                                           "%1, record %2: the link joins elements %3 and %4, "
                                           "and %5 holds %6.")
            .arg(pair.links)
            .arg(found->first)
            .arg(found->second.FromElement)
            .arg(found->second.ToElement)
            .arg(name(pair.elements), phrases::elements(int(elementCount)));
    return {};
}

// What makes Open refuse a pair, looked for in its files as Open looks: the elements file
// first, then the links judged against its elements.
QString pairFault(const PairNames &pair) {
    // Both files are read before either is judged. If one cannot be read now, the empty answer
    // makes damagedPair fall back on its general sentence.
    const std::optional<QByteArray> elements = bytesOf(pair.elements), links = bytesOf(pair.links);
    if (!elements || !links)
        return {};
    // Integer division drops an unfinished last record: a file as long as three and a half records
    // counts as 3 elements.
    const qint64 elementCount = QFileInfo(pair.elements).size() / qint64(model::ElementRecordSize);
    QString fault = elementsFault(pair.elements, elementCount, *elements);
    // The links are looked at only when the elements file has no fault, so one cause is reported
    // and the links are measured against a sound count.
    if (fault.isEmpty())
        fault = linksFault(pair, QFileInfo(pair.links).size() / qint64(model::LinkRecordSize),
                           *links, elementCount);
    return fault;
}

// What makes a pair unreadable, from what its files hold now.
QString damagedPair(const QString &message, const PairNames &pair) {
    // The leading space belongs to the text: it is joined directly to the full stop of whichever
    // sentence comes before, and translations have to keep it.
    const QString after = explanationText(
        QT_TRANSLATE_NOOP("Explanations", " The scheme on screen is kept as it was; "
                                          "scheme-tool check names each problem, and "
                                          "scheme-tool salvage keeps what can be kept."));
    // This cause is known from the message alone. The files may be whole again by now, so looking
    // at them could find nothing or blame something else.
    if (message == platform::ReadBeyondEnd)
        return QCoreApplication::translate("Explanations",
                                           "A file of the pair %1 grew shorter while it was "
                                           "read: another program may be writing it. Open it "
                                           "again.")
                   .arg(pair.elements) +
               after;
    // An empty fault does not mean that the message was wrong: the files may have changed since
    // the failure, or may not be readable now. The sentence below then names both possible causes
    // without a record number.
    const QString fault = pairFault(pair);
    if (!fault.isEmpty())
        return fault + after;
    return QCoreApplication::translate("Explanations",
                                       "The pair %1 is damaged: a picture name is longer than 50 "
                                       "characters, or a link joins an element that %2 does not "
                                       "hold.")
               .arg(pair.elements, name(pair.elements)) +
           after;
}

// A folder on the way to a file that is missing or is a file: "Invalid filename".
QString noFolder(const QString &folder) {
    // Callers come here only after isDir has failed for this path, so whatever exists under it is
    // something other than a folder.
    if (QFileInfo(folder).exists())
        return QCoreApplication::translate("Explanations",
                                           "%1 is a file, not a folder. Choose a file in a "
                                           "folder.")
            .arg(folder);
    return QCoreApplication::translate("Explanations",
                                       "The folder %1 does not exist. Choose a file in an "
                                       "existing folder.")
        .arg(folder);
}

// The file of the pair that is a folder, or else the one that cannot be read.
QString unreadable(const PairNames &pair) {
    // Folders are looked for in both names first, because a folder can count as readable and would
    // slip past the test below.
    for (const QString &file : {pair.elements, pair.links})
        if (QFileInfo(file).isDir())
            return QCoreApplication::translate("Explanations",
                                               "%1 is a folder, not a file of a scheme. The "
                                               "scheme on screen is kept as it was.")
                .arg(file);
    // Found by elimination: if the elements file is readable, the links file is named without a
    // test of its own. When neither can be read, the elements file is named.
    const QString file = QFileInfo(pair.elements).isReadable() ? pair.links : pair.elements;
    return QCoreApplication::translate("Explanations",
                                       "%1 cannot be read: it is a device, or a file you may not "
                                       "read. The scheme on screen is kept as it was.")
        .arg(file);
}

QString opening(const QString &message, const QString &chosen) {
    const PairNames pair = pairNames(chosen);
    // The folder is tested before the message is looked at, since without it no advice about the
    // files themselves would help.
    if (!QFileInfo(folderOf(pair.elements)).isDir())
        return noFolder(folderOf(pair.elements));
    // Messages are compared whole, so the literals here must match the raised texts exactly. A
    // reworded message raises no error here; it just falls through to the general sentence at the
    // end.
    if (message == "File not found")
        return missingFromPair(pair);
    if (message == platform::RangeCheckError || message == platform::ReadBeyondEnd)
        return damagedPair(message, pair);
    if (message == "File access denied")
        return unreadable(pair);
    return QCoreApplication::translate("Explanations",
                                       "The pair %1 could not be opened. The scheme on screen is "
                                       "kept as it was.")
        .arg(pair.elements);
}

// Why a file could not be written in its folder, for Save and Export alike.
QString writing(const QString &message, const QString &file) {
    const QString folder = folderOf(file);
    // A full disk is taken from the message, as the tests below look only at the folder and the
    // file and would not show it.
    if (message == platform::DiskFull)
        return QCoreApplication::translate("Explanations",
                                           "The disk that holds %1 is full. Free some space, or "
                                           "choose another folder; the old file is kept whole.")
            .arg(folder);
    // This has to come before the isWritable test: a missing folder is not writable either and
    // would be reported as read-only.
    if (!QFileInfo(folder).isDir())
        return noFolder(folder);
    if (!QFileInfo(folder).isWritable())
        return QCoreApplication::translate("Explanations",
                                           "The folder %1 is read-only. Save the scheme elsewhere "
                                           "with Save as.")
            .arg(folder);
    // Existence is asked first because isWritable is false for a file that is not there, so a new
    // name would otherwise be called read-only.
    if (QFileInfo::exists(file) && !QFileInfo(file).isWritable())
        return QCoreApplication::translate("Explanations",
                                           "The file %1 is read-only. Make it writable, or save "
                                           "elsewhere with Save as.")
            .arg(file);
    return QCoreApplication::translate("Explanations",
                                       "%1 could not be written; an old file of that name is "
                                       "kept whole.")
        .arg(file);
}

// Both files of the pair lie in the same folder, so what writing() finds out about the folder from
// the elements file holds for the links file too.
QString saving(const QString &message, const QString &chosen) {
    const PairNames pair = pairNames(chosen);
    // A folder standing under either name is ruled out here, since writing() tests only whether an
    // existing path is writable and may find nothing wrong with a folder.
    for (const QString &file : {pair.elements, pair.links})
        if (QFileInfo(file).isDir())
            return QCoreApplication::translate("Explanations",
                                               "%1 is a folder, not a file. Save the scheme "
                                               "under another name with Save as.")
                .arg(file);
    return writing(message, pair.elements);
}

// The file arrives as a full path, so folderOf gives the working directory when the library was
// named by a bare file name. Any failure other than a missing file is explained as a fault partway
// through the reading.
QString readingLibrary(const QString &message, const QString &file) {
    if (message == "File not found")
        return QCoreApplication::translate("Explanations",
                                           "There is no library file %1: the editor works in %2, "
                                           "which holds no library. Start it from the menu, or "
                                           "with --library DIR on a folder that holds Bmp.txt.")
            .arg(file, folderOf(file));
    return QCoreApplication::translate("Explanations",
                                       "The library file %1 could not be read whole: the palette "
                                       "shows the lines before the fault. Correct the file and "
                                       "start the editor again.")
        .arg(file);
}

QString pictureProblem(const QString &message) {
    // Only the start is compared, so the message may go on with details such as a name. The
    // current directory is shown as the library, so it must still be the one in which the pictures
    // were looked for.
    if (message.startsWith("Cannot open file"))
        return QCoreApplication::translate("Explanations",
                                           "The picture is missing from the library %1, or cannot "
                                           "be read. Put it there, or work in the library the "
                                           "scheme was made with; it is drawn as an empty frame.")
            .arg(QDir::currentPath());
    return explanationText(QT_TRANSLATE_NOOP(
        "Explanations", "A picture named in Bmp.txt or in the scheme is not a Windows "
                        "bitmap (BMP) of at most 1024 × 1024 pixels; it is drawn as an "
                        "empty frame. Replace it with one."));
}

// One scene for the whole process, without a lock: noting, clearing and reading it must stay on
// one thread. A new scene replaces the old one and nothing restores it, so scenes do not nest.
ErrorScene current;

// Looks at no file and uses no scene, which is what lets explainError fall back on it after a
// failed look.
QString generic() {
    return explanationText(QT_TRANSLATE_NOOP("Explanations",
                                             "The command stopped where the error came; "
                                             "what it had done before stays."));
}

// Looks at the files; when even that fails, as with no file descriptor left, says the least.
QString explained(const QString &message, const ErrorScene &scene) {
    // Picture failures are told by their message before the scene is considered, because drawing
    // can fail during other work. "Bitmap image is not valid" while Opening thus gets the picture
    // text, not advice about the pair.
    if (message.startsWith("Cannot open file") || message == "Bitmap image is not valid")
        return pictureProblem(message);
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added Doing. Cases that break end at generic().
    switch (scene.doing) {
    case Doing::Opening:
        return opening(message, scene.file);
    case Doing::Saving:
        return saving(message, scene.file);
    case Doing::Exporting:
        // Export has one file and no pair, so its name is made absolute here; pairNames does the
        // same for opening and saving.
        return writing(message, fullName(scene.file));
    case Doing::ReadingLibrary:
        return readingLibrary(message, fullName(scene.file));
    case Doing::Placing:
        // The same range error means different things by scene: here that the scheme is full,
        // under Opening that the pair is damaged. That is why the scene is needed besides the
        // message.
        if (message == platform::RangeCheckError)
            return explanationText(QT_TRANSLATE_NOOP(
                "Explanations", "A scheme holds at most 20 elements. Delete one first, "
                                "or start another scheme."));
        break;
    case Doing::Linking:
        if (message == platform::RangeCheckError)
            return explanationText(QT_TRANSLATE_NOOP(
                "Explanations", "A scheme holds at most 20 links. Delete one first, or "
                                "start another scheme."));
        break;
    case Doing::Other:
        break;
    }
    return generic();
}

} // namespace

void noteErrorScene(ErrorScene scene) {
    current = std::move(scene);
}

void clearErrorScene() {
    // Back to Doing::Other with no file, so a later error is not explained with an old file name.
    current = {};
}

// The reference is to the shared scene itself and shows the next note or clear; copy it to keep it
// longer.
const ErrorScene &errorScene() {
    return current;
}

// An error while explaining an error must not replace the first one, so standard exceptions from
// the file tests and the decoding end here in the general text.
QString explainError(const QString &message, const ErrorScene &scene) {
    try {
        return explained(message, scene);
    } catch (const std::exception &) {
        return generic();
    }
}

} // namespace app
