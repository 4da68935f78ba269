// The clipboard between two editors through the X server: one started as its own process copies
// with its keys, and this process, another editor, reads the X clipboard and pastes.
#include "app/editor.h"
#include "editor_process.h"
#include "model/document.h"
#include "model/fragment.h"
#include "support/fake_window.h"
#include "support/scheme_building.h"
#include "support/scheme_slots.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

namespace clipboard_process_test {

namespace {

using testing_support::EditorProcess;
using testing_support::TempFolder;

bool hasFragment() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(model::FragmentMimeType);
}

TEST(ClipboardProcess, AFragmentCopiedInOneEditorPastesInAnotherAsTheSameRecords) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under an X server";
    TempFolder home, libraryFolder;
    QDir samples(QDir::currentPath());
    for (const QString &name : samples.entryList({"*.bmp", "Bmp.txt"}, QDir::Files))
        QFile::copy(samples.filePath(name),
                    QString::fromStdString(libraryFolder.file(name.toStdString())));
    model::Document document;
    document.scheme = testing_support::makeScheme({{96, 96}, {304, 200}, {96, 304}},
                                                  {{1, 2, 1, 200, 3, -2}, {2, 3, 2, 250}});
    for (int i = 1; i <= document.scheme.ElementCount; ++i)
        document.scheme.Elements[i].FileName = "resistor.bmp";
    document.saveAs(QString::fromStdString(libraryFolder.file("pair.sch")));
    QGuiApplication::clipboard()->clear();

    EditorProcess other(home, QString::fromStdString(libraryFolder.path()),
                        {QString::fromStdString(libraryFolder.file("PAIR.ob"))});
    ASSERT_TRUE(other.waitForWindows(1));
    // Without a window manager a click gives the window the keys: on free canvas, which
    // selects nothing. The window takes them once it is mapped and has painted its scheme.
    QString window;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window = testing_support::xdotoolOutput(
                         {"search", "--onlyvisible", "--pid", QString::number(other.pid())})
                         .section('\n', 0, 0);
            return !window.isEmpty();
        },
        5000));
    // Until the other editor has opened its pair, Ctrl+A finds nothing to copy: asked again.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            testing_support::xdotoolOutput(
                {"mousemove", "--window", window, "500", "300", "click", "1"});
            testing_support::xdotoolOutput({"key", "ctrl+a", "ctrl+c"});
            return QTest::qWaitFor(hasFragment, 1000);
        },
        10000))
        << "the other editor's copy";

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    model::Fragment fragment = model::decodeFragment(data->data(model::FragmentMimeType));
    EXPECT_TRUE(testing_support::sameSlotsInUse(fragment, document.scheme));
    EXPECT_FALSE(QImage::fromData(data->data("image/png"), "PNG").isNull());
    EXPECT_TRUE(data->text().startsWith("elements 3\n"));

    testing_support::FakeWindow ours;
    app::Editor editor(ours);
    editor.run("pasteAction");
    const model::Scheme &pasted = editor.session().scheme();
    ASSERT_EQ(pasted.ElementCount, 3);
    ASSERT_EQ(pasted.LinkCount, 2);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(pasted.Elements[i].X, document.scheme.Elements[i].X + 8) << i;
        EXPECT_EQ(pasted.Elements[i].FileName.str(), "resistor.bmp");
    }
    EXPECT_EQ(pasted.Links[1].StartOffset, 3);
    EXPECT_EQ(pasted.Links[2].FromElement, 2);
    EXPECT_EQ(pasted.Links[2].MidCoord, 258);
    other.kill();
}

} // namespace

} // namespace clipboard_process_test
