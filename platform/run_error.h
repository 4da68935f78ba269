#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A run-time error: ends the current event handler; the window's dispatcher shows its message,
// which is UTF-8 text.
class RunError : public std::runtime_error {
public:
    explicit RunError(const std::string &message) : std::runtime_error(message) {}
};

inline constexpr const char *RangeCheckError = "Range check error";
inline constexpr const char *IntegerOverflow = "Integer overflow";
inline constexpr const char *DivisionByZero = "Division by zero";

[[noreturn]] void raiseRangeError();
[[noreturn]] void raiseOverflow();

inline constexpr const char *OutOfMemory = "Out of memory";

// The message of any other exception that reaches the dispatcher: "Out of memory" when memory
// ran out, else its own text.
std::string exceptionMessage(const std::exception &error);

// The text of the error box: the message on one line, its control characters escaped, with a
// full stop, unless it already ends in a character that sorts at or before ".".
std::string errorBoxText(const std::string &message);

} // namespace platform
