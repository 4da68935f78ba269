// Open What Can Be Read: a pair that Open refuses is offered in its error box to be opened as
// far as the salvage rules keep it, as a new scheme that has no name yet.
#include "app/session.h"

#include "app/canvas_input.h"
#include "app/error_box.h"
#include "app/salvage_phrases.h"
#include "model/salvage.h"
#include "model/scheme_codec.h"
#include "platform/shown_text.h"

#include <QFileInfo>

#include <utility>

namespace app {

// Without its elements file nothing can be read: Open raises the plain error box then.
bool Session::offerWhatCanBeRead(const model::PairFiles &pair) {
    const std::optional<std::string> refusal = model::refusalOf(pair);
    if (!refusal || !pair.elements.bytes)
        return false;
    if (showErrorBoxOffering(window_.dialogs, *refusal, phrases::openWhatCanBeRead()))
        openWhatCanBeRead(pair);
    return true;
}

// The damaged pair is left as it is: the scheme has no location, so nothing writes there, not
// Save, not the recovery copy.
void Session::openWhatCanBeRead(const model::PairFiles &pair) {
    model::Salvaged kept = model::salvagePair(pair);
    model::Scheme scheme = document_.scheme;
    model::decodeElements(kept.elements, scheme);
    model::decodeLinks(kept.links, scheme);
    canvas_.cancelGesture();
    document_.openUntitled(scheme);
    history_.reset(scheme);
    history_.forgetSaved();
    diskChange_ = DiskChange::None;
    removedAt_.reset();
    canvas_.showSelection({});
    canvas_.DrawScheme();
    readFromFolder_ = QFileInfo(QString::fromStdString(pair.elements.path)).absolutePath();
    const QString file =
        platform::shownText(QFileInfo(QString::fromStdString(pair.elements.path)).fileName());
    lastResult_ = phrases::openedWhatCanBeRead(file, scheme.ElementCount, scheme.LinkCount);
    if (!kept.steps.empty()) {
        leftOut_ = phrases::leftOut(file, kept.steps);
        leftOutDetails_ = phrases::salvageSteps(kept.steps);
    }
}

void Session::showLeftOut() {
    if (leftOut_.isEmpty())
        return;
    const QString text = std::exchange(leftOut_, QString());
    window_.dialogs.showDetails(text, std::exchange(leftOutDetails_, QString()));
}

} // namespace app
