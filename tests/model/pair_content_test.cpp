#include "model/pair_content.h"

#include "model/scheme_files.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pair_content_test {

namespace {

using model::PairContent;
using testing_support::RecordBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

class PairContentOnDisk : public testing::Test {
protected:
    model::PairFiles read() const { return model::readPair(location); }
    void write(const std::string &elements, const std::string &links) {
        writeFileBytes(folder.file("PLAN.ob"), elements);
        writeFileBytes(folder.file("PLAN.lin"), links);
    }

    TempFolder folder;
    const model::SchemeLocation location = model::pairLocation(folder.file("PLAN.ob"));
    const std::string element = RecordBytes().element(100, 60, "lamp.bmp");
};

// What Save writes reads back as the same content, so that the editor's own save is no change.
TEST_F(PairContentOnDisk, WhatSaveWritesReadsBackTheSame) {
    for (int count : {0, 1, 20}) {
        SCOPED_TRACE(count);
        model::Scheme scheme;
        for (int i = 1; i <= count; ++i)
            scheme.Elements[i].X = i;
        scheme.ElementCount = count;
        model::SaveScheme(location, scheme);
        EXPECT_EQ(model::contentOf(read()), model::writtenContent(scheme));
    }
}

// Only the bytes count: the same bytes written again, or a touch, are the same content; one
// byte more, or other bytes of the same length, are not.
TEST_F(PairContentOnDisk, OnlyTheBytesCount) {
    write(element, "");
    const PairContent first = model::contentOf(read());
    write(element, "");
    std::filesystem::last_write_time(folder.file("PLAN.ob"),
                                     std::filesystem::file_time_type::clock::now());
    EXPECT_EQ(model::contentOf(read()), first);
    std::string other = element;
    other[0] = 'X';
    for (const std::string &elements : {element + "z", other}) {
        write(elements, "");
        EXPECT_NE(model::contentOf(read()), first);
        EXPECT_TRUE(model::losesOthersWork(model::contentOf(read()), first));
    }
}

// Writing over the pair loses another program's work only where a file that is there holds
// other bytes; a removed file loses nothing.
TEST_F(PairContentOnDisk, OnlyAFileThatIsThereWithOtherBytesIsOthersWork) {
    write(element, "");
    const PairContent left = model::contentOf(read());
    struct Case {
        const char *what;
        bool elementsThere;
        bool linksThere;
        bool otherElements;
        bool loses;
        bool missing;
    };
    const Case cases[] = {
        {"as left", true, true, false, false, false},
        {"links removed", true, false, false, false, true},
        {"both removed", false, false, false, false, true},
        {"elements changed", true, true, true, true, false},
        {"elements changed, links removed", true, false, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write(c.otherElements ? element + element : element, "");
        if (!c.elementsThere)
            std::filesystem::remove(folder.file("PLAN.ob"));
        if (!c.linksThere)
            std::filesystem::remove(folder.file("PLAN.lin"));
        const model::PairFiles now = read();
        EXPECT_EQ(model::losesOthersWork(model::contentOf(now), left), c.loses);
        EXPECT_EQ(model::pairMissing(now), c.missing);
    }
}

} // namespace

} // namespace pair_content_test
