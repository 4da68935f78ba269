/*
 * Runs the command from the packaged thumbnailer file on pairs of record files built in a
 * temporary folder, then checks the exit status and the PNG it leaves. A table of cases supplies
 * the elements, the links and the place of the picture; the fixture lays them out, fills in the
 * command and starts it without a display; the test body compares the image's size and a few
 * pixels. A last test reads only the packaging files and checks that they name the same MIME type.
 */
#include "support/pixels.h"
#include "support/record_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTextStream>

#include <gtest/gtest.h>

#include <optional>

namespace thumbnailer_test {

namespace {

using testing_support::RecordBytes;
using testing_support::TempFolder;

constexpr QRgb WhitePixel = 0xFFFFFFFF;
constexpr QRgb BlackPixel = 0xFF000000;
constexpr QRgb BluePixel = 0xFF3366CC;
// Expected in the top right corner when the links cannot be used; missing pictures alone do not
// bring it.
constexpr QRgb MarkPixel = 0xFFE02020;

// The command line of the installed thumbnailer file, split into words as a file manager
// splits it.
QStringList execLine() {
    QFile file(SCHEME_SOURCE_DIR "/packaging/scheme-editor.thumbnailer");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QTextStream lines(&file);
    // The match is on the start of the line, so the TryExec= entry is not taken for the command.
    for (QString line; lines.readLineInto(&line);)
        if (line.startsWith("Exec="))
            return line.mid(5).split(' ', Qt::SkipEmptyParts);
    return {};
}

// A pixel of a thumbnail, given by the canvas point it shows in a drawing fitted 1:1 whose
// drawn box starts at (79, 79): the frames of elements at (100, 100) and (300, 200), plus the
// margin.
struct Spot {
    int x, y;
    QRgb colour;
};

struct Case {
    const char *what;
    std::string elements;
    std::optional<std::string> links; // nothing: no links file
    const char *picturePlace;         // where a.bmp lies: "pair", "library" or "" for nowhere
    int size;
    int status;
    QSize imageSize; // empty: no image is written
    // The offsets hold only at 1:1, so the enlarged and reduced cases leave this empty and check
    // the size alone.
    std::vector<Spot> spots;
};

// Defined above the table because its rows copy these values while it is initialised, and that
// runs in order of definition.
const std::string TwoElements = RecordBytes().element(100, 100, "a.bmp").element(300, 200, "a.bmp");
const std::string OneLink = RecordBytes().link(200, 0, 0, 1, 2, 1);
// Canvas (100, 100) is the first picture's centre, (83, 100) the first frame's left side,
// (200, 150) a point of the link's middle segment, (320, 79) the top right corner.
const std::vector<Spot> Whole = {
    {100, 100, BluePixel}, {83, 100, BlackPixel}, {200, 150, BlackPixel}, {320, 79, WhitePixel}};
const std::vector<Spot> NoLinks = {
    {100, 100, BluePixel}, {200, 150, WhitePixel}, {320, 79, MarkPixel}};
const std::vector<Spot> EmptyFrames = {
    {100, 100, WhitePixel}, {83, 100, BlackPixel}, {200, 150, BlackPixel}, {320, 79, WhitePixel}};

// The drawn box is 242 by 142: size 256 keeps it 1:1, 500 allows the factor 2 (484 by 284), and
// 128 shrinks it by 128/242, so 142 becomes 75. The damaged link goes to element 9 where there are
// 2. The refused files hold 21 records of 60 bytes, one past the limit of 20, or a length byte of
// 200 for a name field of 51.
const Case Cases[] = {
    {"good", TwoElements, OneLink, "pair", 256, 0, {242, 142}, Whole},
    {"pictures in the user's library", TwoElements, OneLink, "library", 256, 0, {242, 142}, Whole},
    {"enlarged twice", TwoElements, OneLink, "pair", 500, 0, {484, 284}, {}},
    {"reduced", TwoElements, OneLink, "pair", 128, 0, {128, 75}, {}},
    {"links file missing", TwoElements, std::nullopt, "pair", 256, 0, {242, 142}, NoLinks},
    {"links file damaged",
     TwoElements,
     RecordBytes().link(200, 0, 0, 1, 9, 1),
     "pair",
     256,
     0,
     {242, 142},
     NoLinks},
    {"pictures missing", TwoElements, OneLink, "", 256, 0, {242, 142}, EmptyFrames},
    {"not a scheme: too many records", std::string(60 * 21, 'x'), OneLink, "pair", 256, 1, {}, {}},
    {"not a scheme: a name too long",
     RecordBytes().int32(1).int32(2).byte(200).chars("", 51),
     OneLink,
     "pair",
     256,
     1,
     {},
     {}},
};

void PrintTo(const Case &c, std::ostream *out) {
    *out << c.what;
}

class Thumbnailer : public testing::TestWithParam<Case> {
protected:
    QString path(const QString &name) const {
        return QString::fromStdString(folder.path()) + "/" + name;
    }
    void write(const QString &name, const std::string &bytes) const {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        testing_support::writeFileBytes(path(name).toStdString(), bytes);
    }
    // Runs the file's command as a file manager does: %i the file, %o the thumbnail, %s its
    // size, the program found on the PATH, in a home of its own.
    int runExec(const QString &input, const QString &output, int size) const {
        QStringList words = execLine();
        // The placeholders are filled in after the split, so a path with a space in it stays one
        // argument.
        for (QString &word : words)
            word.replace("%i", input).replace("%o", output).replace("%s", QString::number(size));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without these the program cannot lean on the display or Qt platform of whoever runs the
        // tests.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        const QStringList searched{QFileInfo(SCHEME_RENDER_BINARY).absolutePath(), "/usr/bin",
                                   "/bin"};
        env.insert("PATH", searched.join(':'));
        env.insert("HOME", path("home"));
        env.insert("XDG_DATA_HOME", path("home/data"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(path("elsewhere"));
        // Searched for in the folders the child gets as its PATH, the build's own first, so the
        // built program comes before one in /usr/bin.
        process.start(QStandardPaths::findExecutable(words.takeFirst(), searched), words);
        // A program that cannot start, runs past 30 seconds or crashes gives -1, which matches no
        // expected status.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }
    TempFolder folder;
};

TEST_P(Thumbnailer, RunAsItsFileSaysGivesThePictureOrNothing) {
    const Case &c = GetParam();
    // Must exist before runExec makes it the working directory. It lies apart from the pair, so
    // the pictures cannot be found merely by starting beside them.
    QDir().mkpath(path("elsewhere"));
    write("pairs/AMP.ob", c.elements);
    if (c.links)
        write("pairs/AMP.lin", *c.links);
    if (std::string(c.picturePlace) == "pair")
        testing_support::writeBmp(path("pairs/a.bmp").toStdString(), 32, 32, 0x3366CC);
    if (std::string(c.picturePlace) == "library") {
        QDir().mkpath(path("home/data/scheme-editor/library"));
        testing_support::writeBmp(path("home/data/scheme-editor/library/a.bmp").toStdString(), 32,
                                  32, 0x3366CC);
    }
    const QString output = path("thumbnails/1234abcd.png");
    QDir().mkpath(path("thumbnails"));
    EXPECT_EQ(runExec(path("pairs/AMP.ob"), output, c.size), c.status);
    if (c.imageSize.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(output));
        return;
    }
    QImage image(output, "png");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), c.imageSize);
    // For example, canvas (320, 79) is image pixel (241, 0), in the last column of an image 242
    // wide.
    for (const Spot &spot : c.spots)
        EXPECT_EQ(image.pixel(spot.x - 79, spot.y - 79), spot.colour)
            << "at canvas " << spot.x << ", " << spot.y;
}

// GoogleTest does not take spaces or punctuation in names, so "links file missing" becomes
// "linksfilemissing"; two cases must differ in more than those.
INSTANTIATE_TEST_SUITE_P(Pairs, Thumbnailer, testing::ValuesIn(Cases), [](const auto &info) {
    std::string name;
    for (char c : std::string(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
});

TEST(ThumbnailerFile, NamesTheElementsFilesTypeAndTheProgram) {
    QFile file(SCHEME_SOURCE_DIR "/packaging/scheme-editor.thumbnailer");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("[Thumbnailer Entry]\n"));
    EXPECT_TRUE(text.contains("\nTryExec=scheme-render\n"));
    EXPECT_TRUE(text.contains("\nMimeType=application/x-scheme-editor-elements;\n"));
    QFile types(SCHEME_SOURCE_DIR "/packaging/io.github.schemeeditor.SchemeEditor.xml");
    ASSERT_TRUE(types.open(QIODevice::ReadOnly));
    EXPECT_TRUE(types.readAll().contains("type=\"application/x-scheme-editor-elements\""));
}

} // namespace

} // namespace thumbnailer_test
