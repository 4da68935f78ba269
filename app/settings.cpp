/*
 * Keeps the remembered values under their own keys in one QSettings file; reading a key never
 * written gives a default or nothing. Each function works through a Store, which borrows the
 * QSettings of a OneReading living on the same thread, or else opens its own for that call.
 * Functions that touch several keys hold one Store throughout, so they open the file at most once.
 */
#include "app/settings.h"

#include <QSettings>
#include <QThread>

#include <optional>

namespace app::settings {

namespace {

QSettings *shared = nullptr;

// The settings file as opened by the reading that lives on this thread, or else opened anew.
class Store {
public:
    Store() {
        // A QSettings is a QObject that belongs to the thread that made it, so a call from another
        // thread opens its own.
        if (shared && shared->thread() == QThread::currentThread()) {
            settings_ = shared;
            return;
        }
        own_.emplace(QSettings::NativeFormat, QSettings::UserScope, "scheme-editor",
                     "scheme-editor");
        settings_ = &*own_;
    }
    QSettings *operator->() const { return settings_; }

private:
    std::optional<QSettings> own_;
    QSettings *settings_ = nullptr;
};

// Built in place in the caller's temporary: settings_ may point into own_, so the object must not
// move. It lives to the end of the calling statement.
Store store() {
    return {};
}

} // namespace

OneReading::OneReading() {
    if (!shared)
        shared = new QSettings(QSettings::NativeFormat, QSettings::UserScope, "scheme-editor",
                               "scheme-editor");
    else
        nested_ = true;
}

// Only the outermost one deletes the shared object, which writes pending changes out, so it must
// outlive the nested ones.
OneReading::~OneReading() {
    if (nested_)
        return;
    delete shared;
    shared = nullptr;
}

bool grid() {
    return store()->value("view/grid", false).toBool();
}

void setGrid(bool shown) {
    store()->setValue("view/grid", shown);
}

QString lastFolder() {
    return store()->value("dialogs/lastFolder").toString();
}

void setLastFolder(const QString &folder) {
    store()->setValue("dialogs/lastFolder", folder);
}

QStringList recentSchemes() {
    return store()->value("recent/schemes").toStringList();
}

void setRecentSchemes(const QStringList &files) {
    store()->setValue("recent/schemes", files);
}

QString language() {
    return store()->value("view/language", "system").toString();
}

void setLanguage(const QString &key) {
    store()->setValue("view/language", key);
}

std::optional<WindowPlace> windowPlace() {
    Store settings;
    QRect normal = settings->value("window/geometry").toRect();
    if (!normal.isValid())
        return std::nullopt;
    return WindowPlace{normal, settings->value("window/maximized", false).toBool()};
}

void setWindowPlace(const WindowPlace &place) {
    Store settings;
    settings->setValue("window/geometry", place.normal);
    settings->setValue("window/maximized", place.maximized);
}

int zoom() {
    return store()->value("view/zoom", 1).toInt();
}

void setZoom(int factor) {
    store()->setValue("view/zoom", factor);
}

std::optional<QString> shortcut(const QString &command) {
    const QVariant keys = store()->value("shortcuts/" + command);
    // A stored empty string is valid and means no keys.
    if (!keys.isValid())
        return std::nullopt;
    return keys.toString();
}

QHash<QString, QString> shortcuts() {
    Store settings;
    settings->beginGroup("shortcuts");
    QHash<QString, QString> keys;
    for (const QString &command : settings->childKeys())
        keys.insert(command, settings->value(command).toString());
    // Without this a borrowed QSettings would stay in the group, and view/grid would next be read
    // as shortcuts/view/grid.
    settings->endGroup();
    return keys;
}

void setShortcut(const QString &command, const QString &keys) {
    store()->setValue("shortcuts/" + command, keys);
}

void resetShortcuts() {
    store()->remove("shortcuts");
}

} // namespace app::settings
