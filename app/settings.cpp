#include "app/settings.h"

#include <QSettings>

namespace app::settings {

namespace {

QSettings store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "scheme-editor",
                     "scheme-editor");
}

} // namespace

bool grid() {
    return store().value("view/grid", false).toBool();
}

void setGrid(bool shown) {
    store().setValue("view/grid", shown);
}

QString lastFolder() {
    return store().value("dialogs/lastFolder").toString();
}

void setLastFolder(const QString &folder) {
    store().setValue("dialogs/lastFolder", folder);
}

QStringList recentSchemes() {
    return store().value("recent/schemes").toStringList();
}

void setRecentSchemes(const QStringList &files) {
    store().setValue("recent/schemes", files);
}

QString language() {
    return store().value("view/language", "system").toString();
}

void setLanguage(const QString &key) {
    store().setValue("view/language", key);
}

} // namespace app::settings
