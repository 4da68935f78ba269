/*
 * Raises the common run-time errors and words caught exceptions for the error box.
 */
#include "platform/run_error.h"

#include "platform/shown_text.h"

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
    std::string shown = shownText(message);
    // "Disk full" gains a full stop, "Stop!" does not; the cast keeps bytes above 0x7F from
    // comparing as negative.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) <= '.')
        return shown;
    return shown + ".";
}

} // namespace platform
