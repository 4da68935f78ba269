#include "app/pointer_field.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace pointer_field_test {

namespace {

// The field as a plain label's text drawing shows the same text in the same box.
QImage drawnAsText(const app::PointerField &field) {
    QImage image(field.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(field.palette().color(field.backgroundRole()));
    QPainter painter(&image);
    painter.setFont(field.font());
    painter.setPen(field.palette().color(field.foregroundRole()));
    painter.drawText(field.contentsRect(), static_cast<int>(field.alignment()), field.text());
    return image;
}

QImage drawn(app::PointerField &field) {
    return field.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QFont pixelFont(const char *family, int pixels) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    return font;
}

// Its glyphs, placed without shaping the text, land on the very pixels the shaped text does,
// in the window's font and others, for every character a position is written with.
TEST(PointerField, DrawsItsTextAsTheShapedTextWouldBe) {
    const QFont fonts[] = {pixelFont("MS Sans Serif", 11), pixelFont("DejaVu Sans", 13),
                           pixelFont("DejaVu Serif", 17), QFont()};
    const std::optional<QPoint> points[] = {QPoint(0, 0), QPoint(123, 456), QPoint(-7890, -1234),
                                            QPoint(1011, 4), std::nullopt};
    for (const QFont &font : fonts) {
        app::PointerField field(nullptr);
        field.setFont(font);
        for (const std::optional<QPoint> &point : points) {
            field.showPoint(point);
            SCOPED_TRACE(font.family().toStdString() + ": " + field.text().toStdString());
            EXPECT_EQ(drawn(field), drawnAsText(field));
        }
    }
}

// Every text fits the field, which keeps its size whatever it shows.
TEST(PointerField, IsSizedForItsWidestText) {
    app::PointerField field(nullptr);
    field.setFont(pixelFont("DejaVu Sans", 20));
    const QSize size = field.size();
    EXPECT_GE(size.width(), field.fontMetrics().horizontalAdvance("-8888, -8888"));
    EXPECT_TRUE(field.showPoint(QPoint(-9999, -9999)));
    EXPECT_FALSE(field.showPoint(QPoint(-9999, -9999))) << "the same text is no change";
    EXPECT_EQ(field.size(), size);
    EXPECT_EQ(field.minimumSize(), field.maximumSize());
}

} // namespace

} // namespace pointer_field_test
