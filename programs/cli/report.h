#pragma once

#include <QString>

#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

// The exit status of a command-line tool.
enum ExitStatus : int {
    AllGood = 0,    // every file was handled
    SomeFailed = 1, // some files failed or had problems; the rest were handled
    UsageFailed = 2 // the command line was wrong; nothing was done
};

// A command line that cannot be followed; its message says what is wrong with it.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string &message) : std::runtime_error(message) {}
};

// A failure that concerns one file: reported as "FILE: cause".
class FileFailure : public std::runtime_error {
public:
    FileFailure(const std::string &file, const std::string &cause)
        : std::runtime_error(file + ": " + cause), file_(file), cause_(cause) {}
    const std::string &file() const { return file_; }
    const std::string &cause() const { return cause_; }

private:
    std::string file_;
    std::string cause_;
};

// "FILE: cause", one line, as every failure is reported on standard error: control characters
// in either part are escaped ("res\nistor.bmp"), so that a name cannot break the line or
// forge another. A cause that is the run time's message is given in the locale's language.
std::string reportLine(std::string_view file, std::string_view cause);
void report(std::ostream &err, std::string_view file, std::string_view cause);

// Prints one message line, its control characters escaped, and ends the line.
void printLine(FILE *to, const QString &line);

// The worst outcome seen so far in a run.
class Outcome {
public:
    void failed() { status_ = SomeFailed; }
    ExitStatus status() const { return status_; }

private:
    ExitStatus status_ = AllGood;
};

} // namespace cli
