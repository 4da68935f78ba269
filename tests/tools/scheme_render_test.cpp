/*
 * Runs the scheme-render program as a separate process in a temporary folder and judges it by its
 * exit status, its two output streams and the files it leaves. Each test writes its pairs, runs
 * the tool with paths relative to that folder, and lists or loads the results. Where the picture
 * itself matters, it is compared with an export of the same pair made inside the test process. The
 * statuses expected are 0 when every scheme is drawn, 1 when some scheme is not, and 2 for wrong
 * usage.
 */
#include "model/scheme_files.h"
#include "render/scheme_export.h"
#include "support/bmp_files.h"
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <thread>

namespace scheme_render_test {

namespace {

using testing_support::RecordBytes;
using testing_support::TempFolder;

struct Result {
    // Stays -1 when the tool crashes or does not end in time, so it matches none of the statuses a
    // test expects.
    int status = -1;
    QString out;
    QString err;
};

// The tool runs as a user would start it over ssh: no display, no Qt platform chosen, and a
// home and XDG folders of its own.
class SchemeRender : public ::testing::Test {
protected:
    void SetUp() override {
        // These have to exist before the tool runs, since the environment and the arguments refer
        // to them.
        for (const char *name : {"home", "config", "state", "data", "cache", "lib", "in", "out"})
            QDir().mkpath(path(name));
        // The two good pictures differ in size and colour, so taking one for the other changes the
        // drawing. The bad one begins like a bitmap, so it is found and opened but cannot be
        // decoded.
        testing_support::writeBmp(folder.file("lib/a.bmp"), 32, 32, 0x3366CC);
        testing_support::writeBmp(folder.file("lib/big.bmp"), 40, 40, 0xCC3366);
        testing_support::writeFileBytes(folder.file("lib/bad.bmp"), "BM not a bitmap");
    }
    QString path(const QString &name) const {
        return QString::fromStdString(folder.path()) + "/" + name;
    }
    // Starts from the environment of the test run, which may be a desktop session, and takes out
    // what would lead to a display. The home and XDG folders point into the temporary folder, so
    // settings of whoever runs the tests have no influence.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        env.insert("HOME", path("home"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_STATE_HOME", path("state"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CACHE_HOME", path("cache"));
        return env;
    }
    void start(QProcess &process, const QStringList &arguments,
               const QProcessEnvironment &env) const {
        process.setProcessEnvironment(env);
        // Makes arguments such as in/AMP.ob work as they stand, and lets the messages be compared
        // without the temporary folder's path.
        process.setWorkingDirectory(QString::fromStdString(folder.path()));
        process.start(SCHEME_RENDER_BINARY, arguments);
    }
    Result run(const QStringList &arguments) const { return run(arguments, environment()); }
    Result run(const QStringList &arguments, const QProcessEnvironment &env) const {
        QProcess process;
        start(process, arguments, env);
        Result result;
        // Waits up to a minute. After a time-out the process may still be running; the QProcess
        // destructor kills it on return.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
    // A good pair: two linked elements, with the picture names given.
    void writeGoodPair(const QString &name, const std::string &first = "a.bmp",
                       const std::string &second = "a.bmp") const {
        // The first link joins elements 1 and 2, the second joins element 1 to itself. Drawn at
        // scale 1 with a.bmp for both, the pair gives 457 by 481 pixels, the size several tests
        // count on.
        writePair(name, RecordBytes().element(100, 100, first).element(300, 200, second),
                  RecordBytes().link(200, 0, 0, 1, 2, 1).link(150, -5, 5, 1, 1, 1));
    }
    // The name must end in its dot, as in "in/AMP.", because only ob and lin are added.
    void writePair(const QString &name, const std::string &elements,
                   const std::string &links) const {
        testing_support::writeFileBytes(path(name + "ob").toStdString(), elements);
        testing_support::writeFileBytes(path(name + "lin").toStdString(), links);
    }
    // Hidden files are listed too, so that a temporary file left behind under a dotted name shows
    // up. The order by name lets a test compare with a fixed list.
    QStringList filesIn(const QString &name) const {
        return QDir(path(name)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The PNG the editor's export gives for the pair, pictures found in lib/.
    QByteArray editorPng(const QString &name, bool grid = false) const {
        model::SchemeLocation location;
        location.SetSchemeName(path(name + "ob"));
        model::Scheme scheme = model::OpenScheme(location, {});
        // Pictures are looked up from the current directory, which the whole process shares, so it
        // is changed just for the export and then put back.
        QString previous = QDir::currentPath();
        QDir::setCurrent(path("lib"));
        platform::Picture picture;
        render::ImageFailures failures;
        render::Reports reports;
        QByteArray bytes = render::exportScheme(scheme, {render::ExportFormat::Png, 1, {grid}, {}},
                                                picture, failures, reports);
        QDir::setCurrent(previous);
        return bytes;
    }
    // QImage's comparison needs both sides in one pixel format; the conversion leaves the colours
    // as the only thing compared.
    static QImage image(const QString &file) {
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    TempFolder folder;
};

TEST_F(SchemeRender, DrawsOnePairBesideItAsTheEditorExportsIt) {
    writeGoodPair("in/AMP.");
    // The argument differs in case from the file AMP.ob. The pair is found all the same, and the
    // drawing takes its stem from the file, not from the argument.
    Result result = run({"--library", "lib", "in/amp.OB"});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(filesIn("in"), QStringList({"AMP.lin", "AMP.ob", "AMP.png"}));
    EXPECT_EQ(image(path("in/AMP.png")),
              QImage::fromData(editorPng("in/AMP.")).convertToFormat(QImage::Format_RGB32));
}

TEST_F(SchemeRender, TheOutputsEndingGivesItsFormat) {
    writeGoodPair("in/AMP.");
    struct Case {
        const char *output;
        const char *starts;
        QStringList options;
    };
    // The ending counts in either case, as b.SVG shows, and a closing slash means a folder in
    // which the file is named after the scheme, here fresh/AMP.png. The input is the links file
    // each time, so either file of a pair can stand for it.
    const Case cases[] = {
        {"out/a.png", "\x89PNG", {}},
        {"out/b.SVG", "<?xml", {}},
        {"out/c.pdf", "%PDF-", {"--grid"}},
        {"out/d.png", "\x89PNG", {"--scale", "3"}},
        {"out/e.png", "\x89PNG", {"--scale", "1", "--jobs", "1"}}, // the lowest values
        {"fresh/", "\x89PNG", {}},                                 // a folder that is not there yet
    };
    for (const Case &c : cases) {
        Result result = run(QStringList{"--library", "lib", "-o", c.output} + c.options +
                            QStringList{"in/AMP.lin"});
        EXPECT_EQ(result.status, 0) << c.output << result.err.toStdString();
        QString output = c.output;
        QFile file(path(output.endsWith('/') ? output + "AMP.png" : output));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.output;
        EXPECT_TRUE(file.readAll().startsWith(c.starts)) << c.output;
    }
    // Scale 3 multiplies both sides: 457 * 3 = 1371 and 481 * 3 = 1443.
    EXPECT_EQ(QImage(path("out/d.png")).size(), QSize(457 * 3, 481 * 3));
}

TEST_F(SchemeRender, UsageErrorsExitWithTwoAndWriteNothing) {
    writeGoodPair("in/AMP.");
    struct Case {
        QStringList arguments;
        const char *message;
    };
    // The scales 0 and 17 lie outside the accepted range, and -o and --output count as the same
    // option. In the last row the input is a folder, so the output must be a folder too, and
    // in/AMP.ob is a file.
    const Case cases[] = {
        {{}, "no scheme given"},
        {{"--scale", "0", "in/AMP.ob"}, "--scale must be"},
        {{"--scale", "17", "in/AMP.ob"}, "--scale must be"},
        {{"--scale"}, "--scale needs a value"},
        {{"-o", "out/a.png", "--output", "out/b.png", "in/AMP.ob"}, "-o is given twice"},
        {{"--jobs", "0", "in/AMP.ob"}, "--jobs must be"},
        {{"--format", "jpeg", "in/AMP.ob"}, "--format must be"},
        {{"--frobnicate", "in/AMP.ob"}, "unknown option --frobnicate"},
        {{"-o", "out/a.jpg", "in/AMP.ob"}, "out/a.jpg: the name must end in"},
        {{"-o", "out/a.png", "--format", "pdf", "in/AMP.ob"}, "differs from --format"},
        {{"--library", "no-such-folder", "in/AMP.ob"}, "no-such-folder: not a folder"},
        {{"-o", "in/AMP.ob", "in"}, "in/AMP.ob: not a folder"},
    };
    for (const Case &c : cases) {
        Result result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("usage: scheme-render")) << c.message;
        // The two files are the pair itself. Without -o a drawing goes beside its scheme, so this
        // folder has to be checked as well as out.
        EXPECT_EQ(filesIn("in").size(), 2) << c.message;
        EXPECT_TRUE(filesIn("out").isEmpty()) << c.message;
    }
}

TEST_F(SchemeRender, HelpAndVersionGoToStandardOutput) {
    Result help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains("--library DIR")) << help.out.toStdString();
    Result version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("scheme-render ")) << version.out.toStdString();
}

TEST_F(SchemeRender, AFolderWithDamagedPairsDrawsTheGoodOnesAndNamesEachBadOne) {
    struct Damaged {
        const char *name;
        std::string elements;
        std::string links;
        const char *message;
    };
    // Sound elements shared by D3, D4 and D6, so that the links are the only thing wrong with
    // those pairs.
    RecordBytes two = RecordBytes().element(100, 100, "a.bmp").element(300, 200, "a.bmp");
    // Each row breaks one rule: 21 elements where 20 fit, a name of 51 characters where 50 fit, a
    // link to element 3 of 2, and 22 links. In D5 the coordinate 2147483640 is 7 below the largest
    // 32-bit integer, so adding the 32 pixels of a.bmp's width goes past it.
    const Damaged damaged[] = {
        {"D1.", RecordBytes().element(50, 50, "a.bmp").repeat(21), "",
         "in/D1.ob: Range check error (21 records)"},
        {"D2.", RecordBytes().element(50, 50, std::string(51, 'x')), "",
         "in/D2.ob: Range check error (record 1: name length 51)"},
        {"D3.", two, RecordBytes().link(200, 0, 0, 1, 3, 1),
         "in/D3.lin: Range check error (record 1: element 3 of 2)"},
        {"D4.", two, RecordBytes().link(200, 0, 0, 1, 2, 1).repeat(22),
         "in/D4.lin: Range check error (22 records)"},
        {"D5.", RecordBytes().element(2147483640, 100, "a.bmp"), "", "in/D5.ob: Integer overflow"},
    };
    for (const Damaged &d : damaged)
        writePair(QString("in/") + d.name, d.elements, d.links);
    // Has no links file at all, which makes it the sixth pair that fails.
    testing_support::writeFileBytes(path("in/D6.ob").toStdString(), two);
    QStringList good;
    for (int i = 0; i < 24; ++i) {
        // Padding to two digits makes the order by name the order of the numbers, so the list of
        // good names can be compared directly with the folder's listing.
        QString name = QString("G%1.").arg(i, 2, 10, QChar('0'));
        // Odd pairs use the larger picture for their second element. Pair 3 names the broken
        // bitmap and is still expected among the drawn ones, because a picture that fails to load
        // does not fail its scheme.
        writeGoodPair("in/" + name, i == 3 ? "bad.bmp" : "a.bmp", i % 2 ? "big.bmp" : "a.bmp");
        good << name + "png";
    }
    Result result = run({"--library", "lib", "-o", "out", "in"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(filesIn("out"), good) << result.err.toStdString();
    QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
    for (const Damaged &d : damaged)
        EXPECT_EQ(lines.count(d.message), 1) << d.message << "\n" << result.err.toStdString();
    EXPECT_EQ(lines.count("in/D6.lin: File not found"), 1) << result.err.toStdString();
    EXPECT_EQ(lines.filter("bad.bmp: Bitmap image is not valid (in in/G03.ob").size(), 1);
    // Six lines for the failed pairs, one for the bad picture and one for the summary, so nothing
    // is reported twice or on the side.
    EXPECT_EQ(lines.size(), 6 + 1 + 1) << result.err.toStdString();
    EXPECT_EQ(lines.last(), "24 drawn, 6 failed, 1 picture not loaded");
    // Pair 0 is the plain case, 1 has the larger picture and 3 the broken one, whose place must
    // look just as it does in the editor's export.
    for (int i : {0, 1, 3})
        EXPECT_EQ(image(path("out/" + good[i])),
                  QImage::fromData(editorPng(QString("in/G%1.").arg(i, 2, 10, QChar('0'))))
                      .convertToFormat(QImage::Format_RGB32))
            << i;
}

TEST_F(SchemeRender, KeepsExistingFilesUnlessForced) {
    writeGoodPair("in/AMP.");
    // The file gets contents that are no image and the mode 0604. A new file under the usual umask
    // of 022 would have 0644, so finding 0604 later shows that the bits were carried over.
    testing_support::writeFileBytes(folder.file("out/AMP.png"), "mine");
    ::chmod(folder.file("out/AMP.png").c_str(), 0604);
    Result kept = run({"--library", "lib", "-o", "out/", "in/AMP.ob"});
    EXPECT_EQ(kept.status, 1);
    EXPECT_TRUE(kept.err.contains("out/AMP.png: already exists (--force replaces it)"))
        << kept.err.toStdString();
    EXPECT_EQ(testing_support::fileBytes(folder.file("out/AMP.png")), "mine");
    Result forced = run({"--library", "lib", "--force", "-o", "out/", "in/AMP.ob"});
    EXPECT_EQ(forced.status, 0) << forced.err.toStdString();
    EXPECT_EQ(filesIn("out"), QStringList{"AMP.png"});
    // The size shows that a real drawing took the place of the old contents.
    EXPECT_EQ(QImage(path("out/AMP.png")).size(), QSize(457, 481));
    struct stat status;
    ASSERT_EQ(::stat(folder.file("out/AMP.png").c_str(), &status), 0);
    // The mask removes the file type from st_mode and keeps the permission bits along with setuid,
    // setgid and sticky.
    EXPECT_EQ(status.st_mode & 07777, 0604u) << "the replaced file's permission bits";
}

// A picture whose name holds a line break is reported on one line, so that a name cannot
// forge a report line.
TEST_F(SchemeRender, ANameWithALineBreakStaysOnOneReportLine) {
    // The bitmap exists but is broken, so the tool has a reason to print its name.
    testing_support::writeFileBytes(folder.file("lib/res\nistor.bmp"), "BM not a bitmap");
    writeGoodPair("in/AMP.", "res\nistor.bmp");
    Result result = run({"--library", "lib", "-o", "out/", "in/AMP.ob"});
    // A picture that cannot be loaded leaves the exit status at 0, as the scheme itself was drawn.
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << result.err.toStdString();
    // The line break appears as a backslash followed by the letter n.
    EXPECT_TRUE(lines[0].startsWith("res\\nistor.bmp: Bitmap image is not valid (in "))
        << lines[0].toStdString();
}

TEST_F(SchemeRender, TwoSchemesNeverWriteTheSameFile) {
    writeGoodPair("in/AMP.");
    QDir().mkpath(path("in/sub"));
    // Both schemes would be drawn to the same name in out, as the case of the stem makes no
    // difference. The scheme given first gets the file, and the message about the second names it.
    writeGoodPair("in/sub/amp.");
    Result result = run({"--library", "lib", "-o", "out", "in/AMP.ob", "in/sub/amp.ob"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.contains("also the drawing of in/AMP.ob")) << result.err.toStdString();
    EXPECT_EQ(filesIn("out"), QStringList{"AMP.png"});
}

TEST_F(SchemeRender, NeedsNoQtPlatformPlugin) {
    writeGoodPair("in/AMP.");
    QProcessEnvironment env = environment();
    // A platform that does not exist and a plugin folder that holds no plugins: a program that
    // started a Qt platform would fail here, so success shows that the tool draws without one.
    env.insert("QT_QPA_PLATFORM", "no-such-platform");
    env.insert("QT_QPA_PLATFORM_PLUGIN_PATH", path("home"));
    Result result = run({"--library", "lib", "in/AMP.ob"}, env);
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(filesIn("in").filter(".png").size(), 1);
}

TEST_F(SchemeRender, AKillMidWriteLeavesOnlyWholeFiles) {
    for (int i = 0; i < 40; ++i)
        writeGoodPair(QString("in/P%1.").arg(i));
    // Large PNGs on few threads, so that writes are under way when the kill comes; the kills
    // come at parts of the time a whole run takes on this machine.
    const QStringList arguments = {"--library", "lib", "--scale", "4", "--jobs",
                                   "2",         "-o",  "out",     "in"};
    // Times one complete run, start of the process included, to place the kills.
    QElapsedTimer whole;
    whole.start();
    {
        QProcess process;
        start(process, arguments, environment());
        ASSERT_TRUE(process.waitForFinished(60000));
    }
    const qint64 wholeMs = whole.elapsed();
    bool cutShort = false;
    // If a whole run takes 2000 ms, the kills come after 500, 1000 and 1500 ms.
    for (double part : {0.25, 0.5, 0.75}) {
        // The files of the run before must go: they would count as output of this one, and without
        // --force the tool would not replace them.
        QDir(path("out")).removeRecursively();
        QProcess process;
        start(process, arguments, environment());
        ASSERT_TRUE(process.waitForStarted());
        std::this_thread::sleep_for(std::chrono::milliseconds(qint64(part * double(wholeMs))));
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        // Waits until the process is really gone, so that the listing cannot change while it is
        // checked.
        process.waitForFinished();
        QStringList names = filesIn("out");
        // At least one kill must find some of the 40 drawings there but not all; otherwise the
        // checks below would say nothing about interrupted writing.
        cutShort = cutShort || (!names.isEmpty() && names.size() < 40);
        for (const QString &name : names) {
            // A name with a leading dot or another ending would be a file that was not finished.
            // Any file under its final name must load at full size, 1828 by 1924 pixels at scale
            // 4.
            EXPECT_TRUE(name.endsWith(".png") && !name.startsWith('.')) << name.toStdString();
            EXPECT_EQ(QImage(path("out/" + name)).size(), QSize(457 * 4, 481 * 4))
                << name.toStdString() << " after " << part << " of " << wholeMs << " ms";
        }
    }
    EXPECT_TRUE(cutShort) << "no kill came while files were being written";
}

// A run-length picture cut short draws the same PNG whatever the memory held: the pixels the
// file does not give never come from the process's memory.
TEST_F(SchemeRender, APictureCutShortDrawsTheSameBytesWhateverTheMemoryHeld) {
    testing_support::BmpFile cut;
    cut.width = 32;
    cut.height = 32;
    cut.bits = 8;
    cut.compression = 1;
    cut.palette = testing_support::testPalette(8);
    // Five pixels of colour 7, then a jump 3 to the right and 4 down, then a count of 9 whose
    // colour is missing. The length 7 has to be given because the data holds a zero byte, at which
    // a plain C string would end after two bytes.
    cut.pixels = std::string("\x05\x07\x00\x02\x03\x04\x09", 7); // a run, a jump, then cut
    testing_support::writeFileBytes(folder.file("lib/cut.bmp"), testing_support::bmpBytes(cut));
    writeGoodPair("in/AMP.", "cut.bmp");
    QByteArray drawn[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = environment();
        // With this variable glibc fills the memory that malloc hands out with a pattern made from
        // the value. As 85 is 0x55 and 170 is 0xAA, the two patterns differ in every bit, so any
        // pixel taken from uninitialised memory would differ between the runs.
        env.insert("MALLOC_PERTURB_", i == 0 ? "85" : "170");
        // The second run writes to the same name as the first, which it may do only with --force.
        Result result = run({"--library", "lib", "--force", "-o", "out/", "in/AMP.ob"}, env);
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        QFile png(path("out/AMP.png"));
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        drawn[i] = png.readAll();
    }
    EXPECT_EQ(drawn[0], drawn[1]);
}

} // namespace

} // namespace scheme_render_test
