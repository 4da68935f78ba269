#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "support/runtime_folder.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a home and XDG folders of its own, empty, so the editor's settings and user
// library never come from the real home nor from another test.
class OwnHomes : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo &) override {
        home_ = std::make_unique<QTemporaryDir>();
        QByteArray home = home_->path().toLocal8Bit();
        qputenv("HOME", home);
        for (const char *name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            QByteArray folder = home + "/" + name;
            QDir().mkpath(QString::fromLocal8Bit(folder));
            QFile::setPermissions(QString::fromLocal8Bit(folder),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv(name, folder);
        }
        // QSettings takes the configuration folder once per run; tell it each test's.
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope,
                               QString::fromLocal8Bit(home) + "/XDG_CONFIG_HOME");
    }
    void OnTestEnd(const testing::TestInfo &) override { home_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> home_;
};

// The headless screen: as large as the virtual screen of the real-window tests, so the whole
// window fits it as on a desktop; Qt's own default is 800 x 600.
void useLargeOffscreenScreen(const QTemporaryDir &folder) {
    QString config = folder.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 1024,
                  "logicalDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
}

} // namespace

// The window's tests run headless unless a display is asked for; widgets need an application.
int main(int argc, char **argv) {
    QTemporaryDir screenFolder;
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        useLargeOffscreenScreen(screenFolder);
    // The texts under test are as written: the programs' messages follow the locale, so the
    // tests, and the programs they start, run in the C locale whatever the developer's is.
    qputenv("LC_ALL", "C.UTF-8");
    testing_support::RuntimeFolder runtime;
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OwnHomes);
    return RUN_ALL_TESTS();
}
