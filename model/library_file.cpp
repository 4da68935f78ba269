#include "model/library_file.h"

#include "platform/io_error.h"
#include "platform/regular_file.h"
#include "platform/run_error.h"
#include "platform/utf8_text.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace model {

namespace {

constexpr char LineFeed = '\n';
constexpr char CarriageReturn = '\r';
constexpr char EndMark = 26; // Ctrl-Z
constexpr char Space = ' ';
constexpr std::size_t MaxFirstSpace = 255;
constexpr std::size_t FieldLength = 20;
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
// A 32nd line raises, so later lines never matter.
constexpr std::size_t MaxLines = 32;
// The bytes of a line that can matter: the first space among its first 255 characters and the
// 20 characters after it, each character up to 4 bytes long in UTF-8, and a byte order mark.
constexpr std::size_t KeptBytes = (MaxFirstSpace + 1 + FieldLength) * 4 + Utf8Mark.size();

// One line without its CRs, cut to KeptBytes.
struct Line {
    std::string kept;
    bool spaceBeyond = false; // a space follows after the kept bytes
    bool wasEnded = false;    // by a line feed, rather than by the end of the bytes
};

// Splits bytes into lines as the run time's text files do, a piece at a time, so that a file of
// any size takes little memory: a line ends at LF, every CR is dropped (so CR LF ends a line
// too), and a Ctrl-Z ends the file where a line would begin and ends the line's text inside a
// line. Whether the text is UTF-8 is decided over all of its bytes.
class LineSplitter {
public:
    void add(std::string_view bytes);

    const std::vector<Line> &lines() const { return lines_; }
    // Whether the text ended at a Ctrl-Z rather than at its last byte.
    bool endedAtMark() const { return endedAtMark_; }
    // Whether the text is to be read as UTF-8: all of it, or only up to its last line feed.
    bool isUtf8(bool upToLastLineFeed) const;
    bool startsWithMark() const { return head_ == Utf8Mark; }

private:
    void addToLine(char c);
    void endLine();
    std::size_t quietBytes(std::string_view bytes) const;

    std::vector<Line> lines_;
    bool inLine_ = false;
    bool keeping_ = false;  // the line is one of the first MaxLines
    bool skipping_ = false; // after a Ctrl-Z inside a line
    bool endedAtMark_ = false;
    std::string head_; // the first bytes, for the byte order mark
    platform::Utf8Check check_;
    platform::Utf8Check checkAtLastLineFeed_;
};

bool isQuiet(char c) {
    return static_cast<unsigned char>(c) < 0x80 && c != LineFeed && c != EndMark && c != Space;
}

// How many bytes from the start change nothing: plain characters past what a line keeps.
std::size_t LineSplitter::quietBytes(std::string_view bytes) const {
    bool lineFull = endedAtMark_ ||
                    (inLine_ && (skipping_ || !keeping_ || lines_.back().kept.size() >= KeptBytes));
    if (!lineFull || head_.size() < Utf8Mark.size() || check_.insideSequence())
        return 0;
    std::size_t n = 0;
    while (n < bytes.size() && isQuiet(bytes[n]))
        ++n;
    return n;
}

void LineSplitter::add(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        i += quietBytes(bytes.substr(i));
        if (i == bytes.size())
            break;
        char c = bytes[i];
        if (head_.size() < Utf8Mark.size())
            head_.push_back(c);
        check_.add(static_cast<unsigned char>(c));
        if (c == LineFeed)
            checkAtLastLineFeed_ = check_;
        if (!endedAtMark_)
            addToLine(c);
    }
}

void LineSplitter::addToLine(char c) {
    if (!inLine_) {
        if (c == EndMark) {
            endedAtMark_ = true;
            return;
        }
        inLine_ = true;
        keeping_ = lines_.size() < MaxLines;
        if (keeping_)
            lines_.emplace_back();
    }
    if (c == LineFeed) {
        endLine();
        return;
    }
    if (skipping_ || c == CarriageReturn || !keeping_)
        return;
    if (c == EndMark) {
        skipping_ = true;
        return;
    }
    Line &line = lines_.back();
    if (line.kept.size() < KeptBytes)
        line.kept.push_back(c);
    else if (c == Space)
        line.spaceBeyond = true;
}

// A line feed ends the line.
void LineSplitter::endLine() {
    if (keeping_)
        lines_.back().wasEnded = true;
    inLine_ = false;
    skipping_ = false;
}

bool LineSplitter::isUtf8(bool upToLastLineFeed) const {
    const platform::Utf8Check &check = upToLastLineFeed ? checkAtLastLineFeed_ : check_;
    return !check.ascii() && check.valid();
}

// Valid UTF-8 cut anywhere, without the character the cut split.
std::string_view wholeCharacters(std::string_view utf8) {
    std::size_t lead = utf8.size();
    while (lead > 0 && utf8.size() - lead < 4 &&
           (static_cast<unsigned char>(utf8[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return utf8;
    auto first = static_cast<unsigned char>(utf8[lead - 1]);
    std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    return utf8.size() - (lead - 1) < length ? utf8.substr(0, lead - 1) : utf8;
}

// A line's text in the code page. Turning UTF-8 into it before the line is split in fields
// applies the limits in characters, since each character becomes one byte.
std::string codePageText(std::string_view kept, bool utf8, bool withMark) {
    if (!utf8)
        return std::string(kept);
    if (withMark && kept.starts_with(Utf8Mark))
        kept.remove_prefix(Utf8Mark.size());
    return platform::utf8ToCodePage(wholeCharacters(kept));
}

// One line as entry i: the file name before the first space, the caption after it; each
// field keeps its first 20 characters. Nothing is stored when the line fails.
void storeLine(std::string_view line, bool spaceBeyond, int i, Library &library) {
    std::size_t space = line.find(Space);
    std::size_t p = space == std::string_view::npos ? 0 : space + 1; // counted from 1
    if (p > MaxFirstSpace || (p == 0 && spaceBeyond))
        platform::raiseRangeError();
    std::string_view fileName = p == 0 ? std::string_view() : line.substr(0, p - 1);
    TLibraryEntry &entry = library.LibraryTable[i]; // a 32nd line raises here
    entry.FileName = fileName;
    entry.Caption = line.substr(p);
}

// Stores the lines; when reading failed, only those read whole, and the failure is raised
// then unless a Ctrl-Z ended the text before it.
void storeLines(const LineSplitter &text, Library &library,
                const std::optional<std::string> &readError) {
    bool utf8 = text.isUtf8(readError.has_value());
    int count = 0;
    for (const Line &line : text.lines()) {
        if (readError && !line.wasEnded)
            break;
        std::string converted = codePageText(line.kept, utf8, count == 0 && text.startsWithMark());
        storeLine(converted, line.spaceBeyond, count, library);
        ++count;
    }
    if (readError && !text.endedAtMark())
        throw platform::RunError(*readError);
    library.LibraryCount = count;
}

} // namespace

void parseLibrary(std::string_view bytes, Library &library,
                  const std::optional<std::string> &readError) {
    LineSplitter text;
    text.add(bytes);
    storeLines(text, library, readError);
}

void readLibraryFile(const std::string &path, Library &library) {
    platform::Descriptor file(platform::openRegularFile(path));
    if (file.get() < 0)
        platform::raiseIoError(errno, path);
    LineSplitter text;
    std::optional<std::string> readError;
    char chunk[65536];
    ssize_t got;
    while ((got = ::read(file.get(), chunk, sizeof chunk)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            readError = platform::ioErrorMessage(errno, path);
            break;
        }
        text.add(std::string_view(chunk, static_cast<std::size_t>(got)));
    }
    file.close();
    storeLines(text, library, readError);
}

} // namespace model
