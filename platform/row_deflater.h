#pragma once

#include <zlib.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

// A zlib stream over an image's filtered rows, kept from one image to the next (reset, not
// made again), with its output in a buffer that only grows. The rows are deflated raw and the
// stream gets its zlib header and checksum here, so that a row given again adds the checksum
// known already: most of a drawing's rows repeat the one above.
class RowDeflater {
public:
    RowDeflater();
    ~RowDeflater();
    RowDeflater(const RowDeflater &) = delete;
    RowDeflater &operator=(const RowDeflater &) = delete;

    // A new stream.
    void start();
    // A row, which stays in place until the next one is added.
    void addRow(const unsigned char *row, std::size_t size);
    // The last row added, once more.
    void repeatRow();
    // The whole stream's bytes, valid until the next start.
    std::pair<const unsigned char *, std::size_t> finish();

private:
    void run(const unsigned char *data, std::size_t size, int flush);

    z_stream stream_{};
    std::vector<unsigned char> out_;
    uLong adler_ = 0;
    const unsigned char *row_ = nullptr;
    std::size_t rowSize_ = 0;
    uLong rowAdler_ = 0;
};

} // namespace platform
