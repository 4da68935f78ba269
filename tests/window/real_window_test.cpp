#include "real_window.h"
#include "x_input.h"

#include "support/pixels.h"
#include "support/record_bytes.h"
#include "support/waiting.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace real_window_test {

namespace {

using namespace testing_support;

TEST_F(RealWindowTest, TheStartedWindowShowsItsPaintedCanvas) {
    EXPECT_EQ(onScreen(control("canvas"), {200, 200}), QColor(Qt::white));
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Move);
}

TEST_F(RealWindowTest, ClickingTheModeButtonsSwitchesTheMode) {
    ASSERT_TRUE(click(control("addButton"), {20, 12}));
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Add);
    ASSERT_TRUE(click(control("moveButton"), {20, 12}));
    EXPECT_EQ(window.editor().canvas().state().Mode, edit::Mode::Move);
}

TEST_F(RealWindowTest, AUserPlacesLinksAndMovesElementsWithTheMouse) {
    QWidget *palette = control("palette");
    QWidget *canvas = control("canvas");
    app::Editor &editor = window.editor();

    // Two pictures from the palette: the first cell and the right cell of the second row.
    ASSERT_TRUE(drag(palette, {26, 26}, canvas, {100, 100}));
    ASSERT_TRUE(drag(palette, {90, 90}, canvas, {300, 200}));
    ASSERT_EQ(editor.session().scheme().ElementCount, 2);
    EXPECT_EQ(editor.session().scheme().Elements[1].FileName.str(),
              editor.palette().library().LibraryTable[0].FileName.str());
    EXPECT_EQ(editor.session().scheme().Elements[2].FileName.str(),
              editor.palette().library().LibraryTable[3].FileName.str());
    EXPECT_EQ(editor.session().scheme().Elements[2].X, 300);
    EXPECT_EQ(editor.session().scheme().Elements[2].Y, 200);
    EXPECT_EQ(onScreen(canvas, {83, 100}), QColor(Qt::black)) << "the first element's frame";

    // "Add", then press on the first element and release on the second.
    ASSERT_TRUE(click(control("addButton"), {20, 12}));
    ASSERT_TRUE(drag(canvas, {104, 98}, canvas, {296, 205}));
    ASSERT_EQ(editor.session().scheme().LinkCount, 1);
    const model::TSchemeLink &link = editor.session().scheme().Links[1];
    EXPECT_EQ(link.Kind, 1);
    EXPECT_EQ(link.MidCoord, 200);
    EXPECT_EQ(link.StartOffset, -2);
    EXPECT_EQ(link.EndOffset, 5);
    // The new link is selected: drawn over in the highlight colour.
    const QColor highlight = window.palette().color(QPalette::Highlight);
    EXPECT_EQ(onScreen(canvas, {200, 150}), highlight) << "the middle segment";
    EXPECT_EQ(onScreen(canvas, {202, 150}), QColor(Qt::white)) << "beside the highlight";

    // "Move", then drag the second element; it snaps to the grid.
    ASSERT_TRUE(click(control("moveButton"), {20, 12}));
    ASSERT_TRUE(drag(canvas, {300, 200}, canvas, {349, 301}));
    EXPECT_EQ(editor.session().scheme().Elements[2].X, 352);
    EXPECT_EQ(editor.session().scheme().Elements[2].Y, 304);
    EXPECT_FALSE(editor.canvas().Tracking());
}

TEST_F(RealWindowTest, ASchemeSavedAsANewFileComesBackWithOpen) {
    QWidget *palette = control("palette");
    QWidget *canvas = control("canvas");
    app::Editor &editor = window.editor();
    ASSERT_TRUE(drag(palette, {26, 26}, canvas, {120, 140}));
    ASSERT_TRUE(drag(palette, {90, 26}, canvas, {320, 260}));
    ASSERT_EQ(editor.session().scheme().ElementCount, 2);

    // The file dialogs run their own event loop, so each command is one script: click the
    // button, wait for the dialog to show, type the name, confirm.
    TempFolder folder;
    auto command = [&](const char *button, const char *dialog, const std::string &name) {
        QPoint at = control(button)->mapToGlobal(QPoint(15, 12));
        return xdotoolScript(
            QString("xdotool mousemove --sync %1 %2 click 1 && ").arg(at.x()).arg(at.y()) +
            answerDialog(dialog, QString::fromStdString(name)));
    };
    ASSERT_TRUE(command("saveAsButton", "Save As", folder.file("amp.sch")));
    waitUntil([&] { return !editor.session().isModified(); });
    EXPECT_EQ(fileBytes(folder.file("AMP.ob")).size(), 120u);
    EXPECT_EQ(fileBytes(folder.file("AMP.lin")).size(), 0u);

    ASSERT_TRUE(click(control("newButton"), {15, 12}));
    EXPECT_EQ(editor.session().scheme().ElementCount, 0);
    // Open first asks about the emptied scheme: the key D discards it.
    QPoint open = control("openButton")->mapToGlobal(QPoint(15, 12));
    ASSERT_TRUE(xdotoolScript(
        QString("xdotool mousemove --sync %1 %2 click 1 && ").arg(open.x()).arg(open.y()) +
        focusWindow("Тарвил") + " && xdotool key d && " +
        answerDialog("Open", QString::fromStdString(folder.file("amp.lin")))));
    waitUntil([&] { return editor.session().scheme().ElementCount == 2; });
    ASSERT_EQ(editor.session().scheme().ElementCount, 2);
    EXPECT_EQ(editor.session().scheme().Elements[2].X, 320);
    EXPECT_EQ(editor.session().scheme().Elements[2].Y, 260);
    EXPECT_EQ(onScreen(canvas, {320 - 17, 260}), QColor(Qt::black)) << "drawn again";
}

// New then Save empties a pair; File > Earlier Versions…, reached by its keys, shows the pair
// it replaced first in its list, and Enter restores it on the screen, unsaved.
TEST_F(RealWindowTest, EarlierVersionsBringsBackThePairThatNewThenSaveEmptied) {
    app::Editor &editor = window.editor();
    TempFolder folder, state;
    editor.session().enableVersions(QString::fromStdString(state.file("versions")));
    const std::string elements = RecordBytes().element(100, 100, "lamp.bmp");
    writeFileBytes(folder.file("AMP.ob"), elements);
    writeFileBytes(folder.file("AMP.lin"), "");
    editor.dispatch(
        [&] { editor.session().openSchemeFile(QString::fromStdString(folder.file("AMP.ob"))); });
    ASSERT_EQ(editor.session().scheme().ElementCount, 1);
    ASSERT_TRUE(click(control("newButton"), {15, 12}));
    ASSERT_TRUE(click(control("saveButton"), {15, 12}));
    ASSERT_EQ(fileBytes(folder.file("AMP.ob")), "");
    QMenu *file = window.findChild<QMenu *>("fileMenu");
    ASSERT_NE(file, nullptr);
    auto keyOf = [](const QString &text) { return text.mid(text.indexOf('&') + 1, 1).toLower(); };
    QString item = window.findChild<QAction *>("earlierVersionsAction")->text();
    ASSERT_TRUE(xdotoolScript(QString("xdotool key alt+%1 && sleep 0.3 && xdotool key %2 && "
                                      "xdotool search --sync --onlyvisible --name '^Earlier "
                                      "Versions of AMP.ob$' && sleep 0.3 && xdotool key Return")
                                  .arg(keyOf(file->title()), keyOf(item))));
    waitUntil([&] { return editor.session().scheme().ElementCount == 1; });
    ASSERT_EQ(editor.session().scheme().ElementCount, 1);
    EXPECT_TRUE(editor.session().isModified());
    EXPECT_EQ(fileBytes(folder.file("AMP.ob")), "") << "nothing written before Save";
    waitUntil([&] { return onScreen(control("canvas"), {100 - 17, 100}) == QColor(Qt::black); });
    EXPECT_EQ(onScreen(control("canvas"), {100 - 17, 100}), QColor(Qt::black)) << "drawn again";
}

// Save on an untitled scheme asks for its name; a name typed without a dot names the pair
// MYCIRCUIT; Save as onto another pair asks first, and Cancel keeps it, OK replaces it.
TEST_F(RealWindowTest, SaveNamesAnUntitledSchemeAndAsksBeforeReplacingAnotherPair) {
    app::Editor &editor = window.editor();
    ASSERT_TRUE(drag(control("palette"), {26, 26}, control("canvas"), {120, 140}));
    TempFolder folder;
    writeFileBytes(folder.file("OTHER.ob"), "other");
    writeFileBytes(folder.file("OTHER.lin"), "links");
    // Clicks the button, types the name into the dialog and confirms, then answers the
    // question that may follow with the key given ("" when none is expected).
    int commands = 0;
    auto command = [&](const char *button, const std::string &name, const char *answer) {
        // A point of the button the pointer is not on yet, so that the synchronous move ends.
        QPoint at = control(button)->mapToGlobal(QPoint(12 + 2 * ++commands, 12));
        QString script =
            QString("xdotool mousemove --sync %1 %2 click 1 && ").arg(at.x()).arg(at.y()) +
            answerDialog("Save As", QString::fromStdString(name));
        if (*answer)
            script += QString(" && sleep 0.6 && xdotool key %1").arg(answer);
        return xdotoolScript(script);
    };
    ASSERT_TRUE(command("saveButton", folder.file("mycircuit"), ""));
    waitUntil([&] { return !editor.session().isModified(); });
    EXPECT_EQ(fileBytes(folder.file("MYCIRCUIT.ob")).size(), 60u);
    EXPECT_TRUE(std::filesystem::exists(folder.file("MYCIRCUIT.lin")));

    ASSERT_TRUE(command("saveAsButton", folder.file("other"), "Escape"));
    waitUntil([&] { return QApplication::activeModalWidget() == nullptr; });
    EXPECT_EQ(fileBytes(folder.file("OTHER.ob")), "other") << "Cancel keeps the other pair";
    EXPECT_EQ(fileBytes(folder.file("OTHER.lin")), "links");
    EXPECT_EQ(editor.session().location().SchemeName, "MYCIRCUIT.");

    ASSERT_TRUE(command("saveAsButton", folder.file("other"), "Return"));
    waitUntil([&] { return fileBytes(folder.file("OTHER.ob")).size() == 60u; });
    EXPECT_EQ(fileBytes(folder.file("OTHER.ob")).size(), 60u) << "OK replaces it";
    EXPECT_EQ(fileBytes(folder.file("OTHER.lin")), "");
    EXPECT_EQ(editor.session().location().SchemeName, "OTHER.");
}

// Open of a pair with one bad link end: the error box's second button, clicked, opens what can
// be read as an unnamed, modified scheme; the box after it lists what was left out; the
// damaged pair stays as it was.
TEST_F(RealWindowTest, TheErrorBoxsButtonOpensWhatCanBeReadOfAPairThatOpenRefuses) {
    TempFolder folder;
    const std::string elements =
        RecordBytes().element(100, 100, "lamp.bmp").element(300, 200, "fuse.bmp");
    const std::string links = RecordBytes().link(200, 0, 0, 1, 2, 1).link(0, 0, 0, 1, 3, 1);
    writeFileBytes(folder.file("BAD.ob"), elements);
    writeFileBytes(folder.file("BAD.lin"), links);
    // Each box as it shows: its text, then a real click on the offered button of the error
    // box and on OK of the box after it.
    QStringList boxes;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || boxes.size() == 2)
            return;
        auto *offered = box->findChild<QPushButton *>("offeredButton");
        if ((boxes.size() == 0) != (offered != nullptr))
            return;
        QAbstractButton *button = offered ? offered : box->button(QMessageBox::Ok);
        boxes << box->text();
        // A point the pointer is not on yet, so that the synchronous move ends.
        QPoint at = button->mapToGlobal(button->rect().center() + QPoint(boxes.size(), 0));
        QProcess::startDetached("xdotool", {"mousemove", "--sync", QString::number(at.x()),
                                            QString::number(at.y()), "click", "1"});
    });
    poll.start(20);
    QPoint open = control("openButton")->mapToGlobal(QPoint(15, 12));
    ASSERT_TRUE(xdotoolScript(
        QString("xdotool mousemove --sync %1 %2 click 1 && ").arg(open.x()).arg(open.y()) +
        answerDialog("Open", QString::fromStdString(folder.file("bad.ob")))));
    app::Editor &editor = window.editor();
    waitUntil([&] { return boxes.size() == 2 && QApplication::activeModalWidget() == nullptr; });
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], "Range check error.");
    EXPECT_TRUE(boxes[1].contains("BAD.lin, record 2: left out, it joins elements 1 and 3 of 2"))
        << boxes[1].toStdString();
    EXPECT_EQ(editor.session().scheme().ElementCount, 2);
    EXPECT_EQ(editor.session().scheme().LinkCount, 1);
    EXPECT_TRUE(editor.session().isModified());
    EXPECT_FALSE(editor.session().document().located);
    waitUntil([&] { return onScreen(control("canvas"), {160, 100}) == QColor(Qt::black); });
    EXPECT_EQ(onScreen(control("canvas"), {160, 100}), QColor(Qt::black)) << "the link drawn";
    EXPECT_EQ(fileBytes(folder.file("BAD.ob")), elements);
    EXPECT_EQ(fileBytes(folder.file("BAD.lin")), links);
}

// Ctrl+E opens the export dialog on the scheme's name; a name typed with its ending gives the
// format, whatever the filter, and the PNG is the canvas as the screen shows it.
TEST_F(RealWindowTest, CtrlEExportsTheCanvasAsTheTypedFile) {
    ASSERT_TRUE(drag(control("palette"), {26, 26}, control("canvas"), {120, 140}));
    TempFolder folder;
    // Each time a click on another empty spot of the window, so that the pointer moves: a
    // move to where it is already would wait for a motion that never comes.
    int spot = 0;
    auto exportAs = [&](const std::string &name) {
        QPoint empty = control("client")->mapToGlobal(QPoint(700 + 10 * spot++, 20));
        return xdotoolScript(
            QString("xdotool mousemove --sync %1 %2 click 1 && xdotool key ctrl+e && ")
                .arg(empty.x())
                .arg(empty.y()) +
            answerDialog("Export", QString::fromStdString(name)));
    };
    ASSERT_TRUE(exportAs(folder.file("amp.svg")));
    waitUntil([&] { return !fileBytes(folder.file("amp.svg")).empty(); });
    EXPECT_EQ(fileBytes(folder.file("amp.svg")).rfind("<?xml", 0), 0u);
    ASSERT_TRUE(exportAs(folder.file("amp.png")));
    waitUntil([&] { return !fileBytes(folder.file("amp.png")).empty(); });
    QImage png(QString::fromStdString(folder.file("amp.png")));
    ASSERT_FALSE(png.isNull());
    EXPECT_TRUE(platform::Bitmap::fromImage(png) == window.editor().canvas().bitmap());
}

TEST_F(RealWindowTest, TheCanvasMenuDeletesTheElementUnderARightClick) {
    QWidget *canvas = control("canvas");
    ASSERT_TRUE(drag(control("palette"), {26, 26}, canvas, {200, 200}));
    ASSERT_EQ(window.editor().session().scheme().ElementCount, 1);

    int menusShown = 0;
    QObject::connect(window.findChild<QMenu *>("canvasMenu"), &QMenu::aboutToShow,
                     [&] { ++menusShown; });

    // A right click on free canvas opens no menu (Escape would close a stray one).
    QPoint free = canvas->mapToGlobal(QPoint(400, 400));
    ASSERT_TRUE(xdotoolScript(QString("xdotool mousemove --sync %1 %2 click 3 sleep 0.5 key Escape")
                                  .arg(free.x())
                                  .arg(free.y())));
    ASSERT_TRUE(inputArrived());
    EXPECT_EQ(menusShown, 0);
    EXPECT_EQ(window.editor().session().scheme().ElementCount, 1);

    // On the element: the menu, its one item, then OK in the question box.
    QPoint element = canvas->mapToGlobal(QPoint(205, 195));
    ASSERT_TRUE(xdotoolScript(QString("xdotool mousemove --sync %1 %2 click 3 sleep 0.5 key Down "
                                      "sleep 0.2 key Return sleep 0.8 key Return")
                                  .arg(element.x())
                                  .arg(element.y())));
    waitUntil([&] { return window.editor().session().scheme().ElementCount == 0; });
    EXPECT_EQ(menusShown, 1);
    EXPECT_EQ(window.editor().session().scheme().ElementCount, 0);
    EXPECT_EQ(onScreen(canvas, {200 - 17, 200}), QColor(Qt::white)) << "repainted without it";
}

// The keys take back a link and do it again; the screen follows.
TEST_F(RealWindowTest, UndoAndRedoKeysTakeBackALinkAndDoItAgain) {
    QWidget *canvas = control("canvas");
    app::Editor &editor = window.editor();
    ASSERT_TRUE(drag(control("palette"), {26, 26}, canvas, {100, 100}));
    ASSERT_TRUE(drag(control("palette"), {90, 90}, canvas, {300, 200}));
    ASSERT_TRUE(click(control("addButton"), {20, 12}));
    ASSERT_TRUE(drag(canvas, {104, 98}, canvas, {296, 205}));
    ASSERT_EQ(editor.session().scheme().LinkCount, 1);
    // Redo selects the link again, as it was after the step: drawn over in the highlight colour.
    const QColor highlight = window.palette().color(QPalette::Highlight);
    const struct {
        const char *keys;
        int links;
        QColor middle;
    } steps[] = {{"ctrl+z", 0, Qt::white},
                 {"ctrl+shift+z", 1, highlight},
                 {"ctrl+z", 0, Qt::white},
                 {"ctrl+y", 1, highlight}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.keys);
        ASSERT_TRUE(xdotool({"key", step.keys}));
        waitUntil([&] {
            return editor.session().scheme().LinkCount == step.links &&
                   onScreen(canvas, {200, 150}) == step.middle;
        });
        EXPECT_EQ(editor.session().scheme().LinkCount, step.links);
        EXPECT_EQ(onScreen(canvas, {200, 150}), step.middle) << "the middle segment";
    }
    EXPECT_EQ(editor.canvas().state().Mode, edit::Mode::Add);
    EXPECT_EQ(editor.session().undoText(), "Undo link");
}

// Ctrl+Q with a change asks first: Escape keeps the window, D discards the change and closes.
TEST_F(RealWindowTest, QuitWithAChangeAsksFirst) {
    ASSERT_TRUE(drag(control("palette"), {26, 26}, control("canvas"), {200, 200}));
    ASSERT_TRUE(window.editor().session().isModified());
    QStringList asked; // the text of each question box, once while it shows
    bool showing = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && !showing)
            asked << box->text();
        showing = box != nullptr;
    });
    poll.start(10);
    ASSERT_TRUE(xdotoolScript("xdotool key ctrl+q sleep 0.8 key Escape"));
    waitUntil([&] { return asked.size() == 1 && !showing; });
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.editor().session().scheme().ElementCount, 1);
    // Without a window manager the focus comes back to the window with a click into it.
    ASSERT_TRUE(click(window.centralWidget(), {700, 20}));
    ASSERT_TRUE(xdotoolScript("xdotool key ctrl+q sleep 0.8 key d"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 3000));
    EXPECT_EQ(asked, QStringList({"Save changes?", "Save changes?"}));
}

} // namespace

} // namespace real_window_test
