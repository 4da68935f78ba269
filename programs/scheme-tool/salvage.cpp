/*
 * Turns the result of model::salvagePair into the bytes to keep and a readable account of the
 * work. Each step becomes one line, the step's path followed by the sentence that toldStep picks
 * for its kind, in the order the model lists them.
 */
#include "scheme-tool/salvage.h"

#include "cli/report.h"
#include "cli/said.h"
#include "model/salvage.h"

namespace scheme_tool {

namespace {

std::string number(std::size_t value) {
    return std::to_string(value);
}

std::string toldStep(const model::SalvageStep &step) {
    using Kind = model::SalvageStep::Kind;
    switch (step.kind) {
    case Kind::NameCut:
        return cli::saidText(
            QT_TRANSLATE_NOOP("Programs", "record %1: cut the name length %2 to 50"),
            {number(step.record), number(step.number)});
    case Kind::ElementsPastMax:
        // A run of one record has its own wording: 21 to 21 reads "dropped record 21", 21 to 23
        // reads "dropped records 21 to 23".
        return step.record == step.last
                   ? cli::saidText(
                         QT_TRANSLATE_NOOP("Programs", "dropped record %1, past the 20th"),
                         {number(step.record)})
                   : cli::saidText(
                         QT_TRANSLATE_NOOP("Programs", "dropped records %1 to %2, past the 20th"),
                         {number(step.record), number(step.last)});
    case Kind::TrailingBytes:
        return cli::counted(
            static_cast<long long>(step.number),
            QT_TRANSLATE_N_NOOP("Programs", "dropped %n byte(s) after the last whole record"));
    case Kind::LinksUnreadable:
        return cli::saidText(QT_TRANSLATE_NOOP("Programs", "%1; kept no links"),
                             {cli::runTimeMessage(step.error)});
    case Kind::LinkEndMissing:
        // The count that picks the plural is the number of elements there are, not of links
        // dropped: record 4 may join 2 and 7 of 5 elements.
        return cli::counted(
            static_cast<long long>(step.elements),
            QT_TRANSLATE_N_NOOP("Programs",
                                "dropped record %1: it joins %2 and %3 of %n element(s)"),
            {number(step.record), number(step.from), number(step.to)});
    case Kind::LinksPastMax:
        return cli::saidText(
            QT_TRANSLATE_NOOP("Programs", "dropped record %1, past the 20th link kept"),
            {number(step.record)});
    }
    // Reached only by a kind without a case above, whose line would then show the path and nothing
    // more.
    return {};
}

} // namespace

Salvaged salvagePair(const model::PairFiles &pair) {
    // Only the elements file is required here; a links file without bytes is left to the model.
    if (!pair.elements.bytes)
        throw cli::FileFailure(pair.elements.path, pair.elements.error);
    model::Salvaged kept = model::salvagePair(pair);
    Salvaged salvaged{std::move(kept.elements), std::move(kept.links), {}};
    for (const model::SalvageStep &step : kept.steps)
        salvaged.done.push_back(step.path + ": " + toldStep(step));
    return salvaged;
}

} // namespace scheme_tool
