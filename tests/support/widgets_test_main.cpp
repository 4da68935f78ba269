#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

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

} // namespace

// The window's tests run headless unless a display is asked for; widgets need an application.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OwnHomes);
    return RUN_ALL_TESTS();
}
