/*
 * Puts the steps of a salvage into words for the message box, its details and the status strip.
 * salvageStep() turns one step into one line without a line break of its own making. leftOut() and
 * salvageSteps() both build on it, so a step reads the same in the box and in the details; the box
 * stops after StepsShown lines and counts the rest.
 */
#include "app/salvage_phrases.h"

#include "app/phrases.h"
#include "platform/shown_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace app::phrases {

namespace {

// The steps the box itself lists; the rest are in its details.
constexpr std::size_t StepsShown = 10;

QString salvageStep(const model::SalvageStep &step) {
    using Kind = model::SalvageStep::Kind;
    const QString file =
        platform::shownText(QFileInfo(QString::fromStdString(step.path)).fileName());
    const auto record = static_cast<qulonglong>(step.record);
    // The kind decides which of the step's other fields are read. There is no default, so a
    // compiler that checks switches can point out a kind without a case.
    switch (step.kind) {
    case Kind::NameCut:
        return QCoreApplication::translate("Phrases", "%1, record %2: name length %3 cut to 50")
            .arg(file)
            .arg(record)
            .arg(static_cast<qulonglong>(step.number));
    case Kind::ElementsPastMax:
        // One step can stand for a run of records: record 21 with last 23 reads "records 21 to
        // 23", while 21 with last 21 takes the singular phrase.
        if (step.last == step.record)
            return QCoreApplication::translate("Phrases",
                                               "%1, record %2: left out, past the 20th element")
                .arg(file)
                .arg(record);
        return QCoreApplication::translate("Phrases",
                                           "%1, records %2 to %3: left out, past the 20th element")
            .arg(file)
            .arg(record)
            .arg(static_cast<qulonglong>(step.last));
    case Kind::TrailingBytes:
        return QCoreApplication::translate("Phrases", "%1: %2 after the last whole record left out")
            .arg(file, bytes(static_cast<int>(step.number)));
    case Kind::LinksUnreadable:
        return QCoreApplication::translate("Phrases", "%1: %2; no links kept")
            .arg(file, platform::shownText(QString::fromStdString(step.error)));
    // from and to are the link's element numbers, and elements is the count they are measured
    // against.
    case Kind::LinkEndMissing:
        return QCoreApplication::translate(
                   "Phrases", "%1, record %2: left out, it joins elements %3 and %4 of %5")
            .arg(file)
            .arg(record)
            .arg(step.from)
            .arg(step.to)
            .arg(static_cast<qulonglong>(step.elements));
    case Kind::LinksPastMax:
        return QCoreApplication::translate("Phrases",
                                           "%1, record %2: left out, past the 20th link kept")
            .arg(file)
            .arg(record);
    }
    // Reached for a value outside the cases above; the line then names just the file.
    return file;
}

} // namespace

QString openWhatCanBeRead() {
    return QCoreApplication::translate("Phrases", "Open What Can Be Read");
}

QString openedWhatCanBeRead(const QString &file, int elementCount, int linkCount) {
    // The counts arrive as finished phrases such as "2 elements", so the singular and plural are
    // settled in elements() and links().
    return QCoreApplication::translate("Phrases", "Opened what can be read of %1: %2, %3")
        .arg(file, elements(elementCount), links(linkCount));
}

QString leftOut(const QString &file, const std::vector<model::SalvageStep> &steps) {
    QStringList lines{
        QCoreApplication::translate(
            "Phrases",
            "What could not be read of %1 was left out. The scheme has no name yet: Save asks "
            "for one.")
            .arg(file),
        QString()};
    // The empty string before the steps leaves a blank line under the heading.
    for (std::size_t i = 0; i < steps.size() && i < StepsShown; ++i)
        lines << salvageStep(steps[i]);
    // The test also keeps the unsigned subtraction from wrapping. 13 steps give ten lines and "…
    // and 3 more"; exactly ten give no such line.
    if (steps.size() > StepsShown)
        lines << QCoreApplication::translate("Phrases", "… and %1 more")
                     .arg(static_cast<qulonglong>(steps.size() - StepsShown));
    return lines.join('\n');
}

// No steps give an empty text, and the last line has no line break after it.
QString salvageSteps(const std::vector<model::SalvageStep> &steps) {
    QStringList lines;
    for (const model::SalvageStep &step : steps)
        lines << salvageStep(step);
    return lines.join('\n');
}

} // namespace app::phrases
