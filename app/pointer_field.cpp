#include "app/pointer_field.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>

namespace app {

namespace {

// Every character of a written position, each at its place in the glyph table.
constexpr char16_t PositionCharacters[] = u"0123456789-, ";

qsizetype glyphSlot(QChar c) {
    for (qsizetype i = 0; PositionCharacters[i]; ++i)
        if (PositionCharacters[i] == c.unicode())
            return i;
    return -1;
}

} // namespace

PointerField::PointerField(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    fitToWidestText();
}

void PointerField::fitToWidestText() {
    setFixedSize(fontMetrics().horizontalAdvance("-0000, -0000"), fontMetrics().height());
}

bool PointerField::showPoint(std::optional<QPoint> at) {
    // Put together from its numbers: arg() parses its pattern again at every change.
    const QString shown =
        at ? QString::number(at->x()) + QStringLiteral(", ") + QString::number(at->y()) : QString();
    if (shown == text())
        return false;
    setText(shown);
    return true;
}

void PointerField::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        glyphs_.reset();
        glyphsLookedUp_ = false;
        fitToWidestText();
    }
    QLabel::changeEvent(event);
}

// None when the font lacks one of the characters: the text is then drawn as any other.
const PointerField::Glyphs *PointerField::glyphs() {
    if (glyphsLookedUp_)
        return glyphs_ ? &*glyphs_ : nullptr;
    glyphsLookedUp_ = true;
    Glyphs g{QRawFont::fromFont(font()), {}, {}};
    if (!g.font.isValid())
        return nullptr;
    const QList<quint32> index =
        g.font.glyphIndexesForString(QString::fromUtf16(PositionCharacters));
    if (index.contains(0u))
        return nullptr;
    const QList<QPointF> advance = g.font.advancesForGlyphIndexes(index);
    g.index.assign(index.begin(), index.end());
    g.advance.assign(advance.begin(), advance.end());
    glyphs_ = std::move(g);
    return &*glyphs_;
}

// The text at the left of the field, its line centred in the field's height, as a label draws
// it.
void PointerField::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const Glyphs *g = glyphs();
    const QString shown = text();
    QList<quint32> index;
    QList<QPointF> position;
    QPointF at;
    for (QChar c : shown) {
        const qsizetype slot = g ? glyphSlot(c) : -1;
        if (slot < 0) {
            painter.drawText(contentsRect(), static_cast<int>(alignment()), shown);
            return;
        }
        index.append(g->index[slot]);
        position.append(at);
        at += g->advance[slot];
    }
    if (index.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(g->font);
    run.setGlyphIndexes(index);
    run.setPositions(position);
    const QRect box = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawGlyphRun(QPointF(box.left(), baseline), run);
}

} // namespace app
