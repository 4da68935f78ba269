#include "scheme-tool/dump.h"

#include "model/scheme_codec.h"
#include "platform/code_page.h"
#include "scheme-tool/name_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace scheme_tool {

namespace {

// The bytes of the name's field after the name, without its last zero bytes.
std::string_view nameRest(const model::TSchemeElement &element) {
    std::string_view field(element.FileName.chars, sizeof element.FileName.chars);
    std::string_view rest = field.substr(element.FileName.view().size());
    std::size_t used = rest.find_last_not_of('\0');
    return rest.substr(0, used == std::string_view::npos ? 0 : used + 1);
}

std::string field(const char *name, long long value) {
    return std::string(" ") + name + "=" + std::to_string(value);
}

std::string elementLine(std::size_t number, const model::TSchemeElement &element) {
    std::string line = std::to_string(number) + field("X", element.X) + field("Y", element.Y);
    line += " FileName=" + quoteName(element.FileName.view());
    if (element.FileName.length > model::FileNameCapacity)
        line += field("Length", element.FileName.length);
    if (std::string_view rest = nameRest(element); !rest.empty())
        line += " Rest=" + hexText(rest);
    return line + field("Pad", element.Align);
}

std::string linkLine(std::size_t number, const model::TSchemeLink &link) {
    return std::to_string(number) + field("MidCoord", link.MidCoord) +
           field("StartOffset", link.StartOffset) + field("EndOffset", link.EndOffset) +
           field("FromElement", link.FromElement) + field("ToElement", link.ToElement) +
           field("Kind", link.Kind) + field("Pad", link.Align);
}

template <typename Line>
std::string section(const char *name, const PairFile &file, std::size_t recordSize, Line line) {
    if (!file.bytes)
        return "";
    Records split = splitRecords(*file.bytes, recordSize);
    std::string text = std::string(name) + " " + std::to_string(split.records.size()) + "\n";
    for (std::size_t i = 0; i < split.records.size(); ++i)
        text += line(i + 1, split.records[i]) + "\n";
    if (!split.trailing.empty())
        text += "trailing " + hexText(split.trailing) + "\n";
    return text;
}

QJsonObject elementObject(const model::TSchemeElement &element) {
    return {{"X", element.X},
            {"Y", element.Y},
            {"FileName", platform::toUnicode(element.FileName.view())},
            {"Length", element.FileName.length},
            {"Rest", QString::fromStdString(hexText(nameRest(element)))},
            {"Pad", element.Align}};
}

QJsonObject linkObject(const model::TSchemeLink &link) {
    return {{"MidCoord", link.MidCoord},
            {"StartOffset", link.StartOffset},
            {"EndOffset", link.EndOffset},
            {"FromElement", link.FromElement.raw()},
            {"ToElement", link.ToElement.raw()},
            {"Kind", link.Kind.raw()},
            {"Pad", link.Align}};
}

template <typename Object>
void jsonSection(QJsonObject &pair, const char *name, const PairFile &file, std::size_t recordSize,
                 Object object) {
    if (!file.bytes)
        return;
    Records split = splitRecords(*file.bytes, recordSize);
    QJsonArray records;
    for (std::string_view record : split.records)
        records.append(object(record));
    pair[name] = QJsonObject{{"records", records},
                             {"trailing", QString::fromStdString(hexText(split.trailing))}};
}

} // namespace

std::string dumpText(const PairFiles &pair) {
    return section("elements", pair.elements, model::ElementRecordSize,
                   [](std::size_t i, std::string_view record) {
                       return elementLine(i, model::decodeElement(record));
                   }) +
           section("links", pair.links, model::LinkRecordSize,
                   [](std::size_t i, std::string_view record) {
                       return linkLine(i, model::decodeLink(record));
                   });
}

std::string dumpJson(const PairFiles &pair) {
    QJsonObject object;
    jsonSection(
        object, "elements", pair.elements, model::ElementRecordSize,
        [](std::string_view record) { return elementObject(model::decodeElement(record)); });
    jsonSection(object, "links", pair.links, model::LinkRecordSize,
                [](std::string_view record) { return linkObject(model::decodeLink(record)); });
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace scheme_tool
