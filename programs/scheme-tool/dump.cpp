/*
 * Prints the bytes of a pair as text that can be loaded again, or as JSON. Both forms go the same
 * way: the bytes are split into whole records and a remainder, and a function given by the caller
 * decodes and writes each record. The remainder is kept as hex, so bytes that fill no record still
 * show.
 */
#include "scheme-tool/dump.h"

#include "model/record_text.h"
#include "model/scheme_codec.h"
#include "platform/code_page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace scheme_tool {

using model::elementLine;
using model::hexText;
using model::linkLine;
using model::nameRest;

namespace {

// The number after the name counts whole records only: two records and 5 bytes more give the
// number 2 and a trailing line of 10 hex digits.
template <typename Line>
std::string section(const char *name, const model::PairFile &file, std::size_t recordSize,
                    Line line) {
    if (!file.bytes)
        return "";
    model::Records split = model::splitRecords(*file.bytes, recordSize);
    std::string text = std::string(name) + " " + std::to_string(split.records.size()) + "\n";
    // Records are numbered from 1, and load refuses a line with another number.
    for (std::size_t i = 0; i < split.records.size(); ++i)
        text += line(i + 1, split.records[i]) + "\n";
    if (!split.trailing.empty())
        text += "trailing " + hexText(split.trailing) + "\n";
    return text;
}

// Length and Rest are given for each element here, even where the text form leaves them out.
QJsonObject elementObject(const model::TSchemeElement &element) {
    return {{"X", element.X},
            {"Y", element.Y},
            {"FileName", platform::toUnicode(element.FileName.view())},
            {"Length", element.FileName.length},
            {"Rest", QString::fromStdString(hexText(nameRest(element)))},
            {"Pad", element.Align}};
}

// raw() gives the plain number that a JSON value can be made from.
QJsonObject linkObject(const model::TSchemeLink &link) {
    return {{"MidCoord", link.MidCoord},
            {"StartOffset", link.StartOffset},
            {"EndOffset", link.EndOffset},
            {"FromElement", link.FromElement.raw()},
            {"ToElement", link.ToElement.raw()},
            {"Kind", link.Kind.raw()},
            {"Pad", link.Align}};
}

// A file without bytes adds no key at all, while a file without a remainder still has its
// "trailing".
template <typename Object>
void jsonSection(QJsonObject &pair, const char *name, const model::PairFile &file,
                 std::size_t recordSize, Object object) {
    if (!file.bytes)
        return;
    model::Records split = model::splitRecords(*file.bytes, recordSize);
    QJsonArray records;
    for (std::string_view record : split.records)
        records.append(object(record));
    pair[name] = QJsonObject{{"records", records},
                             {"trailing", QString::fromStdString(hexText(split.trailing))}};
}

} // namespace

std::string dumpText(const model::PairFiles &pair) {
    return section("elements", pair.elements, model::ElementRecordSize,
                   [](std::size_t i, std::string_view record) {
                       return elementLine(i, model::decodeElement(record));
                   }) +
           section("links", pair.links, model::LinkRecordSize,
                   [](std::size_t i, std::string_view record) {
                       return linkLine(i, model::decodeLink(record));
                   });
}

// QJsonObject sorts its keys by name, so the order of the output does not depend on the order of
// filling.
std::string dumpJson(const model::PairFiles &pair) {
    QJsonObject object;
    jsonSection(
        object, "elements", pair.elements, model::ElementRecordSize,
        [](std::string_view record) { return elementObject(model::decodeElement(record)); });
    jsonSection(object, "links", pair.links, model::LinkRecordSize,
                [](std::string_view record) { return linkObject(model::decodeLink(record)); });
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace scheme_tool
