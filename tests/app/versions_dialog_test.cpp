/*
 * Checks the list of earlier versions from the kept files to the restored scheme. Saving a pair
 * over an existing one puts the old pair into the version store, which lists its versions oldest
 * first; the dialog takes that list and shows it newest first. What the dialog gives back is the
 * path of the chosen version, or nothing when there is none to restore. Most checks build the
 * dialog directly and send it keys, while the last goes through the main window's command and the
 * session.
 */
#include "app/main_window.h"
#include "app/versions_dialog.h"

#include "model/scheme_codec.h"
#include "model/scheme_files.h"
#include "support/library_folder.h"
#include "support/record_bytes.h"
#include "support/scheme_building.h"
#include "support/shown_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace versions_dialog_test {

namespace {

using testing_support::Centre;

// Elements at the centres, each showing the library's first picture.
model::Scheme schemeOf(std::initializer_list<Centre> centres) {
    // Elements are numbered from 1, so the loop runs up to and including ElementCount.
    model::Scheme scheme = testing_support::makeScheme(centres);
    for (int i = 1; i <= scheme.ElementCount; ++i)
        scheme.Elements[i].FileName = "p0.bmp";
    return scheme;
}

// A store in the library's folder with versions of the pair PLAN kept by saves, oldest first:
// one element, then two, then three.
class VersionsDialogTest : public ::testing::Test {
protected:
    VersionsDialogTest() {
        library.writeLibrary(2);
        plan.SetSchemeName(QString::fromStdString(library.file("plan.ob")));
        const model::Scheme schemes[] = {schemeOf({{40, 40}}), schemeOf({{40, 40}, {120, 40}}),
                                         schemeOf({{40, 40}, {120, 40}, {200, 40}}),
                                         schemeOf({{80, 80}})};
        // Four saves leave three versions, because the first has no earlier pair to keep. The
        // scheme with its element at (80, 80) is the current one and is not among the versions.
        for (const model::Scheme &scheme : schemes)
            model::SaveScheme(plan, scheme, &store);
    }
    // Asks the store afresh on each call, so versions kept later in a test are included.
    std::vector<model::StoredVersion> versions() const {
        return store.versions(model::versionedPairName(plan));
    }

    testing_support::LibraryFolder library;
    model::SchemeLocation plan;
    // Declared after library, whose folder its path is built from. The window in the last test is
    // pointed at this same folder.
    model::VersionStore store{library.file("state/versions")};
};

// Drops each line's text up to the first dash and keeps all that follows it, so only the
// description of the contents is compared.
QStringList itemsOf(const QListWidget &list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text().section(QString::fromUtf8(" — "), 1);
    return items;
}

TEST_F(VersionsDialogTest, ListsTheNewestFirstWithTheirCountsAndRestoresTheChosenOne) {
    std::vector<model::StoredVersion> kept = versions();
    ASSERT_EQ(kept.size(), 3u);
    // Damages the oldest version, which the dialog shows last: the rows from the top are kept[2],
    // kept[1] and kept[0].
    std::ofstream(kept[0].path, std::ios::binary | std::ios::trunc) << "damaged";
    app::VersionsDialog dialog(nullptr, "PLAN.ob", kept);
    auto *list = dialog.findChild<QListWidget *>("versionsList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(itemsOf(*list), QStringList({"3 elements, 0 links", "2 elements, 0 links",
                                           "cannot be read: Invalid file format"}));
    EXPECT_EQ(dialog.windowTitle(), "Earlier Versions of PLAN.ob");
    EXPECT_EQ(dialog.chosen(), kept[2].path) << "the newest is chosen first";
    EXPECT_FALSE(dialog.findChild<QLabel *>("versionDrawing")->pixmap().isNull());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(dialog.chosen(), kept[1].path);
    EXPECT_FALSE(list->accessibleName().isEmpty());
    EXPECT_GE(list->minimumWidth(), list->sizeHintForColumn(0)) << "no line is cut";
    auto *restore = dialog.findChild<QPushButton *>("restoreButton");
    EXPECT_TRUE(restore->isEnabled());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_FALSE(restore->isEnabled()) << "the damaged version has nothing to restore";
    EXPECT_EQ(dialog.chosen(), std::nullopt);
    // A dialog's result stays Rejected until it is accepted, so this shows that Enter did not
    // accept it.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "Enter on it restores nothing";
}

// A file the pair lacked when the version was kept is named as missing, not counted as empty,
// and the version can still be restored.
TEST_F(VersionsDialogTest, AFileThePairLackedIsListedAsMissing) {
    const std::string pairName = model::versionedPairName(plan);
    const std::string twoElements = model::encodeElements(schemeOf({{40, 40}, {120, 40}}));
    // An absent optional stands for a file the pair lacked, while an empty string is a file with
    // nothing in it. That is why the next version is listed with "0 links" and this one with "no
    // links file".
    store.keep({pairName, twoElements, std::nullopt});
    store.keep({pairName, std::nullopt, ""});
    std::vector<model::StoredVersion> kept = versions();
    ASSERT_EQ(kept.size(), 5u);
    // Passes just the two versions added here, kept[3] and kept[4]. The newer is the top row, so
    // one Down reaches kept[3].
    app::VersionsDialog dialog(nullptr, "PLAN.ob", {kept.end() - 2, kept.end()});
    auto *list = dialog.findChild<QListWidget *>("versionsList");
    EXPECT_EQ(itemsOf(*list),
              QStringList({"no elements file, 0 links", "2 elements, no links file"}));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(dialog.findChild<QPushButton *>("restoreButton")->isEnabled());
    EXPECT_EQ(dialog.chosen(), kept[3].path);
}

TEST_F(VersionsDialogTest, WithoutVersionsSaysSoAndRestoresNothing) {
    app::VersionsDialog dialog(nullptr, "OTHER.ob", {});
    EXPECT_FALSE(dialog.findChild<QPushButton *>("restoreButton")->isEnabled());
    EXPECT_EQ(dialog.findChild<QLabel *>("versionNotes")->text(),
              "No earlier version of OTHER.ob has been kept yet.");
    EXPECT_EQ(dialog.chosen(), std::nullopt);
}

// From the menu to the restored scheme, by keys alone: the dialog opens on the newest version,
// Down goes to the one before, Enter restores it.
TEST_F(VersionsDialogTest, TheWindowsCommandRestoresByKeysAlone) {
    app::MainWindow window;
    bool answered = false;
    QTimer poll;
    // The command's dialog is modal, so trigger() below does not return until it closes. The keys
    // therefore have to come from a timer that fires while the dialog is open. Any other box is
    // reported and closed, or the test would wait on it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = QApplication::activeModalWidget();
        if (dialog && dialog->objectName() != "versionsDialog") {
            ADD_FAILURE() << "an unexpected box: " << dialog->metaObject()->className();
            dialog->close();
        }
        // The timer keeps firing every 20 ms, and the flag makes sure the keys are sent once.
        if (!dialog || answered)
            return;
        answered = true;
        QWidget *list = dialog->findChild<QListWidget *>("versionsList");
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    poll.start(20);
    window.editor().session().enableVersions(
        QString::fromStdString(library.file("state/versions")));
    testing_support::showStartedUp(window);
    QAction *action = window.findChild<QAction *>("earlierVersionsAction");
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !action->isEnabled(); }))
        << "no location, no versions";
    window.editor().session().openSchemeFile(QString::fromStdString(library.file("PLAN.ob")));
    // The file was opened on the session directly, so an empty handler is dispatched to let the
    // window catch up and enable the command.
    window.editor().dispatch([] {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return action->isEnabled(); }));
    action->trigger();
    EXPECT_TRUE(answered);
    const model::Scheme &scheme = window.editor().session().scheme();
    // The newest version has three elements, so one Down leads to the one with two.
    EXPECT_EQ(model::encodeElements(scheme),
              model::encodeElements(schemeOf({{40, 40}, {120, 40}})));
    // The restored scheme is an unsaved change in the editor.
    EXPECT_TRUE(window.editor().session().isModified());
}

} // namespace

} // namespace versions_dialog_test
