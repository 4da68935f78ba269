/*
 * Turns a fragment into clipboard bytes and back with the scheme files' own record codec. Decoding
 * settles signature, counts and exact length before it reads a record.
 */
#include "model/fragment.h"

#include "model/scheme_codec.h"
#include "platform/run_error.h"

#include <string_view>

namespace model {

namespace {

constexpr std::string_view Signature = "SCHFRAG1";

[[noreturn]] void damaged() {
    throw platform::RunError(DamagedFragment);
}

} // namespace

QByteArray encodeFragment(const Fragment &fragment) {
    std::string bytes(Signature);
    bytes += static_cast<char>(fragment.ElementCount.raw());
    bytes += static_cast<char>(fragment.LinkCount.raw());
    bytes += encodeElements(fragment) + encodeLinks(fragment);
    return QByteArray::fromStdString(bytes);
}

Fragment decodeFragment(const QByteArray &bytes) {
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Ensures at least ten bytes, 8 of signature and 2 of counts, for the reads below.
    if (text.size() < Signature.size() + 2 || text.substr(0, Signature.size()) != Signature)
        damaged();
    // Unsigned, so a byte of 200 stays 200 instead of turning negative where char is signed.
    auto elements = static_cast<unsigned char>(text[Signature.size()]);
    auto links = static_cast<unsigned char>(text[Signature.size() + 1]);
    std::string_view records = text.substr(Signature.size() + 2);
    std::size_t elementBytes = elements * ElementRecordSize;
    // Two elements and one link need exactly 2 * ElementRecordSize + LinkRecordSize bytes.
    if (elements > MaxElements || links > MaxLinks ||
        records.size() != elementBytes + links * LinkRecordSize)
        damaged();
    Fragment fragment;
    try {
        decodeElements(records.substr(0, elementBytes), fragment);
        decodeLinks(records.substr(elementBytes), fragment);
    } catch (const platform::RunError &) {
        // Replaces the codec's own message; the half-filled local fragment is dropped.
        damaged();
    }
    return fragment;
}

} // namespace model
