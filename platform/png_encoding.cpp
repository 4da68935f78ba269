#include "platform/png_encoding.h"

#include "platform/row_deflater.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr int MaxPaletteColours = 256;
enum class Filter : unsigned char { None = 0, Sub = 1 };

// A drawing is mostly runs of one colour: each colour is looked up once for its run.
const Bitmap::Word *runEnd(const Bitmap::Word *run, const Bitmap::Word *end) {
    return std::find_if(run + 1, end,
                        [colour = *run](Bitmap::Word word) { return word != colour; });
}

// Whether a row holds the same pixels as the one above it: a drawing has many such rows, and
// they encode as the row above did.
bool sameAsRowAbove(const Bitmap &bitmap, int y) {
    return y > 0 &&
           std::memcmp(bitmap.row(y), bitmap.row(y - 1),
                       static_cast<std::size_t>(bitmap.width()) * sizeof(Bitmap::Word)) == 0;
}

// The colours of a bitmap in the order they first appear, at most 256 of them.
class Palette {
public:
    void clear() {
        slots_.fill({});
        size_ = 0;
    }
    // The index of a colour, which gets the next one when it is new; -1 when the palette is
    // full without it.
    int indexOf(Color colour) {
        std::size_t at = (colour * 2654435761u) % SlotCount;
        while (slots_[at].used && slots_[at].colour != colour)
            at = (at + 1) % SlotCount;
        if (slots_[at].used)
            return slots_[at].index;
        if (size_ == MaxPaletteColours)
            return -1;
        slots_[at] = {colour, static_cast<unsigned char>(size_), true};
        colours_[static_cast<std::size_t>(size_)] = colour;
        return size_++;
    }
    int size() const { return size_; }
    Color colour(int index) const { return colours_[static_cast<std::size_t>(index)]; }
    // The bits a pixel needs to hold any of the colours.
    int bitDepth() const { return size_ <= 2 ? 1 : size_ <= 4 ? 2 : size_ <= 16 ? 4 : 8; }

private:
    struct Slot {
        Color colour = 0;
        unsigned char index = 0;
        bool used = false;
    };
    // Open addressing in twice as many slots as there can be colours.
    static constexpr std::size_t SlotCount = 2 * MaxPaletteColours;

    std::array<Slot, SlotCount> slots_{};
    std::array<Color, MaxPaletteColours> colours_{};
    int size_ = 0;
};

// A bitmap's pixels as palette indices, made in one pass over the pixels that also finds the
// palette, since the 32-bit pixels are four times the bytes of their indices. Each row unlike
// the one above is kept as a filter byte and one index a pixel; a row like the one above is
// only marked, and encodes as the row above did.
class IndexedRows {
public:
    // False when the bitmap has more colours than a palette holds.
    bool index(const Bitmap &bitmap, Palette &palette) {
        const auto stride = static_cast<std::size_t>(bitmap.width()) + 1;
        const auto height = static_cast<std::size_t>(bitmap.height());
        // Grown only, never cleared: every byte used is written first.
        if (bytes_.size() < stride * height)
            bytes_.resize(stride * height);
        repeats_.assign(height, false);
        palette.clear();
        unsigned char *to = bytes_.data();
        for (int y = 0; y < bitmap.height(); ++y) {
            if (sameAsRowAbove(bitmap, y)) {
                repeats_[static_cast<std::size_t>(y)] = true;
                continue;
            }
            if (!indexRow(bitmap.row(y), bitmap.width(), palette, to))
                return false;
            to += stride;
        }
        return true;
    }
    bool repeats(int y) const { return repeats_[static_cast<std::size_t>(y)]; }
    // The indices of the k-th row unlike the one above, after its filter byte.
    const unsigned char *row(std::size_t k, int width) const {
        return bytes_.data() + k * (static_cast<std::size_t>(width) + 1);
    }

private:
    static bool indexRow(const Bitmap::Word *pixels, int width, Palette &palette,
                         unsigned char *to) {
        *to++ = static_cast<unsigned char>(Filter::None);
        for (const Bitmap::Word *run = pixels, *end = pixels + width; run != end;) {
            const Bitmap::Word *next = runEnd(run, end);
            int index = palette.indexOf(*run & 0xFFFFFF);
            if (index < 0)
                return false;
            to = std::fill_n(to, next - run, static_cast<unsigned char>(index));
            run = next;
        }
        return true;
    }

    std::vector<unsigned char> bytes_;
    std::vector<bool> repeats_;
};

// Indices packed Depth bits each, most significant bits first; the last byte is filled up
// with zero bits. The depth is a constant so that each byte is made with fixed shifts.
template <int Depth>
void packIndices(const unsigned char *indices, std::size_t count, unsigned char *to) {
    constexpr std::size_t PerByte = 8 / Depth;
    const std::size_t whole = count / PerByte;
    for (std::size_t i = 0; i < whole; ++i, indices += PerByte) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < PerByte; ++k)
            byte = byte << Depth | indices[k];
        to[i] = static_cast<unsigned char>(byte);
    }
    if (const std::size_t rest = count % PerByte) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < rest; ++k)
            byte = byte << Depth | indices[k];
        to[whole] = static_cast<unsigned char>(byte << (Depth * (PerByte - rest)));
    }
}

// A row's indices, each repeated scale times (in scaled) and packed depth bits each, after
// the row's filter byte.
void packRow(const unsigned char *indices, int width, int scale, int depth,
             std::vector<unsigned char> &scaled, std::vector<unsigned char> &row) {
    auto count = static_cast<std::size_t>(width);
    if (scale > 1) {
        scaled.resize(count * static_cast<std::size_t>(scale));
        auto to = scaled.begin();
        for (std::size_t x = 0; x < count; ++x)
            to = std::fill_n(to, scale, indices[x]);
        indices = scaled.data();
        count = scaled.size();
    }
    row[0] = static_cast<unsigned char>(Filter::None);
    switch (depth) {
    case 1:
        return packIndices<1>(indices, count, row.data() + 1);
    case 2:
        return packIndices<2>(indices, count, row.data() + 1);
    case 4:
        return packIndices<4>(indices, count, row.data() + 1);
    default:
        return packIndices<8>(indices, count, row.data() + 1);
    }
}

// One row of red, green and blue bytes; each byte is given as its difference from the byte
// of the pixel before, which makes the flat areas of a drawing runs of zeros.
void colourRow(const Bitmap::Word *pixels, int width, int scale, std::vector<unsigned char> &row) {
    row[0] = static_cast<unsigned char>(Filter::Sub);
    Color before = 0;
    std::size_t at = 1;
    for (int x = 0; x < width; ++x) {
        Color colour = pixels[x] & 0xFFFFFF;
        for (int copy = 0; copy < scale; ++copy) {
            row[at++] = static_cast<unsigned char>((colour >> 16) - (before >> 16));
            row[at++] = static_cast<unsigned char>((colour >> 8) - (before >> 8));
            row[at++] = static_cast<unsigned char>(colour - before);
            before = colour;
        }
    }
}

void putBig32(QByteArray &to, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        to.append(static_cast<char>((value >> shift) & 0xFF));
}

void putChunk(QByteArray &file, const char *type, const char *data, std::size_t size) {
    putBig32(file, static_cast<std::uint32_t>(size));
    const qsizetype start = file.size();
    file.append(type, 4);
    file.append(data, static_cast<qsizetype>(size));
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(file.constData() + start),
                      static_cast<uInt>(file.size() - start));
    putBig32(file, static_cast<std::uint32_t>(crc));
}

QByteArray header(long long width, long long height, int depth, int colourType) {
    QByteArray data;
    putBig32(data, static_cast<std::uint32_t>(width));
    putBig32(data, static_cast<std::uint32_t>(height));
    data.append(static_cast<char>(depth));
    data.append(static_cast<char>(colourType));
    data.append(3, '\0'); // deflate, adaptive filters, no interlace
    return data;
}

QByteArray paletteData(const Palette &palette) {
    QByteArray data;
    for (int i = 0; i < palette.size(); ++i) {
        Color colour = palette.colour(i);
        data.append(static_cast<char>(colour >> 16));
        data.append(static_cast<char>(colour >> 8));
        data.append(static_cast<char>(colour));
    }
    return data;
}

// What encoding one image needs, kept by each thread for the next one: the palette, the
// indices, a row and zlib's stream would otherwise be made, cleared and freed every time.
class Encoder {
public:
    QByteArray encode(const Bitmap &bitmap, int scale) {
        const bool indexed = rows_.index(bitmap, palette_);
        const int depth = indexed ? palette_.bitDepth() : 8;
        const long long width = static_cast<long long>(bitmap.width()) * scale;
        const long long bitsPerPixel = indexed ? depth : 24;
        row_.resize(1 + static_cast<std::size_t>((width * bitsPerPixel + 7) / 8));
        deflater_.start();
        if (indexed)
            addIndexedRows(bitmap, scale, depth);
        else
            addColourRows(bitmap, scale);
        auto [idat, idatSize] = deflater_.finish();
        QByteArray file("\x89PNG\r\n\x1a\n", 8);
        QByteArray ihdr =
            header(width, static_cast<long long>(bitmap.height()) * scale, depth, indexed ? 3 : 2);
        file.reserve(static_cast<qsizetype>(64 + 3 * MaxPaletteColours + idatSize));
        putChunk(file, "IHDR", ihdr.constData(), static_cast<std::size_t>(ihdr.size()));
        if (indexed) {
            QByteArray plte = paletteData(palette_);
            putChunk(file, "PLTE", plte.constData(), static_cast<std::size_t>(plte.size()));
        }
        putChunk(file, "IDAT", reinterpret_cast<const char *>(idat), idatSize);
        putChunk(file, "IEND", nullptr, 0);
        return file;
    }

private:
    // At 8 bits and scale 1 a kept row is already the row to encode.
    void addIndexedRows(const Bitmap &bitmap, int scale, int depth) {
        const bool asKept = depth == 8 && scale == 1;
        const unsigned char *row = nullptr;
        std::size_t kept = 0;
        for (int y = 0; y < bitmap.height(); ++y) {
            if (!rows_.repeats(y)) {
                const unsigned char *indices = rows_.row(kept++, bitmap.width());
                if (asKept) {
                    row = indices;
                } else {
                    packRow(indices + 1, bitmap.width(), scale, depth, scaled_, row_);
                    row = row_.data();
                }
            }
            addCopies(row, !rows_.repeats(y), scale);
        }
    }
    void addColourRows(const Bitmap &bitmap, int scale) {
        for (int y = 0; y < bitmap.height(); ++y) {
            const bool fresh = !sameAsRowAbove(bitmap, y);
            if (fresh)
                colourRow(bitmap.row(y), bitmap.width(), scale, row_);
            addCopies(row_.data(), fresh, scale);
        }
    }

    // A row scale times; one like the row above is the last row again.
    void addCopies(const unsigned char *row, bool fresh, int scale) {
        if (fresh)
            deflater_.addRow(row, row_.size());
        for (int copy = fresh ? 1 : 0; copy < scale; ++copy)
            deflater_.repeatRow();
    }

    Palette palette_;
    IndexedRows rows_;
    std::vector<unsigned char> scaled_, row_;
    RowDeflater deflater_;
};

} // namespace

QByteArray encodePng(const Bitmap &bitmap, int scale) {
    thread_local Encoder encoder;
    return encoder.encode(bitmap, scale);
}

} // namespace platform
