/*
 * Rebuilds the bytes of a pair from what can still be used of a damaged one, noting a step for
 * each thing cut or dropped. Elements go first, because the number kept decides which links still
 * have both ends. An unreadable elements file ends the work with an error, while an unreadable
 * links file only adds a step. The result is decoded once more before it is returned, so a failure
 * there is raised to the caller.
 */
#include "model/salvage.h"

#include "model/scheme_codec.h"
#include "platform/run_error.h"

#include <algorithm>

namespace model {

namespace {

SalvageStep stepIn(const PairFile &file, SalvageStep::Kind kind) {
    SalvageStep step;
    step.kind = kind;
    step.path = file.path;
    return step;
}

void dropTrailing(const PairFile &file, const Records &split, Salvaged &salvaged) {
    if (split.trailing.empty())
        return;
    SalvageStep step = stepIn(file, SalvageStep::Kind::TrailingBytes);
    step.number = split.trailing.size();
    salvaged.steps.push_back(step);
}

// The elements kept, and how many.
std::size_t keepElements(const PairFile &file, Salvaged &salvaged) {
    if (!file.bytes)
        throw platform::RunError(file.error);
    Records split = splitRecords(*file.bytes, ElementRecordSize);
    // With 23 whole records, 20 are kept and the step further down reports records 21 to 23.
    std::size_t kept = std::min<std::size_t>(split.records.size(), MaxElements);
    for (std::size_t i = 0; i < kept; ++i) {
        TSchemeElement element = decodeElement(split.records[i]);
        if (element.FileName.length > FileNameCapacity) {
            SalvageStep step = stepIn(file, SalvageStep::Kind::NameCut);
            step.record = i + 1;
            // The length is noted before it is cut, so the report shows the number found in the
            // file.
            step.number = element.FileName.length;
            salvaged.steps.push_back(step);
            element.FileName.length = FileNameCapacity;
        }
        salvaged.elements += encodeElement(element);
    }
    if (kept < split.records.size()) {
        SalvageStep step = stepIn(file, SalvageStep::Kind::ElementsPastMax);
        step.record = kept + 1;
        step.last = split.records.size();
        salvaged.steps.push_back(step);
    }
    dropTrailing(file, split, salvaged);
    return kept;
}

// Indexes count from 1, so 0 is no element, and with no elements kept every link fails. With 3
// kept, a link from 1 to 4 fails.
bool endsKept(const TSchemeLink &link, std::size_t elements) {
    return link.FromElement >= 1 && link.FromElement <= elements && link.ToElement >= 1 &&
           link.ToElement <= elements;
}

void keepLinks(const PairFile &file, std::size_t elements, Salvaged &salvaged) {
    if (!file.bytes) {
        SalvageStep step = stepIn(file, SalvageStep::Kind::LinksUnreadable);
        step.error = file.error;
        salvaged.steps.push_back(step);
        return;
    }
    Records split = splitRecords(*file.bytes, LinkRecordSize);
    int kept = 0;
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        TSchemeLink link = decodeLink(split.records[i]);
        // Tested before the limit, so a link with a missing end neither uses up one of the
        // MaxLinks places nor is reported as past them.
        if (!endsKept(link, elements)) {
            SalvageStep step = stepIn(file, SalvageStep::Kind::LinkEndMissing);
            step.record = i + 1;
            step.from = link.FromElement;
            step.to = link.ToElement;
            step.elements = elements;
            salvaged.steps.push_back(step);
        } else if (kept == MaxLinks) {
            SalvageStep step = stepIn(file, SalvageStep::Kind::LinksPastMax);
            step.record = i + 1;
            salvaged.steps.push_back(step);
        } else {
            // The record's own bytes are copied, not encoded anew, so they stay exactly as read.
            salvaged.links += split.records[i];
            ++kept;
        }
    }
    dropTrailing(file, split, salvaged);
}

} // namespace

Salvaged salvagePair(const PairFiles &pair) {
    Salvaged salvaged;
    std::size_t elements = keepElements(pair.elements, salvaged);
    keepLinks(pair.links, elements, salvaged);
    // What is kept is what Open takes; checking it here keeps that promise true.
    Scheme opened;
    // Elements have to be decoded first, since the links are judged against those already in the
    // scheme.
    decodeElements(salvaged.elements, opened);
    decodeLinks(salvaged.links, opened);
    return salvaged;
}

} // namespace model
