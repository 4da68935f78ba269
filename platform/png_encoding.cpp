#include "platform/png_encoding.h"

#include "platform/run_error.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace platform {

namespace {

// Chosen by measurement on drawn schemes: level 3 encodes a canvas in the time level 1 or
// run-length matches take and 10-25 % smaller; level 6 saves another 40 % of a few kilobytes
// at one and a half to twice the time, level 9 at four to six times.
constexpr int Level = 3;
constexpr int MemoryLevel = 8;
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
    return y > 0 && std::equal(bitmap.row(y), bitmap.row(y) + bitmap.width(), bitmap.row(y - 1));
}

// The colours of a bitmap in the order they first appear, when there are at most 256.
class Palette {
public:
    static std::optional<Palette> of(const Bitmap &bitmap) {
        Palette palette;
        for (int y = 0; y < bitmap.height(); ++y) {
            if (sameAsRowAbove(bitmap, y))
                continue;
            const Bitmap::Word *row = bitmap.row(y), *end = row + bitmap.width();
            for (const Bitmap::Word *run = row; run != end; run = runEnd(run, end))
                if (!palette.add(*run & 0xFFFFFF))
                    return std::nullopt;
        }
        return palette;
    }

    int size() const { return static_cast<int>(colours_.size()); }
    Color colour(int index) const { return colours_[static_cast<std::size_t>(index)]; }
    unsigned char indexOf(Color colour) const { return slots_[find(colour)].index; }
    // The bits a pixel needs to hold any of the colours.
    int bitDepth() const { return size() <= 2 ? 1 : size() <= 4 ? 2 : size() <= 16 ? 4 : 8; }

private:
    struct Slot {
        Color colour = 0;
        unsigned char index = 0;
        bool used = false;
    };
    // Open addressing in twice as many slots as there can be colours.
    static constexpr std::size_t SlotCount = 2 * MaxPaletteColours;

    std::size_t find(Color colour) const {
        std::size_t at = (colour * 2654435761u) % SlotCount;
        while (slots_[at].used && slots_[at].colour != colour)
            at = (at + 1) % SlotCount;
        return at;
    }
    bool add(Color colour) {
        std::size_t at = find(colour);
        if (slots_[at].used)
            return true;
        if (size() == MaxPaletteColours)
            return false;
        slots_[at] = {colour, static_cast<unsigned char>(size()), true};
        colours_.push_back(colour);
        return true;
    }

    std::array<Slot, SlotCount> slots_{};
    std::vector<Color> colours_;
};

void putBig32(std::string &to, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        to.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void putChunk(std::string &file, const char *type, const std::string &data) {
    putBig32(file, static_cast<std::uint32_t>(data.size()));
    std::size_t start = file.size();
    file.append(type, 4);
    file.append(data);
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(file.data() + start),
                      static_cast<uInt>(file.size() - start));
    putBig32(file, static_cast<std::uint32_t>(crc));
}

// zlib's stream over the filtered rows, growing its output as it goes.
class Deflater {
public:
    Deflater() {
        if (deflateInit2(&stream_, Level, Z_DEFLATED, 15, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            throw RunError("Out of memory");
    }
    ~Deflater() { deflateEnd(&stream_); }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    void add(const std::vector<unsigned char> &row) { run(row.data(), row.size(), Z_NO_FLUSH); }
    std::string finish() {
        run(nullptr, 0, Z_FINISH);
        out_.resize(stream_.total_out);
        return std::move(out_);
    }

private:
    void run(const unsigned char *data, std::size_t size, int flush) {
        stream_.next_in = const_cast<Bytef *>(data);
        stream_.avail_in = static_cast<uInt>(size);
        for (;;) {
            if (out_.size() - stream_.total_out < 4096)
                out_.resize(out_.size() * 2 + 65536);
            stream_.next_out = reinterpret_cast<Bytef *>(out_.data() + stream_.total_out);
            stream_.avail_out = static_cast<uInt>(out_.size() - stream_.total_out);
            int result = deflate(&stream_, flush);
            if (result == Z_STREAM_END ||
                (flush != Z_FINISH && stream_.avail_in == 0 && stream_.avail_out > 0))
                return;
            if (result != Z_OK && result != Z_BUF_ERROR)
                throw RunError("Out of memory");
        }
    }

    z_stream stream_{};
    std::string out_;
};

// The palette index of each pixel of a bitmap's row, each repeated scale times, and zeros up
// to a whole number of bytes.
void indexRow(const Bitmap::Word *pixels, int width, int scale, const Palette &palette,
              std::vector<unsigned char> &indices) {
    auto at = indices.begin();
    for (const Bitmap::Word *run = pixels, *end = pixels + width; run != end;) {
        const Bitmap::Word *next = runEnd(run, end);
        auto length = static_cast<std::ptrdiff_t>(next - run) * scale;
        std::fill(at, at + length, palette.indexOf(*run & 0xFFFFFF));
        at += length;
        run = next;
    }
    std::fill(at, indices.end(), 0);
}

// The indices packed most significant bits first, after the row's filter byte.
void packRow(const std::vector<unsigned char> &indices, int depth,
             std::vector<unsigned char> &row) {
    const std::size_t perByte = static_cast<std::size_t>(8 / depth);
    row[0] = static_cast<unsigned char>(Filter::None);
    for (std::size_t at = 1, i = 0; at < row.size(); ++at) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < perByte; ++k)
            byte = byte << depth | indices[i++];
        row[at] = static_cast<unsigned char>(byte);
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

std::string header(long long width, long long height, int depth, int colourType) {
    std::string data;
    putBig32(data, static_cast<std::uint32_t>(width));
    putBig32(data, static_cast<std::uint32_t>(height));
    data.push_back(static_cast<char>(depth));
    data.push_back(static_cast<char>(colourType));
    data.append(3, '\0'); // deflate, adaptive filters, no interlace
    return data;
}

std::string paletteData(const Palette &palette) {
    std::string data;
    for (int i = 0; i < palette.size(); ++i) {
        Color colour = palette.colour(i);
        data.push_back(static_cast<char>(colour >> 16));
        data.push_back(static_cast<char>(colour >> 8));
        data.push_back(static_cast<char>(colour));
    }
    return data;
}

} // namespace

QByteArray encodePng(const Bitmap &bitmap, int scale) {
    const long long width = static_cast<long long>(bitmap.width()) * scale;
    const long long height = static_cast<long long>(bitmap.height()) * scale;
    std::optional<Palette> palette = Palette::of(bitmap);
    const int depth = palette ? palette->bitDepth() : 8;
    const long long bitsPerPixel = palette ? depth : 24;
    const std::size_t rowBytes = static_cast<std::size_t>((width * bitsPerPixel + 7) / 8);
    std::vector<unsigned char> row(1 + rowBytes);
    std::vector<unsigned char> indices(palette ? rowBytes * static_cast<std::size_t>(8 / depth)
                                               : 0);
    Deflater deflater;
    for (int y = 0; y < bitmap.height(); ++y) {
        // A row like the one above is encoded from the row already made.
        if (!sameAsRowAbove(bitmap, y)) {
            if (palette) {
                indexRow(bitmap.row(y), bitmap.width(), scale, *palette, indices);
                packRow(indices, depth, row);
            } else {
                colourRow(bitmap.row(y), bitmap.width(), scale, row);
            }
        }
        for (int copy = 0; copy < scale; ++copy)
            deflater.add(row);
    }
    std::string file("\x89PNG\r\n\x1a\n", 8);
    putChunk(file, "IHDR", header(width, height, depth, palette ? 3 : 2));
    if (palette)
        putChunk(file, "PLTE", paletteData(*palette));
    putChunk(file, "IDAT", deflater.finish());
    putChunk(file, "IEND", {});
    return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}

} // namespace platform
