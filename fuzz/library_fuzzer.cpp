// The library file: any bytes, whole or cut by a read failure, store at most 31 entries and
// raise only the run time's messages.
#include "model/library_file.h"
#include "platform/run_error.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    std::optional<std::string> readError;
    if (data[0] & 1)
        readError = "I/O error 5";
    model::Library library;
    try {
        model::parseLibrary(bytes, library, readError);
    } catch (const platform::RunError &error) {
        std::string message = error.what();
        if (message != platform::RangeCheckError && message != "I/O error 5")
            std::abort();
        return 0;
    }
    if (library.LibraryCount > model::MaxLibraryEntries)
        std::abort();
    return 0;
}
