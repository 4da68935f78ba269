// Another program rewrites the pair open in the real window: the status strip warns, and Save's
// question is answered with real keys.
#include "real_window.h"
#include "x_input.h"

#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "support/pair_rewriter.h"
#include "support/pixels.h"
#include "support/record_bytes.h"
#include "support/waiting.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace changed_on_disk_window_test {

namespace {

using namespace testing_support;

model::Scheme oneElement(int x) {
    model::Scheme scheme;
    scheme.ElementCount = 1;
    scheme.Elements[1].X = x;
    scheme.Elements[1].Y = 96;
    scheme.Elements[1].FileName = "lamp.bmp";
    return scheme;
}

TEST_F(RealWindowTest, AnotherProgramsChangeIsToldAndSaveAsksBeforeOverwritingIt) {
    app::Editor &editor = window.editor();
    editor.watchDisk();
    TempFolder folder;
    const model::SchemeLocation plan = model::pairLocation(folder.file("PLAN.ob"));
    model::SaveScheme(plan, oneElement(96));
    editor.openSchemeFile(QString::fromStdString(folder.file("PLAN.ob")));
    ASSERT_TRUE(drag(control("palette"), {26, 26}, control("canvas"), {300, 300}));
    ASSERT_TRUE(editor.session().isModified());
    const std::string ours = model::encodeElements(editor.session().scheme());
    const std::string theirs = model::encodeElements(oneElement(200));
    // Another program saves over it: scheme-tool, a process of its own.
    ASSERT_EQ(rewriteWithTool(SCHEME_TOOL_PROGRAM, QString::fromStdString(folder.file("PLAN.ob")),
                              oneElement(200)),
              "");
    auto *warning = window.findChild<QLabel *>("warningStatus");
    waitUntil([&] { return warning->isVisible(); });
    EXPECT_EQ(warning->text(), "PLAN.ob was changed by another program");

    // Each Save's question, its buttons as shown, answered with the key given.
    const char *answer = nullptr;
    QStringList questions;
    QStringList buttons;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !answer)
            return;
        questions << box->text();
        buttons.clear();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        // The box's own window takes the focus first: a key sent before the window system
        // gave it the focus would go to the main window, and the box would wait for ever.
        QProcess::startDetached("xdotool",
                                {"windowfocus", "--sync",
                                 QString::number(box->windowHandle()->winId()), "key", answer});
        answer = nullptr;
    });
    poll.start(20);
    int saves = 0;
    auto save = [&](const char *key) {
        answer = key;
        // Another point of the button each time, so that the pointer moves. The click's
        // handler runs the question's own event loop: what follows waits on its outcome.
        return moveTo(control("saveButton"), {12 + ++saves, 12}) && xdotool({"click", "1"});
    };
    ASSERT_TRUE(save("Escape"));
    waitUntil([&] { return questions.size() == 1 && !QApplication::activeModalWidget(); });
    EXPECT_EQ(questions, QStringList{"PLAN.ob was changed by another program. Overwrite it, "
                                     "Save As, or Cancel?"});
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"&Cancel", "&Overwrite", "Save &As"}));
    EXPECT_EQ(fileBytes(folder.file("PLAN.ob")), theirs) << "Cancel writes nothing";
    EXPECT_TRUE(editor.session().isModified());

    ASSERT_TRUE(save("alt+o"));
    waitUntil([&] { return !editor.session().isModified(); });
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(fileBytes(folder.file("PLAN.ob")), ours) << "Overwrite writes the window's scheme";
    waitUntil([&] { return !warning->isVisible(); });
    EXPECT_FALSE(warning->isVisible());
}

} // namespace

} // namespace changed_on_disk_window_test
