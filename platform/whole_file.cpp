#include "platform/whole_file.h"

#include "platform/record_file.h"
#include "platform/run_error.h"
#include "platform/staged_file.h"

namespace platform {

void replaceWholeFile(const std::string &path, std::string_view bytes) {
    std::optional<FileOwner> owner = checkWritable(path);
    StagedFile(path, bytes, Staging::Unnamed, owner).publishOver();
    // The file is in place; a folder that cannot be flushed keeps it all the same.
    try {
        flushFolder(folderOf(path));
    } catch (const RunError &) {
    }
}

} // namespace platform
