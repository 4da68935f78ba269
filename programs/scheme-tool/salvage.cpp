#include "scheme-tool/salvage.h"

#include "cli/report.h"
#include "model/salvage.h"

namespace scheme_tool {

namespace {

std::string recordRange(std::size_t first, std::size_t last) {
    return first == last ? "record " + std::to_string(first)
                         : "records " + std::to_string(first) + " to " + std::to_string(last);
}

std::string toldStep(const model::SalvageStep &step) {
    using Kind = model::SalvageStep::Kind;
    const std::string record = "record " + std::to_string(step.record);
    switch (step.kind) {
    case Kind::NameCut:
        return record + ": cut the name length " + std::to_string(step.number) + " to 50";
    case Kind::ElementsPastMax:
        return "dropped " + recordRange(step.record, step.last) + ", past the 20th";
    case Kind::TrailingBytes:
        return "dropped " + cli::counted(static_cast<long long>(step.number), "byte") +
               " after the last whole record";
    case Kind::LinksUnreadable:
        return step.error + "; kept no links";
    case Kind::LinkEndMissing:
        return "dropped " + record + ": it joins " + std::to_string(step.from) + " and " +
               std::to_string(step.to) + " of " + std::to_string(step.elements) + " elements";
    case Kind::LinksPastMax:
        return "dropped " + record + ", past the 20th link kept";
    }
    return {};
}

} // namespace

Salvaged salvagePair(const model::PairFiles &pair) {
    if (!pair.elements.bytes)
        throw cli::FileFailure(pair.elements.path, pair.elements.error);
    model::Salvaged kept = model::salvagePair(pair);
    Salvaged salvaged{std::move(kept.elements), std::move(kept.links), {}};
    for (const model::SalvageStep &step : kept.steps)
        salvaged.done.push_back(step.path + ": " + toldStep(step));
    return salvaged;
}

} // namespace scheme_tool
