/*
 * Lays out a pair as text for reading: a heading with the location, a line for each file, then a
 * table for each file that has bytes. Each part splits the bytes into records by itself and shares
 * no state with the others.
 */
#include "scheme-tool/info.h"

#include "cli/report.h"
#include "cli/said.h"
#include "model/record_text.h"
#include "model/scheme_codec.h"
#include "platform/shown_text.h"

namespace scheme_tool {

using model::displayName;

namespace {

// Sets a number to the right: 42 in width 5 gets three spaces before it. A number wider than its
// column is written whole and pushes the row along; the max keeps the padding from going below
// zero, which as a size would be huge.
std::string cell(long long value, int width) {
    std::string text = std::to_string(value);
    return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))),
                       ' ') +
           text;
}

// The label brings its own spaces: those passed by infoText are nine characters long, like the
// "pair" label, so the paths line up.
std::string countLine(const char *what, const model::PairFile &file, std::size_t recordSize) {
    std::string line = std::string(what) + platform::shownText(file.path) + ": ";
    if (!file.bytes)
        return line + cli::runTimeMessage(file.error) + "\n";
    model::Records split = model::splitRecords(*file.bytes, recordSize);
    line += cli::counted(static_cast<long long>(split.records.size()),
                         QT_TRANSLATE_N_NOOP("Programs", "%n record(s)"));
    if (!split.trailing.empty())
        line += cli::counted(static_cast<long long>(split.trailing.size()),
                             QT_TRANSLATE_N_NOOP("Programs", " and %n byte(s) more"));
    // The counts before this cover only the bytes that were read, and the reader has to be told
    // so.
    if (file.cut)
        line += cli::saidText(QT_TRANSLATE_NOOP("Programs", " in its first %1 bytes"),
                              {std::to_string(model::MaxPairFileBytes)});
    return line + "\n";
}

// The widths 7, 12 and 12 match the heading, so a changed column needs both changed.
std::string elementTable(const model::PairFile &file) {
    if (!file.bytes)
        return "";
    std::string table = "\nelement           X           Y  FileName\n";
    model::Records split = model::splitRecords(*file.bytes, model::ElementRecordSize);
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        model::TSchemeElement element = model::decodeElement(split.records[i]);
        table += cell(static_cast<long long>(i) + 1, 7) + cell(element.X, 12) +
                 cell(element.Y, 12) + "  " + displayName(element.FileName.view());
        // The name can show no more than the field holds, so a larger stored length is told beside
        // it.
        if (element.FileName.length > model::FileNameCapacity)
            table += cli::saidText(QT_TRANSLATE_NOOP("Programs", " (length %1)"),
                                   {std::to_string(element.FileName.length)});
        table += "\n";
    }
    return table;
}

// Here the columns are 7, three of 6 and three of 13 wide, as the heading is spaced.
std::string linkTable(const model::PairFile &file) {
    if (!file.bytes)
        return "";
    std::string table = "\n   link  From    To  Kind     MidCoord  StartOffset    EndOffset\n";
    model::Records split = model::splitRecords(*file.bytes, model::LinkRecordSize);
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        model::TSchemeLink link = model::decodeLink(split.records[i]);
        table += cell(static_cast<long long>(i) + 1, 7) + cell(link.FromElement, 6) +
                 cell(link.ToElement, 6) + cell(link.Kind, 6) + cell(link.MidCoord, 13) +
                 cell(link.StartOffset, 13) + cell(link.EndOffset, 13) + "\n";
    }
    return table;
}

} // namespace

std::string infoText(const model::PairFiles &pair) {
    QString location = pair.location.SchemePath + pair.location.SchemeName;
    return "pair     " + platform::shownText(location).toStdString() + "\n" +
           countLine("elements ", pair.elements, model::ElementRecordSize) +
           countLine("links    ", pair.links, model::LinkRecordSize) + elementTable(pair.elements) +
           linkTable(pair.links);
}

} // namespace scheme_tool
