#pragma once

#include "app/language.h"

#include <QString>

class QTextBrowser;
class QWidget;

namespace app {

// The manual installed beside the program whose executable is at programPath:
// <bin>/../share/scheme-editor/doc/manual.md, or manual.ru.md for Russian.
QString manualFile(const QString &programPath, Language language);

// Help > Manual: a window of its own showing the manual's Markdown with its pictures; its
// table of contents and links to the other documents lead within it.
QWidget *openManual(QWidget *parent, const QString &file);

// The browser of a manual window.
QTextBrowser *manualBrowser(QWidget *manual);

// Help > Keyboard shortcuts: every command of the table with its keys.
void showShortcuts(QWidget *parent);

// Help > About: the name, version, licence, Qt's version and where the library and the
// settings are.
void showAbout(QWidget *parent);

// The About box's text, in the window's language.
QString aboutText();

} // namespace app
