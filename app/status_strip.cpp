#include "app/status_strip.h"

#include "app/phrases.h"
#include "app/pointer_field.h"
#include "app/theme_colours.h"
#include "platform/shown_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace app {

namespace {

// A label whose text, when too long for it, ends in an ellipsis rather than being cut.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
        painter.drawText(contentsRect(), static_cast<int>(alignment()), shown);
    }
};

QLabel *label(QWidget *parent, const char *name) {
    auto *text = new ElidedLabel(parent);
    text->setObjectName(name);
    text->setTextFormat(Qt::PlainText);
    return text;
}

} // namespace

QString selectionText(const edit::Selection &selection) {
    return phrases::selected(selection.elementCount(), selection.linkCount());
}

QString modeHint(edit::Mode mode) {
    return mode == edit::Mode::Move
               ? QCoreApplication::translate("Window", "Move: drag an element or a link segment")
               : QCoreApplication::translate("Window",
                                             "Add: press on an element, release on another");
}

StatusStrip::StatusStrip(QWidget *parent)
    : QWidget(parent), warning_(label(this, "warningStatus")), pointer_(new PointerField(this)),
      selection_(label(this, "selectionStatus")), hint_(label(this, "modeStatus")),
      result_(label(this, "resultStatus")), zoom_(label(this, "zoomStatus")),
      resultTimer_(new QTimer(this)),
      pointerPacer_(PointerFrameMs, [this] { return showPendingPointer(); }) {
    resultTimer_->setSingleShot(true);
    resultTimer_->setInterval(ResultShownMs);
    connect(resultTimer_, &QTimer::timeout, this, [this] { showResultText(QString()); });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(8);
    pointer_->setObjectName("pointerStatus");
    result_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    result_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    result_->hide();
    row->addWidget(pointer_);
    row->addWidget(selection_);
    selection_->hide();
    row->addWidget(hint_, 1);
    row->addWidget(warning_, 1);
    warning_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    warning_->setStyleSheet(QStringLiteral("color: %1").arg(warningColour(palette()).name()));
    warning_->hide();
    row->addWidget(result_, 1);
    // The zoom's field is as wide as its widest text, so that a new zoom relayouts nothing.
    zoom_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zoom_->setFixedWidth(zoom_->fontMetrics().horizontalAdvance("Zoom 100%") + 4);
    row->addWidget(zoom_);
}

void StatusStrip::showZoom(const QString &zoom) {
    zoom_->setText(zoom);
    // A language's zoom text may be longer than the English one the field was sized for.
    const int needed = zoom_->fontMetrics().horizontalAdvance(zoom) + 4;
    if (needed > zoom_->minimumWidth())
        zoom_->setFixedWidth(needed);
}

// In another language the hint of the same mode reads differently.
void StatusStrip::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange && shownMode_) {
        const edit::Mode mode = *shownMode_;
        shownMode_.reset();
        showMode(mode);
    }
    QWidget::changeEvent(event);
}

// Of the moves within a frame only the last is shown, and its text is made only then.
void StatusStrip::showPointer(std::optional<QPoint> at, bool dragging) {
    pendingPointer_ = at;
    if (dragging)
        pointerPacer_.requestWithFrames(FrameMs);
    else
        pointerPacer_.requestUntilRest(PointerMotionMs, PointerRestMs);
}

bool StatusStrip::showPendingPointer() {
    return pointer_->showPoint(pendingPointer_);
}

void StatusStrip::showSelection(const edit::Selection &selection) {
    QString text = selectionText(selection);
    selection_->setText(text);
    selection_->setMinimumWidth(selection_->fontMetrics().horizontalAdvance(text));
    selection_->setVisible(!text.isEmpty());
}

void StatusStrip::showMode(edit::Mode mode) {
    if (shownMode_ == mode)
        return;
    shownMode_ = mode;
    hint_->setText(modeHint(mode));
}

void StatusStrip::setResultShownFor(int milliseconds) {
    resultTimer_->setInterval(milliseconds);
}

// Each handler gives the last command's result again, the pointer's moves too; only a new one
// is shown, so that it goes after its time and a move does not bring it back.
void StatusStrip::showResult(const QString &result) {
    if (result == givenResult_)
        return;
    givenResult_ = result;
    // A result names files; one with a line break in its name still reads on one line.
    showResultText(platform::shownText(result));
}

void StatusStrip::showResultText(const QString &result) {
    result_->setText(result);
    result_->setToolTip(result);
    // While a result is shown it takes the hint's place, so that both read whole.
    result_->setVisible(!result.isEmpty());
    showHintOrWarning();
    if (result.isEmpty())
        resultTimer_->stop();
    else
        resultTimer_->start();
}

// Each handler gives the warning again; only a new one is made readable and shown.
void StatusStrip::showWarning(const QString &warning) {
    if (warning == givenWarning_)
        return;
    givenWarning_ = warning;
    const QString shown = platform::shownText(warning);
    if (shown == warning_->text())
        return;
    warning_->setText(shown);
    warning_->setToolTip(shown);
    showHintOrWarning();
}

// The hint, or the warning in its place, unless a result stands there for a while.
void StatusStrip::showHintOrWarning() {
    const bool free = result_->text().isEmpty();
    warning_->setVisible(free && !warning_->text().isEmpty());
    hint_->setVisible(free && warning_->text().isEmpty());
}

} // namespace app
