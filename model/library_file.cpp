#include "model/library_file.h"

#include "platform/io_error.h"
#include "platform/run_error.h"
#include "platform/utf8_text.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace model {

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr char EndMark = 26; // Ctrl-Z
constexpr std::size_t MaxFirstSpace = 255;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// Reads a text line by line as the run time's text files do: a line ends at LF, every CR is
// dropped (so CR LF ends a line too), and a Ctrl-Z ends the file where a line would begin
// and ends the line's text inside a line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size() || text_[pos_] == EndMark; }
    // Whether the text ended at a Ctrl-Z rather than at its last byte.
    bool endedAtMark() const { return pos_ < text_.size(); }
    std::string nextLine();

private:
    void skipRestOfLine();

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string LineReader::nextLine() {
    std::string line;
    while (pos_ < text_.size()) {
        char c = text_[pos_++];
        if (c == LineFeed)
            break;
        if (c == EndMark) {
            skipRestOfLine();
            break;
        }
        if (c != CarriageReturn)
            line.push_back(c);
    }
    return line;
}

void LineReader::skipRestOfLine() {
    std::size_t end = text_.find(LineFeed, pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
}

// One line as entry i: the file name before the first space, the caption after it; each
// field keeps its first 20 characters. Nothing is stored when the line fails.
void storeLine(std::string_view line, int i, Library &library) {
    std::size_t space = line.find(' ');
    std::size_t p = space == std::string_view::npos ? 0 : space + 1; // counted from 1
    if (p > MaxFirstSpace)
        platform::raiseRangeError();
    std::string_view fileName = p == 0 ? std::string_view() : line.substr(0, p - 1);
    TLibraryEntry &entry = library.LibraryTable[i]; // a 32nd line raises here
    entry.FileName = fileName;
    entry.Caption = line.substr(p);
}

struct StoredLines {
    int count = 0;
    bool endedAtMark = false;
};

StoredLines storeLines(std::string_view text, Library &library) {
    LineReader reader(text);
    int i = -1;
    while (!reader.atEnd()) {
        std::string line = reader.nextLine();
        i = i + 1;
        storeLine(line, i, library);
    }
    return {i + 1, reader.endedAtMark()};
}

// The text in the code page. Turning UTF-8 into it before the lines are split applies the
// limits in characters, since each character becomes one byte.
std::string codePageText(std::string_view bytes) {
    if (platform::isAscii(bytes) || !platform::isUtf8(bytes))
        return std::string(bytes);
    if (bytes.starts_with(Utf8Mark))
        bytes.remove_prefix(Utf8Mark.size());
    return platform::utf8ToCodePage(bytes);
}

// Of bytes that stop at a read failure, those of the lines read whole, and a Ctrl-Z right
// after them, which ends the file before the failing read.
std::string_view wholeLines(std::string_view bytes) {
    std::size_t whole = bytes.rfind(LineFeed) + 1; // 0 when there is no line feed
    if (whole < bytes.size() && bytes[whole] == EndMark)
        ++whole;
    return bytes.substr(0, whole);
}

} // namespace

void parseLibrary(std::string_view bytes, Library &library,
                  const std::optional<std::string> &readError) {
    if (readError)
        bytes = wholeLines(bytes);
    StoredLines lines = storeLines(codePageText(bytes), library);
    if (readError && !lines.endedAtMark)
        throw platform::RunError(*readError);
    library.LibraryCount = lines.count;
}

void readLibraryFile(const std::string &path, Library &library) {
    errno = 0;
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        platform::raiseIoError(errno, path);
    std::string bytes;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        bytes.append(chunk, got);
    std::optional<std::string> readError;
    if (std::ferror(file.get()))
        readError = platform::ioErrorMessage(errno ? errno : EIO, path);
    file.reset();
    parseLibrary(bytes, library, readError);
}

} // namespace model
