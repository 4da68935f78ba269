#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace testing_support {

// Builds the bytes of a record file by hand, so that a test of reading never depends on our
// own writer.
class RecordBytes {
public:
    RecordBytes &int32(std::int32_t value) {
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    RecordBytes &byte(std::uint8_t value) {
        bytes_.push_back(static_cast<char>(value));
        return *this;
    }
    // Characters, then the filler byte up to width.
    RecordBytes &chars(std::string_view text, std::size_t width, char filler = '\0') {
        bytes_.append(text.substr(0, width));
        bytes_.append(width - std::min(width, text.size()), filler);
        return *this;
    }
    // One elements-file record: X, Y, the name's length byte and 50 bytes, the last byte.
    RecordBytes &element(std::int32_t x, std::int32_t y, std::string_view name,
                         std::uint8_t last = 0, char filler = '\0') {
        return int32(x)
            .int32(y)
            .byte(static_cast<std::uint8_t>(name.size()))
            .chars(name, 50, filler)
            .byte(last);
    }
    // One links-file record.
    RecordBytes &link(std::int32_t mid, std::int32_t start, std::int32_t end, std::uint8_t from,
                      std::uint8_t to, std::uint8_t kind, std::uint8_t last = 0) {
        return int32(mid).int32(start).int32(end).byte(from).byte(to).byte(kind).byte(last);
    }
    RecordBytes &repeat(std::size_t times) {
        std::string one = bytes_;
        for (std::size_t i = 1; i < times; ++i)
            bytes_ += one;
        return *this;
    }
    const std::string &str() const { return bytes_; }
    operator std::string() const { return bytes_; }
    operator std::string_view() const { return bytes_; }

private:
    std::string bytes_;
};

// The whole contents of a file, or nothing when it cannot be read.
std::string fileBytes(const std::string &path);
void writeFileBytes(const std::string &path, std::string_view bytes);

} // namespace testing_support
