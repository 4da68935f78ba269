/*
 * Turns elements and links into fixed-size byte records and back, each field at a set offset, so
 * the result does not depend on the machine's byte order or struct padding. The put and get
 * helpers check no sizes; the encode and decode functions size the buffer or test the length
 * before calling them. The whole-file decoders test their records before storing the first one, so
 * a refused file changes nothing. Links are tested against ElementCount, so a scheme's elements
 * must be decoded before its links.
 */
#include "model/scheme_codec.h"

#include "platform/run_error.h"

#include <cstring>

namespace model {

namespace {

void putInt32(char *at, std::int32_t value) {
    // Shifting an unsigned copy keeps negative values well defined: -2 is written as FE FF FF FF,
    // lowest byte first.
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

std::int32_t getInt32(const char *at) {
    std::uint32_t bits = 0;
    // Going through unsigned char keeps a byte such as FF from being sign-extended over the higher
    // bits.
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(at[i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::uint8_t getByte(const char *at) {
    return static_cast<unsigned char>(*at);
}

void putElement(const TSchemeElement &element, char *at) {
    putInt32(at, element.X);
    putInt32(at + 4, element.Y);
    at[8] = static_cast<char>(element.FileName.length);
    // The whole array is copied, not just length characters, so bytes past the end of the name
    // survive a round trip.
    std::memcpy(at + 9, element.FileName.chars, sizeof element.FileName.chars);
    at[59] = static_cast<char>(element.Align);
}

void putLink(const TSchemeLink &link, char *at) {
    putInt32(at, link.MidCoord);
    putInt32(at + 4, link.StartOffset);
    putInt32(at + 8, link.EndOffset);
    at[12] = static_cast<char>(link.FromElement.raw());
    at[13] = static_cast<char>(link.ToElement.raw());
    at[14] = static_cast<char>(link.Kind.raw());
    at[15] = static_cast<char>(link.Align);
}

TSchemeElement getElement(const char *at) {
    TSchemeElement element;
    element.X = getInt32(at);
    element.Y = getInt32(at + 4);
    // The length is taken as it stands, even above 50. decodeElements refuses such a record
    // beforehand, while decodeElement lets it through.
    element.FileName.length = getByte(at + 8);
    std::memcpy(element.FileName.chars, at + 9, sizeof element.FileName.chars);
    element.Align = getByte(at + 59);
    return element;
}

TSchemeLink getLink(const char *at) {
    TSchemeLink link;
    link.MidCoord = getInt32(at);
    link.StartOffset = getInt32(at + 4);
    link.EndOffset = getInt32(at + 8);
    link.FromElement = getByte(at + 12);
    link.ToElement = getByte(at + 13);
    link.Kind = getByte(at + 14);
    link.Align = getByte(at + 15);
    return link;
}

// The number of whole records, at most the table's limit.
std::size_t recordCount(std::string_view bytes, std::size_t recordSize, int limit) {
    // The division drops a partial record at the end: 130 bytes of 60-byte records count as 2.
    std::size_t count = bytes.size() / recordSize;
    if (count > static_cast<std::size_t>(limit))
        platform::raiseRangeError();
    return count;
}

// Element numbers start at 1, so 0 is refused, and with no elements every link end is.
bool withinElements(std::uint8_t end, int elementCount) {
    return end >= 1 && end <= elementCount;
}

} // namespace

TSchemeElement decodeElement(std::string_view record) {
    if (record.size() != ElementRecordSize)
        platform::raiseRangeError();
    return getElement(record.data());
}

TSchemeLink decodeLink(std::string_view record) {
    if (record.size() != LinkRecordSize)
        platform::raiseRangeError();
    return getLink(record.data());
}

std::string encodeElement(const TSchemeElement &element) {
    std::string bytes(ElementRecordSize, '\0');
    putElement(element, bytes.data());
    return bytes;
}

std::string encodeLink(const TSchemeLink &link) {
    std::string bytes(LinkRecordSize, '\0');
    putLink(link, bytes.data());
    return bytes;
}

std::string encodeElements(const Scheme &scheme) {
    std::string bytes(scheme.ElementCount * ElementRecordSize, '\0');
    // Slots count from 1 but bytes from 0: element 3 starts at byte 120.
    for (int i = 1; i <= scheme.ElementCount; ++i)
        putElement(scheme.Elements[i], bytes.data() + (i - 1) * ElementRecordSize);
    return bytes;
}

std::string encodeLinks(const Scheme &scheme) {
    std::string bytes(scheme.LinkCount * LinkRecordSize, '\0');
    for (int i = 1; i <= scheme.LinkCount; ++i)
        putLink(scheme.Links[i], bytes.data() + (i - 1) * LinkRecordSize);
    return bytes;
}

void decodeElements(std::string_view bytes, Scheme &scheme) {
    std::size_t count = recordCount(bytes, ElementRecordSize, MaxElements);
    // This pass looks only at the length bytes, at offset 8, before the second pass overwrites any
    // slot.
    for (std::size_t i = 0; i < count; ++i)
        if (getByte(bytes.data() + i * ElementRecordSize + 8) > FileNameCapacity)
            platform::raiseRangeError();
    for (std::size_t i = 0; i < count; ++i)
        scheme.Elements[static_cast<long long>(i) + 1] =
            getElement(bytes.data() + i * ElementRecordSize);
    scheme.ElementCount = static_cast<long long>(count);
}

void decodeLinks(std::string_view bytes, Scheme &scheme) {
    std::size_t count = recordCount(bytes, LinkRecordSize, MaxLinks);
    for (std::size_t i = 0; i < count; ++i) {
        const char *at = bytes.data() + i * LinkRecordSize;
        // Offsets 12 and 13 are where putLink writes FromElement and ToElement.
        if (!withinElements(getByte(at + 12), scheme.ElementCount) ||
            !withinElements(getByte(at + 13), scheme.ElementCount))
            platform::raiseRangeError();
    }
    for (std::size_t i = 0; i < count; ++i)
        scheme.Links[static_cast<long long>(i) + 1] = getLink(bytes.data() + i * LinkRecordSize);
    scheme.LinkCount = static_cast<long long>(count);
}

} // namespace model
