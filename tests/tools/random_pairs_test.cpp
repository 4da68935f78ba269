#include "scheme-tool/check.h"
#include "scheme-tool/dump.h"
#include "scheme-tool/load.h"
#include "scheme-tool/salvage.h"

#include "model/scheme_codec.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <random>

namespace random_pairs_test {

namespace {

// Files of random bytes and sizes, with small link ends and kinds often enough to reach
// every branch: whatever they hold, every command ends with an answer, salvage gives a pair
// that opens, and dump and load give the bytes back.
std::string randomFile(std::mt19937 &random, std::size_t recordSize, std::size_t smallFrom) {
    std::size_t size = std::uniform_int_distribution<std::size_t>(0, 30 * recordSize)(random);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        unsigned value = random() & 0xFF;
        bool small = i % recordSize >= smallFrom && i % recordSize < smallFrom + 3;
        bytes[i] = static_cast<char>(small ? value % 24 : value);
    }
    return bytes;
}

TEST(RandomPairs, AreCheckedSalvagedAndDumpedWithoutFault) {
    std::mt19937 random(14);
    testing_support::TempFolder library;
    scheme_tool::PictureLookup pictures(library.path());
    for (int round = 0; round < 300; ++round) {
        model::PairFiles pair;
        pair.elements.bytes = randomFile(random, model::ElementRecordSize, 8);
        pair.links.bytes = randomFile(random, model::LinkRecordSize, 12);
        scheme_tool::checkPair(pair, pictures);
        scheme_tool::Salvaged salvaged = scheme_tool::salvagePair(pair);
        model::Scheme opened;
        EXPECT_NO_THROW(model::decodeElements(salvaged.elements, opened));
        EXPECT_NO_THROW(model::decodeLinks(salvaged.links, opened));
        scheme_tool::LoadedPair loaded = scheme_tool::loadText(scheme_tool::dumpText(pair));
        EXPECT_EQ(loaded.elements, pair.elements.bytes) << "round " << round;
        EXPECT_EQ(loaded.links, pair.links.bytes) << "round " << round;
        EXPECT_FALSE(scheme_tool::dumpJson(pair).empty());
    }
}

} // namespace

} // namespace random_pairs_test
