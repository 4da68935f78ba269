#include "platform/run_error.h"

namespace platform {

void raiseRangeError() {
    throw RunError(RangeCheckError);
}

void raiseOverflow() {
    throw RunError(IntegerOverflow);
}

std::string errorBoxText(const std::string &message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) <= '.')
        return message;
    return message + ".";
}

} // namespace platform
