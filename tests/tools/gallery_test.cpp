/*
 * Runs the scheme renderer's gallery mode inside the test process and checks the folder it writes:
 * pages, copied pairs, pictures and file times. Each test writes scheme pairs into a temporary
 * folder, calls the renderer through the fixture, then reads the output back from disk. Exit
 * status is part of what is checked: 0 for a full gallery, 1 for a refused folder or a damaged
 * pair, 2 for options that do not fit together.
 */
#include "programs/scheme-render/scheme_render.h"

#include "support/pixels.h"
#include "support/record_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace gallery_test {

namespace {

using testing_support::RecordBytes;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// SetUp makes lib and pairs but not out, so a test can tell whether a run created the gallery
// folder.
class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(path("lib"));
        QDir().mkpath(path("pairs"));
        testing_support::writeBmp(folder.file("lib/a.bmp"), 32, 32, 0x3366CC);
        // The caption list names the picture in capitals while the file and the pairs use small
        // letters, so a caption appears only if the lookup ignores case.
        testing_support::writeFileBytes(folder.file("lib/Bmp.txt"), "A.BMP Blue box\r\n");
    }
    QString path(const QString &name) const {
        return QString::fromStdString(folder.path()) + "/" + name;
    }
    // Only x varies between calls: writing a pair again with another x changes the .ob bytes and
    // leaves the .lin bytes the same.
    void writePair(const QString &name, int x) const {
        testing_support::writeFileBytes(
            path("pairs/" + name + ".ob").toStdString(),
            RecordBytes().element(x, 100, "a.bmp").element(300, 200, "a.bmp"));
        testing_support::writeFileBytes(path("pairs/" + name + ".lin").toStdString(),
                                        RecordBytes().link(200, 0, 0, 1, 2, 1));
    }
    // Prepending twice puts "--library" first and its folder second, ahead of the test's own
    // arguments. Output and errors share one sink, and messages keeps growing over the runs of a
    // test.
    int run(QStringList arguments) const {
        arguments.prepend(path("lib"));
        arguments.prepend("--library");
        FILE *sink = std::tmpfile();
        int status = scheme_render::runSchemeRender(arguments, sink, sink);
        // The stream stands at its end after the run, and C requires a reposition between writing
        // and reading.
        std::rewind(sink);
        char line[512];
        while (std::fgets(line, sizeof line, sink))
            messages += line;
        std::fclose(sink);
        return status;
    }
    // Every file below the gallery with the time it was last written.
    std::map<QString, fs::file_time_type> times() const {
        // Keys are relative to out, such as "schemes/AMP.html". The iterator throws when out does
        // not exist, so a run must come first.
        std::map<QString, fs::file_time_type> found;
        for (const auto &entry : fs::recursive_directory_iterator(path("out").toStdString()))
            if (entry.is_regular_file())
                found[QString::fromStdString(
                    fs::relative(entry.path(), path("out").toStdString()).string())] =
                    entry.last_write_time();
        return found;
    }
    // Sets every file of the gallery back an hour, so that a rewrite shows.
    void ageGallery() const {
        for (const auto &[name, time] : times())
            fs::last_write_time((path("out/") + name).toStdString(), time - std::chrono::hours(1));
    }
    // A file that cannot be opened reads as empty, so a check that something is absent proves
    // little without one that something is present.
    QString text(const QString &name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    TempFolder folder;
    mutable std::string messages; // what the runs printed, to show when a test fails
};

TEST_F(Gallery, ListsEverySchemeWithItsCaptionsAndLinksOnlyInsideItself) {
    writePair("AMP", 100);
    writePair("KT315", 60);
    ASSERT_EQ(run({"--gallery", path("out"), path("pairs")}), 0) << messages;
    QString index = text("out/index.html");
    EXPECT_TRUE(index.contains("href=\"schemes/AMP.html\""));
    EXPECT_TRUE(index.contains("src=\"schemes/KT315.thumb.png\""));
    // The search text is in small letters, name first, and holds the caption once although two
    // elements share the picture.
    EXPECT_TRUE(index.contains("data-search=\"kt315\nblue box\""));
    EXPECT_FALSE(index.contains("http:") || index.contains("https:") || index.contains("src=\"/"));
    QString page = text("out/schemes/AMP.html");
    EXPECT_TRUE(page.contains("src=\"AMP.svg\""));
    EXPECT_EQ(page.count("Blue box"), 2); // the library names the picture in capitals
    for (const char *file : {"AMP.ob", "AMP.lin", "AMP.png", "AMP.svg", "AMP.thumb.png"})
        EXPECT_TRUE(QFileInfo::exists(path("out/schemes/") + file)) << file;
}

TEST_F(Gallery, PairsOfTheSameNameInTwoFoldersGetAPageEach) {
    writePair("AMP", 100);
    QDir().mkpath(path("more"));
    // The copies differ from the first pair's name only in case, which still counts as the same
    // name: the second folder's page becomes AMP-2.
    QFile::copy(path("pairs/AMP.ob"), path("more/amp.ob"));
    QFile::copy(path("pairs/AMP.lin"), path("more/amp.lin"));
    ASSERT_EQ(run({"--gallery", path("out"), path("pairs"), path("more")}), 0) << messages;
    QString index = text("out/index.html");
    EXPECT_TRUE(index.contains("href=\"schemes/AMP.html\""));
    EXPECT_TRUE(index.contains("href=\"schemes/AMP-2.html\""));
    EXPECT_TRUE(index.contains("<div class=\"folder\">" + path("more") + "/</div>"));
    EXPECT_TRUE(text("out/schemes/AMP-2.html").contains("in " + path("more") + "/</p>"));
    EXPECT_TRUE(QFileInfo::exists(path("out/schemes/AMP-2.ob")));
}

TEST_F(Gallery, RunAgainRewritesOnlyWhatChangedAndRemovesWhatIsGone) {
    writePair("AMP", 100);
    writePair("KT315", 100);
    ASSERT_EQ(run({"--gallery", path("out"), path("pairs")}), 0) << messages;
    // Ageing must come before the snapshot, or every file would seem rewritten.
    ageGallery();
    const auto before = times();
    writePair("KT315", 60); // moves its first element
    ASSERT_EQ(run({"--gallery", path("out"), path("pairs")}), 0) << messages;
    const auto after = times();
    ASSERT_EQ(before.size(), after.size());
    // KT315.lin is missing here on purpose: its source was written again with equal bytes, so its
    // copy must keep its old time.
    const std::set<QString> rewritten = {"index.html",        "schemes/KT315.html",
                                         "schemes/KT315.ob",  "schemes/KT315.png",
                                         "schemes/KT315.svg", "schemes/KT315.thumb.png"};
    // Comparing the two truths catches both a needless rewrite and a missed one.
    for (const auto &[name, time] : after)
        EXPECT_EQ(time != before.at(name), rewritten.count(name) > 0) << name.toStdString();

    QFile::remove(path("pairs/AMP.ob"));
    QFile::remove(path("pairs/AMP.lin"));
    ASSERT_EQ(run({"--gallery", path("out"), path("pairs")}), 0) << messages;
    for (const auto &[name, time] : times())
        EXPECT_FALSE(name.startsWith("schemes/AMP.")) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("out/schemes/KT315.html")));
}

TEST_F(Gallery, AFolderOfOtherFilesIsLeftAloneUnlessForced) {
    writePair("AMP", 100);
    QDir().mkpath(path("out"));
    testing_support::writeFileBytes(folder.file("out/notes.txt"), "mine");
    EXPECT_EQ(run({"--gallery", path("out"), path("pairs")}), 1);
    EXPECT_FALSE(QFileInfo::exists(path("out/index.html")));
    EXPECT_EQ(run({"--force", "--gallery", path("out"), path("pairs")}), 0);
    EXPECT_TRUE(QFileInfo::exists(path("out/index.html")));
    EXPECT_EQ(text("out/notes.txt"), "mine"); // not the gallery's: never removed
}

TEST_F(Gallery, ADamagedPairIsShownWithWhatIsWrong) {
    writePair("AMP", 100);
    QFile::remove(path("pairs/AMP.lin"));
    // 60 * 21 = 1260 bytes make 21 whole records, so the length passes and the contents are what
    // fails, as the message checked below shows.
    testing_support::writeFileBytes(folder.file("pairs/JUNK.ob"), std::string(60 * 21, 'x'));
    EXPECT_EQ(run({"--gallery", path("out"), path("pairs")}), 1);
    QString index = text("out/index.html");
    EXPECT_EQ(index.count("class=\"damaged\""), 2);
    EXPECT_TRUE(text("out/schemes/AMP.html").contains("AMP.lin: File not found"));
    EXPECT_TRUE(text("out/schemes/JUNK.html").contains("Range check error (21 records)"));
    EXPECT_FALSE(QFileInfo::exists(path("out/schemes/JUNK.svg")));
}

TEST_F(Gallery, DrawingOptionsDoNotGoWithIt) {
    writePair("AMP", 100);
    for (const QStringList &extra :
         {QStringList{"-o", path("x.png")}, QStringList{"--grid"}, QStringList{"--thumbnail", "64"},
          QStringList{"--library", path("pairs/AMP.ob")}})
        EXPECT_EQ(run(QStringList{"--gallery", path("out")} + extra + QStringList{path("pairs")}),
                  2)
            << extra.join(' ').toStdString();
    // Calls the renderer directly because run would add the valid library folder; here a file is
    // the sole library given.
    FILE *sink = std::tmpfile();
    EXPECT_EQ(scheme_render::runSchemeRender(
                  {"--library", path("pairs/AMP.ob"), "--gallery", path("out"), path("pairs")},
                  sink, sink),
              2);
    std::fclose(sink);
    // Holds for all the runs above: the arguments are refused before the gallery folder is made.
    EXPECT_FALSE(QFileInfo::exists(path("out")));
}

} // namespace

} // namespace gallery_test
