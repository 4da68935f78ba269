#include "scheme-tool/salvage.h"

#include "cli/report.h"
#include "model/scheme_codec.h"

namespace scheme_tool {

namespace {

std::string recordRange(std::size_t first, std::size_t last) {
    return first == last ? "record " + std::to_string(first)
                         : "records " + std::to_string(first) + " to " + std::to_string(last);
}

void dropTrailing(const model::PairFile &file, const model::Records &split, Salvaged &salvaged) {
    if (!split.trailing.empty())
        salvaged.done.push_back(
            file.path + ": dropped " +
            cli::counted(static_cast<long long>(split.trailing.size()), "byte") +
            " after the last whole record");
}

// The elements kept, and how many.
std::size_t keepElements(const model::PairFile &file, Salvaged &salvaged) {
    if (!file.bytes)
        throw cli::FileFailure(file.path, file.error);
    model::Records split = model::splitRecords(*file.bytes, model::ElementRecordSize);
    std::size_t kept = std::min<std::size_t>(split.records.size(), model::MaxElements);
    for (std::size_t i = 0; i < kept; ++i) {
        model::TSchemeElement element = model::decodeElement(split.records[i]);
        if (element.FileName.length > model::FileNameCapacity) {
            salvaged.done.push_back(file.path + ": record " + std::to_string(i + 1) +
                                    ": cut the name length " +
                                    std::to_string(element.FileName.length) + " to 50");
            element.FileName.length = model::FileNameCapacity;
        }
        salvaged.elements += model::encodeElement(element);
    }
    if (kept < split.records.size())
        salvaged.done.push_back(file.path + ": dropped " +
                                recordRange(kept + 1, split.records.size()) + ", past the 20th");
    dropTrailing(file, split, salvaged);
    return kept;
}

bool endsKept(const model::TSchemeLink &link, std::size_t elements) {
    return link.FromElement >= 1 && link.FromElement <= elements && link.ToElement >= 1 &&
           link.ToElement <= elements;
}

void keepLinks(const model::PairFile &file, std::size_t elements, Salvaged &salvaged) {
    if (!file.bytes) {
        salvaged.done.push_back(file.path + ": " + file.error + "; kept no links");
        return;
    }
    model::Records split = model::splitRecords(*file.bytes, model::LinkRecordSize);
    int kept = 0;
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        model::TSchemeLink link = model::decodeLink(split.records[i]);
        std::string record = file.path + ": dropped record " + std::to_string(i + 1);
        if (!endsKept(link, elements))
            salvaged.done.push_back(record + ": it joins " + std::to_string(link.FromElement) +
                                    " and " + std::to_string(link.ToElement) + " of " +
                                    std::to_string(elements) + " elements");
        else if (kept == model::MaxLinks)
            salvaged.done.push_back(record + ", past the 20th link kept");
        else {
            salvaged.links += split.records[i];
            ++kept;
        }
    }
    dropTrailing(file, split, salvaged);
}

} // namespace

Salvaged salvagePair(const model::PairFiles &pair) {
    Salvaged salvaged;
    std::size_t elements = keepElements(pair.elements, salvaged);
    keepLinks(pair.links, elements, salvaged);
    // What is kept is what Open takes; checking it here keeps that promise true.
    model::Scheme opened;
    model::decodeElements(salvaged.elements, opened);
    model::decodeLinks(salvaged.links, opened);
    return salvaged;
}

} // namespace scheme_tool
