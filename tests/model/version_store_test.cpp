/*
 * Each test works on real files in a temporary folder. Most save a scheme over an existing pair
 * with a store passed to SaveScheme, then list the versions, read them back and compare them with
 * the bytes the pair held before that save. The others call keep, versions and readVersion
 * directly, to test odd names, stray files and malformed contents. A version is made from what a
 * save replaces, so a test needs a pair on disk before it can expect one.
 */
#include "model/version_store.h"

#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "platform/run_error.h"
#include "support/file_faults.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "support/scheme_building.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace version_store_test {

namespace {

using model::Scheme;
using testing_support::fileBytes;
using testing_support::TempFolder;

// A scheme of n elements, the first joined to the last, marked so that two tell apart.
Scheme marked(int n, int mark) {
    std::vector<testing_support::Centre> centres;
    for (int i = 0; i < n; ++i)
        centres.push_back({40 + 40 * i, mark});
    Scheme scheme = testing_support::makeScheme(centres);
    // A lone element gets no link. The size cap test relies on this when it treats its one-element
    // versions as equal in size.
    if (n > 1) {
        // Links and elements count from 1, so marked(3, 7) puts a link from element 1 to element 3
        // in slot 1.
        scheme.Links[1] = testing_support::makeLink({1, n, 1, mark});
        scheme.LinkCount = 1;
    }
    return scheme;
}

model::SchemeLocation locationOf(const std::string &file) {
    model::SchemeLocation location;
    location.SetSchemeName(QString::fromStdString(file));
    return location;
}

void writeFile(const std::string &path, const std::string &bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next line reads them. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A folder with the pair PLAN.ob/PLAN.lin and a store in "state/versions".
struct Store {
    // The members below are initialised in order: the folder must come first, and the plan before
    // the name taken from it.
    TempFolder folder;
    // Given in lower case on purpose: the tests expect the files and the versioned name in upper
    // case, as PLAN.ob.
    model::SchemeLocation plan = locationOf(folder.file("plan.ob"));
    std::string versionsFolder = folder.file("state/versions");
    std::string name = model::versionedPairName(plan);

    model::VersionStore store(model::VersionLimits limits = {}) const {
        return model::VersionStore(versionsFolder, limits);
    }
    std::string save(const Scheme &scheme, const model::VersionStore &versions) const {
        // The returned text is empty when nothing went wrong, and otherwise says why no version
        // was kept.
        return model::SaveScheme(plan, scheme, &versions);
    }
    std::string pairBytes() const {
        return fileBytes(folder.file("PLAN.ob")) + "|" + fileBytes(folder.file("PLAN.lin"));
    }
};

std::string versionBytes(const model::VersionContents &contents) {
    // Laid out like pairBytes, so the two compare directly. A missing file reads "none", which
    // tells it from an empty one.
    return contents.elements.value_or("none") + "|" + contents.links.value_or("none");
}

TEST(VersionStore, ASaveOverAPairKeepsTheOldPairByteForByte) {
    Store s;
    model::VersionStore store = s.store();
    EXPECT_EQ(s.save(marked(3, 7), store), "");
    EXPECT_TRUE(store.versions(s.name).empty()) << "a new pair replaces nothing";
    // Has to be read before the second save, which overwrites both files.
    const std::string old = s.pairBytes();
    EXPECT_EQ(s.save(marked(2, 9), store), "");
    std::vector<model::StoredVersion> versions = store.versions(s.name);
    ASSERT_EQ(versions.size(), 1u);
    model::VersionContents kept = model::readVersion(versions[0].path);
    EXPECT_EQ(versionBytes(kept), old);
    EXPECT_EQ(kept.pairName, s.name);
    EXPECT_EQ(versions[0].size, std::filesystem::file_size(versions[0].path));
    // The temporary folder may be reached through a symbolic link, so the expected name starts
    // from its resolved path.
    EXPECT_EQ(s.name, std::filesystem::canonical(s.folder.path()).string() + "/PLAN.ob");
}

TEST(VersionStore, APairWithOneFileKeepsWhichWasThere) {
    Store s;
    writeFile(s.folder.file("PLAN.ob"), std::string(60, 'e'));
    model::VersionStore store = s.store();
    EXPECT_EQ(s.save(marked(1, 1), store), "");
    std::vector<model::StoredVersion> versions = store.versions(s.name);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versionBytes(model::readVersion(versions[0].path)), std::string(60, 'e') + "|none");
}

TEST(VersionStore, TheTwentyFirstVersionPushesOutTheFirst) {
    Store s;
    model::VersionStore store = s.store();
    std::vector<std::string> pairs;
    // Save 0 finds no pair and keeps nothing. Saves 1 to 21 each keep the pair the save before
    // wrote, so pairs[k] holds what save k wrote. That makes 21 versions, pairs[0] to pairs[20],
    // and with room for 20 only pairs[0] goes.
    for (int save = 0; save < 22; ++save) {
        if (save > 0)
            pairs.push_back(s.pairBytes());
        s.save(marked(1 + save % 5, save), store);
    }
    std::vector<model::StoredVersion> versions = store.versions(s.name);
    ASSERT_EQ(versions.size(), 20u);
    EXPECT_EQ(versionBytes(model::readVersion(versions.front().path)), pairs[1]);
    EXPECT_EQ(versionBytes(model::readVersion(versions.back().path)), pairs[20]);
    // Equal times are allowed, as quick saves may fall on the same tick.
    for (std::size_t i = 1; i < versions.size(); ++i)
        EXPECT_LE(versions[i - 1].time, versions[i].time);
}

TEST(VersionStore, TheSizeCapHoldsOverAllPairsOldestFirst) {
    Store s;
    const model::SchemeLocation other = locationOf(s.folder.file("other.ob"));
    const std::string otherName = model::versionedPairName(other);
    // Every version here is of one size: one element, no link.
    model::VersionStore probe(s.folder.file("probe"));
    // Saved without a store first, so that the next save has a pair to keep. The probe has a
    // folder of its own, and its version does not count towards the cap tested below.
    model::SaveScheme(s.plan, marked(1, 0));
    s.save(marked(1, 0), probe);
    const std::uint64_t size = probe.versions(s.name).at(0).size;
    // Room for three versions and a half: with a size of 200 the cap is 700, so three take 600 and
    // a fourth would need 800.
    model::VersionStore store = s.store({.perPair = 20, .totalBytes = 3 * size + size / 2});
    model::SaveScheme(other, marked(1, 0));
    // Eight versions are made, plan's and other's in turn. The last three are other's from save 3,
    // then plan's and other's from save 4, so a cap counted for each pair apart would leave more
    // than three.
    for (int save = 1; save <= 4; ++save) {
        s.save(marked(1, save), store);
        model::SaveScheme(other, marked(1, save), &store);
    }
    std::vector<model::StoredVersion> plan = store.versions(s.name),
                                      others = store.versions(otherName);
    EXPECT_EQ(plan.size() + others.size(), 3u);
    ASSERT_FALSE(others.empty());
    // The last one kept is other's, of its fourth save: the pair as the third save wrote it.
    EXPECT_EQ(model::readVersion(others.back().path).elements, model::encodeElements(marked(1, 3)));
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(model::readVersion(plan.back().path).elements, model::encodeElements(marked(1, 3)));
}

// Whatever keeps the version from being kept, the save itself goes through.
TEST(VersionStore, AVersionThatCannotBeKeptNeverStopsTheSave) {
    struct Case {
        const char *what;
        // A plain file then takes the name "state", so the folder "state/versions" cannot be made
        // below it.
        bool folderIsAFile;
        std::uint64_t cap;
        bool diskFull;
        const char *reason;
    };
    // Where the cap is not what is tested it is 50 MiB, far above these small schemes, so only the
    // named obstacle can stop the version.
    const Case cases[] = {
        {"the store's folder is a file", true, std::uint64_t(50) << 20, false, "Invalid filename"},
        {"a version larger than the cap", false, 100, false, "Disk full"},
        {"the disk is full", false, std::uint64_t(50) << 20, true, "Disk full"},
    };
    for (const Case &c : cases) {
        Store s;
        model::SaveScheme(s.plan, marked(2, 1));
        if (c.folderIsAFile)
            writeFile(s.folder.file("state"), "not a folder");
        model::VersionStore store = s.store({.perPair = 20, .totalBytes = c.cap});
        std::string reason;
        {
            // Held in an optional so that one case alone sets the fault, and in a block so that it
            // is gone before the files are read and compared.
            std::optional<testing_support::InjectedFault> fault;
            if (c.diskFull)
                fault.emplace(testing_support::FileFault{testing_support::FaultCall::Write, 1,
                                                         testing_support::FaultEffect::Error,
                                                         ENOSPC});
            reason = s.save(marked(3, 2), store);
        }
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        EXPECT_EQ(s.pairBytes(),
                  model::encodeElements(marked(3, 2)) + "|" + model::encodeLinks(marked(3, 2)))
            << c.what;
        // A failed attempt must not leave a partial version in the list either.
        EXPECT_TRUE(store.versions(s.name).empty()) << c.what;
    }
}

// However odd the pair's full name, its versions stay in a folder of their own right inside
// the store, found by that name alone.
TEST(VersionStore, EveryPairNameGetsAFolderOfItsOwnInsideTheStore) {
    TempFolder folder;
    model::VersionStore store(folder.file("versions"));
    // The names try steps upwards, percent signs, a line break and a bare "..". The two with 300
    // letters exceed the usual 255-byte limit for a file name and differ in one late letter, so
    // merely cutting them short would mix them up.
    const std::string names[] = {
        "/home/a/PLAN.ob",
        "/home/a/../../etc/PLAN.ob",
        "/home/a b/%2F..%2Fx/PLAN.ob",
        "/home/a\nb/PLAN.ob",
        "/" + std::string(300, 'x') + "/PLAN.ob",
        "/" + std::string(300, 'x') + "/PLAM.ob",
        "..",
    };
    // All are kept before any is looked up, so two names sharing a folder would show as more than
    // one version. Each name is also stored as its own elements, which proves below whose version
    // was found.
    for (const std::string &name : names)
        store.keep({name, name, std::nullopt});
    for (const std::string &name : names) {
        std::vector<model::StoredVersion> versions = store.versions(name);
        ASSERT_EQ(versions.size(), 1u) << name;
        std::filesystem::path path = versions[0].path;
        EXPECT_EQ(std::filesystem::canonical(path.parent_path().parent_path()),
                  std::filesystem::canonical(folder.file("versions")))
            << name;
        EXPECT_EQ(model::readVersion(path).elements, name);
    }
}

// Only names the store gives count as versions, whatever else lies in a pair's folder.
TEST(VersionStore, OtherNamesInAPairsFolderAreNoVersions) {
    TempFolder folder;
    model::VersionStore store(folder.file("versions"));
    store.keep({"/a/PLAN.ob", "elements", "links"});
    std::vector<model::StoredVersion> kept = store.versions("/a/PLAN.ob");
    ASSERT_EQ(kept.size(), 1u);
    const std::string pairFolder = std::filesystem::path(kept[0].path).parent_path().string();
    // Most of these miss the store's pattern in one place: a number is absent, has letters after
    // it or carries a minus sign, or the date is malformed. The contents carry a proper first
    // line, so the name has to rule them out.
    for (const char *name :
         {"notes.txt", "x.version", "20261222T121010.123456Z-000.version",
          "20261222T121010.123456Z-000-.version", "20261222T121010.123456Z-000-12x.version",
          "20261222X121010.123456Z-000-12.version", "2026122aT121010.123456Z-000-12.version",
          "20261222T121010.123456Z-000--9.version", "20261222T121010.123456Z--01-12.version"})
        writeFile(pairFolder + "/" + name, "scheme-editor version 1\n10 - -\n/a/PLAN.ob");
    EXPECT_EQ(store.versions("/a/PLAN.ob").size(), 1u);
}

TEST(VersionStore, AFileThatIsNoVersionIsRefused) {
    // The second line gives the lengths of name, elements and links. "1 5 0" promises five bytes
    // of elements where three follow, "1 0 0" leaves the y over, and the last case has an empty
    // name.
    const std::string cases[] = {
        "",
        "scheme-editor version 1\n",
        "scheme-editor version 2\n1 0 0\nx",
        "scheme-editor version 1\n1 5 0\nxabc",
        "scheme-editor version 1\n1 0 0\nxy",
        "scheme-editor version 1\n1 -1 0\nx",
        "scheme-editor version 1\n0 - -\n",
    };
    TempFolder folder;
    for (const std::string &bytes : cases) {
        writeFile(folder.file("v"), bytes);
        try {
            model::readVersion(folder.file("v"));
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "taken: " << bytes;
        } catch (const platform::RunError &error) {
            EXPECT_STREQ(error.what(), "Invalid file format") << bytes;
        }
    }
}

} // namespace

} // namespace version_store_test
