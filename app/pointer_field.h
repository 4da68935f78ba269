#pragma once

#include <QLabel>
#include <QPointF>
#include <QRawFont>

#include <optional>
#include <vector>

namespace app {

// The status strip's field of the pointer's canvas coordinates, "123, 456". It is sized for its
// widest text and opaque, so that a new text relayouts nothing and repaints only the field;
// it draws its characters from glyphs looked up once for its font, without shaping the text
// again on every change.
class PointerField : public QLabel {
public:
    explicit PointerField(QWidget *parent);

    // True when the field's text changed.
    bool showPoint(std::optional<QPoint> at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The glyph and advance of each character a position is written with, in one font.
    struct Glyphs {
        QRawFont font;
        std::vector<quint32> index;
        std::vector<QPointF> advance;
    };
    void fitToWidestText();
    const Glyphs *glyphs();

    std::optional<Glyphs> glyphs_;
    bool glyphsLookedUp_ = false;
};

} // namespace app
