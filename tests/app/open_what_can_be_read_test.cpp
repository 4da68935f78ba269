// A pair that Open refuses, opened as far as it can be read: the error box's second button
// gives a new, unnamed scheme of what scheme-tool salvage keeps, and the damaged files stay
// as they are.
#include "app/files_fixture.h"

#include "app/language.h"
#include "app/phrases.h"
#include "model/salvage.h"
#include "model/scheme_codec.h"
#include "support/own_home.h"

#include <QProcess>
#include <QRegularExpression>

#include <optional>
#include <unistd.h>

namespace open_what_can_be_read_test {

namespace {

using testing_support::fileBytes;
using testing_support::FileCommandsTest;
using testing_support::RecordBytes;
using testing_support::TempFolder;
using testing_support::writeFileBytes;

// Elements showing the fixture's picture, found in the working folder.
std::string elements(int count, std::string_view picture = "p.bmp") {
    RecordBytes bytes;
    for (int i = 1; i <= count; ++i)
        bytes.element(16 * i, 24, picture, static_cast<std::uint8_t>(i));
    return bytes;
}

std::string link(int from, int to) {
    return RecordBytes().link(5 * from, -from, to, static_cast<std::uint8_t>(from),
                              static_cast<std::uint8_t>(to), 1 + from % 2, 0x5A);
}

std::string repeated(const std::string &bytes, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += bytes;
    return all;
}

std::string longName(std::uint8_t length) {
    return RecordBytes().int32(7).int32(9).byte(length).chars(std::string(50, 'n'), 50).byte(3);
}

// A damaged pair, the message Open refuses it with, and how much of it is kept.
struct Damage {
    const char *what;
    std::optional<std::string> elements; // nothing: the file is not there
    std::optional<std::string> links;
    const char *message;
    int keptElements;
    int keptLinks;
};

void PrintTo(const Damage &row, std::ostream *out) {
    *out << row.what;
}

const Damage Damages[] = {
    {"ALinkEndPastTheElements", elements(2), link(1, 2) + link(1, 3), "Range check error.", 2, 1},
    {"ALinkEndZero", elements(3), link(0, 1) + link(3, 2), "Range check error.", 3, 1},
    {"ANameLongerThanItsField", elements(1) + longName(51) + longName(200), link(2, 3),
     "Range check error.", 3, 1},
    {"ATruncatedRecordAfterABadLink", elements(2) + elements(1).substr(0, 33),
     link(2, 1) + link(2, 9) + link(1, 1).substr(0, 5), "Range check error.", 2, 1},
    {"TwentyOneElements", elements(21), link(1, 20) + link(21, 1), "Range check error.", 20, 1},
    {"TwentyTwoLinks", elements(2), repeated(link(1, 2) + link(2, 1), 11), "Range check error.", 2,
     20},
    {"TheLinksFileMissing", elements(2), std::nullopt, "File not found.", 2, 0},
};

#ifdef SCHEME_TOOL_PROGRAM
// scheme-tool salvage of the pair into NEWPAIR in a folder of its own, with a home of its own;
// its report's lines.
QStringList toolSalvage(const std::string &pair, const TempFolder &out) {
    QProcess tool;
    tool.setProcessEnvironment(
        testing_support::ownHomeEnvironment(out, QProcessEnvironment::systemEnvironment()));
    tool.start(SCHEME_TOOL_PROGRAM, {"salvage", QString::fromStdString(pair), "-o",
                                     QString::fromStdString(out.file("tool.sch"))});
    EXPECT_TRUE(tool.waitForFinished(20000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
#endif

class OpenWhatCanBeRead : public FileCommandsTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        probe.scheme() = sample(4, 3);
        saveAs("A.ob");
        if (GetParam().elements)
            writeFileBytes(folder.file("BAD.ob"), *GetParam().elements);
        if (GetParam().links)
            writeFileBytes(folder.file("BAD.lin"), *GetParam().links);
        // The picture a name cut to its 50 characters names.
        testing_support::writeBmp(folder.file(std::string(50, 'n')), 32, 32, 0x0000FF);
        damaged = folderContents();
        editor.session().enableRecovery(QString::fromStdString(recovery.path()), ::getpid());
        started = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
    }
    void TearDown() override { std::filesystem::current_path(started); }

    // What the salvage rules keep of the damaged pair, as the tool writes it.
    model::Salvaged salvaged() const {
        return model::salvagePair(model::readPair(model::pairLocation(folder.file("BAD.ob"))));
    }

    TempFolder recovery;
    std::filesystem::path started;
    std::map<std::string, std::string> damaged;
};

TEST_P(OpenWhatCanBeRead, GivesAnUnnamedSchemeOfWhatSalvageKeepsAndLeavesThePairAsItWas) {
    const Damage &row = GetParam();
    window.offerAnswers = {true};
    open("bad.ob");
    EXPECT_EQ(window.errors, QStringList{row.message}) << "the message as Open gives it";
    EXPECT_EQ(window.offers, QStringList{"Open What Can Be Read"});

    const model::Scheme &scheme = editor.session().scheme();
    EXPECT_EQ(scheme.ElementCount, row.keptElements);
    EXPECT_EQ(scheme.LinkCount, row.keptLinks);
    const model::Salvaged kept = salvaged();
    EXPECT_EQ(model::encodeElements(scheme), kept.elements);
    EXPECT_EQ(model::encodeLinks(scheme), kept.links);
    EXPECT_TRUE(editor.session().isModified());
    EXPECT_FALSE(editor.session().document().located);
    EXPECT_EQ(editor.session().windowTitle(), app::appTitle()) << "untitled";
    EXPECT_EQ(editor.session().lastResult(), QString("Opened what can be read of BAD.ob: %1, %2")
                                                 .arg(app::phrases::elements(row.keptElements),
                                                      app::phrases::links(row.keptLinks)));
    // What was dropped, a line for each step, naming its file and record.
    ASSERT_EQ(window.details.size(), 1);
    const QStringList lines = window.details[0].split('\n');
    EXPECT_EQ(lines.size(), static_cast<qsizetype>(kept.steps.size()));
    for (const QString &line : lines)
        EXPECT_TRUE(line.startsWith("BAD.ob") || line.startsWith("BAD.lin")) << line.toStdString();
    EXPECT_TRUE(window.messages.last().startsWith("What could not be read of BAD.ob was left out"));

    editor.session().flushRecovery();
    EXPECT_EQ(folderContents(), damaged) << "nothing written beside the damaged pair";

    // Save asks for a name, and writes only there.
    const qsizetype asked = window.saveFolders.size();
    window.saveAnswers.push_back(chosen("saved.sch"));
    save();
    EXPECT_EQ(window.saveFolders.size(), asked + 1) << "Save asked for a name";
    EXPECT_EQ(window.saveFolders.value(asked), QString::fromStdString(folder.path()))
        << "in the damaged pair's folder";
    EXPECT_FALSE(editor.session().isModified());
    std::map<std::string, std::string> after = folderContents();
    EXPECT_EQ(after.erase("SAVED.ob") + after.erase("SAVED.lin"), 2u);
    EXPECT_EQ(after, damaged) << "the damaged files byte for byte as they were";

#ifdef SCHEME_TOOL_PROGRAM
    TempFolder out;
    QStringList report = toolSalvage(folder.file("bad.ob"), out);
    EXPECT_EQ(fileBytes(folder.file("SAVED.ob")), fileBytes(out.file("TOOL.ob")));
    EXPECT_EQ(fileBytes(folder.file("SAVED.lin")), fileBytes(out.file("TOOL.lin")));
    EXPECT_EQ(report.size(), lines.size() + 1) << "a line for each step, then what it wrote";
#endif
}

INSTANTIATE_TEST_SUITE_P(Damages, OpenWhatCanBeRead, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage> &info) {
                             return info.param.what;
                         });

// Open of a named file (the command line, a recent scheme, a file dropped on the window) offers
// the same; OK, the default, keeps the scheme that was open.
TEST_F(FileCommandsTest, OpenOfANamedFileOffersWhatCanBeReadAndOkKeepsTheOpenScheme) {
    probe.scheme() = sample(2, 1);
    saveAs("A.ob");
    writeFileBytes(folder.file("BAD.ob"), elements(2));
    writeFileBytes(folder.file("BAD.lin"), link(1, 3));
    const model::Scheme before = editor.session().scheme();

    editor.openSchemeFile(chosen("bad.lin"));
    EXPECT_EQ(window.offers, QStringList{"Open What Can Be Read"});
    EXPECT_TRUE(testing_support::sameSlots(editor.session().scheme(), before));
    EXPECT_EQ(editor.session().location().SchemeName, "A.");

    window.offerAnswers = {true};
    editor.openSchemeFile(chosen("bad.lin"));
    EXPECT_EQ(editor.session().scheme().ElementCount, 2);
    EXPECT_EQ(editor.session().scheme().LinkCount, 0);
    EXPECT_FALSE(editor.session().document().located);
}

// In Russian the button, the result and every line of the list are Russian; only the file names
// are not.
TEST_F(FileCommandsTest, WhatCanBeReadIsToldInTheWindowsLanguage) {
    writeFileBytes(folder.file("BAD.ob"),
                   elements(1) + longName(60) + elements(20) + elements(1).substr(0, 7));
    writeFileBytes(folder.file("BAD.lin"), link(1, 22) + repeated(link(1, 2), 21));
    ASSERT_TRUE(app::runTranslations().use(app::Language::Russian));
    window.offerAnswers = {true};
    editor.openSchemeFile(chosen("bad.ob"));
    const QString result = editor.session().lastResult();
    app::runTranslations().use(app::Language::AsWritten);

    EXPECT_EQ(window.offers, QStringList{QString::fromUtf8("Открыть то, что читается")});
    EXPECT_EQ(result,
              QString::fromUtf8("Открыто то, что читается в BAD.ob: 20 элементов, 20 линий"));
    ASSERT_EQ(window.details.size(), 1);
    const QStringList lines = window.details[0].split('\n');
    EXPECT_EQ(
        lines,
        QStringList({
            QString::fromUtf8("BAD.ob, запись 2: длина имени 60 сокращена до 50"),
            QString::fromUtf8("BAD.ob, записи с 21 по 22: отброшены, они после 20-го элемента"),
            QString::fromUtf8("BAD.ob: отброшено 7 байт после последней целой записи"),
            QString::fromUtf8("BAD.lin, запись 1: отброшена, она соединяет элементы 1 и 22 из 20"),
            QString::fromUtf8("BAD.lin, запись 22: отброшена, она после 20-й взятой линии"),
        }));
    QStringList told = lines;
    told << window.messages.last() << result;
    for (const QString &text : told)
        EXPECT_FALSE(QString(text).remove("BAD.ob").remove("BAD.lin").contains(
            QRegularExpression("[A-Za-z]")))
            << text.toStdString();
}

// Without its elements file nothing can be read, and the box offers nothing.
TEST_F(FileCommandsTest, APairWithoutItsElementsFileOffersNothing) {
    writeFileBytes(folder.file("BAD.lin"), link(1, 1));
    open("bad.ob");
    EXPECT_EQ(window.errors, QStringList{"File not found."});
    EXPECT_TRUE(window.offers.isEmpty());
}

} // namespace

} // namespace open_what_can_be_read_test
