#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The programs' messages in the locale's language: Russian under a "ru…" locale, under any
// other the English text as written. Each text is marked where it is written with
// QT_TRANSLATE_NOOP("Programs", …), or QT_TRANSLATE_N_NOOP for a count, so that the
// translators find it.
QString said(const char *text);

// The message with %1, %2 … %9 replaced by the words in order, in one pass, so that a word
// holding "%2" stays as it is.
std::string saidText(const char *text, const std::vector<std::string> &words = {});

// A count in its phrase, with %1 … %9 replaced by the words: "%n record(s)" gives "1 record"
// and "3 records", in Russian the form the count takes; in English "(s)" is there for any
// count but one, "[s]" for one alone ("%n byte(s) make[s]": "1 byte makes", "2 bytes make").
std::string counted(long long count, const char *phrase,
                    const std::vector<std::string> &words = {});

// A message of the run time ("File not found", "I/O error 5") in the locale's language; one
// that begins with such a message has its beginning translated; any other stays as it is.
std::string runTimeMessage(std::string_view message);
QString runTimeMessage(const QString &message);

// "NAME: not a folder", for a name given as a folder.
QString notAFolder(const QString &name);

} // namespace cli
