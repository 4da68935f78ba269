/*
 * Checks the elements file and the links file of a pair and gathers what it finds, in the order it
 * is found. The elements come first and are kept in a scheme, because the links name them by
 * number and are judged against that scheme. Record numbers start at 1, and 0 stands for the file
 * as a whole. A finding does not stop the check, save that a file without bytes gives just its
 * error.
 */
#include "scheme-tool/check.h"

#include "cli/report.h"
#include "cli/said.h"
#include "model/record_text.h"
#include "model/scheme_codec.h"
#include "platform/shown_text.h"
#include "render/scheme_painter.h"
#include "scheme-tool/repaint_overflow.h"

#include <algorithm>

namespace scheme_tool {

using model::displayName;

namespace {

std::string point(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The upper edges are outside: an X of 0 is on the canvas, an X of CanvasWidth is not.
bool onCanvas(const model::TSchemeElement &element) {
    return element.X >= 0 && element.X < render::CanvasWidth && element.Y >= 0 &&
           element.Y < render::CanvasHeight;
}

// Holds the state of one pair's check: elements has to be called before links, and once, since
// scheme_ and findings are not cleared.
class PairCheck {
public:
    PairCheck(PictureLookup &pictures) : pictures_(pictures) {}

    void elements(const model::PairFile &file);
    void links(const model::PairFile &file);
    std::vector<Finding> findings;

private:
    void problem(const model::PairFile &file, int record, const std::string &text) {
        findings.push_back({file.path, record, text, false});
    }
    // The whole records of a file, after the findings about its size.
    model::Records records(const model::PairFile &file, std::size_t recordSize, int limit);
    void element(const model::PairFile &file, int i, const model::TSchemeElement &element);
    void linkEnd(const model::PairFile &file, int i, const char *end, int index);
    void link(const model::PairFile &file, int i, const model::TSchemeLink &link);

    PictureLookup &pictures_;
    model::Scheme scheme_; // the elements that Open would take, for the links' checks
    bool elementsRead_ = false;
};

// Too many records give one finding, placed on the first one over: with a limit of 20 and 23
// records, on record 21. The result still holds all 23, so the callers check the extra ones too.
model::Records PairCheck::records(const model::PairFile &file, std::size_t recordSize, int limit) {
    model::Records split = model::splitRecords(*file.bytes, recordSize);
    int count = static_cast<int>(split.records.size());
    if (file.cut)
        problem(file, 0,
                cli::saidText(
                    QT_TRANSLATE_NOOP("Programs", "longer than %1 bytes; only those were checked"),
                    {std::to_string(model::MaxPairFileBytes)}));
    if (count > limit)
        problem(
            file, limit + 1,
            cli::saidText(QT_TRANSLATE_NOOP("Programs", "past the 20th record (%1 records in all)"),
                          {std::to_string(count)}));
    if (!split.trailing.empty())
        problem(file, 0,
                cli::counted(static_cast<long long>(split.trailing.size()),
                             QT_TRANSLATE_N_NOOP(
                                 "Programs", "%n byte(s) after record %1 make[s] no whole record"),
                             {std::to_string(count)}));
    return split;
}

void PairCheck::elements(const model::PairFile &file) {
    if (!file.bytes)
        return problem(file, 0, file.error);
    model::Records split = records(file, model::ElementRecordSize, model::MaxElements);
    for (std::size_t i = 0; i < split.records.size(); ++i) {
        model::TSchemeElement decoded = model::decodeElement(split.records[i]);
        int number = static_cast<int>(i) + 1;
        // Checked before it is stored, so the search for an equal centre meets earlier records
        // only.
        element(file, number, decoded);
        // Records past the limit are checked but not kept, so a link that names one is reported as
        // having no such element.
        if (number <= model::MaxElements) {
            scheme_.Elements[number] = decoded;
            scheme_.ElementCount = number;
        }
    }
    // Set even when the file has no records. Links are then reported as naming elements that do
    // not exist, whereas an unreadable elements file leaves them unjudged.
    elementsRead_ = true;
}

void PairCheck::element(const model::PairFile &file, int i, const model::TSchemeElement &element) {
    if (element.FileName.length > model::FileNameCapacity)
        problem(file, i,
                cli::saidText(QT_TRANSLATE_NOOP("Programs", "name length %1 is above 50"),
                              {std::to_string(element.FileName.length)}));
    // A centre gets one finding at most from this pair of tests; the overflow, tested first, hides
    // the one about the canvas.
    if (elementOverflows(element))
        problem(file, i,
                cli::saidText(QT_TRANSLATE_NOOP("Programs", "centre %1 overflows a repaint"),
                              {point(element.X, element.Y)}));
    else if (!onCanvas(element))
        problem(
            file, i,
            cli::saidText(QT_TRANSLATE_NOOP("Programs", "centre %1 is outside the %2 x %3 canvas"),
                          {point(element.X, element.Y), std::to_string(render::CanvasWidth),
                           std::to_string(render::CanvasHeight)}));
    std::string name(element.FileName.view());
    // An empty name has nothing to show, so the problem then stands without the picture's name.
    if (std::optional<std::string> picture = pictures_.problem(name))
        problem(file, i,
                name.empty() ? *picture
                             : cli::saidText(QT_TRANSLATE_NOOP("Programs", "picture %1: %2"),
                                             {displayName(name), *picture}));
    // Looks no further than the stored elements: record 3 is compared with 1 and 2, but record 25,
    // with 20 stored, with 1 to 20.
    int earlier = std::min(i - 1, static_cast<int>(scheme_.ElementCount));
    for (int j = 1; j <= earlier; ++j) {
        const model::TSchemeElement &other = scheme_.Elements[j];
        if (other.X == element.X && other.Y == element.Y) {
            problem(file, i,
                    cli::saidText(QT_TRANSLATE_NOOP("Programs", "same centre %1 as record %2"),
                                  {point(element.X, element.Y), std::to_string(j)}));
            // Only the first match is named: of three records at one centre, the second and the
            // third each point to the first.
            break;
        }
    }
}

void PairCheck::links(const model::PairFile &file) {
    if (!file.bytes)
        return problem(file, 0, file.error);
    model::Records split = records(file, model::LinkRecordSize, model::MaxLinks);
    for (std::size_t i = 0; i < split.records.size(); ++i)
        link(file, static_cast<int>(i) + 1, model::decodeLink(split.records[i]));
}

// Valid numbers run from 1 to the count of stored elements, so 0 and count + 1 are both reported.
// With no elements there is no range to give, hence the other wording.
void PairCheck::linkEnd(const model::PairFile &file, int i, const char *end, int index) {
    int count = scheme_.ElementCount;
    if (index >= 1 && index <= count)
        return;
    const std::string number = std::to_string(index);
    problem(file, i,
            count == 0
                ? cli::saidText(
                      QT_TRANSLATE_NOOP("Programs", "%1 %2 is not an element (there are none)"),
                      {end, number})
                : cli::saidText(QT_TRANSLATE_NOOP("Programs", "%1 %2 is not an element (1 to %3)"),
                                {end, number, std::to_string(count)}));
}

// Each test adds its own finding, so one link can give several. When the elements were not read
// the kind is not checked either.
void PairCheck::link(const model::PairFile &file, int i, const model::TSchemeLink &link) {
    if (!elementsRead_)
        return; // without the elements, no link end can be judged
    linkEnd(file, i, "FromElement", link.FromElement);
    linkEnd(file, i, "ToElement", link.ToElement);
    bool endsValid = link.FromElement >= 1 && link.FromElement <= scheme_.ElementCount &&
                     link.ToElement >= 1 && link.ToElement <= scheme_.ElementCount;
    bool drawn = link.Kind == model::KindHorizontalFirst || link.Kind == model::KindVerticalFirst;
    if (!drawn)
        problem(file, i,
                cli::saidText(QT_TRANSLATE_NOOP(
                                  "Programs", "kind %1 is neither 1 nor 2; the link is not drawn"),
                              {std::to_string(link.Kind)}));
    // Asked only for a link that is drawn and whose ends both exist, since the test works from the
    // scheme's elements.
    if (drawn && endsValid && linkOverflows(scheme_, link))
        problem(file, i,
                cli::saidText(QT_TRANSLATE_NOOP("Programs", "its coordinates overflow a repaint")));
    // Added directly because problem() marks its findings as no note; the true here makes
    // findingLine put the note mark before the text.
    if (endsValid && link.FromElement == link.ToElement)
        findings.push_back({file.path, i,
                            cli::saidText(QT_TRANSLATE_NOOP("Programs", "both ends are element %1"),
                                          {std::to_string(link.FromElement)}),
                            true});
}

} // namespace

// Record 3 with a note reads, untranslated, as the file, then "record 3: ", "note: " and the text;
// record 0 leaves the number out.
std::string findingLine(const Finding &finding) {
    std::string line = platform::shownText(finding.file) + ": ";
    if (finding.record > 0)
        line += cli::saidText(QT_TRANSLATE_NOOP("Programs", "record %1: "),
                              {std::to_string(finding.record)});
    if (finding.note)
        line += cli::saidText(QT_TRANSLATE_NOOP("Programs", "note: "));
    return line + platform::shownText(cli::runTimeMessage(finding.text));
}

// In the other order elementsRead_ would still be false and every link would go unchecked.
std::vector<Finding> checkPair(const model::PairFiles &pair, PictureLookup &pictures) {
    PairCheck check(pictures);
    check.elements(pair.elements);
    check.links(pair.links);
    return check.findings;
}

} // namespace scheme_tool
