#include "platform/row_deflater.h"

#include "platform/run_error.h"

#include <algorithm>

namespace platform {

namespace {

// Chosen by measurement on drawn schemes: level 3 encodes a canvas in the time level 1 or
// run-length matches take and 10-25 % smaller; level 6 saves another 40 % of a few kilobytes
// at one and a half to twice the time, level 9 at four to six times. zlib's largest window and
// its default hash table measured fastest as well as smallest: with windows of 8-16 kB or a
// smaller table, the table is slid or searched more often and the files grow 1-4 %.
constexpr int Level = 3;
constexpr int WindowBits = 15;
constexpr int MemoryLevel = 8;

// The two bytes zlib puts before a stream of this window and level: the method and window
// size, the level's class, and a check making them a multiple of 31.
constexpr unsigned ZlibHeader = [] {
    unsigned levelClass = Level < 2 ? 0u : Level < 6 ? 1u : Level == 6 ? 2u : 3u;
    unsigned header = (Z_DEFLATED + ((WindowBits - 8) << 4)) << 8 | levelClass << 6;
    return header + 31 - header % 31;
}();
constexpr std::size_t HeaderSize = 2;
constexpr std::size_t ChecksumSize = 4;

uLong emptyAdler() {
    return adler32(0, nullptr, 0);
}

} // namespace

RowDeflater::RowDeflater() {
    if (deflateInit2(&stream_, Level, Z_DEFLATED, -WindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw RunError("Out of memory");
}

RowDeflater::~RowDeflater() {
    deflateEnd(&stream_);
}

void RowDeflater::start() {
    if (deflateReset(&stream_) != Z_OK)
        throw RunError("Out of memory");
    adler_ = emptyAdler();
}

void RowDeflater::addRow(const unsigned char *row, std::size_t size) {
    row_ = row;
    rowSize_ = size;
    rowAdler_ = adler32(emptyAdler(), row, static_cast<uInt>(size));
    repeatRow();
}

void RowDeflater::repeatRow() {
    run(row_, rowSize_, Z_NO_FLUSH);
    adler_ = adler32_combine(adler_, rowAdler_, static_cast<z_off_t>(rowSize_));
}

std::pair<const unsigned char *, std::size_t> RowDeflater::finish() {
    run(nullptr, 0, Z_FINISH);
    const std::size_t end = HeaderSize + stream_.total_out;
    out_.resize(std::max(out_.size(), end + ChecksumSize));
    out_[0] = static_cast<unsigned char>(ZlibHeader >> 8);
    out_[1] = static_cast<unsigned char>(ZlibHeader);
    for (std::size_t i = 0; i < ChecksumSize; ++i)
        out_[end + i] = static_cast<unsigned char>(adler_ >> (24 - 8 * i));
    return {out_.data(), end + ChecksumSize};
}

void RowDeflater::run(const unsigned char *data, std::size_t size, int flush) {
    stream_.next_in = const_cast<Bytef *>(data);
    stream_.avail_in = static_cast<uInt>(size);
    for (;;) {
        const std::size_t used = HeaderSize + stream_.total_out;
        if (out_.size() < used + 4096)
            out_.resize(out_.size() * 2 + 65536);
        stream_.next_out = out_.data() + used;
        stream_.avail_out = static_cast<uInt>(out_.size() - used);
        int result = deflate(&stream_, flush);
        if (result == Z_STREAM_END ||
            (flush != Z_FINISH && stream_.avail_in == 0 && stream_.avail_out > 0))
            return;
        if (result != Z_OK && result != Z_BUF_ERROR)
            throw RunError("Out of memory");
    }
}

} // namespace platform
