// The salvage rules' steps carry the record numbers and causes that each report words in its own
// language; the rules themselves are tabled with the scheme-tool's report.
#include "model/salvage.h"

#include "platform/run_error.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

namespace salvage_test {

namespace {

using Kind = model::SalvageStep::Kind;
using testing_support::RecordBytes;

// Builds the file by hand instead of reading one, and sets only what these tests need: path and
// bytes, or the error in place of missing bytes. The other fields keep their defaults.
model::PairFile fileOf(const char *path, std::optional<std::string> bytes) {
    model::PairFile file;
    file.path = path;
    file.bytes = std::move(bytes);
    if (!file.bytes)
        file.error = "File not found";
    return file;
}

std::string elements(int count) {
    RecordBytes bytes;
    for (int i = 0; i < count; ++i)
        bytes.element(8 * i, 8, "e.bmp");
    return bytes;
}

TEST(SalvageSteps, NameTheRecordsAndCausesOfEachFile) {
    model::PairFiles pair;
    // 22 records of 60 bytes plus two stray bytes: 20 elements are kept, records 21 and 22 form
    // one step, and the stray bytes another. The first link ends at 21, now gone, which makes the
    // third step.
    pair.elements = fileOf("P.ob", elements(22) + "xy");
    pair.links = fileOf("P.lin", RecordBytes().link(1, 2, 3, 4, 21, 1).link(1, 2, 3, 1, 2, 1));
    model::Salvaged salvaged = model::salvagePair(pair);
    ASSERT_EQ(salvaged.steps.size(), 3u);
    const model::SalvageStep &past = salvaged.steps[0];
    EXPECT_EQ(past.kind, Kind::ElementsPastMax);
    EXPECT_EQ(past.path, "P.ob");
    EXPECT_EQ(past.record, 21u);
    EXPECT_EQ(past.last, 22u);
    EXPECT_EQ(salvaged.steps[1].kind, Kind::TrailingBytes);
    EXPECT_EQ(salvaged.steps[1].number, 2u);
    const model::SalvageStep &end = salvaged.steps[2];
    EXPECT_EQ(end.kind, Kind::LinkEndMissing);
    EXPECT_EQ(end.path, "P.lin");
    EXPECT_EQ(end.record, 1u);
    EXPECT_EQ(end.from, 4);
    EXPECT_EQ(end.to, 21);
    EXPECT_EQ(end.elements, 20u);
    // Only the second link, 1 to 2, is kept, and one link record takes 16 bytes.
    EXPECT_EQ(salvaged.links.size(), 16u);
}

TEST(SalvageSteps, AnElementsFileThatCannotBeReadRaisesItsError) {
    model::PairFiles pair;
    pair.elements = fileOf("P.ob", std::nullopt);
    // An empty links file is readable, so the error can come only from the elements.
    pair.links = fileOf("P.lin", "");
    try {
        model::salvagePair(pair);
        ADD_FAILURE() << "salvaged";
    } catch (const platform::RunError &error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
}

} // namespace

} // namespace salvage_test
