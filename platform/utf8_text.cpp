/*
 * Checks UTF-8 by one set of byte rules in two ways: over a whole string, and byte by byte with
 * the state kept between calls. Both take the sequence length from the lead byte, hold the second
 * byte to a range that depends on that lead, and hold later bytes to the plain continuation range.
 * Conversion to the code page goes through a QString.
 */
#include "platform/utf8_text.h"

#include "platform/code_page.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// The length of the sequence a lead byte starts, or 0 when it cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms, so they fall through to 0, as the continuation
    // bytes 80 to BF do.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The allowed range of the byte after the lead: narrower after E0, ED, F0 and F4, which keeps
// out overlong forms, surrogates and code points above U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return second >= 0x80 && second <= 0xBF;
    }
}

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

} // namespace

bool isUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto lead = static_cast<unsigned char>(bytes[i]);
        int length = sequenceLength(lead);
        // Tested before the bytes after the lead are read, which keeps those reads in range: E2 82
        // at the end needs 3 bytes, has 2 and fails.
        if (length == 0 || bytes.size() - i < static_cast<std::size_t>(length))
            return false;
        if (length > 1 && !secondByteFits(lead, static_cast<unsigned char>(bytes[i + 1])))
            return false;
        for (int k = 2; k < length; ++k)
            if (!isContinuation(static_cast<unsigned char>(bytes[i + k])))
                return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

void Utf8Check::add(unsigned char byte) {
    if (byte >= 0x80)
        ascii_ = false;
    if (!valid_)
        return;
    if (pending_ > 0) {
        bool fits = secondExpected_ ? secondByteFits(lead_, byte) : isContinuation(byte);
        secondExpected_ = false;
        --pending_;
        valid_ = fits;
        return;
    }
    int length = sequenceLength(byte);
    valid_ = length > 0;
    // E2 82 AC leaves 2 pending after E2, then 1, then 0, when valid() holds again.
    pending_ = length > 0 ? length - 1 : 0;
    lead_ = byte;
    secondExpected_ = pending_ > 0;
}

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string utf8ToCodePage(std::string_view utf8) {
    return fromUnicode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace platform
