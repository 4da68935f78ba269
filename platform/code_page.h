#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// The system's 8-bit code page is Windows-1251. Texts stay 8-bit in the model; they become
// Unicode only to be shown and UTF-8 only to name a file on disk.
QString toUnicode(std::string_view text);

// Unicode to Windows-1251; a character the code page lacks becomes "?".
std::string fromUnicode(const QString &text);

// The UTF-8 path of a file named by an 8-bit text.
std::string toUtf8Path(std::string_view text);

// Upper case by the code page's letters, Cyrillic included.
std::string upperCase(std::string_view text);

} // namespace platform
