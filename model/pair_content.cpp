/*
 * Boils each file of a pair down to a SHA-256 digest, so that two states of the pair can be
 * compared without keeping their bytes. Digests of files read from disk and of a scheme's encoded
 * records both go through digestOf, so equal content gives equal digests. A file without bytes has
 * no digest.
 */
#include "model/pair_content.h"

#include "model/scheme_codec.h"

#include <QCryptographicHash>

#include <string_view>

namespace model {

namespace {

std::string digestOf(std::string_view bytes, std::int64_t size) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // A file longer than readPair reads differs from another only past what was read.
    hash.addData(QByteArray::number(static_cast<qlonglong>(size)));
    const QByteArray digest = hash.result();
    return {digest.constData(), static_cast<std::size_t>(digest.size())};
}

std::optional<std::string> digestOfFile(const PairFile &file) {
    if (!file.bytes)
        return std::nullopt;
    return digestOf(*file.bytes, file.size);
}

bool missing(const PairFile &file) {
    // Judged by the message text, so a file that is there but refused does not count as missing.
    return !file.bytes && (file.error == "File not found" || file.error == "Invalid filename");
}

} // namespace

PairContent contentOf(const PairFiles &pair) {
    return {digestOfFile(pair.elements), digestOfFile(pair.links)};
}

PairContent writtenContent(const Scheme &scheme) {
    const std::string elements = encodeElements(scheme);
    const std::string links = encodeLinks(scheme);
    return {digestOf(elements, static_cast<std::int64_t>(elements.size())),
            digestOf(links, static_cast<std::int64_t>(links.size()))};
}

bool pairMissing(const PairFiles &pair) {
    return missing(pair.elements) || missing(pair.links);
}

bool losesOthersWork(const PairContent &now, const PairContent &left) {
    // A file without a digest now has nothing to lose; one that has appeared since differs from
    // the empty digest in left and counts.
    return (now.elements && now.elements != left.elements) ||
           (now.links && now.links != left.links);
}

} // namespace model
