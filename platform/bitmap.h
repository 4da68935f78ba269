#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace platform {

// A colour as red, green and blue in the low 24 bits: 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color Black = 0x000000;
inline constexpr Color Red = 0xFF0000;

// A Windows colour value $00BBGGRR as our 0xRRGGBB.
constexpr Color fromWindowsColor(std::uint32_t bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// A raster of pixels, the drawing surface of a control or the contents of an image. The
// pixels are kept as an opaque 32-bit image (0xFFRRGGBB, rows one after another), so a
// window shows them as they are, without conversion.
class Bitmap {
public:
    // A pixel as it is stored.
    using Word = std::uint32_t;
    static constexpr Word Opaque = 0xFF000000u;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = White);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(long long x, long long y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    Color pixel(int x, int y) const { return pixels_[index(x, y)] & 0xFFFFFF; }
    void setPixel(int x, int y, Color color) { pixels_[index(x, y)] = Opaque | color; }

    // Row y of the stored pixels, for painting whole spans at once.
    Word *row(int y) { return pixels_.data() + index(0, y); }
    const Word *row(int y) const { return pixels_.data() + index(0, y); }

    // The pixels as an image that shares them: for showing at once, not for keeping.
    QImage view() const;
    // A copy of the pixels as an image of its own.
    QImage toImage() const;
    static Bitmap fromImage(const QImage &image);
    bool operator==(const Bitmap &) const = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<Word> pixels_;
};

} // namespace platform
