/*
 * Finds out whether a picture can be drawn by reading and decoding it, then throws the pixels
 * away. The answer, good or bad, is kept by file name, so a file changed later keeps its first
 * answer.
 */
#include "scheme-tool/picture_lookup.h"

#include "cli/said.h"
#include "platform/code_page.h"
#include "platform/picture.h"
#include "platform/record_file.h"
#include "platform/run_error.h"

#include <QByteArray>

namespace scheme_tool {

namespace {

// Far above any picture that fits a 457 x 481 canvas.
constexpr std::size_t MaxPictureBytes = 64 << 20;

} // namespace

std::optional<std::string> PictureLookup::problem(std::string_view fileName) {
    auto found = seen_.find(fileName);
    if (found == seen_.end())
        found = seen_.emplace(std::string(fileName), look(fileName)).first;
    return found->second;
}

std::optional<std::string> PictureLookup::look(std::string_view fileName) const {
    if (fileName.empty())
        return cli::saidText(QT_TRANSLATE_NOOP("Programs", "no picture named"));
    std::string path = platform::toUtf8Path(fileName);
    // Folder "lib" and name "a.bmp" give "lib/a.bmp", and "lib/" gets no second slash. With an
    // empty folder the relative path stays as it is.
    if (path[0] != '/' && !folder_.empty())
        path = folder_ + (folder_.back() == '/' ? "" : "/") + path;
    try {
        std::string bytes = platform::readRecords(path, 1, MaxPictureBytes);
        platform::decodeBmp(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    } catch (const platform::RunError &error) {
        return cli::runTimeMessage(std::string_view(error.what()));
    }
    return std::nullopt;
}

} // namespace scheme_tool
