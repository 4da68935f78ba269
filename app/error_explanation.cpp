#include "app/error_explanation.h"

#include "model/scheme.h"
#include "model/scheme_codec.h"
#include "model/scheme_location.h"
#include "platform/io_error.h"
#include "platform/run_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

using Doing = ErrorScene::Doing;

QString explanationText(const char *source) {
    return QCoreApplication::translate("Explanations", source);
}

QString fullName(const QString &file) {
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

// The two files of the pair that a chosen file names, as Open finds them.
struct PairNames {
    QString elements;
    QString links;
};

PairNames pairNames(const QString &chosen) {
    model::SchemeLocation location;
    location.SetSchemeName(chosen);
    auto named = [&location](const char *ending) {
        QString name = location.SchemeName + ending;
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

// What makes a pair unreadable, from the lengths of its files.
QString damagedPair(const PairNames &pair) {
    const qint64 elements = QFileInfo(pair.elements).size(), links = QFileInfo(pair.links).size();
    const QString after = explanationText(
        QT_TRANSLATE_NOOP("Explanations", " The scheme on screen is kept as it was; "
                                          "scheme-tool check names each problem, and "
                                          "scheme-tool salvage keeps what can be kept."));
    if (elements % qint64(model::ElementRecordSize) != 0)
        return QCoreApplication::translate("Explanations",
                                           "%1 is not a scheme file: its length is not a whole "
                                           "number of 60-byte records.")
                   .arg(pair.elements) +
               after;
    if (links % qint64(model::LinkRecordSize) != 0)
        return QCoreApplication::translate("Explanations",
                                           "%1 is not a scheme file: its length is not a whole "
                                           "number of 16-byte records.")
                   .arg(pair.links) +
               after;
    if (elements / qint64(model::ElementRecordSize) > model::MaxElements)
        return QCoreApplication::translate("Explanations",
                                           "%1 holds %2 elements: a scheme holds at most 20 "
                                           "elements.")
                   .arg(pair.elements)
                   .arg(elements / qint64(model::ElementRecordSize)) +
               after;
    if (links / qint64(model::LinkRecordSize) > model::MaxLinks)
        return QCoreApplication::translate("Explanations",
                                           "%1 holds %2 links: a scheme holds at most 20 links.")
                   .arg(pair.links)
                   .arg(links / qint64(model::LinkRecordSize)) +
               after;
    return QCoreApplication::translate("Explanations",
                                       "The pair %1 is damaged: a picture name is longer than 50 "
                                       "characters, or a link joins an element that %2 does not "
                                       "hold.")
               .arg(pair.elements, name(pair.elements)) +
           after;
}

// A folder on the way to a file that is missing or is a file: "Invalid filename".
QString noFolder(const QString &folder) {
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
    for (const QString &file : {pair.elements, pair.links})
        if (QFileInfo(file).isDir())
            return QCoreApplication::translate("Explanations",
                                               "%1 is a folder, not a file of a scheme. The "
                                               "scheme on screen is kept as it was.")
                .arg(file);
    const QString file = QFileInfo(pair.elements).isReadable() ? pair.links : pair.elements;
    return QCoreApplication::translate("Explanations",
                                       "%1 cannot be read: it is a device, or a file you may not "
                                       "read. The scheme on screen is kept as it was.")
        .arg(file);
}

QString opening(const QString &message, const QString &chosen) {
    const PairNames pair = pairNames(chosen);
    if (!QFileInfo(folderOf(pair.elements)).isDir())
        return noFolder(folderOf(pair.elements));
    if (message == "File not found")
        return missingFromPair(pair);
    if (message == platform::RangeCheckError || message == platform::ReadBeyondEnd)
        return damagedPair(pair);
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
    if (message == platform::DiskFull)
        return QCoreApplication::translate("Explanations",
                                           "The disk that holds %1 is full. Free some space, or "
                                           "choose another folder; the old file is kept whole.")
            .arg(folder);
    if (!QFileInfo(folder).isDir())
        return noFolder(folder);
    if (!QFileInfo(folder).isWritable())
        return QCoreApplication::translate("Explanations",
                                           "The folder %1 is read-only. Save the scheme elsewhere "
                                           "with Save as.")
            .arg(folder);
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

QString saving(const QString &message, const QString &chosen) {
    const PairNames pair = pairNames(chosen);
    for (const QString &file : {pair.elements, pair.links})
        if (QFileInfo(file).isDir())
            return QCoreApplication::translate("Explanations",
                                               "%1 is a folder, not a file. Save the scheme "
                                               "under another name with Save as.")
                .arg(file);
    return writing(message, pair.elements);
}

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

ErrorScene current;

QString generic() {
    return explanationText(QT_TRANSLATE_NOOP("Explanations",
                                             "The command stopped where the error came; "
                                             "what it had done before stays."));
}

// Looks at the files; when even that fails, as with no file descriptor left, says the least.
QString explained(const QString &message, const ErrorScene &scene) {
    if (message.startsWith("Cannot open file") || message == "Bitmap image is not valid")
        return pictureProblem(message);
    switch (scene.doing) {
    case Doing::Opening:
        return opening(message, scene.file);
    case Doing::Saving:
        return saving(message, scene.file);
    case Doing::Exporting:
        return writing(message, fullName(scene.file));
    case Doing::ReadingLibrary:
        return readingLibrary(message, fullName(scene.file));
    case Doing::Placing:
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
    current = {};
}

const ErrorScene &errorScene() {
    return current;
}

QString explainError(const QString &message, const ErrorScene &scene) {
    try {
        return explained(message, scene);
    } catch (const std::exception &) {
        return generic();
    }
}

} // namespace app
