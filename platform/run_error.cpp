#include "platform/run_error.h"

#include <new>

namespace platform {

void raiseRangeError() {
    throw RunError(RangeCheckError);
}

void raiseOverflow() {
    throw RunError(IntegerOverflow);
}

std::string exceptionMessage(const std::exception &error) {
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return OutOfMemory;
    return error.what();
}

std::string errorBoxText(const std::string &message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) <= '.')
        return message;
    return message + ".";
}

} // namespace platform
