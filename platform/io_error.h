#pragma once

#include <string>

namespace platform {

// The run time's message for a failed file operation, from the system's error number.
// A missing folder on the way to `path` reads "Invalid filename" rather than "File not found".
std::string ioErrorMessage(int errorNumber, const std::string &path = {});

[[noreturn]] void raiseIoError(int errorNumber, const std::string &path = {});

inline constexpr const char *ReadBeyondEnd = "Read beyond end of file";
inline constexpr const char *DiskFull = "Disk full";

} // namespace platform
