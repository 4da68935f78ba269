/*
 * Sorts what the model's reader says about a pair into a scheme and up to one problem text.
 * readPairParts keeps whatever can be drawn, while openedScheme is the strict form that raises the
 * problem instead. For a range check the message ends in a note, found by going through the file's
 * records again for the first one that breaks a limit.
 */
#include "programs/scheme-render/pair_refusal.h"

#include "cli/said.h"
#include "model/scheme_codec.h"
#include "platform/run_error.h"

#include <QFile>

#include <functional>

namespace scheme_render {

namespace {

// The division drops a partial last record. With a limit of 20, a file of 20 records and a few
// bytes more gives no note here, and the caller goes on to look inside the records.
QString recordCountNote(const model::PairFile &file, std::size_t recordSize, int limit) {
    std::int64_t records = file.size / static_cast<std::int64_t>(recordSize);
    return records > limit ? cli::said(QT_TRANSLATE_NOOP("Programs", " (%1 records)")).arg(records)
                           : QString();
}

// Why Open found a range check error in an elements file.
QString elementsNote(const model::PairFile &file) {
    QString note = recordCountNote(file, model::ElementRecordSize, model::MaxElements);
    if (!note.isEmpty())
        return note;
    model::Records split = model::splitRecords(*file.bytes, model::ElementRecordSize);
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        // The length is taken as stored, not shortened to the capacity, or a name that is too long
        // could not be found here.
        int length = model::decodeElement(split.records[i]).FileName.length;
        if (length > model::FileNameCapacity)
            return cli::said(QT_TRANSLATE_NOOP("Programs", " (record %1: name length %2)"))
                .arg(i + 1)
                .arg(length);
    }
    return {};
}

// Why Open found a range check error in a links file, of a pair with elementCount elements.
QString linksNote(const model::PairFile &file, int elementCount) {
    QString note = recordCountNote(file, model::LinkRecordSize, model::MaxLinks);
    if (!note.isEmpty())
        return note;
    model::Records split = model::splitRecords(*file.bytes, model::LinkRecordSize);
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        model::TSchemeLink link = model::decodeLink(split.records[i]);
        // The from end is tested before the to end, so a link with both ends wrong is reported by
        // its from end.
        for (int end : {link.FromElement.raw(), link.ToElement.raw()})
            if (end < 1 || end > elementCount)
                return cli::said(QT_TRANSLATE_NOOP("Programs", " (record %1: element %2 of %3)"))
                    .arg(i + 1)
                    .arg(end)
                    .arg(elementCount);
    }
    return {};
}

// "AMP.lin: Range check error (record 2: element 9 of 3)": the file, the refusal and, for a
// range check, what broke the limit.
QString refusalMessage(const model::PairFile &file, const QString &shownFolder,
                       const std::function<QString(const model::PairFile &)> &note) {
    // The folder and the name are joined as they are, so shownFolder has to bring its final "/" or
    // be empty.
    QString message = shownFolder + QFile::decodeName(file.name.c_str()) + ": " +
                      QString::fromStdString(cli::runTimeMessage(file.refusal));
    // The notes read *file.bytes without a test of their own; this condition is what allows it.
    if (file.bytes && file.refusal == platform::RangeCheckError)
        message += note(file);
    return message;
}

} // namespace

// Has three outcomes: the whole scheme, nothing but elementsProblem, or the elements with
// linksProblem. The two problems are never both set.
PairParts readPairParts(const model::SchemeLocation &location, const QString &shownFolder,
                        const model::FolderNames *names) {
    PairParts parts{model::readPair(location, model::Scheme(), names), {}, {}, {}};
    const model::PairFiles &pair = parts.files;
    if (pair.scheme) {
        parts.scheme = *pair.scheme;
    } else if (!pair.elements.refusal.empty()) {
        parts.elementsProblem = refusalMessage(pair.elements, shownFolder, elementsNote);
    } else {
        // The pair was refused but its elements were not, so the links are at fault. The elements
        // are decoded here, before the message is built, because linksNote needs their count.
        model::decodeElements(*pair.elements.bytes, parts.scheme);
        parts.linksProblem = refusalMessage(pair.links, shownFolder, [&](const auto &file) {
            return linksNote(file, parts.scheme.ElementCount);
        });
    }
    return parts;
}

// A caller gets a complete scheme or an exception; a scheme that lost its links is not returned.
model::Scheme openedScheme(const model::SchemeLocation &location, const QString &shownFolder,
                           const model::FolderNames *names) {
    PairParts parts = readPairParts(location, shownFolder, names);
    for (const QString &problem : {parts.elementsProblem, parts.linksProblem})
        if (!problem.isEmpty())
            throw platform::RunError(problem.toStdString());
    return parts.scheme;
}

} // namespace scheme_render
