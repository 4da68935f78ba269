#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// A text as a message shows it on one line: every control character (C0, DELETE and C1) is
// written as an escape, "\n", "\r", "\t" or "\xHH", so that a name holding a line break
// cannot break a message or a report line in two.
QString shownText(const QString &text);
// The same for UTF-8 text.
std::string shownText(std::string_view utf8);

} // namespace platform
