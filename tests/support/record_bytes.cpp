/*
 * Reads and writes whole files in binary mode, so that no byte is translated on the way; writing
 * replaces the old contents, and neither function reports a failure.
 */
#include "support/record_bytes.h"

#include <fstream>
#include <iterator>

namespace testing_support {

std::string fileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::string &path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace testing_support
