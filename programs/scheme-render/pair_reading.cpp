/*
 * Reads the two files of a pair into one scheme and words a failure so that it names the file and,
 * for a range check, the record at fault. The elements are decoded before the links, because a
 * link is checked against the number of elements. The notes are worked out only after decoding has
 * failed, by looking through the same bytes again.
 */
#include "programs/scheme-render/pair_reading.h"

#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "platform/code_page.h"
#include "platform/record_file.h"
#include "platform/run_error.h"

#include <QFileInfo>

#include <functional>

namespace scheme_render {

namespace {

// Byte positions within one record: the name's length in an element record, and the two ends in a
// link record. Each is a single byte.
constexpr std::size_t NameLengthAt = 8;
constexpr std::size_t FromAt = 12;
constexpr std::size_t ToAt = 13;

// Counts from the size on disk, since readPair asks for no more than limit + 1 records. With a
// limit of 20, a file of 35 records is reported as 35, not 21. A partial last record is not
// counted.
QString recordCountNote(const std::string &path, std::size_t recordSize, int limit) {
    qint64 records =
        QFileInfo(QFile::decodeName(path.c_str())).size() / static_cast<qint64>(recordSize);
    return records > limit ? QString(" (%1 records)").arg(records) : QString();
}

// Why decoding an elements file gave a range check error.
QString elementsNote(const std::string &path, const std::string &bytes) {
    QString note = recordCountNote(path, model::ElementRecordSize, model::MaxElements);
    if (!note.isEmpty())
        return note;
    for (std::size_t i = 0; i * model::ElementRecordSize < bytes.size(); ++i) {
        // Without the cast a length of 200 could come out negative where char is signed, and would
        // pass the test below.
        auto length =
            static_cast<unsigned char>(bytes[i * model::ElementRecordSize + NameLengthAt]);
        if (length > 50)
            return QString(" (record %1: name length %2)").arg(i + 1).arg(length);
    }
    return {};
}

// Why decoding a links file gave a range check error.
QString linksNote(const std::string &path, const std::string &bytes, int elementCount) {
    QString note = recordCountNote(path, model::LinkRecordSize, model::MaxLinks);
    if (!note.isEmpty())
        return note;
    for (std::size_t i = 0; i * model::LinkRecordSize < bytes.size(); ++i)
        for (std::size_t at : {FromAt, ToAt}) {
            // Ends run from 1 to elementCount, so 0 is wrong as well. With 3 elements, a 9 in the
            // second record gives " (record 2: element 9 of 3)".
            auto end = static_cast<unsigned char>(bytes[i * model::LinkRecordSize + at]);
            if (end < 1 || end > elementCount)
                return QString(" (record %1: element %2 of %3)")
                    .arg(i + 1)
                    .arg(end)
                    .arg(elementCount);
        }
    return {};
}

// Runs one step on one file; a failure is raised again with the file's name and the note.
void onFile(const QString &name, const std::function<void()> &step,
            const std::function<QString()> &note = {}) {
    try {
        step();
    } catch (const platform::RunError &error) {
        QString message = name + ": " + QString::fromUtf8(error.what());
        // The cause is recognised by its text. Other errors get no note, as there is no limit to
        // explain.
        if (note && std::string(error.what()) == platform::RangeCheckError)
            message += note();
        throw platform::RunError(message.toStdString());
    }
}

} // namespace

model::Scheme readPair(const platform::FilePair &pair, const QString &shownFolder) {
    model::Scheme scheme;
    std::string elementsPath = platform::committedFile(pair, pair.first);
    std::string linksPath = platform::committedFile(pair, pair.second);
    QString elementsName = shownFolder + QFile::decodeName(pair.first.c_str());
    QString linksName = shownFolder + QFile::decodeName(pair.second.c_str());
    // Shared by both files: each read replaces the contents, and the note of the decoding step
    // that follows looks at what that read left.
    std::string bytes;
    onFile(elementsName, [&] {
        bytes =
            platform::readRecords(elementsPath, model::ElementRecordSize, model::MaxElements + 1);
    });
    onFile(
        elementsName, [&] { model::decodeElements(bytes, scheme); },
        [&] { return elementsNote(elementsPath, bytes); });
    onFile(linksName, [&] {
        bytes = platform::readRecords(linksPath, model::LinkRecordSize, model::MaxLinks + 1);
    });
    // The note takes ElementCount when it runs, after decodeElements has filled the scheme.
    onFile(
        linksName, [&] { model::decodeLinks(bytes, scheme); },
        [&] { return linksNote(linksPath, bytes, scheme.ElementCount); });
    return scheme;
}

} // namespace scheme_render
