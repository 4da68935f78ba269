#include "app/status_strip.h"

#include "platform/shown_text.h"

#include <QCoreApplication>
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

QString modeHint(edit::Mode mode) {
    return mode == edit::Mode::Move
               ? QCoreApplication::translate("Window", "Move: drag an element or a link segment")
               : QCoreApplication::translate("Window",
                                             "Add: press on an element, release on another");
}

StatusStrip::StatusStrip(QWidget *parent)
    : QWidget(parent), pointer_(label(this, "pointerStatus")), hint_(label(this, "modeStatus")),
      result_(label(this, "resultStatus")), zoom_(label(this, "zoomStatus")),
      resultTimer_(new QTimer(this)) {
    resultTimer_->setSingleShot(true);
    resultTimer_->setInterval(ResultShownMs);
    connect(resultTimer_, &QTimer::timeout, this, [this] { showResult(QString()); });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(8);
    pointer_->setMinimumWidth(pointer_->fontMetrics().horizontalAdvance("-0000, -0000"));
    result_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    result_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    result_->hide();
    row->addWidget(pointer_);
    row->addWidget(hint_, 1);
    row->addWidget(result_, 1);
    zoom_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(zoom_);
}

void StatusStrip::showZoom(const QString &zoom) {
    zoom_->setText(zoom);
}

void StatusStrip::showPointer(std::optional<QPoint> at) {
    pointer_->setText(at ? QString("%1, %2").arg(at->x()).arg(at->y()) : QString());
}

void StatusStrip::showMode(edit::Mode mode) {
    hint_->setText(modeHint(mode));
}

void StatusStrip::setResultShownFor(int milliseconds) {
    resultTimer_->setInterval(milliseconds);
}

void StatusStrip::showResult(const QString &text) {
    // A result names files; one with a line break in its name still reads on one line.
    const QString result = platform::shownText(text);
    result_->setText(result);
    result_->setToolTip(result);
    // While a result is shown it takes the hint's place, so that both read whole.
    hint_->setVisible(result.isEmpty());
    result_->setVisible(!result.isEmpty());
    if (result.isEmpty())
        resultTimer_->stop();
    else
        resultTimer_->start();
}

} // namespace app
