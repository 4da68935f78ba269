// The real window in each language, under a real X server: the captions fit their buttons, the
// buttons keep their order and top line, and a grown button is the one under its right end. Each
// language's window is left as a screenshot in the test's folder, for a person to look at.
#include "real_window.h"
#include "x_input.h"

#include "app/language.h"
#include "support/waiting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace language_window_test {

namespace {

using app::Language;
using testing_support::RealWindowTest;

struct Spoken {
    Language language;
    const char *name;
    const char *fileMenu;
    const char *saveAs;
};

const Spoken Languages[] = {
    {Language::English, "english", "&File", "Save as"},
    {Language::Russian, "russian", "&Файл", "Сохранить как"},
    {Language::AsWritten, "as-written", "&File", "Save as"},
};

const char *const Buttons[] = {"newButton",  "openButton", "saveButton",  "saveAsButton",
                               "moveButton", "addButton",  "deleteButton"};

class LanguageWindowTest : public RealWindowTest {
protected:
    ~LanguageWindowTest() override { app::runTranslations().use(Language::AsWritten); }
};

TEST_F(LanguageWindowTest, EachLanguageFitsItsCaptionsOnTheRealScreen) {
    for (const Spoken &spoken : Languages) {
        ASSERT_TRUE(app::runTranslations().use(spoken.language));
        QMenu *file = window.findChild<QMenu *>("fileMenu");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return file->title() == QString::fromUtf8(spoken.fileMenu); }, 2000))
            << spoken.name;
        auto *saveAs = window.findChild<QAbstractButton *>("saveAsButton");
        EXPECT_EQ(saveAs->text(), QString::fromUtf8(spoken.saveAs));
        int right = 0;
        for (const char *name : Buttons) {
            auto *button = window.findChild<QAbstractButton *>(name);
            const QRect place = button->geometry();
            EXPECT_GT(place.left(), right) << spoken.name << " " << name << ": order kept";
            EXPECT_EQ(place.top(), 40) << spoken.name << " " << name;
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), place.width())
                << spoken.name << " " << name << ": the caption fits";
            right = place.right();
        }
        // The window has painted what the checks above looked at before it is photographed.
        testing_support::handleQueuedEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QString(SCHEME_BUILD_DIR "/language-window-%1.png").arg(spoken.name));
        // A click on the grown Save as button's right end reaches it.
        QPoint end = saveAs->mapToGlobal(QPoint(saveAs->width() - 4, 12));
        EXPECT_EQ(QApplication::widgetAt(end), saveAs) << spoken.name;
    }
}

} // namespace

} // namespace language_window_test
