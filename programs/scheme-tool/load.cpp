/*
 * Turns the text of a dump back into the bytes of a pair. The text is first cut into numbered
 * lines; a section's header tells how many record lines follow, and each of these is split into
 * named fields, checked and encoded. The functions for fields and records throw a TextError, which
 * knows no line, and the Loader turns it into a LoadError with the number of the line it took
 * last. The result is handed out only after the whole text has been read, so one bad line means no
 * pair.
 */
#include "scheme-tool/load.h"

#include "cli/said.h"
#include "model/record_text.h"
#include "model/scheme_codec.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace scheme_tool {

using model::hexBytes;
using model::TextError;
using model::unquoteName;

namespace {

// The fields of one record line, each value as written (a name already unquoted).
class Fields {
public:
    // The text begins with the space before the first field. A field whose name is not in known is
    // refused, so a misspelt name does not pass unseen.
    Fields(std::string_view text, const std::set<std::string> &known);

    // For a field that has to be there. The bounds, here and below, are inclusive.
    long long number(const std::string &name, long long low, long long high);
    std::optional<long long> optionalNumber(const std::string &name, long long low, long long high);
    std::string name() { return take("FileName"); }
    std::optional<std::string> optional(const std::string &name);

private:
    std::string take(const std::string &name);
    // Kept by name, so the fields of a line may come in any order.
    std::map<std::string, std::string> values_;
};

// The cause of a text error in the locale's language.
std::string causeOf(const TextError &error) {
    // An error with a phrase is translated here, with its word put in; one without a phrase is
    // given as it stands.
    return error.phrase() ? cli::saidText(error.phrase(), {error.word()}) : error.what();
}

// The whole text has to be the number: "12x" is refused because reading stops at the x, and so are
// a leading space or a plus sign. A number too large for long long is also called not a whole
// number, while 300 for a Pad is read and then found outside 0 to 255.
long long parseNumber(const std::string &name, const std::string &text, long long low,
                      long long high) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw TextError(cli::saidText(
            QT_TRANSLATE_NOOP("Programs", "%1 \"%2\" is not a whole number"), {name, text}));
    if (value < low || value > high)
        throw TextError(cli::saidText(QT_TRANSLATE_NOOP("Programs", "%1 %2 is outside %3 to %4"),
                                      {name, text, std::to_string(low), std::to_string(high)}));
    return value;
}

// Each round takes one space, a name, the equals sign and a value: " X=1 Y=2" gives X the value 1
// and leaves " Y=2" for the next round.
Fields::Fields(std::string_view text, const std::set<std::string> &known) {
    while (!text.empty()) {
        // Asking for two characters refuses a space at the end of the line, and makes text[1]
        // valid to read.
        if (text.size() < 2 || text[0] != ' ' || text[1] == ' ')
            throw TextError(
                cli::saidText(QT_TRANSLATE_NOOP("Programs", "fields are parted by one space")));
        text.remove_prefix(1);
        // A missing equals sign has to be caught before the prefix is removed, because npos + 1
        // wraps round to 0.
        std::size_t equals = text.find('=');
        std::string key(text.substr(0, equals));
        if (equals == std::string_view::npos || !known.count(key))
            throw TextError(
                cli::saidText(QT_TRANSLATE_NOOP("Programs", "\"%1\" is not a field here"),
                              {std::string(text.substr(0, text.find(' ')))}));
        text.remove_prefix(equals + 1);
        std::size_t used = 0;
        std::string value;
        // A quoted name may hold spaces, so unquoteName itself tells how many characters it used.
        // What follows the closing quote is checked by the next round.
        if (key == "FileName") {
            value = unquoteName(text, used);
        } else {
            // For the last field no space is found, and min turns npos into the rest of the line.
            used = std::min(text.find(' '), text.size());
            value = std::string(text.substr(0, used));
        }
        // emplace leaves the first value in place and returns false for a second one.
        if (!values_.emplace(key, value).second)
            throw TextError(
                cli::saidText(QT_TRANSLATE_NOOP("Programs", "%1 is given twice"), {key}));
        text.remove_prefix(used);
    }
}

std::string Fields::take(const std::string &name) {
    std::optional<std::string> value = optional(name);
    if (!value)
        throw TextError(cli::saidText(QT_TRANSLATE_NOOP("Programs", "%1 is missing"), {name}));
    return *value;
}

std::optional<std::string> Fields::optional(const std::string &name) {
    auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

long long Fields::number(const std::string &name, long long low, long long high) {
    return parseNumber(name, take(name), low, high);
}

std::optional<long long> Fields::optionalNumber(const std::string &name, long long low,
                                                long long high) {
    std::optional<std::string> value = optional(name);
    if (!value)
        return std::nullopt;
    return parseNumber(name, *value, low, high);
}

// Held as long long, so that a number is compared with the limits before it is narrowed to 32
// bits.
constexpr long long IntMin = std::numeric_limits<std::int32_t>::min();
constexpr long long IntMax = std::numeric_limits<std::int32_t>::max();

// "resistor.bmp" without a Length is stored with length 12 and leaves room for 38 bytes of Rest.
// With Length=200 the name has to fill all 50 characters, so that no Rest fits.
void putName(model::TSchemeElement &element, const std::string &name,
             std::optional<long long> length, const std::string &rest) {
    std::size_t capacity = sizeof element.FileName.chars;
    if (length && *length <= model::FileNameCapacity)
        throw TextError(
            cli::saidText(QT_TRANSLATE_NOOP("Programs", "Length is written only above 50")));
    if (length ? name.size() != capacity : name.size() > capacity)
        throw TextError(
            length
                ? cli::saidText(QT_TRANSLATE_NOOP("Programs", "the name has %1 characters, not 50"),
                                {std::to_string(name.size())})
                : cli::saidText(
                      QT_TRANSLATE_NOOP("Programs", "the name has %1 characters, not at most 50"),
                      {std::to_string(name.size())}));
    if (name.size() + rest.size() > capacity)
        throw TextError(
            cli::saidText(QT_TRANSLATE_NOOP("Programs", "Rest does not fit after the name")));
    // Bytes after the name and Rest are not touched, so the element has to come with them at zero
    // for the zeros that a dump leaves out to come back.
    element.FileName.length = static_cast<std::uint8_t>(length ? *length : name.size());
    std::memcpy(element.FileName.chars, name.data(), name.size());
    std::memcpy(element.FileName.chars + name.size(), rest.data(), rest.size());
}

// X, Y, FileName and Pad have to be given; Length and Rest may be left out, as a dump does where
// they tell nothing.
std::string elementRecord(std::string_view text) {
    Fields fields(text, {"X", "Y", "FileName", "Length", "Rest", "Pad"});
    model::TSchemeElement element;
    element.X = static_cast<std::int32_t>(fields.number("X", IntMin, IntMax));
    element.Y = static_cast<std::int32_t>(fields.number("Y", IntMin, IntMax));
    std::string name = fields.name();
    std::optional<long long> length = fields.optionalNumber("Length", 0, 255);
    putName(element, name, length, hexBytes(fields.optional("Rest").value_or("")));
    element.Align = static_cast<std::uint8_t>(fields.number("Pad", 0, 255));
    return model::encodeElement(element);
}

// All seven fields have to be given. Only their ranges are checked here, not whether the elements
// they point to exist, so the dump of a pair with such links can be loaded too.
std::string linkRecord(std::string_view text) {
    Fields fields(
        text, {"MidCoord", "StartOffset", "EndOffset", "FromElement", "ToElement", "Kind", "Pad"});
    model::TSchemeLink link;
    link.MidCoord = static_cast<std::int32_t>(fields.number("MidCoord", IntMin, IntMax));
    link.StartOffset = static_cast<std::int32_t>(fields.number("StartOffset", IntMin, IntMax));
    link.EndOffset = static_cast<std::int32_t>(fields.number("EndOffset", IntMin, IntMax));
    link.FromElement = fields.number("FromElement", 0, 255);
    link.ToElement = fields.number("ToElement", 0, 255);
    link.Kind = fields.number("Kind", 0, 255);
    link.Align = static_cast<std::uint8_t>(fields.number("Pad", 0, 255));
    return model::encodeLink(link);
}

// The most records a section may hold: what the largest file the tool reads holds.
constexpr long long MaxSectionRecords = 1 << 20;

// Goes through the lines once, from front to back. The lines are views into the text given to the
// constructor, which has to outlive the loader.
class Loader {
public:
    explicit Loader(std::string_view text);
    LoadedPair run();

private:
    using Record = std::function<std::string(std::string_view)>;
    std::string section(long long count, std::size_t recordSize, const Record &record);
    bool atEnd() const { return next_ == lines_.size(); }
    // Must not be called at the end. The number is noted before moving on, so that fail names the
    // line just taken.
    std::string_view take() {
        at_ = lines_[next_].number;
        return lines_[next_++].text;
    }
    [[noreturn]] void fail(const std::string &cause) const;

    struct Line {
        std::string_view text;
        int number;
    };
    std::vector<Line> lines_; // the lines that are not blank
    std::size_t next_ = 0;
    // Counts blank lines too, unlike lines_.
    int lineCount_ = 0;
    int at_ = 1; // the line taken last
};

// Blank lines are dropped but still counted, so messages give the numbers an editor shows. "links
// 0\r\n\n" keeps one line, without its carriage return, and counts two.
Loader::Loader(std::string_view text) {
    int number = 0;
    while (!text.empty()) {
        std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines_.push_back({line, number});
        // The last line may have no newline; end + 1 would then go past the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    lineCount_ = number;
}

void Loader::fail(const std::string &cause) const {
    throw LoadError(at_, cause);
}

// Reads exactly as many record lines as the header promised, numbered from 1 without gaps, then a
// trailing line if there is one.
std::string Loader::section(long long count, std::size_t recordSize, const Record &record) {
    std::string bytes;
    for (long long i = 1; i <= count; ++i) {
        if (atEnd()) {
            // No line is left to blame, so the message names the last line of the text.
            at_ = std::max(lineCount_, 1);
            fail(cli::saidText(
                QT_TRANSLATE_NOOP("Programs", "the section ends after %1 of its %2 records"),
                {std::to_string(i - 1), std::to_string(count)}));
        }
        std::string_view line = take();
        std::string number = std::to_string(i);
        // The digits alone are not enough: a line starting with "12 " also begins with the 1 of
        // record 1, and is refused because no space follows that 1.
        if (line.substr(0, number.size()) != number ||
            (line.size() > number.size() && line[number.size()] != ' '))
            fail(
                cli::saidText(QT_TRANSLATE_NOOP("Programs", "record %1 is wanted here"), {number}));
        try {
            bytes += record(line.substr(number.size()));
        } catch (const TextError &error) {
            fail(causeOf(error));
        }
    }
    if (!atEnd() && lines_[next_].text.starts_with("trailing ")) {
        std::string trailing;
        try {
            trailing = hexBytes(take().substr(9));
        } catch (const TextError &error) {
            fail(causeOf(error));
        }
        // As many bytes as a record, or more, would be read back as a further record that the
        // count does not tell of.
        if (trailing.empty() || trailing.size() >= recordSize)
            fail(cli::saidText(QT_TRANSLATE_NOOP("Programs", "trailing bytes are 1 to %1 bytes"),
                               {std::to_string(recordSize - 1)}));
        bytes += trailing;
    }
    return bytes;
}

// Elements may come once and only before the links, and the links once; either may be left out.
// "elements 0" gives a file of no records, which differs from no section at all.
LoadedPair Loader::run() {
    LoadedPair pair;
    while (!atEnd()) {
        std::string_view header = take();
        std::size_t space = header.find(' ');
        std::string_view name = header.substr(0, space);
        bool elements = name == "elements" && !pair.elements && !pair.links;
        bool links = name == "links" && !pair.links;
        if (space == std::string_view::npos || (!elements && !links))
            fail(pair.links ? cli::saidText(
                                  QT_TRANSLATE_NOOP("Programs", "the text goes on after its links"))
                            : cli::saidText(QT_TRANSLATE_NOOP(
                                  "Programs", "\"elements N\" or \"links N\" is wanted here")));
        long long count = 0;
        try {
            // The limit is checked before any record is read. A space after the count is refused,
            // since it is no part of a number.
            count = parseNumber(cli::saidText(QT_TRANSLATE_NOOP("Programs", "the count")),
                                std::string(header.substr(space + 1)), 0, MaxSectionRecords);
        } catch (const TextError &error) {
            fail(causeOf(error));
        }
        if (elements)
            pair.elements = section(count, model::ElementRecordSize, elementRecord);
        else
            pair.links = section(count, model::LinkRecordSize, linkRecord);
    }
    // Reached when the text is empty or has only blank lines, so there is no line to name but the
    // first.
    if (!pair.elements && !pair.links)
        throw LoadError(1, cli::saidText(QT_TRANSLATE_NOOP(
                               "Programs", "the text has neither elements nor links")));
    return pair;
}

} // namespace

std::string LoadError::lineMessage(int line, const std::string &cause) {
    return cli::saidText(QT_TRANSLATE_NOOP("Programs", "line %1: %2"),
                         {std::to_string(line), cause});
}

// The loader lives only within this expression, while the caller's text lives through the call, so
// its views stay valid.
LoadedPair loadText(std::string_view text) {
    return Loader(text).run();
}

} // namespace scheme_tool
