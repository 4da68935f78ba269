#pragma once

#include "model/scheme.h"

#include <optional>
#include <string>
#include <string_view>

namespace model {

// The element library: one entry a line, the file name before the first space and the
// caption after it. Looked up in the working directory.
inline constexpr const char *LibraryFileName = "Bmp.txt";

// Stores the lines of a library file's bytes in LibraryTable from entry 0 upwards, then sets
// LibraryCount to the number of lines. Bytes that are valid UTF-8 and not plain ASCII are read
// as UTF-8, each character turned into one byte of the code page.
//
// A 32nd line, or a line whose first space stands past its 255th character, raises
// "Range check error". When readError is given, the bytes stop where reading the file failed,
// and that message is raised once the lines read whole are stored. On every failure the
// entries of the earlier lines stay stored and LibraryCount keeps its value.
void parseLibrary(std::string_view bytes, Library &library,
                  const std::optional<std::string> &readError = std::nullopt);

// Reads a library file into the library. A missing file raises "File not found", one that
// cannot be opened or read the run time's message for the cause; then as parseLibrary.
void readLibraryFile(const std::string &path, Library &library);

} // namespace model
