#include "programs/scheme-render/pair_refusal.h"

#include "model/scheme_codec.h"
#include "platform/run_error.h"

#include <QFile>

namespace scheme_render {

namespace {

QString recordCountNote(const model::PairFile &file, std::size_t recordSize, int limit) {
    std::int64_t records = file.size / static_cast<std::int64_t>(recordSize);
    return records > limit ? QString(" (%1 records)").arg(records) : QString();
}

// Why Open found a range check error in an elements file.
QString elementsNote(const model::PairFile &file) {
    QString note = recordCountNote(file, model::ElementRecordSize, model::MaxElements);
    if (!note.isEmpty())
        return note;
    model::Records split = model::splitRecords(*file.bytes, model::ElementRecordSize);
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        int length = model::decodeElement(split.records[i]).FileName.length;
        if (length > model::FileNameCapacity)
            return QString(" (record %1: name length %2)").arg(i + 1).arg(length);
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
        for (int end : {link.FromElement.raw(), link.ToElement.raw()})
            if (end < 1 || end > elementCount)
                return QString(" (record %1: element %2 of %3)")
                    .arg(i + 1)
                    .arg(end)
                    .arg(elementCount);
    }
    return {};
}

// The elements that Open takes from a pair whose elements file it takes.
int elementCount(const model::PairFile &elements) {
    model::Scheme scheme;
    model::decodeElements(*elements.bytes, scheme);
    return scheme.ElementCount;
}

} // namespace

model::Scheme openedScheme(const model::SchemeLocation &location, const QString &shownFolder) {
    model::PairFiles pair = model::readPair(location);
    if (pair.scheme)
        return *pair.scheme;
    bool elements = !pair.elements.refusal.empty();
    const model::PairFile &file = elements ? pair.elements : pair.links;
    QString message = shownFolder + QFile::decodeName(file.name.c_str()) + ": " +
                      QString::fromStdString(file.refusal);
    if (file.bytes && file.refusal == platform::RangeCheckError)
        message += elements ? elementsNote(file) : linksNote(file, elementCount(pair.elements));
    throw platform::RunError(message.toStdString());
}

} // namespace scheme_render
